#include "drawing/ausdruck.h"
#include "text/sprachen.h"
#include "text/tkonst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "aufzeichnung.h"
#include "display/ergebnisspalten.h"
#include "engine/dichte.h"
#include "rechnung.h"
#include "text/katalog.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

using testhilfe::berechnet;

Ausdruckangaben angaben(int sprache = 0, std::string datei = "", bool geaendert = false) {
  Ausdruckangaben a;
  a.parameterdatei = std::move(datei);
  a.geaendert = geaendert;
  a.sprache = sprache;
  a.dezimaltrenner = ',';
  a.zustand = sprache == 0 ? "Füllzustand" : "Filling";
  a.fuellmenge = "123456";
  a.auslaufspannung = "7890";
  return a;
}

// The texts drawn with their top at y, left to right.
std::vector<Zeichnung> texte_auf(const AufzeichnendeLeinwand& l, int y) {
  std::vector<Zeichnung> t;
  for (const Zeichnung& d : l.nur(Zeichenart::text)) {
    if (d.y1 == y) t.push_back(d);
  }
  std::sort(t.begin(), t.end(), [](const Zeichnung& a, const Zeichnung& b) { return a.x1 < b.x1; });
  return t;
}

std::string zahl(long double v, int stellen = 0) { return zahl_fest(static_cast<double>(v), stellen, ','); }

// ---------------------------------------------------------------- header

struct Kopffall {
  const char* name;
  const char* datei;
  bool geaendert;
  int sprache;
  const char* dateitext;  // nullptr: the copyright notice instead
};

class Kopfzeile : public testing::TestWithParam<Kopffall> {};

