// The calculation report on recording canvases, one per page: what each
// page holds, that every page is numbered "n of m" with the m the pages
// really come to, and that the text stays on the sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "aufzeichnung.h"
#include "drawing/bericht.h"
#include "drawing/schriftmass.h"
#include "engine/dichte.h"
#include "engine/spannungen.h"
#include "engine/zustandswechsel.h"
#include "files/ergebnisdatei.h"
#include "rechnung.h"
#include "text/tkonst.h"
#include "text/zahlenformat.h"

namespace quarvel {
namespace {

class Seiten final : public Seitenziel {
 public:
  Leinwand& seite_beginnen(int n) override {
    EXPECT_EQ(n, static_cast<int>(seiten.size()) + 1);
    seiten.push_back(std::make_unique<AufzeichnendeLeinwand>());
    return *seiten.back();
  }
  // Every text of every page, one per line.
  std::string texte() const {
    std::string alle;
    for (const auto& s : seiten) {
      for (const Zeichnung& z : s->nur(Zeichenart::text)) alle += z.text + "\n";
    }
    return alle;
  }
  std::vector<std::unique_ptr<AufzeichnendeLeinwand>> seiten;
};

struct Fall {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  int sprache;
  std::vector<std::string> erwartet;  // lines the report must hold
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Bericht : public testing::TestWithParam<Fall> {};

TEST_P(Bericht, SeitenUndInhalt) {
  const Fall& f = GetParam();
  const auto z = testhilfe::berechnet(f.anpassen);
  Berichtangaben a;
  a.version = "9.8.7";
  a.zeitpunkt = "2026-12-15 08:00";
  a.parameterdatei = "/daten/silo.par";
  a.sprache = f.sprache;
  Seiten seiten;
  const int n = bericht_zeichnen(seiten, *z, a);
  ASSERT_EQ(n, static_cast<int>(seiten.seiten.size()));
  ASSERT_GE(n, 4);
  const std::string alle = seiten.texte();
  const std::string seite = f.sprache == 0 ? "Seite " : "Page ";
  const std::string von = f.sprache == 0 ? " von " : " of ";
  for (int i = 1; i <= n; ++i) {
    EXPECT_NE(alle.find(seite + std::to_string(i) + von + std::to_string(n) + "\n"), std::string::npos) << i;
  }
  // The mass and the outlet stress as the main window writes them.
  const double masse = z->ergebnis.masse;
  EXPECT_NE(alle.find("\n" + zahl_fest(masse, masse < 1000 ? 2 : 0) + "\n"), std::string::npos);
  const double auslauf = static_cast<double>(z->schichten.sigmav[static_cast<std::size_t>(z->schichten.i_ende)]);
  EXPECT_NE(alle.find("\n" + zahl_fest(auslauf, 0) + "\n"), std::string::npos);
  for (const std::string& zeile : f.erwartet) EXPECT_NE(alle.find(zeile + "\n"), std::string::npos) << zeile;
  // Every page after the title page in one style: the running header on
  // top, the table page's too.
  for (std::size_t i = 1; i < seiten.seiten.size(); ++i) {
    const auto texte = seiten.seiten[i]->nur(Zeichenart::text);
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(),
                            [](const Zeichnung& t) { return t.text.starts_with("QUARVEL  ") && t.y1 < 200; }))
        << "page " << i + 1;
  }
  // Nothing beyond the sheet.
  for (const auto& s : seiten.seiten) {
    for (const Zeichnung& t : s->nur(Zeichenart::text)) {
      EXPECT_GE(t.x1, 0) << t.text;
      EXPECT_LE(t.x2, berichtseite::breite) << t.text;
      EXPECT_LE(t.y2, berichtseite::hoehe) << t.text;
    }
  }
}

void vorgabe(Berechnungszustand&) {}

void kegel_entleeren(Berechnungszustand& z) {
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
}

// A parameter file without the end-wall angle, on the default wedge hopper.
void ohne_stirnwandwinkel(Berechnungszustand& z) {
  z.parameter.phix_stirnwand = 0.0;
  z.parameter.phix_stirnwand_fehlt = true;
}

// The steep cone of kegel_entleeren's kind in mass flow, its hopper from the
// solved radial field.
void radial_massenfluss(Berechnungszustand& z) {
  z.parameter.trichtermethode = Trichtermethode::radialfeld;
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.theta = grad_zu_rad(10.0);
  z.parameter.phix_trichter = grad_zu_rad(20.0);
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
}

void angepasst(Berechnungszustand& z) {
  Parameter& p = z.parameter;
  p.dichtemodell = Dichtemodell::angepasst;
  p.anpassung.anpassart = Anpassart::linear;
  p.anpassung.anzahl_wertepaare = 3;
  const double paare[][2] = {{1000, 2400}, {20000, 2500}, {200000, 2700}};
  for (std::size_t i = 0; i < 3; ++i) {
    p.anpassung.werte_sigma[i + 1] = paare[i][0];
    p.anpassung.werte_rhob[i + 1] = paare[i][1];
  }
  p.anpassung.fit_m = 0.0015;
  p.anpassung.fit_b = 2400;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Bericht,
    testing::Values(Fall{"Vorgabe",
                         vorgabe,
                         0,
                         {"Berechnungsbericht", "9.8.7", "/daten/silo.par", "Eingaben", "Füllzustand", "Rechteck",
                          "Das Ergebnis ist gültig.", "Keine Warnungen.", "Ergebnistabelle", "OK Füllg."}},
                    Fall{"OhneStirnwandwinkel",
                         ohne_stirnwandwinkel,
                         1,
                         {std::string(tkonst::meldung_stirnwand_fehlt.en), "The result is valid."}},
                    Fall{"KegelKernfluss",
                         kegel_entleeren,
                         1,
                         {"Calculation report", "Discharging", "circular", "Heap", "Angle of repose", "30",
                          "Funnel flow", "The result is not valid: Funnel flow! Results not valid!",
                          "Hopper stresses in discharge", "Computed from", "approximation (Arnold and McLean)",
                          "F at the wall, approximation", "no field (beyond its limit angle)"}},
                    Fall{"RadialesFeld",
                         radial_massenfluss,
                         1,
                         {"Mass flow", "radial stress field, solved", "F at the wall, radial stress field",
                          "Field against approximation", "The result is valid."}},
                    Fall{"Wertepaare",
                         angepasst,
                         1,
                         {"Value pairs SIGMA, RHOB", "SIGMA [Pa]", "RHOB [kg/m3]", "20000", "2700",
                          "RHOB = m*SIGMA + b (lin. Regression)", "R²", "0.8950"}}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Page 1 holds the result whole: the validity beside the numbers, the
// largest SIGMAW with its height and the filling height without the heap,
// every number with the separator of the report's language.
struct Ergebnisfall {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  int sprache;
  const char* gueltigkeit;
};

void PrintTo(const Ergebnisfall& f, std::ostream* os) { *os << f.name; }

class BerichtErsteSeite : public testing::TestWithParam<Ergebnisfall> {};

TEST_P(BerichtErsteSeite, ErgebnisMitGueltigkeitUndTrenner) {
  const Ergebnisfall& f = GetParam();
  const auto z = testhilfe::berechnet(f.anpassen);
  Berichtangaben a;
  a.version = "9.8.7";
  a.sprache = f.sprache;
  a.dezimaltrenner = bericht_dezimaltrenner(f.sprache);
  const char tr = a.dezimaltrenner;
  const char fremd = tr == ',' ? '.' : ',';
  Seiten seiten;
  bericht_zeichnen(seiten, *z, a);
  ASSERT_GE(seiten.seiten.size(), 2u);
  std::string erste;
  for (const Zeichnung& t : seiten.seiten[0]->nur(Zeichenart::text)) {
    erste += t.text + "\n";
    // A number never carries the other language's separator.
    if (t.text != a.version && t.text.find_first_not_of("0123456789.,-E+") == std::string::npos) {
      EXPECT_EQ(t.text.find(fremd), std::string::npos) << t.text;
    }
  }
  const Wandspannungsspitze spitze = groesste_wandspannung(*z);
  ASSERT_GT(spitze.sigmaw, 0.0);
  for (const std::string& zeile :
       {std::string(f.gueltigkeit), zahl_fest(spitze.sigmaw, 0, tr), zahl_fest(spitze.z, 3, tr),
        zahl_stellen(z->geometrie.fuellhoehe_uk, 5, tr), zahl_stellen(z->parameter.lambda, 5, tr)}) {
    EXPECT_NE(erste.find("\n" + zeile + "\n"), std::string::npos) << zeile;
  }
  // The stress diagram names its axes.
  const std::string alle = seiten.texte();
  for (const char* titel : {"z [m]\n", "SIGMAV, SIGMAW [Pa]\n"}) EXPECT_NE(alle.find(titel), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BerichtErsteSeite,
                         testing::Values(Ergebnisfall{"Vorgabe", vorgabe, 0, "Das Ergebnis ist gültig."},
                                         Ergebnisfall{"KernflussEnglisch", kegel_entleeren, 1,
                                                      "The result is not valid: Funnel flow! Results not valid!"},
                                         Ergebnisfall{
                                             "KernflussDeutsch", kegel_entleeren, 0,
                                             "Das Ergebnis ist nicht gültig: Kernfluss! Berechnung ungültig!"}),
                         [](const testing::TestParamInfo<Ergebnisfall>& i) { return std::string(i.param.name); });

// With both states shown, the report's diagram is the window's: the other
// state dashed, and the funnel-flow warning naming the discharge curves.
TEST(BerichtBeideZustaende, DiagrammMitDemAnderenZustand) {
  const auto z = testhilfe::berechnet(vorgabe);
  auto anderer = std::make_unique<Berechnungszustand>();
  anderen_zustand_berechnen(*z, *anderer);
  Berichtangaben a;
  a.anderer_zustand = anderer.get();
  Seiten seiten;
  bericht_zeichnen(seiten, *z, a);
  ASSERT_GE(seiten.seiten.size(), 2u);
  EXPECT_NE(seiten.texte().find(std::string(text(tkonst::diagramm_kernfluss_entleeren, 0)) + "\n"), std::string::npos);
  bool gestrichelt = false;
  for (const Zeichnung& l : seiten.seiten[1]->nur(Zeichenart::linie)) {
    gestrichelt = gestrichelt || l.stift.art == Linienart::gestrichelt;
  }
  EXPECT_TRUE(gestrichelt);
}

// In every language no text of the report runs into the next one on its
// line, measured in the report font's real widths (the recording canvas
// measures on the wide side). Long labels break between words instead, and
// the page count stays right.
TEST(BerichtJedeSprache, KeinTextLaeuftInDenNaechsten) {
  for (const int sprache : alle_sprachen()) {
    for (void (*anpassen)(Berechnungszustand&) : {vorgabe, kegel_entleeren, ohne_stirnwandwinkel, angepasst}) {
      const auto z = testhilfe::berechnet(anpassen);
      Berichtangaben a;
      a.version = "9.8.7";
      a.parameterdatei = "/daten/silo.par";
      a.sprache = sprache;
      a.dezimaltrenner = bericht_dezimaltrenner(sprache);
      Seiten seiten;
      const int n = bericht_zeichnen(seiten, *z, a);
      ASSERT_EQ(n, static_cast<int>(seiten.seiten.size()));
      // Page 1, the inputs and results beside their labels; the others hold
      // tables and drawings with positions of their own.
      auto texte = seiten.seiten[0]->nur(Zeichenart::text);
      std::ranges::sort(
          texte, [](const Zeichnung& l, const Zeichnung& r) { return std::tie(l.y1, l.x1) < std::tie(r.y1, r.x1); });
      for (std::size_t i = 0; i + 1 < texte.size(); ++i) {
        const Zeichnung& t = texte[i];
        const Zeichnung& naechster = texte[i + 1];
        if (naechster.y1 != t.y1) continue;
        EXPECT_LE(t.x1 + arial_textbreite(t.text, t.schrift.hoehe, t.schrift.fett), naechster.x1)
            << sprachen[static_cast<std::size_t>(sprache)].kuerzel << ": \"" << t.text << "\" / \"" << naechster.text
            << "\"";
      }
    }
  }
}

// The metric widths of a few texts: the tables hold the font's advances, a
// Latin-1 letter takes its base's, and broken UTF-8 neither crashes nor
// stops the count.
TEST(Schriftmass, BreitenDerSchrift) {
  EXPECT_EQ(arial_textbreite("", 35), 0);
  EXPECT_EQ(arial_textbreite("Wi", 1000), 944 + 222);
  EXPECT_EQ(arial_textbreite("Wi", 1000, true), 944 + 278);
  EXPECT_EQ(arial_textbreite("\u00D3n", 1000), arial_textbreite("On", 1000));  // Ón
  EXPECT_EQ(arial_textbreite("\u00ED", 1000), 278);                            // í is wider than i
  EXPECT_EQ(arial_textbreite("10\u00B0", 100), 152);                           // 10°: 1512/10, rounded up
  EXPECT_GT(arial_textbreite("\xC3", 1000), 0);                                // a sequence cut short
  EXPECT_EQ(arial_textbreite("a\xFF"
                             "b",
                             1000),
            556 + 667 + 556);
}

}  // namespace
}  // namespace quarvel
