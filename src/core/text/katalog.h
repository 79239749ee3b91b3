// The text catalogue's lookup. A text is named by its entry (the msgctxt of
// the gettext catalogues, naming where it appears) and given in English, the
// source language; the other languages come from the catalogues po/*.po,
// compiled by msgfmt and built into the program.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "sprachen.h"

namespace quarvel {

struct Text {
  // An entry is named like an identifier. A text in the name's place (a
  // translation written where the name belongs) names no entry of any
  // catalogue and would show English everywhere: it does not compile.
  consteval Text(std::string_view eintrag, std::string_view englisch) : name(eintrag), en(englisch) {
    if (eintrag.empty()) throw "a catalogue entry needs a name";
    for (const char c : eintrag) {
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
        throw "a catalogue entry is named by lower-case letters, digits and '_'";
      }
    }
  }

  std::string_view name;  // the catalogue entry
  std::string_view en;    // the English text, the entry's msgid
};

// The text in the language (an index into `sprachen`). A text the language's
// catalogue lacks, or holds for another English text (not yet translated
// again after a change), is shown in English. An index outside `sprachen` is
// a programming error: std::out_of_range.
std::string_view text(const Text& t, int sprache);

// The translation as the catalogue holds it; empty where text() would fall
// back to English. The source language always has its text.
std::optional<std::string_view> uebersetzung(const Text& t, int sprache);

// A compiled catalogue (the .mo format) as the build embeds it.
struct EingebetteterKatalog {
  std::string_view kuerzel;
  const unsigned char* daten;
  std::size_t groesse;
};
// Written by the build from po/*.po.
extern const EingebetteterKatalog eingebettete_kataloge[];
extern const std::size_t anzahl_eingebettete_kataloge;

// One language's entries, read from its compiled catalogue: by entry name,
// the English text translated and the translation. The views point into the
// catalogue's bytes, which must outlive it.
struct Katalog {
  struct Eintrag {
    std::string_view en;
    std::string_view uebersetzt;
  };
  std::unordered_map<std::string_view, Eintrag> eintraege;
};

// Reads a compiled catalogue. Empty for bytes that are not one (wrong magic
// number, a table or string beyond the end); entries without a context, and
// the header entry, are left out.
std::optional<Katalog> katalog_lesen(std::span<const unsigned char> mo);

}  // namespace quarvel
