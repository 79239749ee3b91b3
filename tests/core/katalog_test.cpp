#include "text/katalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "text/tkonst.h"

namespace quarvel {
namespace {

std::string entschluesselt(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      r += s[i];
      continue;
    }
    const char c = s[++i];
    r += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
  }
  return r;
}

struct Stand {
  std::string de, en;
};

// The texts before the catalogues: entry -> German, English.
std::map<std::string, Stand> alter_stand() {
  std::ifstream f(std::string(QUARVEL_TESTDATA) + "/katalog_de_en.tsv");
  std::map<std::string, Stand> r;
  for (std::string zeile; std::getline(f, zeile);) {
    if (zeile.empty() || zeile[0] == '#') continue;
    const std::size_t a = zeile.find('\t'), b = zeile.find('\t', a + 1);
    r[zeile.substr(0, a)] = {entschluesselt(zeile.substr(a + 1, b - a - 1)), entschluesselt(zeile.substr(b + 1))};
  }
  return r;
}

// Moving the texts into catalogues changed none of them. The long texts'
// paragraphs end in LF instead of CR LF: every window turned them into LF.
TEST(Katalog, DeutschUndEnglischWieVorher) {
  const auto stand = alter_stand();
  ASSERT_GT(stand.size(), 350U);
  const auto lf = [](std::string s) {
    for (std::size_t i; (i = s.find("\r\n")) != std::string::npos;) s.erase(i, 1);
    return s;
  };
  int verglichen = 0;
  // The Language menu's items moved into the language list.
  for (const auto& [name, sprache] : {std::pair{"menue_deutsch", 0}, std::pair{"menue_englisch", 1}}) {
    const std::string_view punkt = sprachen[static_cast<std::size_t>(sprache)].menuepunkt;
    EXPECT_EQ(punkt, stand.at(name).de);
    EXPECT_EQ(punkt, stand.at(name).en);
    ++verglichen;
  }
  // The book's two flyer sentences gave way to one label and a link per
  // language, named in that language: a third language needs no sentence.
  for (const char* ersetzt : {"info_buch_flyer_deutsch", "info_buch_flyer_englisch"}) {
    EXPECT_FALSE(std::ranges::any_of(tkonst::alle, [&](const Text* e) { return e->name == ersetzt; }));
    verglichen += static_cast<int>(stand.count(ersetzt));
  }
  // The density editor's warning was German in the English window too.
  const std::string englisch_geworden = "dichte_meldung_rhob_zu_klein";
  EXPECT_EQ(text(tkonst::dichte_meldung_rhob_zu_klein, 0), stand.at(englisch_geworden).de);
  EXPECT_EQ(stand.at(englisch_geworden).en, stand.at(englisch_geworden).de);
  EXPECT_EQ(text(tkonst::dichte_meldung_rhob_zu_klein, 1),
            "Negative or too small values of RHOB at small stresses SIGMA.");
  ++verglichen;
  for (const Text* e : tkonst::alle) {
    const auto alt = stand.find(std::string(e->name));
    if (alt == stand.end() || alt->first == englisch_geworden) continue;  // a text added or mended since
    EXPECT_EQ(text(*e, 0), lf(alt->second.de)) << e->name;
    EXPECT_EQ(text(*e, 1), lf(alt->second.en)) << e->name;
    ++verglichen;
  }
  EXPECT_EQ(verglichen, static_cast<int>(stand.size())) << "an entry of before is gone";
}

// A compiled catalogue of the given (context, English, translation) entries,
// as msgfmt lays it out (no hash table), in either byte order.
std::vector<unsigned char> mo(const std::vector<std::array<std::string, 3>>& eintraege, bool big_endian = false) {
  std::vector<std::string> schluessel, werte;
  for (const auto& [ctx, en, ueb] : eintraege) {
    schluessel.push_back(ctx.empty() ? en : ctx + '\x04' + en);
    werte.push_back(ueb);
  }
  const auto n = static_cast<std::uint32_t>(eintraege.size());
  std::vector<unsigned char> r;
  const auto wort = [&](std::uint32_t w) {
    for (int i = 0; i < 4; ++i) r.push_back(static_cast<unsigned char>(w >> (big_endian ? 24 - 8 * i : 8 * i)));
  };
  const std::uint32_t original = 28, uebersetzt = original + 8 * n;
  std::uint32_t daten = uebersetzt + 8 * n;
  wort(0x950412de);
  wort(0);
  wort(n);
  wort(original);
  wort(uebersetzt);
  wort(0);
  wort(0);
  std::string text;
  for (const auto* tabelle : {&schluessel, &werte}) {
    for (const std::string& s : *tabelle) {
      wort(static_cast<std::uint32_t>(s.size()));
      wort(daten + static_cast<std::uint32_t>(text.size()));
      text += s;
      text += '\0';
    }
  }
  r.insert(r.end(), text.begin(), text.end());
  return r;
}

TEST(Katalog, LiestUebersetzteKatalogeInBeidenBytefolgen) {
  for (const bool big : {false, true}) {
    const auto bytes = mo({{"", "", "Content-Type: text/plain; charset=UTF-8\n"},
                           {"menue_datei", "&File", "&Archivo"},
                           {"", "no context", "sin contexto"}},
                          big);
    const auto k = katalog_lesen(bytes);
    ASSERT_TRUE(k.has_value()) << big;
    ASSERT_EQ(k->eintraege.size(), 1U);  // the header and the entry without context are left out
    EXPECT_EQ(k->eintraege.at("menue_datei").en, "&File");
    EXPECT_EQ(k->eintraege.at("menue_datei").uebersetzt, "&Archivo");
  }
}

// A damaged catalogue is refused as a whole, never read past its end.
TEST(Katalog, BeschaedigteKatalogeWerdenAbgelehnt) {
  const auto gut = mo({{"a", "A", "B"}});
  std::vector<std::vector<unsigned char>> faelle = {{}, {0xde, 0x12, 0x04}};
  auto falsch = gut;
  falsch[0] = 0;  // not the magic number
  faelle.push_back(falsch);
  // Cut inside the header, inside the tables, and (the last) inside the translation.
  for (const std::size_t laenge : {std::size_t{8}, std::size_t{20}, std::size_t{36}, gut.size() - 2}) {
    faelle.emplace_back(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(laenge));
  }
  auto zu_lang = gut;
  zu_lang[28] = 0xff;  // the first string's length runs past the end
  faelle.push_back(zu_lang);
  auto zu_viele = gut;
  zu_viele[8] = 0xff;  // more strings than the tables hold
  faelle.push_back(zu_viele);
  for (std::size_t i = 0; i < faelle.size(); ++i) EXPECT_FALSE(katalog_lesen(faelle[i]).has_value()) << i;
}

}  // namespace
}  // namespace quarvel
