#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/spannungen.h"
#include "files/ergebnisdatei.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using Z = Berechnungszustand;

std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t a = 0;
  for (std::size_t e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(text.substr(a, e - a));
  EXPECT_EQ(a, text.size()) << "every line ends with CR LF";
  return z;
}

TEST(Festkomma, RundenUndBreite) {
  const struct {
    long double x;
    int nachkomma, breite;
    const char* text;
  } faelle[] = {
      {8.5, 3, 10, "     8.500"},
      {2450.26, 1, 8, "  2450.3"},
      {31234.4, 0, 10, "     31234"},
      {12493.7, 0, 10, "     12494"},
      {2.5, 0, 10, "         2"},
      {3.5, 0, 10, "         4"},
      {-12.5, 0, 6, "   -12"},
      {-0.0L, 0, 10, "         0"},
      {-0.0004, 3, 10, "     0.000"},
      {-0.04, 1, 8, "     0.0"},
      {-1.25, 1, 8, "    -1.2"},
      {12345678901.0L, 0, 10, "12345678901"},
      {-1234567.25, 3, 10, "-1234567.250"},
  };
  for (const auto& c : faelle) EXPECT_EQ(festkomma(c.x, c.nachkomma, c.breite), c.text) << double(c.x);
}

// A hand-made profile with five slices per section; the density of slice i
// is i, so a row's RHOB column tells which slice it is.
struct Silo {
  const char* name;
  bool schaft, trichter, unten;
  double h_unten, fuellhoehe, h_kegel;
  std::vector<int> zeilen;  // slices written, the outlet row last
  friend void PrintTo(const Silo& s, std::ostream* os) { *os << s.name; }
};

constexpr int n = 5;

std::unique_ptr<Z> profil(const Silo& s) {
  auto z = std::make_unique<Z>();
  z->parameter.schaftja = s.schaft;
  z->parameter.trichterja = s.trichter;
  z->parameter.vertunten = s.unten;
  z->parameter.h_unten = s.h_unten;
  z->geometrie.h_spitze_auslauf = s.trichter ? 1.0 : 0.0;
  z->geometrie.h_spitze_oben = s.trichter ? 3.0 : 0.0;  // a 2 m high hopper
  z->geometrie.h_trichter = s.trichter ? 2.0 : 0.0;
  z->geometrie.h_kegel = s.h_kegel;
  z->parameter.fuellhoehe = s.fuellhoehe;
  z->parameter.n_schicht = z->schichten.n_schaft = z->schichten.n_trichter = z->schichten.n_unten = n;
  z->schichten.n_gesamt = 3 * n;
  z->schichten.i_ende = s.unten ? 3 * n : (s.trichter ? 2 * n : n);
  for (int i = 0; i <= 3 * n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    z->schichten.dz[k] = i > 0 ? 0.25L : 0.0L;
    z->schichten.rhob[k] = i;
    z->schichten.sigmav[k] = 100 * i;
    z->schichten.sigmaw[k] = 10 * i;
  }
  return z;
}

class Zeilenauswahl : public testing::TestWithParam<Silo> {};

TEST_P(Zeilenauswahl, Abschnitte) {
  const Silo& s = GetParam();
  const std::vector<std::string> z = zeilen(ergebnisse_als_text(*profil(s)));
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z[0], "z[m];RHOB[kg/m3];SIGMAV[Pa];SIGMAW[Pa]");
  std::vector<int> geschrieben;
  for (std::size_t k = 1; k < z.size(); ++k) geschrieben.push_back(std::stoi(z[k].substr(11, 8)));
  EXPECT_EQ(geschrieben, s.zeilen);
  // A row holds the upper boundary of its slice and the stresses there.
  if (s.zeilen.size() > 1) {
    const int i = s.zeilen[0];
    EXPECT_EQ(z[1], festkomma(0.25L * (3 * n - i + 1), 3, 10) + ";" + festkomma(i, 1, 8) + ";" +
                        festkomma(100 * (i - 1), 0, 10) + ";" + festkomma(10 * (i - 1), 0, 10));
  }
  // The outlet row: height 0 and the stresses of the last slice.
  EXPECT_EQ(z.back().substr(0, 10), "     0.000");
}

