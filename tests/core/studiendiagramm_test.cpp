#include "drawing/studiendiagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "aufzeichnung.h"

namespace quarvel {
namespace {

// Six points 0..5: 2 refused, 4 in funnel flow, 5 beyond the density range.
std::vector<Studienpunkt> punkte() {
  std::vector<Studienpunkt> p(6);
  for (int i = 0; i < 6; ++i) {
    Studienpunkt& q = p[static_cast<std::size_t>(i)];
    q.wert = i;
    q.ergebnis_gueltig = true;
    q.masse = 1000.0 * (10 + i);
    q.sigmav_auslauf = 1000.0 * (1 + i);
    q.sigmaw_max = 2000.0 * (1 + i);
  }
  p[2].meldung = Meldung::fuellhoehe;
  p[4].kernfluss = true;
  p[5].sigma_zu_gross = true;
  return p;
}

Studiendiagrammvorgaben vorgaben() {
  Studiendiagrammvorgaben v;
  v.ziel = Rechteck{10, 20, 600, 400};
  v.sprache = 1;
  return v;
}

struct Strecke {
  int xa, xb;
  friend bool operator==(const Strecke&, const Strecke&) = default;
  friend auto operator<=>(const Strecke&, const Strecke&) = default;
};

// The x extents of the SIGMAV segments (black, width 2) in the plot, not the
// legend's sample above it, sorted.
std::vector<Strecke> sigmav_strecken(const AufzeichnendeLeinwand& l, int oben = 3 * 11) {
  std::vector<Strecke> r;
  for (const Zeichnung& z : l.linien(studienfarbe::sigmav)) {
    if (z.stift.breite == 2 && z.x1 != z.x2 && z.y1 > oben) r.push_back({std::min(z.x1, z.x2), std::max(z.x1, z.x2)});
  }
  std::ranges::sort(r);
  return r;
}

// The filled areas of one colour.
std::vector<Zeichnung> flaechen(const AufzeichnendeLeinwand& l, Farbe f) {
  std::vector<Zeichnung> r;
  for (const Zeichnung& z : l.nur(Zeichenart::fuellen)) {
    if (z.fuellung == f) r.push_back(z);
  }
  return r;
}

TEST(Studiendiagramm, LueckenBaenderUndAktuellerWert) {
  AufzeichnendeLeinwand l;
  const auto p = punkte();
  const Studienskala s = studiendiagramm_zeichnen(l, *studieneingabe_finden("fuellhoehe"), p, 2.5, vorgaben());
  EXPECT_EQ(s.x(0), s.flaeche.links);
  EXPECT_EQ(s.x(5), s.flaeche.links + s.flaeche.breite);
  EXPECT_GE(s.s_max, 12000.0);  // the largest SIGMAW
  EXPECT_GE(s.m_max, 15.0);     // tonnes

  // SIGMAV breaks off at the refused point: 0-1, then 3-4-5.
  EXPECT_EQ(sigmav_strecken(l, s.flaeche_auslauf.oben),
            (std::vector<Strecke>{{s.x(0), s.x(1)}, {s.x(3), s.x(4)}, {s.x(4), s.x(5)}}));

  // The refused point is a grey column, half-way to each neighbour.
  const auto grau = flaechen(l, studienfarbe::luecke);
  ASSERT_FALSE(grau.empty());
  EXPECT_EQ(grau.front().x1, s.x(1.5));
  EXPECT_EQ(grau.front().x2, s.x(2.5));
  EXPECT_EQ(grau.front().y1, s.flaeche_auslauf.oben);

  // Funnel flow and the density range as bands at the foot.
  const auto rot = flaechen(l, studienfarbe::kernfluss);
  ASSERT_GE(rot.size(), 1U);
  EXPECT_EQ(rot.front().x1, s.x(3.5));
  EXPECT_EQ(rot.front().x2, s.x(4.5));
  EXPECT_EQ(rot.front().y2, s.flaeche.oben + s.flaeche.hoehe);
  const auto orange = flaechen(l, studienfarbe::messbereich);
  ASSERT_GE(orange.size(), 1U);
  EXPECT_EQ(orange.front().x1, s.x(4.5));
  EXPECT_EQ(orange.front().x2, s.x(5));

  // The current value, and the legend in the chosen language.
  bool markiert = false;
  for (const Zeichnung& z : l.linien(studienfarbe::aktuell)) markiert |= z.x1 == s.x(2.5) && z.x2 == s.x(2.5);
  EXPECT_TRUE(markiert);
  for (const char* t : {"SIGMAV at the outlet [Pa]", "Funnel flow", "current value", "Filling height [m]"}) {
    EXPECT_TRUE(l.text(t).has_value()) << t;
  }
}

// SIGMAV at the outlet has a panel and an axis of its own above the SIGMAW
// panel, so a small outlet stress is not a flat line at the foot; at any size
// the tick labels thin out instead of overlapping, and stay inside the target.
TEST(Studiendiagramm, AuslaufspannungMitEigenerAchseUndLesbareBeschriftung) {
  auto p = punkte();
  for (Studienpunkt& q : p) q.sigmav_auslauf /= 100.0;  // 10 .. 60 Pa against SIGMAW up to 12 kPa
  for (const Rechteck ziel : {Rechteck{10, 20, 600, 400}, Rechteck{0, 0, 300, 180}, Rechteck{0, 0, 1800, 1200}}) {
    SCOPED_TRACE(ziel.breite);
    Studiendiagrammvorgaben v = vorgaben();
    v.ziel = ziel;
    AufzeichnendeLeinwand l;
    const Studienskala s = studiendiagramm_zeichnen(l, *studieneingabe_finden("fuellhoehe"), p, 2.5, v);
    const Rechteck& fa = s.flaeche_auslauf;
    EXPECT_LT(fa.oben + fa.hoehe, s.flaeche.oben);
    EXPECT_NEAR(s.v_max, 66.0, 1e-9);
    int hoechster = fa.oben + fa.hoehe;
    for (const Zeichnung& z : l.linien(studienfarbe::sigmav)) {
      if (z.stift.breite != 2 || z.y1 < fa.oben) continue;  // the legend's sample
      EXPECT_LE(std::max(z.y1, z.y2), fa.oben + fa.hoehe);
      hoechster = std::min({hoechster, z.y1, z.y2});
    }
    EXPECT_LE(hoechster, fa.oben + fa.hoehe / 5);  // 60 of 66 Pa: near the top

    for (const Zeichnung& a : l.nur(Zeichenart::text)) {
      EXPECT_GE(a.x1, ziel.links) << a.text;
      EXPECT_LE(a.x2, ziel.links + ziel.breite) << a.text;
      EXPECT_LE(a.y2, ziel.oben + ziel.hoehe) << a.text;
    }
    EXPECT_EQ(l.ueberlappende_texte(), std::vector<std::string>{});
  }
}

// A downward study draws the same curves; a point alone between gaps shows
// as a dot; no points give axes 0..1 and nothing else.
TEST(Studiendiagramm, AbwaertsEinzelpunktUndLeer) {
  auto p = punkte();
  AufzeichnendeLeinwand auf;
  studiendiagramm_zeichnen(auf, *studieneingabe_finden("fuellhoehe"), p, std::nullopt, vorgaben());
  std::ranges::reverse(p);
  AufzeichnendeLeinwand ab;
  studiendiagramm_zeichnen(ab, *studieneingabe_finden("fuellhoehe"), p, std::nullopt, vorgaben());
  EXPECT_EQ(sigmav_strecken(auf), sigmav_strecken(ab));
  EXPECT_TRUE(ab.linien(studienfarbe::aktuell).size() <= 1U);  // the legend's sample only

  p[1].meldung = Meldung::fuellhoehe;  // value 4: leaves 5 alone beside the edge
  AufzeichnendeLeinwand einzeln;
  const Studienskala s =
      studiendiagramm_zeichnen(einzeln, *studieneingabe_finden("fuellhoehe"), p, std::nullopt, vorgaben());
  bool punkt = false;
  for (const Zeichnung& z : einzeln.nur(Zeichenart::rechteck))
    punkt |= z.fuellung == studienfarbe::sigmav && z.x1 == s.x(5) - 1;
  EXPECT_TRUE(punkt);

  AufzeichnendeLeinwand leer;
  const Studienskala s0 = studiendiagramm_zeichnen(leer, *studieneingabe_finden("theta"), {}, 30.0, vorgaben());
  EXPECT_LT(s0.x_min, s0.x_max);
  EXPECT_EQ(s0.s_max, 1.0);
  EXPECT_TRUE(leer.text("Hopper angle [°]").has_value());
}

}  // namespace
}  // namespace quarvel
