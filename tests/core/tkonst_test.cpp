#include "text/tkonst.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/rechenfehlertext.h"

namespace quarvel {
namespace {

// Strict UTF-8: no stray continuation bytes, no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool gueltiges_utf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t laenge = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      laenge = 2, cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      laenge = 3, cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
      laenge = 4, cp = b & 0x07u;
    } else {
      return false;
    }
    if (i + laenge > s.size()) return false;
    for (std::size_t k = 1; k < laenge; ++k) {
      const auto f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0u) != 0x80u) return false;
      cp = (cp << 6) | (f & 0x3Fu);
    }
    if ((laenge == 3 && cp < 0x800) || (laenge == 4 && cp < 0x10000)) return false;  // overlong
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
    i += laenge;
  }
  return true;
}

TEST(Utf8Pruefung, ErkenntFehlerhafteFolgen) {
  EXPECT_TRUE(gueltiges_utf8("Füllhöhe °´ ©"));
  for (const std::string_view schlecht : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                                          "\xF4\x90\x80\x80", "F\xFCllh\xF6he"}) {  // the last one is Latin-1
    EXPECT_FALSE(gueltiges_utf8(schlecht)) << testing::PrintToString(schlecht);
  }
}

TEST(Text, NurDieSprachenDerListe) {
  EXPECT_EQ(text(tkonst::menue_datei, 0), "&Datei");
  EXPECT_EQ(text(tkonst::menue_datei, 1), "&File");
  for (const int sprache : {-1, anzahl_sprachen, 255}) {
    EXPECT_THROW(text(tkonst::menue_datei, sprache), std::out_of_range);
  }
}

// The accelerator letters of a text: the character after each single "&"
// ("&&" stands for an ampersand).
std::vector<std::string_view> beschleuniger(std::string_view t) {
  std::vector<std::string_view> b;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] != '&') continue;
    if (i + 1 < t.size() && t[i + 1] == '&') {
      ++i;
      continue;
    }
    // One UTF-8 character: "&Über", "Sch&üttgut".
    std::size_t n = 1;
    while (i + 1 + n < t.size() && (static_cast<unsigned char>(t[i + 1 + n]) & 0xC0u) == 0x80u) ++n;
    b.push_back(t.substr(i + 1, n));
  }
  return b;
}

const Text* const menuetexte[] = {&tkonst::menue_datei,
                                  &tkonst::menue_parameterdatei_oeffnen,
                                  &tkonst::menue_parameterdatei_speichern,
                                  &tkonst::menue_parameterdatei_speichern_unter,
                                  &tkonst::menue_ergebnisdatei_speichern,
                                  &tkonst::menue_ergebnisdatei_speichern_unter,
                                  &tkonst::menue_drucker_einrichten,
                                  &tkonst::menue_drucken,
                                  &tkonst::menue_tabelle,
                                  &tkonst::menue_diagramm,
                                  &tkonst::menue_beenden,
                                  &tkonst::menue_parameter,
                                  &tkonst::menue_bearbeiten,
                                  &tkonst::menue_ansehen,
                                  &tkonst::menue_informationen,
                                  &tkonst::menue_was_berechnet,
                                  &tkonst::menue_dateneingabe_ausgabe,
                                  &tkonst::menue_vorgabewerte_schuettgut,
                                  &tkonst::menue_vorgabewerte_silo,
                                  &tkonst::menue_berechnungsmethoden,
                                  &tkonst::menue_schuettgutkennwerte,
                                  &tkonst::menue_buch,
                                  &tkonst::menue_ueber,
                                  &tkonst::menue_sprache};

// Every menu text can be reached from the keyboard in both languages, and by
// exactly one key: a second mark would leave the key to chance.
TEST(Katalog, JederMenuetextHatGenauEinenBeschleuniger) {
  for (const Text* e : menuetexte) {
    for (const int sprache : alle_sprachen()) {
      const std::string_view t = text(*e, sprache);
      const auto b = beschleuniger(t);
      ASSERT_EQ(b.size(), 1U) << t;
      EXPECT_FALSE(b.front().empty()) << t;
      EXPECT_NE(b.front(), " ") << t;
    }
  }
}

