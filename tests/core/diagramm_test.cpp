/*
 * Checks the stress diagram by drawing it on a recording canvas and comparing the recorded lines
 * and texts with positions worked out here. The step rule of the grid and the rounding of the
 * scale are tested first, without a drawing. The drawing tests take a Berechnungszustand, either
 * run through the real calculation by berechnet() or filled by hand in linearer_schaft(), and pass
 * it with the settings from vorgaben() to diagramm_zeichnen(). The Diagrammskala it returns
 * converts stress and height to pixels, so expected positions share the rounding of the drawing.
 * Each test builds its own state and canvas, so their order does not matter.
 */
#include "drawing/diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "aufzeichnung.h"
#include "engine/spannungen.h"
#include "engine/zustandswechsel.h"
#include "rechnung.h"

namespace quarvel {

namespace testhilfe {
// Takes a plain function pointer, so a lambda passed here must not capture anything. The result is
// on the heap and belongs to the caller.
std::unique_ptr<Berechnungszustand> berechnet(void (*anpassen)(Berechnungszustand&)) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  // The changes go in after the defaults, which would overwrite them, and before the geometry,
  // which is derived from the parameters.
  anpassen(*z);
  geometrie_ableiten(*z);
  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  spannungen_berechnen(*z);
  return z;
}
}  // namespace testhilfe