INSTANTIATE_TEST_SUITE_P(
    Silos, Zeilenauswahl,
    testing::Values(
        Silo{"AlleDreiGefuellt", true, true, true, 1.0, 10.0, 0.0, {1, 2, 3, 4, 7, 8, 9, 12, 13, 14, 15, 15}},
        Silo{"NurTrichter", false, true, false, 0.0, 1.5, 0.0, {7, 8, 9, 10}},
        Silo{"FuellungEndetImTrichter", true, true, true, 1.0, 2.5, 0.0, {7, 8, 9, 12, 13, 14, 15, 15}},
        Silo{"KegelAllein", true, true, true, 1.0, 4.0, 1.5, {7, 8, 9, 12, 13, 14, 15, 15}},
        Silo{"KegelUeberTrichter", true, true, true, 1.0, 4.6, 1.5, {1, 2, 3, 4, 7, 8, 9, 12, 13, 14, 15, 15}},
        Silo{"TrichterLeer", true, true, true, 1.0, 1.0, 0.0, {12, 13, 14, 15, 15}},
        Silo{"NurSchaft", true, false, false, 0.0, 3.0, 0.0, {1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ergebniszeilen, BeispielzeileUndBreiteFelder) {
  auto z = profil(Silo{"", true, true, true, 1.0, 10.0, 0.0, {}});
  for (int i = 1; i <= 3 * n; ++i) z->schichten.dz[static_cast<std::size_t>(i)] = 8.5L / (3 * n);
  z->schichten.rhob[1] = 2450.26L;
  z->schichten.sigmav[0] = 31234.4L;
  z->schichten.sigmaw[0] = 12493.7L;
  z->schichten.sigmav[1] = 12345678901.0L;
  z->schichten.sigmaw[3 * n] = -0.0L;
  const std::vector<std::string> zeile = zeilen(ergebnisse_als_text(*z));
  EXPECT_EQ(zeile[1], "     8.500;  2450.3;     31234;     12494");
  EXPECT_EQ(zeile[2].substr(20), "12345678901;        10");  // widened, not cut
  EXPECT_EQ(zeile.back().substr(zeile.back().size() - 11), ";         0");
}

TEST(Ergebniszeilen, DreiVolleAbschnitteGeben2998Zeilen) {
  auto z = std::make_unique<Z>();
  vorgabewerte_setzen(*z);
  z->parameter.vertunten = true;
  z->parameter.h_unten = 2.0;
  z->parameter.fuellhoehe = 12.0;
  geometrie_ableiten(*z);
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  spannungen_berechnen(*z);
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);

  const std::vector<std::string> zeile = zeilen(ergebnisse_als_text(*z));
  ASSERT_EQ(zeile.size(), 2998u);
  EXPECT_EQ(zeile[1].substr(0, 10), "    12.000");
  EXPECT_EQ(zeile.back().substr(0, 10), "     0.000");
  for (std::size_t k = 1; k < zeile.size(); ++k) EXPECT_EQ(zeile[k].size(), 41u) << zeile[k];
  // The outlet row carries the stresses of the last slice.
  EXPECT_EQ(zeile.back().substr(20),
            festkomma(z->schichten.sigmav[3000], 0, 10) + ";" + festkomma(z->schichten.sigmaw[3000], 0, 10));
}

// The text for a spreadsheet holds the file's rows field for field, only
// with tabs, no padding and the user's decimal separator.
TEST(Ergebnistabulatortext, DieZeilenDerDateiMitTabsUndDezimaltrenner) {
  auto z = profil(Silo{"", true, true, true, 1.0, 10.0, 0.0, {}});
  z->schichten.rhob[1] = 2450.26L;
  z->schichten.sigmav[1] = -12345678901.0L;
  const std::vector<std::string> datei = zeilen(ergebnisse_als_text(*z));
  for (const char trenner : {'.', ','}) {
    SCOPED_TRACE(trenner);
    const std::string text = ergebnisse_als_tabulatortext(*z, trenner);
    ASSERT_TRUE(text.ends_with('\n'));
    std::vector<std::string> zeile;
    std::istringstream s(text);
    for (std::string t; std::getline(s, t);) zeile.push_back(t);
    ASSERT_EQ(zeile.size(), 1 + ergebniszeilen(*z).size());
    ASSERT_EQ(zeile.size(), datei.size());
    EXPECT_EQ(zeile[0], "z[m]\tRHOB[kg/m3]\tSIGMAV[Pa]\tSIGMAW[Pa]");
    for (std::size_t k = 1; k < zeile.size(); ++k) {
      std::string erwartet;
      for (const char c : datei[k]) {
        if (c != ' ') erwartet += c == ';' ? '\t' : c == '.' ? trenner : c;
      }
      EXPECT_EQ(zeile[k], erwartet) << k;
    }
  }
  const std::string komma = ergebnisse_als_tabulatortext(*z, ',');
  EXPECT_NE(komma.find("\t2450,3\t"), std::string::npos);
  EXPECT_NE(komma.find("\t-12345678901\t"), std::string::npos);
  EXPECT_EQ(komma.find('.'), std::string::npos);
}

// A parameter file may hold another slice count than 1000: the rows follow
// the sections of that count, and the outlet row is the last computed slice.
struct Schichtfall {
  const char* name;
  int n;
  bool unten;
  friend void PrintTo(const Schichtfall& f, std::ostream* os) { *os << f.name; }
};

class Schichtzahl : public testing::TestWithParam<Schichtfall> {};

TEST_P(Schichtzahl, ZeilenUndAuslaufFolgenDenSchichten) {
  const int schichten = GetParam().n;
  const bool unten = GetParam().unten;
  auto z = std::make_unique<Z>();
  vorgabewerte_setzen(*z);
  z->parameter.n_schicht = schichten;
  z->parameter.vertunten = unten;
  z->parameter.h_unten = unten ? 2.0 : 0.0;
  z->parameter.fuellhoehe = unten ? 12.0 : 9.0;
  geometrie_ableiten(*z);
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  spannungen_berechnen(*z);
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
  const int letzte = (unten ? 3 : 2) * schichten;
  EXPECT_EQ(z->schichten.i_anfang, 1);
  EXPECT_EQ(z->schichten.i_ende, letzte);

  // Header, n - 1 rows above the hopper, n - 2 in it, n - 1 below, outlet.
  const int n_zeilen = 1 + (schichten - 1) + (schichten - 2) + (unten ? schichten - 1 : 0) + 1;
  const std::vector<std::string> zeile = zeilen(ergebnisse_als_text(*z));
  ASSERT_EQ(zeile.size(), static_cast<std::size_t>(n_zeilen));
  EXPECT_EQ(zeile[1].substr(0, 10), festkomma(z->parameter.fuellhoehe, 3, 10));
  for (std::size_t k = 2; k < zeile.size(); ++k) {
    EXPECT_LT(std::stod(zeile[k].substr(0, 10)), std::stod(zeile[k - 1].substr(0, 10))) << k;
  }
  EXPECT_GT(z->schichten.sigmav[static_cast<std::size_t>(letzte)], 0.0L);
  EXPECT_EQ(zeile.back(), festkomma(0, 3, 10) + ";" +
                              festkomma(z->schichten.rhob[static_cast<std::size_t>(letzte)], 1, 8) + ";" +
                              festkomma(z->schichten.sigmav[static_cast<std::size_t>(letzte)], 0, 10) + ";" +
                              festkomma(z->schichten.sigmaw[static_cast<std::size_t>(letzte)], 0, 10));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schichtzahl,
                         testing::Values(Schichtfall{"Zehn", 10, false}, Schichtfall{"ZehnDreiAbschnitte", 10, true},
                                         Schichtfall{"Hoechstzahl", n_schicht_max, false},
                                         Schichtfall{"HoechstzahlDreiAbschnitte", n_schicht_max, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ergebnisdatei, ErsetztDateiUndVerweigertNichtEndlicheWerte) {
  const fs::path ordner = fs::temp_directory_path() / "quarvel_ergebnis_test";
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  const fs::path pfad = ordner / "profil.txt";
  std::ofstream(pfad, std::ios::binary) << std::string(200000, 'x');
  auto lesen = [&pfad] {
    std::ostringstream s;
    s << std::ifstream(pfad, std::ios::binary).rdbuf();
    return s.str();
  };

  auto z = profil(Silo{"", true, true, true, 1.0, 10.0, 0.0, {}});
  ASSERT_TRUE(ergebnisse_schreiben(*z, pfad.string()).ok());
  const std::string geschrieben = lesen();
  EXPECT_EQ(geschrieben, ergebnisse_als_text(*z));

  z->schichten.sigmaw[7] = std::numeric_limits<long double>::quiet_NaN();
  const Dateifehler f = ergebnisse_schreiben(*z, pfad.string());
  EXPECT_EQ(f.art, Dateifehlerart::nicht_endlich);
  EXPECT_EQ(f.zeile, 7);  // header, slices 1..4, 7: the row of slice 8 shows sigmaw[7]
  EXPECT_EQ(f.feld, "SIGMAW");
  EXPECT_EQ(lesen(), geschrieben);

  const Dateifehler g = ergebnisse_schreiben(*z, (pfad / "x.txt").string());
  EXPECT_EQ(g.art, Dateifehlerart::nicht_endlich);
  z->schichten.sigmaw[7] = 0;
  EXPECT_EQ(ergebnisse_schreiben(*z, (pfad / "x.txt").string()).art, Dateifehlerart::schreiben);
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace quarvel