// The Language menu names each language in its own words, with a key of its
// own.
TEST(Katalog, SprachmenueHatEigeneBeschleuniger) {
  std::set<std::string> tasten;
  for (const Sprache& l : sprachen) {
    const auto b = beschleuniger(l.menuepunkt);
    ASSERT_EQ(b.size(), 1U) << l.menuepunkt;
    EXPECT_TRUE(tasten.insert(std::string(b.front())).second) << l.menuepunkt;
    std::string ohne(l.menuepunkt);
    ohne.erase(ohne.find('&'), 1);
    EXPECT_EQ(ohne, l.name);
  }
}

// Placeholders that code fills in ("%1", "{}") must be the same in every
// language, or one language shows a raw mark or loses a value.
std::multiset<std::string> platzhalter(std::string_view t) {
  std::multiset<std::string> p;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == '%' && t[i + 1] >= '0' && t[i + 1] <= '9') p.insert(std::string(t.substr(i, 2)));
    if (t[i] == '{') {
      const std::size_t ende = t.find('}', i);
      if (ende != std::string_view::npos) p.insert(std::string(t.substr(i, ende - i + 1)));
    }
  }
  return p;
}

TEST(Katalog, PlatzhalterInJederSpracheGleich) {
  EXPECT_EQ(platzhalter("a %1 b {} c %2"), (std::multiset<std::string>{"%1", "%2", "{}"}));
  for (const Text* e : tkonst::alle) {
    for (const int sprache : alle_sprachen()) {
      EXPECT_EQ(platzhalter(text(*e, sprache)), platzhalter(e->en)) << e->name << ", " << sprachen[sprache].kuerzel;
    }
  }
}

// Every entry is listed once, under a name of its own, and every language's
// catalogue translates it: a missing, empty or outdated translation (one made
// for another English text) fails here instead of showing English.
TEST(Katalog, JederEintragInJederSpracheUebersetzt) {
  std::set<const Text*> gesehen;
  std::set<std::string_view> namen;
  for (const Text* e : tkonst::alle) {
    EXPECT_TRUE(gesehen.insert(e).second) << "listed twice: " << e->name;
    EXPECT_TRUE(namen.insert(e->name).second) << "name used twice: " << e->name;
    for (const int sprache : alle_sprachen()) {
      const auto t = uebersetzung(*e, sprache);
      ASSERT_TRUE(t.has_value()) << e->name << " has no translation in " << sprachen[sprache].kuerzel;
      EXPECT_FALSE(t->empty()) << e->name;
      EXPECT_TRUE(gueltiges_utf8(*t)) << e->name;
    }
  }
}

// Misspellings and misleading headings that were mended must not come back
// through a copied text: the wall stress is SIGMAW everywhere, and the
// caption names the current file.
TEST(Katalog, GeflickteTexteBleibenGeflickt) {
  for (const Text* e : tkonst::alle) {
    for (const int sprache : alle_sprachen()) {
      const std::string_view t = text(*e, sprache);
      for (const std::string_view falsch : {"gemetry", "stationäry", "beow ", "`", "Actual", "SIGMAH"}) {
        EXPECT_EQ(t.find(falsch), std::string_view::npos) << falsch << " in: " << t;
      }
    }
  }
  EXPECT_EQ(text(tkonst::meldung_9, 1), "Invalid silo geometry");
  EXPECT_EQ(text(tkonst::info_vorgabewerte_schuettgut_titel, 1), "Bulk solid properties");
  EXPECT_EQ(text(tkonst::caption_parameterdatei, 1), "Current parameter file");
}