namespace {

using testhilfe::berechnet;

// ---------------------------------------------------------------- teilung

struct Teilungsfall {
  const char* name;
  double r;
  int ziffer;
  // The power of ten at or below r. For 460 it is 100, the quotient 4.6 has just reached the next
  // band, and the digit is 10.
  double potenz;
};

class Teilungsregel : public testing::TestWithParam<Teilungsfall> {};

TEST_P(Teilungsregel, ZifferUndPotenz) {
  const Teilungsfall f = GetParam();
  const Teilung t = teilung(f.r);
  EXPECT_EQ(t.ziffer, f.ziffer);
  EXPECT_DOUBLE_EQ(t.potenz, f.potenz);
}

INSTANTIATE_TEST_SUITE_P(
    Bereiche, Teilungsregel,
    testing::Values(Teilungsfall{"Spannung13200", 13200.0, 2, 10000.0}, Teilungsfall{"Hoehe12", 12.0, 2, 10.0},
                    // The digit changes at r / potenz = 1.6, 4.6 and 8.6.
                    Teilungsfall{"Eins", 1.0, 2, 1.0}, Teilungsfall{"Bis15", 1.59, 2, 1.0},
                    Teilungsfall{"Ab16", 1.6, 5, 1.0}, Teilungsfall{"Bis45", 459.0, 5, 100.0},
                    Teilungsfall{"Ab46", 460.0, 10, 100.0}, Teilungsfall{"Bis85", 0.0859, 10, 0.01},
                    Teilungsfall{"Ab86", 0.086, 20, 0.01}, Teilungsfall{"Bis99", 9.99, 20, 1.0},
                    // Exact powers of ten, where the logarithm may round below.
                    Teilungsfall{"Tausend", 1000.0, 2, 1000.0}, Teilungsfall{"Milli", 0.001, 2, 0.001},
                    Teilungsfall{"Hunderttausend", 1e5, 2, 1e5}, Teilungsfall{"MilliMal16", 0.0016, 5, 0.001},
                    // Below 0.001 the rule goes on with smaller powers of ten.
                    Teilungsfall{"Unter0001", 0.0005, 10, 0.0001}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero, negative, NaN and infinite ranges have no usable step, and neither have 1e-320 and 1e301,
// although both are finite and positive. The result must say so through gueltig() and not carry a
// meaningless power of ten.
TEST(Teilungsregel, OhneBereichKeinSchritt) {
  for (double r : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity(), 1e-320, 1e301}) {
    EXPECT_FALSE(teilung(r).gueltig()) << r;
  }
}

// ---------------------------------------------------------------- mapping

TEST(Diagrammskala, RundetZurGeradenZahlUndBegrenzt) {
  // The mapping is diag_x0 + v * diag_sx across and diag_y0 - z * diag_sz down, since pixel rows
  // grow downwards: for z = 3 that is 10 - 3 * 0.5 = 8.5. The values are picked to land on halves,
  // where rounding to even differs from rounding up.
  Diagrammskala s;
  s.links = 100;
  s.oben = 50;
  s.diag_x0 = 0.5;
  s.diag_sx = 1.0;
  s.diag_y0 = 10.0;
  s.diag_sz = 0.5;
  EXPECT_EQ(s.pixel_x(0.0), 0);  // 0.5 -> 0
  EXPECT_EQ(s.pixel_x(1.0), 2);  // 1.5 -> 2
  EXPECT_EQ(s.pixel_y(3.0), 8);  // 8.5 -> 8
  // x() and y() add the target's corner after rounding: 100 + 2 and 50 + 8.
  EXPECT_EQ(s.x(1.0), 102);
  EXPECT_EQ(s.y(3.0), 58);
  // Converting 1e300 to int would be undefined, so the value is held at 1e9 first. That leaves
  // room below the int maximum of about 2.1e9 for adding the corner.
  EXPECT_EQ(s.pixel_x(1e300), 1000000000);
  EXPECT_EQ(s.pixel_x(-1e300), -1000000000);
}

// ---------------------------------------------------------------- diagram

constexpr Rechteck ziel{344, 64, 1000, 600};

// The default width of 1400 gives steps of 2000 Pa and 2 m on the linear silo. Language 0 gives
// the German texts, 1 the English ones.
Diagrammvorgaben vorgaben(double fensterbreite = 1400.0, int sprache = 0) {
  Diagrammvorgaben v;
  v.ziel = ziel;
  v.fensterbreite = fensterbreite;
  v.schrift = Schrift{"Arial", 11, farbe::schwarz, false};
  v.sprache = sprache;
  v.dezimaltrenner = ',';
  return v;
}

// A 12 m vertical silo, 1000 slices of 12 mm, SIGMAV rising linearly to
// 12000 Pa at the outlet and SIGMAW = 0.4 SIGMAV: round numbers to check the
// grid against.
std::unique_ptr<Berechnungszustand> linearer_schaft() {
  auto z = std::make_unique<Berechnungszustand>();
  z->parameter.schaftja = true;
  z->parameter.h_schaft = 12.0;
  // Both heights are set by hand because geometrie_ableiten() does not run here. Equal values mean
  // a level surface, so there is no cone on top.
  z->parameter.fuellhoehe = z->geometrie.fuellhoehe_uk = 12.0;
  z->parameter.fuellen = true;
  z->parameter.n_schicht = 1000;
  // Lays out the slices from the parameters, so it has to follow them. The loop then replaces
  // thickness and stresses in slices 1 to 1000.
  schichten_festlegen(z->parameter, z->schichten);
  for (int i = 1; i <= 1000; ++i) {
    z->schichten.dz[i] = 0.012L;
    z->schichten.sigmav[i] = 12.0L * i;
    z->schichten.sigmaw[i] = 0.4L * z->schichten.sigmav[i];
  }
  return z;
}

// Filled to 10 m with a 30 degree heap. The cone height comes out of the geometry step, so tests
// using it read it from the state.
std::unique_ptr<Berechnungszustand> mit_kegel() {
  return berechnet([](Berechnungszustand& z) {
    z.parameter.kegelja = true;
    z.parameter.boeschwinkel = grad_zu_rad(30.0);
    z.parameter.fuellhoehe = 10.0;
  });
}

// Both this and waagerecht() reject a line of zero length, so a single point counts as neither.
bool senkrecht(const Zeichnung& d) { return d.x1 == d.x2 && d.y1 != d.y2; }
bool waagerecht(const Zeichnung& d) { return d.y1 == d.y2 && d.x1 != d.x2; }

// Grid lines (silver): x of the vertical ones, y of the horizontal ones, in
// drawing order, each checked to span the stated range.
struct Gitter {
  std::vector<int> x, y;
};
// xmax and h are the ends of the two axes and must match what the drawing used, or the span checks
// fail. Those checks are EXPECTs, so the collected positions still come back after a failure. Any
// silver line that is not vertical is taken as a horizontal one.
Gitter gitter(const AufzeichnendeLeinwand& l, const Diagrammskala& s, double xmax, double h) {
  Gitter g;
  for (const Zeichnung& d : l.linien(farbe::silber)) {
    if (senkrecht(d)) {
      g.x.push_back(d.x1);
      EXPECT_EQ(d.y1, s.y(0.0));
      EXPECT_EQ(d.y2, s.y(h));
    } else {
      g.y.push_back(d.y1);
      EXPECT_EQ(d.x1, s.x(0.0));
      EXPECT_EQ(d.x2, s.x(xmax));
    }
  }
  return g;
}

TEST(Diagramm, SkalaUndGitterBei12000PaIm1400PixelFenster) {
  auto z = linearer_schaft();
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben());

  // Stress 0 at 1/10.9 of the width, the outlet at 93 % of the height.
  EXPECT_NEAR(s.diag_x0, 1000.0 / 10.9, 1e-9);
  EXPECT_NEAR(s.diag_y0, 558.0, 1e-9);
  // The axis runs to 1.1 times the largest stress, 1.1 * 12000 = 13200 Pa, over the 908.26 pixels
  // right of the zero axis. The 91.74 pixels left of it then stand for 12000 / 9 = 1333 Pa.
  EXPECT_NEAR(s.diag_sx, (1000.0 - s.diag_x0) / 13200.0, 1e-12);
  // 558 pixels for 12 m, or 46.5 pixels per metre, so the top of the silo meets the upper edge of
  // the target.
  EXPECT_NEAR(s.diag_sz, 558.0 / 12.0, 1e-12);
  EXPECT_EQ(s.links, ziel.links);
  EXPECT_EQ(s.oben, ziel.oben);

  // The surface is filled white before anything else.
  ASSERT_FALSE(l.zeichnungen().empty());
  EXPECT_EQ(l.zeichnungen().front().art, Zeichenart::fuellen);
  EXPECT_EQ(l.zeichnungen().front().fuellung, farbe::weiss);
  EXPECT_EQ(l.zeichnungen().front().x2, ziel.links + ziel.breite);

  // Steps 2000 Pa and 2 m: lines at 2000 .. 12000 Pa and at 2 .. 10 m.
  const Gitter g = gitter(l, s, 13200.0, 12.0);
  // The seventh stress line would be at 14000 Pa, beyond 13200. The sixth height line would fall
  // on the upper end of the axis at 12 m, where none is drawn.
  std::vector<int> erwartet_x, erwartet_y;
  for (int k = 1; k <= 6; ++k) erwartet_x.push_back(s.x(2000.0 * k));
  for (int k = 1; k <= 5; ++k) erwartet_y.push_back(s.y(2.0 * k));
  EXPECT_EQ(g.x, erwartet_x);
  EXPECT_EQ(g.y, erwartet_y);

  // Every grid line is labelled, the last one too: 0 .. 12000 Pa and 0 .. 10 m.
  for (int k = 0; k <= 6; ++k) {
    const std::string t = std::to_string(2000 * k);
    const auto d = l.text(t);
    ASSERT_TRUE(d) << t;
    // Centred on its grid line: half the text width is rounded to even and taken off the line's
    // pixel. The width comes from the recorded box.
    EXPECT_EQ(d->x1, s.x(2000.0 * k) - static_cast<int>(std::nearbyint(0.5 * (d->x2 - d->x1))));
    EXPECT_EQ(d->y1, s.y(0.0) + 1);
    EXPECT_EQ(d->schrift.farbe, farbe::grau);
  }
  for (const char* t : {"2", "4", "6", "8", "10"}) {
    const auto d = l.text(t);
    ASSERT_TRUE(d) << t;
    // Right edge one "0" short of the zero axis, centred on its grid line.
    EXPECT_EQ(d->x2, s.x(0.0) - l.text_breite("0")) << t;
    EXPECT_EQ(d->y1, s.y(std::stod(t)) - 6) << t;  // Round(0.5 * 11) = 6 (5.5 to even)
  }

  // Axis titles: the height's at the top of its label column, the stress's
  // below the stress labels, starting at the zero axis.
  const auto titel = l.text("z [m]");
  ASSERT_TRUE(titel);
  EXPECT_EQ(titel->x2, s.x(0.0) - l.text_breite("0"));
  EXPECT_EQ(titel->y1, ziel.oben);
  const auto achse = l.text("SIGMAV, SIGMAW [Pa]");
  ASSERT_TRUE(achse);
  EXPECT_EQ(achse->x1, s.x(0.0));
  // The labels start one pixel below the axis and are 11 high, so the title has to begin under
  // that row.
  EXPECT_GT(achse->y1, s.y(0.0) + 11);
}

struct Fensterfall {
  double fensterbreite;
  double spannungsschritt;  // [Pa]
  double hoehenschritt;     // [m]
};

// The expected steps equal digit * power / 10 for the range times 1400 / window width. At 2800,
// 13200 becomes 6600: digit 10, power 1000, step 1000 Pa. At 7000 it becomes 2640: digit 5, power
// 1000, step 500 Pa.
class Gitterdichte : public testing::TestWithParam<Fensterfall> {};

// A wider main window gives a finer grid on the same diagram.
TEST_P(Gitterdichte, FolgtDerFensterbreite) {
  const Fensterfall f = GetParam();
  auto z = linearer_schaft();
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben(f.fensterbreite));
  const Gitter g = gitter(l, s, 13200.0, 12.0);
  // front() on an empty vector is undefined, so the test has to stop here if no line was drawn.
  ASSERT_FALSE(g.x.empty() || g.y.empty());
  EXPECT_EQ(g.x.front(), s.x(f.spannungsschritt));
  // Counts the multiples of the step strictly between 0 and the end: 13200 / 5000 = 2.64 rounds up
  // to 3, less one is 2 lines. An exact quotient drops the line on the end itself, as 12 / 2 = 6
  // gives 5.
  EXPECT_EQ(static_cast<double>(g.x.size()), std::ceil(13200.0 / f.spannungsschritt) - 1);
  EXPECT_EQ(g.y.front(), s.y(f.hoehenschritt));
  EXPECT_EQ(static_cast<double>(g.y.size()), std::ceil(12.0 / f.hoehenschritt) - 1);
}

