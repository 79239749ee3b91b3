/*
 * Turns a catalogue entry and a language index into the text to show. The first request for a
 * language other than English parses every embedded catalogue into one map per language, and later
 * requests only search those maps. Parsing copies no strings: keys and texts are views into the
 * embedded bytes. A catalogue that cannot be parsed leaves its language's map empty, so that
 * language reads English throughout.
 */
#include "katalog.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarvel {

namespace {

constexpr std::uint32_t mo_magisch = 0x950412de;
constexpr char kontext_ende = '\x04';  // msgctxt and msgid are stored as "ctxt\x04id"

struct Leser {
  std::span<const unsigned char> mo;
  bool vertauscht = false;  // written on a machine of the other byte order

  std::optional<std::uint32_t> wort(std::size_t pos) const {
    // The first test keeps the unsigned subtraction from wrapping when pos lies beyond the end.
    if (pos > mo.size() || mo.size() - pos < 4) return std::nullopt;
    std::uint32_t w = 0;
    std::memcpy(&w, mo.data() + pos, 4);
    if (vertauscht) w = (w >> 24) | ((w >> 8) & 0xff00u) | ((w << 8) & 0xff0000u) | (w << 24);
    return w;
  }
  // The i-th string of the table at `tabelle`: length and offset, 8 bytes an entry.
  std::optional<std::string_view> zeichenkette(std::uint32_t tabelle, std::uint32_t i) const {
    // Widened before multiplying, so that a large i does not wrap at 32 bits. With tabelle 28 and
    // i 2 the length is read at 44 and the offset at 48.
    const std::size_t pos = std::size_t{tabelle} + std::size_t{i} * 8;
    const auto laenge = wort(pos);
    const auto anfang = wort(pos + 4);
    if (!laenge || !anfang || *anfang > mo.size() || mo.size() - *anfang < *laenge) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(mo.data()) + *anfang, *laenge);
  }
};

std::vector<Katalog> kataloge_lesen() {
  std::vector<Katalog> k(sprachen.size());
  for (std::size_t i = 0; i < anzahl_eingebettete_kataloge; ++i) {
    const EingebetteterKatalog& e = eingebettete_kataloge[i];
    const auto sprache = sprache_zu(e.kuerzel);
    if (!sprache) continue;  // a catalogue for a language the list does not offer
    if (auto gelesen = katalog_lesen({e.daten, e.groesse})) k[static_cast<std::size_t>(*sprache)] = std::move(*gelesen);
  }
  return k;
}

}  // namespace

std::optional<Katalog> katalog_lesen(std::span<const unsigned char> mo) {
  Leser l{mo};
  const auto magisch = l.wort(0);
  if (!magisch) return std::nullopt;
  // Bytes de 12 04 95 in memory order are little-endian. If the number does not match, the second
  // read swaps it, and the flag stays set for the tables that follow.
  if (*magisch != mo_magisch) {
    l.vertauscht = true;
    if (l.wort(0) != mo_magisch) return std::nullopt;
  }
  const auto anzahl = l.wort(8), original = l.wort(12), uebersetzt = l.wort(16);
  if (!anzahl || !original || !uebersetzt) return std::nullopt;
  Katalog k;
  for (std::uint32_t i = 0; i < *anzahl; ++i) {
    const auto schluessel = l.zeichenkette(*original, i);
    const auto text = l.zeichenkette(*uebersetzt, i);
    if (!schluessel || !text) return std::nullopt;
    const std::size_t trenner = schluessel->find(kontext_ende);
    if (trenner == std::string_view::npos) continue;
    // "menue_datei\x04&File" is stored under menue_datei with "&File" as its English text. A
    // repeated name overwrites the earlier entry.
    k.eintraege[schluessel->substr(0, trenner)] = {schluessel->substr(trenner + 1), *text};
  }
  return k;
}

std::optional<std::string_view> uebersetzung(const Text& t, int sprache) {
  // Checked first because the index is used below without a further bounds check.
  if (!sprache_gueltig(sprache)) throw std::out_of_range("language index " + std::to_string(sprache));
  if (sprache == quellsprache) return t.en;
  // Read once, on the first text asked for; C++ makes that initialisation
  // safe across threads.
  static const std::vector<Katalog> kataloge = kataloge_lesen();
  const auto& eintraege = kataloge[static_cast<std::size_t>(sprache)].eintraege;
  const auto e = eintraege.find(t.name);
  if (e == eintraege.end() || e->second.en != t.en || e->second.uebersetzt.empty()) return std::nullopt;
  return e->second.uebersetzt;
}

std::string_view text(const Text& t, int sprache) { return uebersetzung(t, sprache).value_or(t.en); }

}  // namespace quarvel