// Every reason of an invalid result has its text in both languages; the
// reasons the user can act on are named in the window and the report
// instead of the general message.
TEST(Rechenfehlertexte, JederGrundBenannt) {
  for (int f = static_cast<int>(Rechenfehler::schichtzahl_ungueltig);
       f <= static_cast<int>(Rechenfehler::dichte_unmoeglich); ++f) {
    for (const int sprache : alle_sprachen()) {
      EXPECT_FALSE(rechenfehler_text(static_cast<Rechenfehler>(f), sprache).empty()) << f;
    }
  }
  EXPECT_TRUE(rechenfehler_text(Rechenfehler::keiner, 0).empty());
  for (const Rechenfehler f :
       {Rechenfehler::schicht_instabil, Rechenfehler::negativ, Rechenfehler::dichte_unmoeglich}) {
    EXPECT_EQ(text(ungueltig_meldung(f), 1), rechenfehler_text(f, 1)) << static_cast<int>(f);
  }
  EXPECT_EQ(rechenfehler_text(Rechenfehler::dichte_unmoeglich, 0),
            "Schüttgutdichte über 25000 kg/m³: Ergebnis ungültig!");
  EXPECT_EQ(&ungueltig_meldung(Rechenfehler::querschnitt_null), &tkonst::meldung_ungueltig);
}

const Text* const lange_texte[] = {
    &tkonst::start_bedingungen,  &tkonst::info_schuettgutkennwerte_text,     &tkonst::info_was_berechnet_text,
    &tkonst::info_methoden_text, &tkonst::info_vorgabewerte_schuettgut_text, &tkonst::info_vorgabewerte_silo_text,
    &tkonst::info_daten_text};

// The multi-line fields break lines at CR LF only, and the help pages carry no
// address of any kind.
TEST(LangeTexte, AbsaetzeMitLfUndKeineAdressen) {
  for (const Text* e : lange_texte) {
    for (const int sprache : alle_sprachen()) {
      const std::string_view t = text(*e, sprache);
      SCOPED_TRACE(testing::Message() << "language " << sprache << ": " << t.substr(0, 40));
      EXPECT_NE(t.find('\n'), std::string_view::npos);
      EXPECT_EQ(t.find('\r'), std::string_view::npos);
      EXPECT_NE(t.back(), '\n');
      for (const std::string_view adresse : {"http", "www.", "@", ".com", ".de/"})
        EXPECT_EQ(t.find(adresse), std::string_view::npos) << adresse;
    }
  }
}

TEST(LangeTexte, BedingungenNennenLizenzdateiUndZustimmungsknopf) {
  for (const int sprache : alle_sprachen()) {
    const std::string_view t = text(tkonst::start_bedingungen, sprache);
    EXPECT_NE(t.find("LICENCE.TXT"), std::string_view::npos);
    // The first condition quotes the caption of the accept button.
    const std::string_view knopf = text(tkonst::start_zustimmen, sprache);
    const std::size_t stelle = t.find(knopf);
    ASSERT_NE(stelle, std::string_view::npos) << knopf;
    EXPECT_EQ(t[stelle - 1], '"');
    EXPECT_EQ(t[stelle + knopf.size()], '"');
    for (const char* punkt : {"\n1. ", "\n7. "}) EXPECT_NE(t.find(punkt), std::string_view::npos) << punkt;
    EXPECT_EQ(t.find("\n8. "), std::string_view::npos);
  }
}

// The heading above it and this text read as one sentence.
TEST(LangeTexte, SchuettgutkennwerteSetzenDieUeberschriftFort) {
  EXPECT_TRUE(
      text(tkonst::info_schuettgutkennwerte_text, 0).starts_with("werden mit Hilfe von Schergeräten ermittelt."));
  EXPECT_TRUE(text(tkonst::info_schuettgutkennwerte_text, 1).starts_with("are measured with shear testers."));
}

}  // namespace
}  // namespace quarvel