INSTANTIATE_TEST_SUITE_P(Breiten, Gitterdichte,
                         testing::Values(Fensterfall{1400.0, 2000.0, 2.0}, Fensterfall{2800.0, 1000.0, 1.0},
                                         Fensterfall{700.0, 5000.0, 5.0}, Fensterfall{7000.0, 500.0, 0.5}),
                         [](const testing::TestParamInfo<Fensterfall>& i) {
                           return "Breite" + std::to_string(static_cast<int>(i.param.fensterbreite));
                         });

TEST(Diagramm, MarkierungenMitFarbeUndRechtsbuendigemText) {
  auto z = berechnet([](Berechnungszustand& zz) {
    zz.parameter.vertunten = true;
    zz.parameter.h_unten = 2.0;
    zz.parameter.fuellhoehe = 11.0;
  });
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben());
  // The hopper stands on the lower shaft of 2 m, so its own height, the difference of the two
  // h_spitze values, is added to that.
  const double top_trichter = 2.0 + z->geometrie.h_spitze_oben - z->geometrie.h_spitze_auslauf;
  const double xmax = 1.1 * groesste_spannung(*z);
  // The stress at the left edge of the target. With 1 / 10.9 of the width left of zero and 9.9 /
  // 10.9 for 1.1 times the maximum, the left part comes to 1.1 / 9.9 = 1 / 9 of the maximum.
  const double xmin = -groesste_spannung(*z) / 9.0;

  struct Erwartet {
    const char* text;
    double z;
    Farbe farbe;
  };
  for (const Erwartet& e :
       {Erwartet{"UK Trichter", 2.0, farbe::grau}, Erwartet{"OK Trichter", top_trichter, farbe::grau},
        Erwartet{"OK Silo", silohoehe(*z), farbe::grau}, Erwartet{"OK Füllung", 11.0, farbe::rot},
        Erwartet{"Auslauf", 0.0, farbe::rot}}) {
    const auto t = l.text(e.text);
    ASSERT_TRUE(t) << e.text;
    EXPECT_EQ(t->x2, ziel.links + ziel.breite) << e.text;
    // Below its line; the outlet above the base line, clear of the stress labels.
    EXPECT_EQ(t->y1, e.z == 0.0 ? s.y(0.0) - 12 : s.y(e.z) + 1) << e.text;
    EXPECT_EQ(t->schrift.farbe, e.farbe) << e.text;
  }
  // Each mark but the outlet is a line across the whole width in its colour.
  std::vector<int> grau_y;
  for (const Zeichnung& d : l.linien(farbe::grau)) {
    // The marks run from right to left, so x1 is the xmax end. Matching both ends leaves out other
    // grey lines.
    if (waagerecht(d) && d.x1 == s.x(xmax) && d.x2 == s.x(xmin)) grau_y.push_back(d.y1);
  }
  // The base line (z = 0) first, then the three section edges.
  EXPECT_EQ(grau_y, (std::vector<int>{s.y(0.0), s.y(2.0), s.y(top_trichter), s.y(silohoehe(*z))}));
  const auto rot = l.linien(farbe::rot);
  // Only the filling level has a red line. The outlet text is red as well, but its line is the
  // grey base line.
  ASSERT_EQ(rot.size(), 1U);
  EXPECT_EQ(rot[0].y1, s.y(11.0));
  EXPECT_FALSE(l.text("UK Schüttkegel"));
}

TEST(Diagramm, KegelGruenUndKurvenenden) {
  auto z = mit_kegel();
  // Without a cone the checks below would have nothing to look at, so the test stops if the
  // geometry gives none.
  ASSERT_GT(z->geometrie.h_kegel, 0.0);
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben());

  const auto fuss = l.text("UK Schüttkegel");
  ASSERT_TRUE(fuss);
  EXPECT_EQ(fuss->schrift.farbe, farbe::gruen);
  EXPECT_EQ(fuss->y1, s.y(z->parameter.fuellhoehe - z->geometrie.h_kegel) + 1);
  EXPECT_EQ(l.text("Auslauf")->schrift.farbe, farbe::gruen);

  // SIGMAV: black, 3 wide, from the outlet value on the base line, one
  // segment per slice up to the surface, then dotted to 0 at the apex.
  const auto schwarz = l.linien(farbe::schwarz);
  // Both indices are inclusive, hence the + 1. The curves are drawn from i_ende, the slice at the
  // outlet, upwards.
  const std::size_t segmente = static_cast<std::size_t>(z->schichten.i_ende - z->schichten.i_anfang + 1);
  // One line more than there are slices: the closing stroke above the foot of the cone. It has to
  // be an ASSERT because the indexing below relies on the size.
  ASSERT_EQ(schwarz.size(), segmente + 1);
  EXPECT_EQ(schwarz.front().x1, s.x(static_cast<double>(z->schichten.sigmav[z->schichten.i_ende])));
  EXPECT_EQ(schwarz.front().y1, s.y(0.0));
  for (std::size_t k = 0; k < segmente; ++k) {
    EXPECT_EQ(schwarz[k].stift, (Stift{farbe::schwarz, 3, Linienart::durchgezogen}));
  }
  const Zeichnung& spitze = schwarz.back();
  EXPECT_EQ(spitze.stift.art, Linienart::gepunktet);
  // The dotted stroke starts at the foot of the cone, where the slices end, and climbs to the apex
  // at fuellhoehe, where the stress is 0.
  EXPECT_EQ(spitze.y1, s.y(z->geometrie.fuellhoehe_uk));
  EXPECT_EQ(spitze.x2, s.x(0.0));
  EXPECT_EQ(spitze.y2, s.y(z->parameter.fuellhoehe));

  // SIGMAW: blue, solid to the end, a horizontal stroke to 0 at the foot.
  const auto blau = l.linien(farbe::blau);
  ASSERT_EQ(blau.size(), segmente + 1);
  EXPECT_EQ(blau.front().x1, s.x(static_cast<double>(z->schichten.sigmaw[z->schichten.i_ende])));
  const Zeichnung& fussstrich = blau.back();
  EXPECT_EQ(fussstrich.stift, (Stift{farbe::blau, 3, Linienart::durchgezogen}));
  EXPECT_EQ(fussstrich.y1, s.y(z->geometrie.fuellhoehe_uk));
  EXPECT_EQ(fussstrich.y2, fussstrich.y1);
  EXPECT_EQ(fussstrich.x2, s.x(0.0));

  // Legend: SIGMAW (blue), two blanks, SIGMAV (black) ending at 90 %.
  const auto lv = l.text("SIGMAV [Pa]");
  const auto lw = l.text("SIGMAW [Pa]");
  ASSERT_TRUE(lv && lw);
  EXPECT_EQ(lv->x2, ziel.links + 900);
  EXPECT_EQ(lv->schrift.farbe, farbe::schwarz);
  EXPECT_EQ(lw->schrift.farbe, farbe::blau);
  // The pair is placed as one string ending at 90 % of the width. SIGMAW therefore starts a full
  // string width, with both labels and the two blanks, left of that point.
  EXPECT_EQ(lw->x1, ziel.links + 900 - l.text_breite("SIGMAV [Pa]  SIGMAW [Pa]"));
  EXPECT_EQ(lv->y1, ziel.oben + 579);  // Round(0.965 * 600)
  EXPECT_EQ(lw->y1, lv->y1);
}