// Both pages: the file name only while it describes the results, two blanks
// after the product name; otherwise product, three blanks and the notice.
TEST_P(Kopfzeile, DateinameNurWennAktuell) {
  const Kopffall f = GetParam();
  auto z = berechnet([](Berechnungszustand&) {});
  struct Seite {
    void (*zeichnen)(Leinwand&, const Berechnungszustand&, const Ausdruckangaben&);
    int oben;
  };
  const Seite seiten[] = {
      {[](Leinwand& l, const Berechnungszustand& zz, const Ausdruckangaben& a) { tabellenseite_zeichnen(l, zz, a); },
       150},
      {[](Leinwand& l, const Berechnungszustand& zz, const Ausdruckangaben& a) { diagrammseite_zeichnen(l, zz, a); },
       150}};
  for (const Seite& s : seiten) {
    AufzeichnendeLeinwand l;
    s.zeichnen(l, *z, angaben(f.sprache, f.datei, f.geaendert));
    const auto kopf = texte_auf(l, s.oben);
    ASSERT_FALSE(kopf.empty());
    EXPECT_EQ(kopf[0].x1, 150);
    EXPECT_EQ(kopf[0].hintergrund, Texthintergrund::deckend);
    if (f.dateitext == nullptr) {
      ASSERT_EQ(kopf.size(), 1U);
      EXPECT_EQ(kopf[0].text, std::string("QUARVEL   ") +
                                  (f.sprache == 0 ? "© 2026 Quarvel-Entwickler" : "© 2026 the Quarvel developers"));
    } else {
      ASSERT_EQ(kopf.size(), 2U);
      EXPECT_EQ(kopf[0].text, "QUARVEL");
      EXPECT_EQ(kopf[1].text, f.dateitext);
      EXPECT_EQ(kopf[1].x1, 150 + l.text_breite("QUARVEL  "));
      EXPECT_EQ(kopf[1].hintergrund, Texthintergrund::deckend);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dateiregel, Kopfzeile,
                         testing::Values(Kopffall{"OhneDatei", "", false, 0, nullptr},
                                         Kopffall{"MitDatei", "/daten/Par/silo.par", false, 0,
                                                  "[Parameterdatei:/daten/Par/silo.par]"},
                                         Kopffall{"MitDateiEnglisch", "/daten/Par/silo.par", false, 1,
                                                  "[Parameter file:/daten/Par/silo.par]"},
                                         Kopffall{"Geaendert", "/daten/Par/silo.par", true, 0, nullptr},
                                         Kopffall{"GeaendertEnglisch", "/daten/Par/silo.par", true, 1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- table page

// Line n of the table page has its top at 150 + 33 n.
constexpr int zeile(int n) { return 150 + 33 * n; }

// The right edges of the result columns: each column's width on the page
// right of the one before, from C = 150 + the width of eight digits (144 on
// the recording canvas at height 30).
constexpr std::array<int, anzahl_ergebnisspalten> kanten = [] {
  std::array<int, anzahl_ergebnisspalten> r{};
  int x = 150 + 144;
  for (std::size_t k = 0; k < r.size(); ++k) r[k] = x += ergebnisspalten[k].breite_seite;
  return r;
}();

// The index of the column named so ("SIGMAW").
constexpr std::size_t spalte(std::string_view name) {
  std::size_t k = 0;
  while (k < anzahl_ergebnisspalten && ergebnisspalten[k].name != name) ++k;
  return k;
}
constexpr int kante(std::string_view name) { return kanten.at(spalte(name)); }

// The text of a row that ends on the edge of the column named so; nullptr
// for a cell left empty (or drawn anywhere else).
const Zeichnung* in_spalte(const std::vector<Zeichnung>& zeile, std::string_view name) {
  const auto t = std::find_if(zeile.begin(), zeile.end(), [&](const Zeichnung& d) { return d.x2 == kante(name); });
  return t == zeile.end() ? nullptr : &*t;
}

// A line of the table (left to right): every text but the position at the
// margin ends on a column edge, and none runs into the next one (a column
// narrower than its numbers, or drawn over another).
void auf_kanten(const std::vector<Zeichnung>& zeile) {
  for (std::size_t k = 0; k < zeile.size(); ++k) {
    const Zeichnung& t = zeile[k];
    if (t.x1 != 150) {
      EXPECT_NE(std::ranges::find(kanten, t.x2), kanten.end()) << "\"" << t.text << "\" at " << t.x2;
    }
    if (k + 1 < zeile.size()) {
      EXPECT_LT(t.x2, zeile[k + 1].x1) << "\"" << t.text << "\" / \"" << zeile[k + 1].text << "\"";
    }
  }
}

// The default silo: a 6 m vertical section over a 4.33 m hopper, filled to
// 9 m. Fixed steps: qs = Round(1000 / (40 * 4.67 / 9) - 1) = 47 and
// qt = Round(1000 / (45 * 4.33 / 9) - 1) = 45, so the rows are slices 1,
// 48, .. 988 and 1000; 1001, 1002, 1047, .. 1992 and 2000; the outlet.
TEST(Tabellenseite, VorgabesiloMitFestenZeilenschritten) {
  auto z = berechnet([](Berechnungszustand&) {});
  AufzeichnendeLeinwand l;
  tabellenseite_zeichnen(l, *z, angaben());

  EXPECT_EQ(texte_auf(l, zeile(1)).at(0).text, "Zustand: Füllzustand");
  EXPECT_EQ(texte_auf(l, zeile(2)).at(0).text, "Füllmenge: 123456 kg");
  EXPECT_EQ(texte_auf(l, zeile(3)).at(0).text, "Vertikalspannung am Auslauf: 7890 Pa");
  EXPECT_TRUE(texte_auf(l, zeile(4)).empty());
  for (const Zeichnung& d : l.nur(Zeichenart::text)) {
    EXPECT_EQ(d.schrift, (Schrift{"Courier New", 30, farbe::schwarz, false})) << d.text;
  }

  // Headings right-aligned on the column edges, the rule under them as wide
  // as the columns.
  const auto koepfe = texte_auf(l, zeile(5));
  ASSERT_EQ(koepfe.size(), 1 + anzahl_ergebnisspalten);
  EXPECT_EQ(koepfe[0].text, "Position");
  EXPECT_EQ(koepfe[0].x1, 150);
  for (std::size_t k = 0; k < anzahl_ergebnisspalten; ++k) {
    EXPECT_EQ(koepfe[k + 1].text, text(*ergebnisspalten[k].kopf, 0));
    EXPECT_EQ(koepfe[k + 1].x2, kanten[k]) << koepfe[k + 1].text;
  }
  auf_kanten(koepfe);
  const auto linien = l.nur(Zeichenart::linie);
  ASSERT_EQ(linien.size(), 1U);
  EXPECT_EQ(linien[0].stift, Stift{});
  EXPECT_EQ(linien[0].x1, 150);
  EXPECT_EQ(linien[0].x2, kanten.back());
  EXPECT_EQ(linien[0].y1, zeile(6) - 1);
  EXPECT_EQ(linien[0].y2, zeile(6) - 1);

  std::vector<int> erwartet;
  for (int i = 1; i < 1000; i += 47) erwartet.push_back(i);
  erwartet.push_back(1000);
  erwartet.push_back(1001);
  for (int i = 1002; i < 2000; i += 45) erwartet.push_back(i);
  erwartet.push_back(2000);
  const int auslauf = 6 + static_cast<int>(erwartet.size());

  // Every row: numbers right-aligned on their edges, the slice's values.
  for (std::size_t k = 0; k < erwartet.size(); ++k) {
    const int i = erwartet[k];
    SCOPED_TRACE(i);
    const auto r = texte_auf(l, zeile(6 + static_cast<int>(k)));
    const bool beschriftet = i == 1 || i == 1001;
    const std::size_t n = beschriftet ? 1 : 0;
    ASSERT_EQ(r.size(), n + anzahl_ergebnisspalten);
    for (std::size_t s = 0; s < anzahl_ergebnisspalten; ++s) EXPECT_EQ(r[n + s].x2, kanten[s]) << r[n + s].text;
    EXPECT_EQ(r[n + spalte("RHOB")].text, zahl(z->schichten.rhob[i]));
    EXPECT_EQ(r[n + spalte("SIGMAV")].text, zahl(z->schichten.sigmav[i - 1]));
    EXPECT_EQ(r[n + spalte("SIGMAW")].text, zahl(z->schichten.sigmaw[i - 1]));
    auf_kanten(r);
  }
  const auto erste = texte_auf(l, zeile(6));
  EXPECT_EQ(erste[0].text, "OK Füllg.");
  EXPECT_EQ(erste[0].x1, 150);
  EXPECT_EQ(erste[1].text, "9,0000");
  const auto schaft = texte_auf(l, zeile(6 + 23));  // slice 1001
  EXPECT_EQ(schaft[0].text, "UK Schaft");
  EXPECT_EQ(schaft[1].text, zahl(z->geometrie.h_trichter, 4));

  // The outlet: z with 4 decimals, no RHOB; nothing below it in filling.
  const auto a = texte_auf(l, zeile(auslauf));
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a[0].text, "Auslauf");
  ASSERT_TRUE(in_spalte(a, "z") != nullptr);
  EXPECT_EQ(in_spalte(a, "z")->text, "0,0000");
  EXPECT_EQ(in_spalte(a, "RHOB"), nullptr);
  ASSERT_TRUE(in_spalte(a, "SIGMAV") != nullptr);
  EXPECT_EQ(in_spalte(a, "SIGMAV")->text, zahl(z->schichten.sigmav[2000]));
  ASSERT_TRUE(in_spalte(a, "SIGMAW") != nullptr);
  EXPECT_EQ(in_spalte(a, "SIGMAW")->text, zahl(z->schichten.sigmaw[2000]));
  auf_kanten(a);
  EXPECT_EQ(l.nur(Zeichenart::text).back().y1, zeile(auslauf));
}

TEST(Tabellenseite, KegelzeileUndKegelfuss) {
  auto z = berechnet([](Berechnungszustand& zz) {
    zz.parameter.kegelja = true;
    zz.parameter.boeschwinkel = grad_zu_rad(30.0);
  });
  ASSERT_GT(z->geometrie.h_kegel, 0.0);
  AufzeichnendeLeinwand l;
  tabellenseite_zeichnen(l, *z, angaben());
  const auto spitze = texte_auf(l, zeile(6));
  ASSERT_FALSE(spitze.empty());
  EXPECT_EQ(spitze[0].text, "OK Füllg.");
  const std::pair<const char*, std::string> zellen[] = {
      {"z", "9,0000"}, {"RHOB", zahl_fest(rhob_sigma(z->parameter, 10.0), 0, ',')}, {"SIGMAV", "0"}};
  for (const auto& [name, wert] : zellen) {
    ASSERT_TRUE(in_spalte(spitze, name) != nullptr) << name;
    EXPECT_EQ(in_spalte(spitze, name)->text, wert) << name;
  }
  EXPECT_EQ(in_spalte(spitze, "SIGMAW"), nullptr);
  auf_kanten(spitze);
  const auto fuss = texte_auf(l, zeile(7));
  EXPECT_EQ(fuss[0].text, "UK Kegel");
  EXPECT_EQ(fuss[1].text, zahl(9.0L - static_cast<long double>(z->geometrie.h_kegel), 4));
}

struct Warnfall {
  const char* name;
  bool entleeren, massenfluss;
  int sprache;
  const char* warnung;  // nullptr: none
};

class TabellenseiteWarnung : public testing::TestWithParam<Warnfall> {};

// Bold, at the margin, two lines below the outlet row; only when
// discharging with funnel flow.
TEST_P(TabellenseiteWarnung, FettZweiZeilenUnterDemAuslauf) {
  const Warnfall f = GetParam();
  auto z = berechnet([](Berechnungszustand&) {});
  z->parameter.fuellen = !f.entleeren;
  z->parameter.entleeren = f.entleeren;
  z->koeffizienten.massenfluss = f.massenfluss;
  AufzeichnendeLeinwand l;
  tabellenseite_zeichnen(l, *z, angaben(f.sprache));
  const char* auslauf_text = f.sprache == 0 ? "Auslauf" : "outlet";
  const auto auslauf = l.text(auslauf_text);
  ASSERT_TRUE(auslauf);
  const Zeichnung letzte = l.nur(Zeichenart::text).back();
  if (f.warnung == nullptr) {
    EXPECT_EQ(letzte.y1, auslauf->y1);
    for (const Zeichnung& d : l.nur(Zeichenart::text)) EXPECT_FALSE(d.schrift.fett) << d.text;
    return;
  }
  EXPECT_EQ(letzte.text, f.warnung);
  EXPECT_EQ(letzte.x1, 150);
  EXPECT_EQ(letzte.y1, auslauf->y1 + 2 * 33);
  EXPECT_TRUE(letzte.schrift.fett);
  EXPECT_EQ(letzte.schrift.farbe, farbe::schwarz);
}

INSTANTIATE_TEST_SUITE_P(
    Zustaende, TabellenseiteWarnung,
    testing::Values(Warnfall{"EntleerenKernfluss", true, false, 0, "Kernfluss! Berechnung ungültig!"},
                    Warnfall{"EntleerenKernflussEnglisch", true, false, 1, "Funnel flow! Results not valid!"},
                    Warnfall{"EntleerenMassenfluss", true, true, 0, nullptr},
                    Warnfall{"FuellenKernfluss", false, false, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The language changes the labels, not the headings nor the layout.
TEST(Tabellenseite, SpracheAendertBeschriftungenNichtDieKoepfe) {
  auto z = berechnet([](Berechnungszustand&) {});
  AufzeichnendeLeinwand de, en;
  tabellenseite_zeichnen(de, *z, angaben(0));
  tabellenseite_zeichnen(en, *z, angaben(1));
  ASSERT_EQ(de.nur(Zeichenart::text).size(), en.nur(Zeichenart::text).size());
  const auto kd = texte_auf(de, zeile(5));
  const auto ke = texte_auf(en, zeile(5));
  ASSERT_EQ(kd.size(), ke.size());
  for (std::size_t k = 0; k < kd.size(); ++k) EXPECT_EQ(kd[k].text, ke[k].text);
  EXPECT_EQ(texte_auf(en, zeile(1)).at(0).text, "State: Filling");
  EXPECT_EQ(texte_auf(en, zeile(2)).at(0).text, "Contents: 123456 kg");
  EXPECT_EQ(texte_auf(en, zeile(3)).at(0).text, "Vertical stress at the outlet: 7890 Pa");
  EXPECT_TRUE(en.text("UE bulk s."));
  EXPECT_TRUE(en.text("LE vert.s."));
  EXPECT_TRUE(en.text("outlet"));
  EXPECT_FALSE(en.text("UK Schaft"));
}

// A filling that ends inside the hopper: no rows above the hopper, the first
// hopper row unlabelled, z with 5 decimals for 3 m.
TEST(Tabellenseite, OberflaecheImTrichter) {
  auto z = berechnet([](Berechnungszustand& zz) { zz.parameter.fuellhoehe = 3.0; });
  AufzeichnendeLeinwand l;
  tabellenseite_zeichnen(l, *z, angaben());
  const auto erste = texte_auf(l, zeile(6));
  ASSERT_EQ(erste.size(), 4U);
  EXPECT_EQ(erste[0].text, "3,00000");
  EXPECT_FALSE(l.text("OK Füllg."));
  EXPECT_FALSE(l.text("UK Schaft"));
  EXPECT_TRUE(l.text("0,00000"));
}

// ---------------------------------------------------------------- diagram page

// A 60 m vertical silo, 1000 slices of 12 mm from `fuellhoehe` 12 m, SIGMAV
// rising linearly to `groesste` Pa at the outlet, SIGMAW = 0.4 SIGMAV.
std::unique_ptr<Berechnungszustand> lineares_profil(double groesste, double fuellhoehe = 12.0, double h_schaft = 12.0) {
  auto z = std::make_unique<Berechnungszustand>();
  z->parameter.schaftja = true;
  z->parameter.h_schaft = h_schaft;
  z->parameter.fuellhoehe = z->geometrie.fuellhoehe_uk = fuellhoehe;
  z->parameter.fuellen = true;
  z->parameter.n_schicht = 1000;
  schichten_festlegen(z->parameter, z->schichten);
  for (int i = 1; i <= 1000; ++i) {
    z->schichten.dz[i] = static_cast<long double>(fuellhoehe) / 1000.0L;
    z->schichten.sigmav[i] = static_cast<long double>(groesste) * i / 1000.0L;
    z->schichten.sigmaw[i] = 0.4L * z->schichten.sigmav[i];
  }
  return z;
}

bool waagerecht(const Zeichnung& d) { return d.y1 == d.y2 && d.x1 != d.x2; }
bool senkrecht(const Zeichnung& d) { return d.x1 == d.x2 && d.y1 != d.y2; }

// Solid grey lines of the grid: vertical ones from the base up to the silo
// height, horizontal ones from stress 0 out to xmax (the base line runs the
// other way, from xmax to 0).
struct Gitter {
  std::vector<int> x, y;
};
Gitter gitter(const AufzeichnendeLeinwand& l, const Diagrammskala& m, double xmax, double h) {
  Gitter g;
  for (const Zeichnung& d : l.linien(farbe::grau)) {
    if (d.stift != Stift{farbe::grau, 1, Linienart::durchgezogen}) continue;
    if (senkrecht(d) && d.x1 != m.x(0.0)) {
      g.x.push_back(d.x1);
      EXPECT_EQ(d.y1, m.y(0.0));
      EXPECT_EQ(d.y2, m.y(h));
    } else if (waagerecht(d) && d.x1 == m.x(0.0) && d.x2 == m.x(xmax)) {
      g.y.push_back(d.y1);
    }
  }
  return g;
}

// Stress grid labels: grey texts just below the base line.
std::vector<std::string> spannungsbeschriftungen(const AufzeichnendeLeinwand& l, const Diagrammskala& m) {
  std::vector<std::string> t;
  for (const Zeichnung& d : l.nur(Zeichenart::text)) {
    if (d.y1 == m.y(0.0) + 1 && d.schrift.farbe == farbe::grau) t.push_back(d.text);
  }
  return t;
}

// Largest stress 12000 Pa: xmax 13200, step 2000; lines 0 .. 12000, labels
// 0 .. 10000 (12000 is not below 13200 - 2200), centred 2 units right.
TEST(Diagrammseite, SkalaUndSpannungsgitterBei12000Pa) {
  auto z = lineares_profil(12000.0);
  AufzeichnendeLeinwand l;
  const Diagrammskala m = diagrammseite_zeichnen(l, *z, angaben());
  EXPECT_EQ(m.links, 150);
  EXPECT_EQ(m.oben, 250);
  EXPECT_NEAR(m.diag_x0, 160.0, 1e-9);
  EXPECT_NEAR(m.diag_y0, 2325.0, 1e-9);
  EXPECT_NEAR(m.diag_sx, 1440.0 / 13200.0, 1e-12);
  EXPECT_NEAR(m.diag_sz, 2325.0 / 12.0, 1e-12);

  const Gitter g = gitter(l, m, 13200.0, 12.0);
  std::vector<int> x;
  for (int s = 2000; s <= 12000; s += 2000) x.push_back(m.x(s));
  EXPECT_EQ(g.x, x);  // and the line at 0, on the zero axis
  std::vector<std::string> erwartet;
  for (int s = 0; s <= 10000; s += 2000) erwartet.push_back(std::to_string(s));
  EXPECT_EQ(spannungsbeschriftungen(l, m), erwartet);
  const auto t = l.text("4000");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->x1, m.x(4000.0) + 2 - 60);  // half of 4 digits at 30 units each
  EXPECT_EQ(t->schrift, (Schrift{"Arial", 50, farbe::grau, false}));
}

// xmax = 45500 Pa: the step of 5000 Pa is below xmax / 9, so the grid starts
// one step left of the zero axis, labelled -5000; labels up to 35000.
TEST(Diagrammseite, GitterBeginntLinksDerNullachse) {
  auto z = lineares_profil(45500.0 / 1.1);
  AufzeichnendeLeinwand l;
  const Diagrammskala m = diagrammseite_zeichnen(l, *z, angaben());
  std::vector<std::string> erwartet;
  for (int s = -5000; s <= 35000; s += 5000) erwartet.push_back(std::to_string(s));
  EXPECT_EQ(spannungsbeschriftungen(l, m), erwartet);
  const Gitter g = gitter(l, m, 45500.0, 12.0);
  ASSERT_FALSE(g.x.empty());
  EXPECT_EQ(g.x.front(), m.x(-5000.0));
  EXPECT_LT(g.x.front(), m.x(0.0));
  EXPECT_EQ(g.x.back(), m.x(45000.0));
}

struct Hoehenfall {
  const char* name;
  double fuellhoehe;
  std::vector<int> z;  // [m]
};

class Hoehengitter : public testing::TestWithParam<Hoehenfall> {};

// Whole-metre steps from the filling height, lines and labels up to below
// it; labels right-aligned 9 units left of the zero axis, centred on the line.
TEST_P(Hoehengitter, AusDerFuellhoehe) {
  const Hoehenfall f = GetParam();
  auto z = lineares_profil(12000.0, f.fuellhoehe, 60.0);
  AufzeichnendeLeinwand l;
  const Diagrammskala m = diagrammseite_zeichnen(l, *z, angaben());
  const Gitter g = gitter(l, m, 13200.0, 60.0);
  std::vector<int> y;
  for (int hz : f.z) y.push_back(m.y(hz));
  EXPECT_EQ(g.y, y);
  // "0" is also the stress label below the origin: the height labels are
  // the texts that end 9 units left of the zero axis.
  std::vector<std::string> beschriftet;
  for (const Zeichnung& d : l.nur(Zeichenart::text)) {
    if (d.x2 != m.x(0.0) - 9) continue;
    beschriftet.push_back(d.text);
    EXPECT_EQ(d.y1, m.y(std::stod(d.text)) - 25) << d.text;
  }
  std::vector<std::string> erwartet;
  for (int hz : f.z) erwartet.push_back(std::to_string(hz));
  EXPECT_EQ(beschriftet, erwartet);
}

INSTANTIATE_TEST_SUITE_P(Fuellhoehen, Hoehengitter,
                         testing::Values(Hoehenfall{"Neun", 9.0, {0, 2, 4, 6, 8}},
                                         Hoehenfall{"Fuenfzig", 50.0, {0, 10, 20, 30, 40}},
                                         Hoehenfall{"Fuenfundzwanzig", 25.0, {0, 5, 10, 15, 20}},
                                         Hoehenfall{"Zwei", 2.0, {0, 1}}, Hoehenfall{"HalberMeter", 0.5, {0}},
                                         Hoehenfall{"Null", 0.0, {}}, Hoehenfall{"Negativ", -3.0, {}},
                                         Hoehenfall{"NaN", std::nan(""), {}}),
                         [](const auto& info) { return std::string(info.param.name); });

std::unique_ptr<Berechnungszustand> kegel_drei_abschnitte() {
  return berechnet([](Berechnungszustand& z) {
    z.parameter.querschnitt = Querschnitt::kreis;
    z.parameter.vertunten = true;
    z.parameter.h_unten = 1.5;
    z.parameter.kegelja = true;
    z.parameter.boeschwinkel = grad_zu_rad(30.0);
    z.parameter.fuellhoehe = 11.0;
  });
}

// Marks dash-dotted from xmax to 0 in their colour, labels right-aligned 4
// units inside the plot's right edge (1746), one unit below the line; the
// outlet label in the colour of the mark before it.
TEST(Diagrammseite, MarkierungenStrichpunktiertMitRechtsbuendigenTexten) {
  auto z = kegel_drei_abschnitte();
  ASSERT_GT(z->geometrie.h_kegel, 0.0);
  AufzeichnendeLeinwand l;
  const Diagrammskala m = diagrammseite_zeichnen(l, *z, angaben());
  const double xmax = 1.1 * groesste_spannung(*z);
  const double top_trichter = 1.5 + z->geometrie.h_trichter;
  const double fuss = 11.0 - z->geometrie.h_kegel;
  struct Erwartet {
    const char* text;
    double z;
    Farbe farbe;
    bool linie;
  };
  std::vector<int> strichpunkt_y;
  for (const Zeichnung& d : l.nur(Zeichenart::linie)) {
    if (d.stift.art != Linienart::strich_punkt) continue;
    EXPECT_EQ(d.x1, m.x(xmax));
    EXPECT_EQ(d.x2, m.x(0.0));
    EXPECT_EQ(d.stift.breite, 1);
    strichpunkt_y.push_back(d.y1);
  }
  std::vector<int> erwartet_y;
  for (const Erwartet& e :
       {Erwartet{"UK Trichter", 1.5, farbe::grau, true}, Erwartet{"OK Trichter", top_trichter, farbe::grau, true},
        Erwartet{"OK Silo", silohoehe(*z), farbe::grau, true}, Erwartet{"OK Füllung", 11.0, farbe::rot, true},
        Erwartet{"UK Schüttkegel", fuss, farbe::gruen, true}, Erwartet{"Auslauf", 0.0, farbe::gruen, false}}) {
    const auto t = l.text(e.text);
    ASSERT_TRUE(t) << e.text;
    EXPECT_EQ(t->x2, 1746) << e.text;
    EXPECT_EQ(t->y1, m.y(e.z) + 1) << e.text;
    EXPECT_EQ(t->schrift.farbe, e.farbe) << e.text;
    if (e.linie) erwartet_y.push_back(m.y(e.z));
  }
  EXPECT_EQ(strichpunkt_y, erwartet_y);
  const auto rot = l.linien(farbe::rot);
  ASSERT_EQ(rot.size(), 1U);
  EXPECT_EQ(rot[0].stift.art, Linienart::strich_punkt);

  // Axis title: right edge two blanks and 3 units left of the zero axis.
  const auto titel = l.text("z [m]");
  ASSERT_TRUE(titel);
  EXPECT_EQ(titel->x1, m.x(0.0) - l.text_breite("z [m]  ") - 3);
  EXPECT_EQ(titel->y1, 250);
  EXPECT_EQ(titel->schrift.farbe, farbe::grau);
}

// With a heap: SIGMAV black 4 wide, ending thin and dotted at the apex;
// SIGMAW blue 2 wide, ending with a solid stroke to 0 at the foot of the
// heap. Legend with sample lines, frame, axes.
TEST(Diagrammseite, KurvenKegelstricheLegendeUndRahmen) {
  auto z = kegel_drei_abschnitte();
  AufzeichnendeLeinwand l;
  const Diagrammskala m = diagrammseite_zeichnen(l, *z, angaben());
  const double xmax = 1.1 * groesste_spannung(*z);
  const double h = silohoehe(*z);
  const std::size_t segmente = static_cast<std::size_t>(z->schichten.i_ende - z->schichten.i_anfang + 1);

  std::vector<Zeichnung> v, w, rahmen, legende_v, legende_w;
  for (const Zeichnung& d : l.linien(farbe::schwarz)) {
    if (d.y1 == d.y2 && d.y1 == 2741) {
      legende_v.push_back(d);
    } else if (d.stift.breite == 1 && d.stift.art == Linienart::durchgezogen) {
      rahmen.push_back(d);
    } else {
      v.push_back(d);
    }
  }
  for (const Zeichnung& d : l.linien(farbe::blau)) (d.y1 == 2688 && d.y2 == 2688 ? legende_w : w).push_back(d);

  ASSERT_EQ(v.size(), segmente + 1);
  EXPECT_EQ(v.front().x1, m.x(static_cast<double>(z->schichten.sigmav[z->schichten.i_ende])));
  EXPECT_EQ(v.front().y1, m.y(0.0));
  for (std::size_t k = 0; k < segmente; ++k) EXPECT_EQ(v[k].stift, (Stift{farbe::schwarz, 4}));
  EXPECT_EQ(v.back().stift, (Stift{farbe::schwarz, 1, Linienart::gepunktet}));
  EXPECT_EQ(v.back().y1, m.y(z->geometrie.fuellhoehe_uk));
  EXPECT_EQ(v.back().x2, m.x(0.0));
  EXPECT_EQ(v.back().y2, m.y(z->parameter.fuellhoehe));

  ASSERT_EQ(w.size(), segmente + 1);
  EXPECT_EQ(w.front().x1, m.x(static_cast<double>(z->schichten.sigmaw[z->schichten.i_ende])));
  EXPECT_EQ(w.front().y1, m.y(0.0));
  for (const Zeichnung& d : w) EXPECT_EQ(d.stift, (Stift{farbe::blau, 2}));
  EXPECT_EQ(w.back().y1, m.y(z->geometrie.fuellhoehe_uk));
  EXPECT_EQ(w.back().y2, w.back().y1);
  EXPECT_EQ(w.back().x2, m.x(0.0));

  // Legend: texts at (1430, 2662) and 53 below; sample lines at their
  // mid-height from 20 units left of them to 65 % of the plot width.
  const auto tw = l.text("SIGMAW [Pa]");
  const auto tv = l.text("SIGMAV [Pa]");
  ASSERT_TRUE(tw && tv);
  EXPECT_EQ(tw->x1, 1430);
  EXPECT_EQ(tw->y1, 2662);
  EXPECT_EQ(tw->schrift.farbe, farbe::blau);
  EXPECT_EQ(tv->x1, 1430);
  EXPECT_EQ(tv->y1, 2715);
  EXPECT_EQ(tv->schrift.farbe, farbe::schwarz);
  ASSERT_EQ(legende_v.size(), 1U);
  EXPECT_EQ(legende_v[0].stift, (Stift{farbe::schwarz, 4}));
  EXPECT_EQ(legende_v[0].x1, 1410);
  EXPECT_EQ(legende_v[0].x2, 1190);
  ASSERT_EQ(legende_w.size(), 1U);
  EXPECT_EQ(legende_w[0].stift, (Stift{farbe::blau, 2}));
  EXPECT_EQ(legende_w[0].x1, 1410);
  EXPECT_EQ(legende_w[0].x2, 1190);

  // Frame: around the plot from 0 to xmax and from the base to the silo top.
  ASSERT_EQ(rahmen.size(), 4U);
  const std::pair<double, double> ecken[] = {{0.0, h}, {xmax, h}, {xmax, 0.0}, {0.0, 0.0}};
  EXPECT_EQ(rahmen[0].x1, m.x(0.0));
  EXPECT_EQ(rahmen[0].y1, m.y(0.0));
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(rahmen[k].x2, m.x(ecken[k].first)) << k;
    EXPECT_EQ(rahmen[k].y2, m.y(ecken[k].second)) << k;
  }
  // Grey axes: the base line from xmax to 0, the zero axis up to the top.
  int achsen = 0;
  for (const Zeichnung& d : l.linien(farbe::grau)) {
    if (d.x1 == m.x(xmax) && d.x2 == m.x(0.0) && d.y1 == m.y(0.0) && d.y2 == m.y(0.0)) ++achsen;
    if (d.x1 == m.x(0.0) && d.x2 == m.x(0.0) && d.y1 == m.y(0.0) && d.y2 == m.y(h)) ++achsen;
  }
  EXPECT_GE(achsen, 2);
  for (const Zeichnung& d : l.nur(Zeichenart::text)) EXPECT_FALSE(d.schrift.fett) << d.text;
}

TEST(Diagrammseite, KernflusswarnungFettUndSchwarz) {
  auto z = berechnet([](Berechnungszustand&) {});
  z->parameter.fuellen = false;
  z->parameter.entleeren = true;
  z->koeffizienten.massenfluss = false;
  for (const int sprache : alle_sprachen()) {
    AufzeichnendeLeinwand l;
    diagrammseite_zeichnen(l, *z, angaben(sprache));
    const auto w = l.text(text(tkonst::meldung_kernfluss, sprache));
    ASSERT_TRUE(w) << sprache;
    EXPECT_EQ(w->x1, 470);
    EXPECT_EQ(w->y1, 1500);
    EXPECT_EQ(w->schrift, (Schrift{"Arial", 50, farbe::schwarz, true}));
  }
  z->koeffizienten.massenfluss = true;
  AufzeichnendeLeinwand l;
  diagrammseite_zeichnen(l, *z, angaben());
  EXPECT_FALSE(l.text("Kernfluss! Berechnung ungültig!"));
}

// ---------------------------------------------------------------- degenerate

struct Entartung {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
};

class EntartetePage : public testing::TestWithParam<Entartung> {};

// Both pages draw in bounded time, every coordinate on the page (A4 is
// 2100 x 2970 units), the header and, on the diagram, the frame.
TEST_P(EntartetePage, BleibtAufDerSeite) {
  const Entartung f = GetParam();
  auto z = berechnet([](Berechnungszustand&) {});
  f.anpassen(*z);
  AufzeichnendeLeinwand t, d;
  tabellenseite_zeichnen(t, *z, angaben());
  const Diagrammskala m = diagrammseite_zeichnen(d, *z, angaben());
  for (double v : {m.diag_x0, m.diag_y0, m.diag_sx, m.diag_sz}) EXPECT_TRUE(std::isfinite(v)) << v;
  for (const AufzeichnendeLeinwand* l : {&t, &d}) {
    EXPECT_LT(l->zeichnungen().size(), 10000U);
    EXPECT_TRUE(l->text(std::string("QUARVEL   ") + "© 2026 Quarvel-Entwickler"));
    EXPECT_TRUE(l->text("Auslauf"));
    for (const Zeichnung& zg : l->zeichnungen()) {
      for (int c : {zg.x1, zg.y1, zg.x2, zg.y2}) {
        EXPECT_GE(c, 0) << zg.text;
        EXPECT_LE(c, 2970) << zg.text;
      }
    }
  }
  // The frame keeps its size: 144 mm of stress, at least the nominal height.
  const auto rahmen = d.linien(farbe::schwarz);
  int breite = 0, hoehe = 0;
  for (const Zeichnung& zg : rahmen) {
    if (zg.stift.breite != 1 || zg.stift.art != Linienart::durchgezogen) continue;
    breite = std::max(breite, std::abs(zg.x2 - zg.x1));
    hoehe = std::max(hoehe, std::abs(zg.y2 - zg.y1));
  }
  EXPECT_EQ(breite, 1440);
  EXPECT_EQ(hoehe, 2325);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EntartetePage,
    testing::Values(Entartung{"AlleSpannungenNull",
                              [](Berechnungszustand& z) {
                                z.schichten.sigmav.fill(0.0L);
                                z.schichten.sigmaw.fill(0.0L);
                              }},
                    Entartung{"SpannungenNaN",
                              [](Berechnungszustand& z) {
                                z.schichten.sigmav.fill(std::nanl(""));
                                z.schichten.sigmaw.fill(std::nanl(""));
                                z.schichten.rhob.fill(std::nanl(""));
                              }},
                    Entartung{"SilohoeheNull",
                              [](Berechnungszustand& z) {
                                z.parameter.h_schaft = z.parameter.fuellhoehe = 0.0;
                                z.parameter.trichterja = false;
                                z.geometrie.h_trichter = z.geometrie.fuellhoehe_uk = 0.0;
                                z.schichten.dz.fill(0.0L);
                              }},
                    Entartung{"FuellhoeheNull", [](Berechnungszustand& z) { z.parameter.fuellhoehe = 0.0; }},
                    Entartung{"FuellhoeheNegativ", [](Berechnungszustand& z) { z.parameter.fuellhoehe = -4.0; }},
                    Entartung{"FuellhoeheNaN", [](Berechnungszustand& z) { z.parameter.fuellhoehe = std::nan(""); }},
                    Entartung{"NichtsBerechnet",
                              [](Berechnungszustand& z) {
                                z.schichten.n_gesamt = z.schichten.n_schaft = z.schichten.n_trichter = 0;
                                z.schichten.n_unten = z.schichten.i_anfang = z.schichten.i_ende = 0;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvel
