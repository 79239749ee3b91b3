#include "display/tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/dichte.h"
#include "rechnung.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

using testhilfe::berechnet;

// A cell of a row by the name of its result column.
const std::string& zelle(const Tabellenzeile& r, std::string_view name) {
  for (std::size_t k = 0; k < ergebnisspalten.size(); ++k) {
    if (ergebnisspalten[k].name == name) return r.werte[k];
  }
  throw std::invalid_argument(std::string(name));
}

struct Schrittfall {
  const char* name;
  double frei, hf, fuellhoehe;
  int q;
  int schichten = n_schicht_standard;
};

class Zeilenschritt : public testing::TestWithParam<Schrittfall> {};

TEST_P(Zeilenschritt, Formel) {
  const Schrittfall f = GetParam();
  EXPECT_EQ(zeilenschritt(f.frei, f.hf, f.fuellhoehe, f.schichten), f.q);
}

constexpr double unendlich = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Faelle, Zeilenschritt,
                         testing::Values(Schrittfall{"GanzeFuellung40Zeilen", 40.0, 9.0, 9.0, 24},
                                         Schrittfall{"HalbeFuellung", 21.0, 4.5, 9.0, 94},  // 2000/21 - 1 = 94.2
                                         Schrittfall{"GleichstandZurGeraden", 1000.0, 2.0, 7.0, 2},  // 2.5
                                         Schrittfall{"Ueber500Wird333", 40.0, 1.0, 100.0, 333},      // 2499
                                         Schrittfall{"Genau500Bleibt", 2000.0, 1.0, 1001.0, 500},
                                         // The rounded step decides: 500.3 is a step of 500, 500.6 one of 501.
                                         Schrittfall{"GerundetAuf500Bleibt", 1000.0, 1.0, 501.3, 500},
                                         Schrittfall{"GerundetAuf501Wird333", 1000.0, 1.0, 501.6, 333},
                                         Schrittfall{"RiesigesFensterJedeSchicht", 5000.0, 9.0, 9.0, 1},
                                         Schrittfall{"KeineFreienZeilen", 0.0, 9.0, 9.0, 0},
                                         Schrittfall{"NegativeFreieZeilen", -8.0, 9.0, 9.0, 0},
                                         Schrittfall{"GefuellteHoeheNull", 21.0, 0.0, 9.0, 0},
                                         Schrittfall{"FuellhoeheNull", 21.0, 4.0, 0.0, 0},
                                         Schrittfall{"NaN", std::nan(""), 4.0, 9.0, 0},
                                         Schrittfall{"UnendlichFrei", unendlich, 4.0, 9.0, 0},
                                         // The step counts slices of the section: 10 slices for
                                         // about 10 rows give a row at each, and above 5 the step
                                         // becomes 3.
                                         Schrittfall{"ZehnSchichtenJedeZeile", 21.0, 4.5, 9.0, 1, 10},
                                         Schrittfall{"ZehnSchichtenUeber5Wird3", 2.0, 1.0, 9.0, 3, 10},
                                         Schrittfall{"HoechstzahlHalbeFuellung", 21.0, 4.5, 9.0, 158, n_schicht_max}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Stellenfall {
  double fuellhoehe;
  int d;
};

TEST(ZNachkommastellen, RundeAufZehntelMillimeter) {
  for (const Stellenfall f : {Stellenfall{12.0, 4}, Stellenfall{150.0, 3}, Stellenfall{0.5, 5}, Stellenfall{9.0, 4},
                              Stellenfall{100.0, 3}, Stellenfall{1.0, 5},
                              // Outside the formula's domain, or far outside sense.
                              Stellenfall{0.0, 3}, Stellenfall{-2.0, 3}, Stellenfall{std::nan(""), 3},
                              Stellenfall{unendlich, 3}, Stellenfall{1e10, 0}, Stellenfall{1e-30, 15}}) {
    EXPECT_EQ(z_nachkommastellen(f.fuellhoehe), f.d) << f.fuellhoehe;
  }
}

// ---------------------------------------------------------------- rows

std::vector<int> schichten(const std::vector<Tabellenzeile>& zeilen) {
  std::vector<int> i;
  for (const Tabellenzeile& r : zeilen) {
    if (r.art == Zeilenart::schicht) i.push_back(r.schicht);
  }
  return i;
}

const Tabellenzeile* zeile(const std::vector<Tabellenzeile>& zeilen, int i) {
  for (const Tabellenzeile& r : zeilen) {
    if (r.art == Zeilenart::schicht && r.schicht == i) return &r;
  }
  return nullptr;
}

struct Beschriftung {
  int sprache;
  const char* ok_fuellung;
  const char* uk_kegel;
  const char* uk_schaft;
  const char* uk_trichter;
  const char* auslauf;
};

class KegelUndDreiAbschnitte : public testing::TestWithParam<Beschriftung> {};

TEST_P(KegelUndDreiAbschnitte, RandzeilenMitBeschriftung) {
  const Beschriftung b = GetParam();
  auto z = berechnet([](Berechnungszustand& zz) {
    zz.parameter.vertunten = true;
    zz.parameter.h_unten = 2.0;
    zz.parameter.kegelja = true;
    zz.parameter.boeschwinkel = grad_zu_rad(30.0);
    zz.parameter.fuellhoehe = 12.0;
  });
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
  ASSERT_GT(z->geometrie.h_kegel, 0.0);
  const auto zeilen = tabellenzeilen(*z, zeilenschritte_fenster(*z, 31), b.sprache, ',');
  ASSERT_GE(zeilen.size(), 12U);

  // The apex of the heap first: the density at 10 Pa, stress 0, no SIGMAW.
  const Tabellenzeile& spitze = zeilen.front();
  EXPECT_EQ(spitze.art, Zeilenart::kegelspitze);
  EXPECT_EQ(spitze.position, b.ok_fuellung);
  EXPECT_EQ(zelle(spitze, "z"), "12,0000");
  EXPECT_EQ(zelle(spitze, "RHOB"), zahl_fest(rhob_sigma(z->parameter, 10.0), 0, ','));
  EXPECT_EQ(zelle(spitze, "SIGMAV"), "0");
  EXPECT_EQ(zelle(spitze, "SIGMAW"), "");

  // Then the foot of the heap, the section edges, and the outlet last.
  EXPECT_EQ(zeilen[1].schicht, 1);
  EXPECT_EQ(zeilen[1].position, b.uk_kegel);
  EXPECT_EQ(zelle(zeilen[1], "z"), zahl_fest(z->geometrie.fuellhoehe_uk, 4, ','));
  const double top_trichter = 2.0 + z->geometrie.h_spitze_oben - z->geometrie.h_spitze_auslauf;
  struct Rand {
    int i;
    const char* position;
    std::string z;
  };
  for (const Rand& r : {Rand{1000, "", ""}, Rand{1001, b.uk_schaft, zahl_fest(top_trichter, 4, ',')},
                        Rand{1002, "", ""}, Rand{2000, "", ""}, Rand{2001, b.uk_trichter, "2,0000"}, Rand{2002, "", ""},
                        Rand{2999, "", ""}, Rand{3000, "", ""}}) {
    const Tabellenzeile* t = zeile(zeilen, r.i);
    ASSERT_NE(t, nullptr) << r.i;
    EXPECT_EQ(t->position, r.position) << r.i;
    if (!r.z.empty()) {
      EXPECT_EQ(zelle(*t, "z"), r.z) << r.i;
    }
    // The stresses at the upper boundary of the slice: index i - 1.
    EXPECT_EQ(zelle(*t, "SIGMAV"), zahl_fest(static_cast<double>(z->schichten.sigmav[r.i - 1]), 0, ',')) << r.i;
    EXPECT_EQ(zelle(*t, "SIGMAW"), zahl_fest(static_cast<double>(z->schichten.sigmaw[r.i - 1]), 0, ',')) << r.i;
    EXPECT_EQ(zelle(*t, "RHOB"), zahl_fest(static_cast<double>(z->schichten.rhob[r.i]), 0, ',')) << r.i;
  }
  const Tabellenzeile& auslauf = zeilen.back();
  EXPECT_EQ(auslauf.art, Zeilenart::auslauf);
  EXPECT_EQ(auslauf.position, b.auslauf);
  EXPECT_EQ(zelle(auslauf, "z"), "0,0000");
  EXPECT_EQ(zelle(auslauf, "RHOB"), "");  // the outlet is no slice boundary
  EXPECT_EQ(zelle(auslauf, "SIGMAV"), zahl_fest(static_cast<double>(z->schichten.sigmav[3000]), 0, ','));
  EXPECT_EQ(zelle(auslauf, "SIGMAW"), zahl_fest(static_cast<double>(z->schichten.sigmaw[3000]), 0, ','));

  // Every section also gets rows in between, and only edge rows carry labels.
  int beschriftet = 0;
  for (const Tabellenzeile& r : zeilen) beschriftet += r.position.empty() ? 0 : 1;
  EXPECT_EQ(beschriftet, 5);
  for (const auto& [von, bis] : {std::pair{2, 999}, std::pair{1003, 1999}, std::pair{2003, 2998}}) {
    int dazwischen = 0;
    for (int i : schichten(zeilen)) dazwischen += i >= von && i <= bis ? 1 : 0;
    EXPECT_GE(dazwischen, 1) << von;
  }
}

// Ten slices per section in a column with room for about 21 rows: every slice
// gets its row, and the outlet row is the last computed slice.
TEST(Tabelle, ZehnSchichtenJeAbschnitt) {
  auto z = berechnet([](Berechnungszustand& zz) { zz.parameter.n_schicht = 10; });
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
  ASSERT_EQ(z->schichten.i_ende, 20);
  const auto zeilen = tabellenzeilen(*z, zeilenschritte_fenster(*z, 40), 0, '.');
  std::vector<int> alle(20);
  for (int i = 0; i < 20; ++i) alle[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(schichten(zeilen), alle);
  EXPECT_EQ(zeilen.back().art, Zeilenart::auslauf);
  EXPECT_EQ(zelle(zeilen.back(), "SIGMAV"), zahl_fest(static_cast<double>(z->schichten.sigmav[20]), 0, '.'));
  EXPECT_NE(zelle(zeilen.back(), "SIGMAV"), "0");
}

INSTANTIATE_TEST_SUITE_P(Sprachen, KegelUndDreiAbschnitte,
                         testing::Values(Beschriftung{0, "OK Füllg.", "UK Kegel", "UK Schaft", "UK Tricht.", "Auslauf"},
                                         Beschriftung{1, "UE bulk s.", "LE heap", "LE vert.s.", "LE hopper", "outlet"}),
                         [](const testing::TestParamInfo<Beschriftung>& i) {
                           return std::string(i.param.sprache == 0 ? "Deutsch" : "Englisch");
                         });

TEST(Tabelle, OberflaecheImTrichter) {
  auto z = berechnet([](Berechnungszustand& zz) { zz.parameter.fuellhoehe = 3.0; });
  ASSERT_LT(z->parameter.fuellhoehe, z->geometrie.h_spitze_oben - z->geometrie.h_spitze_auslauf);
  const auto zeilen = tabellenzeilen(*z, zeilenschritte_fenster(*z, 31), 0, '.');
  // The section above the hopper holds nothing: no rows there, and the first
  // hopper row is unlabelled.
  ASSERT_GE(zeilen.size(), 3U);
  EXPECT_EQ(zeilen.front().schicht, 1001);
  EXPECT_TRUE(zeilen.front().position.empty());
  EXPECT_EQ(zelle(zeilen.front(), "z"), "3.00000");  // 3 m: 5 decimals
  for (const Tabellenzeile& r : zeilen) EXPECT_NE(r.position, "OK Füllg.");
  EXPECT_EQ(zeilen.back().position, "Auslauf");
}

// Default silo (9 m: 4.67 m vertical section over a 4.33 m hopper) in a
// column of 31 lines: 21 free.
TEST(Tabelle, ZeilenabstandFolgtDerGefuelltenHoehe) {
  auto z = berechnet([](Berechnungszustand&) {});
  const Zeilenschritte q = zeilenschritte_fenster(*z, 31);
  EXPECT_EQ(q.qs, zeilenschritt(21.0, z->geometrie.hf_schaft, 9.0, 1000));
  EXPECT_EQ(q.qt, zeilenschritt(21.0, z->geometrie.hf_trichter, 9.0, 1000));
  EXPECT_EQ(q.qu, 0);
  EXPECT_EQ(q.qs, 91);
  EXPECT_EQ(q.qt, 98);

  const auto zeilen = tabellenzeilen(*z, q, 0, '.');
  EXPECT_EQ(zeilen.front().position, "OK Füllg.");
  EXPECT_EQ(zelle(zeilen.front(), "z"), "9.0000");
  // Inside a section the rows follow every q-th slice from the edge row on.
  const std::vector<int> i = schichten(zeilen);
  for (std::size_t k = 1; k < i.size(); ++k) {
    const int abstand = i[k] - i[k - 1];
    if (i[k] < 1000) {
      EXPECT_EQ(abstand, 91) << i[k];
    } else if (i[k] > 1002 && i[k] < 2000) {
      EXPECT_EQ(abstand, 98) << i[k];
    }
  }
  // The rows fit the column: 10 + 10 in between, 5 edge rows, the outlet;
  // the window's selection keeps them as they are.
  EXPECT_EQ(zeilen.size(), 26U);
  EXPECT_EQ(schichten(tabellenzeilen_fenster(*z, 31, 0, '.')), i);

  // A taller column gives more rows; the values of a slice stay the same.
  const auto mehr = tabellenzeilen(*z, zeilenschritte_fenster(*z, 63), 0, '.');
  EXPECT_GT(mehr.size(), zeilen.size());
  const Tabellenzeile* a = zeile(zeilen, 1001);
  const Tabellenzeile* b = zeile(mehr, 1001);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(zelle(*a, "SIGMAV"), zelle(*b, "SIGMAV"));
  EXPECT_EQ(zelle(*a, "z"), zelle(*b, "z"));
}

struct Randfall {
  const char* name;
  int zeilen;
  Zeilenschritte q;  // used when zeilen is 1000
  std::vector<int> schichten;
};

class NurRandzeilen : public testing::TestWithParam<Randfall> {};

TEST_P(NurRandzeilen, DefaultSilo) {
  const Randfall f = GetParam();
  auto z = berechnet([](Berechnungszustand&) {});
  const Zeilenschritte q = f.zeilen == 1000 ? f.q : zeilenschritte_fenster(*z, f.zeilen);
  const auto zeilen = tabellenzeilen(*z, q, 0, '.');
  EXPECT_EQ(schichten(zeilen), f.schichten);
  EXPECT_EQ(zeilen.back().art, Zeilenart::auslauf);
}

Zeilenschritte nur_schaft(int qs) {
  Zeilenschritte q;
  q.abschnitte.s = true;
  q.qs = qs;
  return q;
}

const std::vector<int> raender{1, 1000, 1001, 1002, 2000};

INSTANTIATE_TEST_SUITE_P(Faelle, NurRandzeilen,
                         testing::Values(
                             // 2 lines: F = 2 - 8 - 2 < 0.
                             Randfall{"WinzigesFenster", 2, {}, raender}, Randfall{"SpalteNull", 0, {}, raender},
                             Randfall{"ZeilenNegativ", -3, {}, raender},
                             // Step 333: after each row the next follows 333 slices later.
                             Randfall{"Schritt333", 1000, nur_schaft(333), {1, 334, 667, 1000}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's rows for every column from no line to 80 lines, for the
// default silo (5 edge rows and the outlet) and for a heap over three
// sections (11). The rows fit; the outlet row is always last; the edge rows
// stay while they fit, rows in between give way first; below that the
// labelled rows stay longest.
struct Fensterfall {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  std::vector<int> raender;  // slices of the edge rows
  std::vector<std::string> beschriftet;
};

class TabelleFenster : public testing::TestWithParam<Fensterfall> {};

TEST_P(TabelleFenster, ZeilenPassenInDieSpalte) {
  const Fensterfall& f = GetParam();
  auto z = berechnet(f.anpassen);
  ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
  const std::size_t randzeilen = f.raender.size() + (z->parameter.kegelja ? 1U : 0U) + 1U;
  for (int n = -2; n <= 80; ++n) {
    SCOPED_TRACE(n);
    const auto zeilen = tabellenzeilen_fenster(*z, n, 0, '.');
    const auto platz = static_cast<std::size_t>(std::max(n, 1));
    ASSERT_LE(zeilen.size(), platz);
    EXPECT_EQ(zeilen.back().art, Zeilenart::auslauf);
    std::vector<std::string> positionen;
    for (const Tabellenzeile& r : zeilen) {
      if (!r.position.empty()) positionen.push_back(r.position);
    }
    if (platz >= randzeilen) {
      const std::vector<int> i = schichten(zeilen);
      for (int rand : f.raender) EXPECT_NE(std::find(i.begin(), i.end(), rand), i.end()) << rand;
      EXPECT_EQ(positionen, f.beschriftet);
    } else {
      // Too few lines even for the edge rows: every line is used, the
      // labelled rows first.
      EXPECT_EQ(zeilen.size(), platz);
      EXPECT_EQ(positionen.size(), std::min(platz, f.beschriftet.size()));
    }
  }
  // A tall column gets rows in between.
  EXPECT_GT(tabellenzeilen_fenster(*z, 40, 0, '.').size(), 30U);
}

void kegel_drei_abschnitte(Berechnungszustand& z) {
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.vertunten = true;
  z.parameter.h_unten = 1.5;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  z.parameter.fuellhoehe = 11.0;
}

INSTANTIATE_TEST_SUITE_P(
    Silos, TabelleFenster,
    testing::Values(Fensterfall{"Vorgabe", [](Berechnungszustand&) {}, raender, {"OK Füllg.", "UK Schaft", "Auslauf"}},
                    Fensterfall{"KegelUndDreiAbschnitte",
                                kegel_drei_abschnitte,
                                {1, 1000, 1001, 1002, 2000, 2001, 2002, 2999, 3000},
                                {"OK Füllg.", "UK Kegel", "UK Schaft", "UK Tricht.", "Auslauf"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tabelle, OhneBerechnungNurKegelUndAuslauf) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  z->parameter.kegelja = true;
  // Never prepared: no slice counts, i_ende 0.
  const auto zeilen = tabellenzeilen(*z, zeilenschritte_fenster(*z, 31), 1, '.');
  ASSERT_EQ(zeilen.size(), 2U);
  EXPECT_EQ(zeilen[0].art, Zeilenart::kegelspitze);
  EXPECT_EQ(zeilen[1].art, Zeilenart::auslauf);
  EXPECT_EQ(zelle(zeilen[1], "SIGMAV"), "0");

  z->parameter.fuellhoehe = 0.0;  // no decimals rule: 3 decimals
  EXPECT_EQ(zelle(tabellenzeilen(*z, {}, 0, '.').back(), "z"), "0.000");
}

// Rows for a spreadsheet: the headings of the language, then the fields
// tab-separated; an empty field stays a field.
TEST(Tabelle, ZeilenAlsTabulatortext) {
  const std::vector<Tabellenzeile> zeilen{{Zeilenart::kegelspitze, 0, "OK Füllg.", {"9.0000", "2400", "0", ""}},
                                          {Zeilenart::auslauf, 0, "Auslauf", {"0.0000", "", "1,5", "7"}}};
  EXPECT_EQ(tabellenzeilen_als_tabulatortext(zeilen, 0),
            "Position\tz [m]\tRHOB [kg/m3]\tSIGMAV [Pa]\tSIGMAW [Pa]\n"
            "OK Füllg.\t9.0000\t2400\t0\t\nAuslauf\t0.0000\t\t1,5\t7\n");
}

}  // namespace
}  // namespace quarvel