TEST(Diagramm, OhneKegelEndenDieKurvenAnDerOberflaeche) {
  auto z = berechnet([](Berechnungszustand&) {});
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben());
  const auto schwarz = l.linien(farbe::schwarz);
  // With a level surface the last slice already reaches the filling height, so no closing stroke
  // is added and the count equals the slices.
  ASSERT_EQ(schwarz.size(), static_cast<std::size_t>(z->schichten.i_ende - z->schichten.i_anfang + 1));
  EXPECT_EQ(schwarz.back().y2, s.y(z->parameter.fuellhoehe));
  EXPECT_EQ(schwarz.back().x2, s.x(0.0));  // no load on the surface
  EXPECT_EQ(l.text("Auslauf")->schrift.farbe, farbe::rot);
}

struct Warnfall {
  const char* name;
  bool fuellen, massenfluss, trichterja;
  int sprache;
  const char* warnung;  // nullptr: none
};

class Kernflusswarnung : public testing::TestWithParam<Warnfall> {};

TEST_P(Kernflusswarnung, NurBeimEntleerenMitKernfluss) {
  const Warnfall f = GetParam();
  auto z = linearer_schaft();
  z->parameter.fuellen = f.fuellen;
  // Filling and emptying exclude each other in these cases, so one flag is always the opposite of
  // the other.
  z->parameter.entleeren = !f.fuellen;
  z->koeffizienten.massenfluss = f.massenfluss;
  z->parameter.trichterja = f.trichterja;
  AufzeichnendeLeinwand l;
  diagramm_zeichnen(l, *z, vorgaben(1400.0, f.sprache));
  // Looks for both languages whatever the case asks for, so a warning in the wrong language or in
  // both at once fails the count.
  int warnungen = 0;
  for (const char* t : {"Kernfluss! Berechnung ungültig!", "Funnel flow! Results not valid!"}) {
    warnungen += l.text(t).has_value() ? 1 : 0;
  }
  if (f.warnung == nullptr) {
    EXPECT_EQ(warnungen, 0);
    return;
  }
  EXPECT_EQ(warnungen, 1);
  const auto w = l.text(f.warnung);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->schrift.farbe, farbe::rot);
  // In the plot, right of the zero axis and above the base line.
  EXPECT_GT(w->x1, ziel.links + 92);
  EXPECT_LE(w->x2, ziel.links + ziel.breite);
  EXPECT_GE(w->y1, ziel.oben);
  // 558 is the base line inside the target, 93 % of 600, so the text has to end above it.
  EXPECT_LT(w->y2, ziel.oben + 558);
}

INSTANTIATE_TEST_SUITE_P(
    Zustaende, Kernflusswarnung,
    testing::Values(Warnfall{"EntleerenKernfluss", false, false, true, 0, "Kernfluss! Berechnung ungültig!"},
                    Warnfall{"EnglischGleicherOrt", false, false, true, 1, "Funnel flow! Results not valid!"},
                    Warnfall{"EntleerenMassenfluss", false, true, true, 0, nullptr},
                    Warnfall{"FuellenKernfluss", true, false, true, 0, nullptr},
                    Warnfall{"OhneTrichter", false, false, false, 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// One state's legend names the hopper method where it shaped the curves.
TEST(Diagramm, LegendeNenntDieTrichtermethode) {
  // The method appears only when the silo is emptied and has a hopper. The last two rows each
  // break one of these conditions and must fall back to the unit.
  const struct {
    bool fuellen, trichterja;
    Trichtermethode methode;
    const char *sigmav, *sigmaw;
  } faelle[] = {
      {false, true, Trichtermethode::naeherung, "SIGMAV approx.", "SIGMAW approx."},
      {false, true, Trichtermethode::radialfeld, "SIGMAV field", "SIGMAW field"},
      {true, true, Trichtermethode::radialfeld, "SIGMAV [Pa]", "SIGMAW [Pa]"},
      {false, false, Trichtermethode::radialfeld, "SIGMAV [Pa]", "SIGMAW [Pa]"},
  };
  auto z = linearer_schaft();
  for (const auto& f : faelle) {
    // All four fields are set in every round because the state is shared, so no row inherits a
    // flag from the one before. The slice stresses stay as they are, since only the legend is
    // looked at.
    z->parameter.fuellen = f.fuellen;
    z->parameter.entleeren = !f.fuellen;
    z->parameter.trichterja = f.trichterja;
    z->parameter.trichtermethode = f.methode;
    AufzeichnendeLeinwand l;
    diagramm_zeichnen(l, *z, vorgaben(1400.0, 1));
    EXPECT_TRUE(l.text(f.sigmav).has_value()) << f.sigmav;
    EXPECT_TRUE(l.text(f.sigmaw).has_value()) << f.sigmaw;
  }
}

TEST(Diagramm, SpracheAendertNurTexte) {
  auto z = mit_kegel();
  AufzeichnendeLeinwand de, en;
  diagramm_zeichnen(de, *z, vorgaben(1400.0, 0));
  diagramm_zeichnen(en, *z, vorgaben(1400.0, 1));
  // The number of lines must not depend on the language. The texts are compared one by one below.
  EXPECT_EQ(de.nur(Zeichenart::linie).size(), en.nur(Zeichenart::linie).size());
  for (const auto& [d, e] : {std::pair{"OK Füllung", "UE bulk solid"}, std::pair{"UK Schüttkegel", "LE heap"},
                             std::pair{"OK Trichter", "UE hopper"}, std::pair{"Auslauf", "outlet"}}) {
    const auto td = de.text(d);
    const auto te = en.text(e);
    ASSERT_TRUE(td && te) << d;
    EXPECT_EQ(td->x2, te->x2) << d;  // still right-aligned on the same edge
    EXPECT_EQ(td->y1, te->y1) << d;
    EXPECT_EQ(td->schrift.farbe, te->schrift.farbe) << d;
  }
}

// ---------------------------------------------------------------- labels

struct Beschriftungsfall {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  bool beide = false;      // with the other state dashed
  bool kernfluss = false;  // the case must carry the funnel-flow warning
  Rechteck ziel{344, 64, 1000, 600};
  int schrift = 11;
  double fensterbreite = 1400.0;
  // nullptr skips this check, for cases that do not pin a particular label.
  const char* letzte_hoehe = nullptr;  // label of the highest height grid line
};

void PrintTo(const Beschriftungsfall& f, std::ostream* os) { *os << f.name; }

class Beschriftung : public testing::TestWithParam<Beschriftungsfall> {};

// Compares bounding boxes, with touching edges counted as a hit. A curve segment may run either
// way, hence min and max on k, while the text box is taken as already ordered. A slanted segment
// passing close to a corner can count as a hit, but a real crossing is not missed.
bool schneidet(const Zeichnung& t, const Zeichnung& k) {
  return std::max(k.x1, k.x2) >= t.x1 && std::min(k.x1, k.x2) <= t.x2 && std::max(k.y1, k.y2) >= t.y1 &&
         std::min(k.y1, k.y2) <= t.y2;
}

// Every grid line carries its label, the last one too; the axes their
// titles; no text covers another, and a warning lies off the curves.
TEST_P(Beschriftung, JedeLinieBeschriftetUndNichtsUeberdeckt) {
  const Beschriftungsfall f = GetParam();
  auto z = berechnet(f.anpassen);
  // Declared outside the if because v.zweiter only points to it, and it has to live until the
  // drawing is done.
  std::unique_ptr<Berechnungszustand> anderer;
  Diagrammvorgaben v = vorgaben(f.fensterbreite);
  v.ziel = f.ziel;
  v.schrift.hoehe = f.schrift;
  if (f.beide) {
    anderer = std::make_unique<Berechnungszustand>();
    anderen_zustand_berechnen(*z, *anderer);
    v.zweiter = anderer.get();
  }
  // Confirms that the chosen silo really has, or lacks, the funnel flow its case claims before the
  // drawing is judged by it.
  ASSERT_EQ(kernfluss_gemeldet(*z), f.kernfluss);
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, v);
  // With two states the axis covers the larger stress of both. It has to be the range used by the
  // drawing, since gitter() checks the line ends against it.
  const double xmax = 1.1 * diagramm_spannung(*z, v.zweiter);
  const double h = silohoehe(*z);
  const int rechts = f.ziel.links + f.ziel.breite;
  // The gap between height labels and zero axis is one "0", taken as 0.6 of the font height: 6.6
  // gives 7 at height 11, and height 30 gives 18.
  const int null_breite = static_cast<int>(std::nearbyint(0.6 * f.schrift));
  const int spalte = s.x(0.0) - null_breite;

  std::vector<Zeichnung> texte = l.nur(Zeichenart::text);
  // Counts grey texts that meet a condition. The checks below ask for exactly 1, so a doubled
  // label fails just as a missing one does.
  auto grau = [&](auto passt) {
    return std::count_if(texte.begin(), texte.end(),
                         [&](const Zeichnung& t) { return t.schrift.farbe == farbe::grau && passt(t); });
  };
  const Gitter g = gitter(l, s, xmax, h);
  ASSERT_FALSE(g.x.empty());
  ASSERT_FALSE(g.y.empty());
  std::vector<int> senkrecht = g.x, waagerecht = g.y;
  // The axes themselves join the list because their 0 needs a label too.
  senkrecht.push_back(s.x(0.0));
  waagerecht.push_back(s.y(0.0));
  for (int x : senkrecht) {
    // Centred below the line, or ending at the right edge.
    EXPECT_EQ(grau([&](const Zeichnung& t) {
                // The tolerance of one pixel absorbs the integer halving of the box. A label too
                // wide for its place may be pushed left until it ends at the right edge, but must
                // still begin left of its line.
                return t.y1 == s.y(0.0) + 1 && (std::abs((t.x1 + t.x2) / 2 - x) <= 1 || (t.x2 == rechts && t.x1 < x));
              }),
              1)
        << "stress grid line at x = " << x;
  }
  for (int y : waagerecht) {
    // Right-aligned on the column, centred on the line; the top one may be
    // held inside the target, the 0 stands on the base line.
    EXPECT_EQ(grau([&](const Zeichnung& t) {
                // The axis title "z [m]" ends on the same column and is left out, or it could be
                // counted as the label of the topmost line.
                return t.x2 == spalte && t.text != "z [m]" &&
                       (std::abs((t.y1 + t.y2) / 2 - y) <= 1 || (t.y1 == f.ziel.oben && t.y1 > y - f.schrift) ||
                        (y == s.y(0.0) && t.y2 == y));
              }),
              1)
        << "height grid line at y = " << y;
  }
  if (f.letzte_hoehe != nullptr) {
    const auto letzte = l.text(f.letzte_hoehe);
    ASSERT_TRUE(letzte);
    EXPECT_EQ(letzte->x2, spalte);
  }
  EXPECT_TRUE(l.text("z [m]"));
  EXPECT_TRUE(l.text("SIGMAV, SIGMAW [Pa]"));

  for (std::size_t i = 0; i < texte.size(); ++i) {
    const Zeichnung& a = texte[i];
    EXPECT_GE(a.x1, f.ziel.links) << a.text;
    EXPECT_LE(a.x2, rechts) << a.text;
    EXPECT_GE(a.y1, f.ziel.oben) << a.text;
    EXPECT_LE(a.y2, f.ziel.oben + f.ziel.hoehe) << a.text;
  }
  // Comparing with an empty list, rather than testing a flag, makes a failure print the texts
  // concerned.
  EXPECT_EQ(l.ueberlappende_texte(), std::vector<std::string>{});

  int warnungen = 0;
  for (const Zeichnung& t : texte) {
    // The outlet mark can be red as well, so the exclamation mark is what tells a warning from it.
    if (t.schrift.farbe != farbe::rot || t.text.find('!') == std::string::npos) continue;
    ++warnungen;
    for (Farbe c : {farbe::schwarz, farbe::blau}) {
      for (const Zeichnung& k : l.linien(c)) EXPECT_FALSE(schneidet(t, k)) << t.text;
    }
  }
  // The number of warnings is left open here; what counts is that there is one exactly when the
  // case expects it.
  EXPECT_EQ(warnungen > 0, f.kernfluss);
}

void vorgabe(Berechnungszustand&) {}
void silo_15m(Berechnungszustand& z) {
  z.parameter.trichterja = false;
  z.parameter.h_schaft = z.parameter.fuellhoehe = 15.0;
}
void hoher_silo(Berechnungszustand& z) {
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.h_schaft = 60.0;
  z.parameter.fuellhoehe = 62.0;
}
// The steep angle theta of 40 degrees together with emptying has to yield funnel flow. If these
// values change, the ASSERT on kernfluss_gemeldet() shows whether they still do.
void kernfluss_entleeren(Berechnungszustand& z) {
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.theta = grad_zu_rad(40.0);
  z.parameter.fuellhoehe = 8.0;
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
}
// The lower shaft of 0.3 m brings the lower hopper mark close to the outlet mark, and the heap
// adds one more mark near the top, so texts compete for space.
void kegel_unten(Berechnungszustand& z) {
  z.parameter.vertunten = true;
  z.parameter.h_unten = 0.3;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  z.parameter.fuellhoehe = 10.0;
}

INSTANTIATE_TEST_SUITE_P(
    Silos, Beschriftung,
    testing::Values(Beschriftungsfall{"Vorgabesatz", vorgabe},
                    Beschriftungsfall{"Silo15m", silo_15m, false, false, ziel, 11, 1400.0, "10"},
                    Beschriftungsfall{"HoherSilo", hoher_silo, false, false, ziel, 11, 1400.0, "60"},
                    Beschriftungsfall{"EntleerenKernfluss", kernfluss_entleeren, false, true},
                    Beschriftungsfall{"KernflussBeideZustaende", kernfluss_entleeren, true, true},
                    Beschriftungsfall{"KegelUndKurzerUntererSchaft", kegel_unten},
                    // The report's diagram: larger print, a coarser grid.
                    Beschriftungsfall{"Bericht", kernfluss_entleeren, false, true, Rechteck{800, 400, 1150, 2400}, 30,
                                      800.0},
                    // A small window.
                    Beschriftungsfall{"KleinesFenster", silo_15m, false, false, Rechteck{0, 0, 420, 300}, 11, 640.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- degenerate

struct Entartung {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  double fensterbreite;
};

// The changes are applied to a finished linearer_schaft() and nothing is recalculated, so the
// drawing gets exactly the broken values.
class EntarteterBereich : public testing::TestWithParam<Entartung> {};

// Every case must draw in bounded time, on coordinates that fit the target's
// int space, with at most the bounded grid.
TEST_P(EntarteterBereich, ZeichnetOhneHaengenUndOhneFehler) {
  const Entartung f = GetParam();
  auto z = linearer_schaft();
  f.anpassen(*z);
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben(f.fensterbreite));
  for (double v : {s.diag_x0, s.diag_y0, s.diag_sx, s.diag_sz}) EXPECT_TRUE(std::isfinite(v)) << v;
  EXPECT_GT(s.diag_sx, 0.0);
  EXPECT_GT(s.diag_sz, 0.0);
  // The two curves alone take about 2000 lines for 1000 slices. Together with the grid limit
  // below, this bound catches a loop whose step has become far too small.
  EXPECT_LT(l.zeichnungen().size(), 6000U);
  EXPECT_LE(l.linien(farbe::silber).size(), 2000U);
  for (const Zeichnung& d : l.zeichnungen()) {
    // Scaled values are held at 1e9 in size and the target's corner is added on top, so 1.1e9
    // leaves room for both and stays well within int.
    for (int c : {d.x1, d.y1, d.x2, d.y2}) EXPECT_LE(std::abs(c), 1100000000) << d.text;
  }
  EXPECT_TRUE(l.text("Auslauf"));
  // The base line keeps its length from xmax on the right to xmin on the left.
  const auto grau = l.linien(farbe::grau);
  ASSERT_FALSE(grau.empty());
  EXPECT_GT(grau.front().x1, grau.front().x2);
  // xmin is the stress at the left edge, so the line has to end there even if the scale had to
  // fall back to a substitute range.
  EXPECT_EQ(grau.front().x2, ziel.links);
}

// With a largest stress of 0 the axis has no length, and pixels per Pascal would be a division by
// zero.
void alles_null(Berechnungszustand& z) {
  z.schichten.sigmav.fill(0.0L);
  z.schichten.sigmaw.fill(0.0L);
}
// The height scale would divide 558 pixels by 0 here, while the stresses keep their normal values.
void hoehe_null(Berechnungszustand& z) {
  z.parameter.h_schaft = z.parameter.fuellhoehe = z.geometrie.fuellhoehe_uk = 0.0;
  z.schichten.dz.fill(0.0L);
}
void wenige_pascal(Berechnungszustand& z) {
  for (int i = 1; i <= 1000; ++i) z.schichten.sigmav[i] = z.schichten.sigmaw[i] = 0.003L * i;  // up to 3 Pa
}
// Reaches -1e15 Pa at the last slice. No stress is positive, so the maximum gives no usable axis
// and the curves run far off to the left.
void negativ(Berechnungszustand& z) {
  for (int i = 1; i <= 1000; ++i) z.schichten.sigmav[i] = z.schichten.sigmaw[i] = -1e12L * i;
}
void riesig(Berechnungszustand& z) {
  z.schichten.sigmav[500] = 1e4000L;  // beyond double: the scale caps it
}
// The value is positive but below the smallest normal double, about 2.2e-308. A test for zero
// would let it pass, yet 908 pixels divided by it overflow to infinity.
void winzig(Berechnungszustand& z) {
  for (int i = 1; i <= 1000; ++i) z.schichten.sigmav[i] = z.schichten.sigmaw[i] = 1e-310L;
}
// Slices are numbered from 1, so 0 in both indices names none of them. The old stresses remain in
// the arrays.
void ohne_schichten(Berechnungszustand& z) {
  z.schichten.n_gesamt = z.schichten.n_schaft = z.schichten.n_trichter = z.schichten.n_unten = 0;
  z.schichten.i_anfang = z.schichten.i_ende = 0;
}
// For the cases where the window width itself is the degenerate input.
void unveraendert(Berechnungszustand&) {}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EntarteterBereich,
    testing::Values(Entartung{"AlleSpannungenNull", alles_null, 1400.0}, Entartung{"SilohoeheNull", hoehe_null, 1400.0},
                    Entartung{"WenigePascal", wenige_pascal, 1400.0}, Entartung{"NegativeSpannungen", negativ, 1400.0},
                    Entartung{"JenseitsDouble", riesig, 1400.0}, Entartung{"Subnormal", winzig, 1400.0},
                    Entartung{"NichtsBerechnet", ohne_schichten, 1400.0},
                    Entartung{"FensterbreiteNull", unveraendert, 0.0},
                    Entartung{"FensterbreiteNegativ", unveraendert, -800.0},
                    Entartung{"FensterRiesig", unveraendert, 1e12}),
    [](const auto& info) { return std::string(info.param.name); });

// A surcharge of 2.5e9 Pa: steps of 5e8 Pa, labelled in whole Pascal digit
// by digit, never in exponent notation.
TEST(Diagramm, GrosseSpannungenInGanzenZiffern) {
  auto z = berechnet([](Berechnungszustand& zz) { zz.parameter.auflast = 2.5e9; });
  // Makes sure the surcharge reaches the stresses, as the labels expected below need an axis that
  // goes beyond 2e9.
  ASSERT_GT(groesste_spannung(*z), 2e9);
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben());
  std::vector<std::string> beschriftungen;
  for (const Zeichnung& d : l.nur(Zeichenart::text)) {
    // Picks the stress labels by their place, one pixel below the base line, and their colour.
    // Dropping the 0 makes the first entry the first step.
    if (d.y1 == s.y(0.0) + 1 && d.schrift.farbe == farbe::grau && d.text != "0") beschriftungen.push_back(d.text);
  }
  ASSERT_FALSE(beschriftungen.empty());
  EXPECT_EQ(beschriftungen.front(), "500000000");
  // The axis ends near 1.1 * 2.5e9 = 2.75e9 Pa, above the largest 32-bit int of 2147483647, so
  // labels cannot be formed through such an int.
  EXPECT_NE(std::find(beschriftungen.begin(), beschriftungen.end(), "2000000000"), beschriftungen.end());
  for (const std::string& t : beschriftungen) {
    EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos) << t;
  }
}

// Largest stress 3 Pa: the step rounds to 0 Pa and becomes 1 Pa.
TEST(Diagramm, WenigePascalGitterInGanzenPascal) {
  auto z = linearer_schaft();
  wenige_pascal(*z);
  AufzeichnendeLeinwand l;
  const Diagrammskala s = diagramm_zeichnen(l, *z, vorgaben());
  // A range of 3.3 Pa has digit 5 and power 1, which makes a step of 0.5 Pa before rounding to
  // whole Pascal.
  const Gitter g = gitter(l, s, 1.1 * groesste_spannung(*z), 12.0);
  EXPECT_EQ(g.x, (std::vector<int>{s.x(1.0), s.x(2.0), s.x(3.0)}));  // xmax = 3.3 Pa
  // Every grid line labelled: 1, 2 and 3 Pa.
  for (const char* t : {"1", "2", "3"}) {
    const auto d = l.text(t);
    ASSERT_TRUE(d) << t;
    EXPECT_EQ(d->y1, s.y(0.0) + 1) << t;
  }
}

}  // namespace
}  // namespace quarvel
