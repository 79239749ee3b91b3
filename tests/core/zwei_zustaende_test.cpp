// The stress diagram with both stress states, on the screen and on the
// printed page: the other state's curves dashed in the same colours, the
// stress range over both, legend entries that name the states, and the
// funnel-flow warning tied to the discharge curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "aufzeichnung.h"
#include "drawing/ausdruck.h"
#include "drawing/diagramm.h"
#include "engine/zustandswechsel.h"
#include "rechnung.h"

namespace quarvel {
namespace {

using testhilfe::berechnet;

constexpr Rechteck bildschirm{344, 64, 1000, 600};

Diagrammskala auf_bildschirm(Leinwand& l, const Berechnungszustand& z, const Berechnungszustand* zweiter) {
  Diagrammvorgaben v;
  v.ziel = bildschirm;
  v.schrift = Schrift{"Arial", 11, farbe::schwarz, false};
  v.zweiter = zweiter;
  return diagramm_zeichnen(l, z, v);
}

Diagrammskala auf_papier(Leinwand& l, const Berechnungszustand& z, const Berechnungszustand* zweiter) {
  Ausdruckangaben a;
  a.zweiter = zweiter;
  return diagrammseite_zeichnen(l, z, a);
}

struct Zeichner {
  const char* name;
  Diagrammskala (*zeichnen)(Leinwand&, const Berechnungszustand&, const Berechnungszustand*);
  int breite;              // of the plot
  int breite_v, breite_w;  // pens of the SIGMAV and SIGMAW curves
};
constexpr Zeichner zeichner[] = {{"Bildschirm", auf_bildschirm, bildschirm.breite, 3, 3},
                                 {"Seite", auf_papier, diagrammseite::breite, 4, 2}};

void entleeren(Berechnungszustand& z) { spannungszustand_setzen(z.parameter, Spannungszustand::entleeren); }
void kreis_mit_kegel(Berechnungszustand& z) {
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  z.parameter.fuellhoehe = 10.0;
  z.parameter.theta = grad_zu_rad(10.0);  // steep enough for mass flow
}

struct Satz {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  bool kernfluss;  // the discharge state of the set is funnel flow
};
constexpr Satz saetze[] = {{"VorgabeFuellen", [](Berechnungszustand&) {}, true},
                           {"VorgabeEntleeren", entleeren, true},
                           {"KreisKegel", kreis_mit_kegel, false}};

// The first line drawn with exactly this pen: where a curve starts, at the outlet.
std::optional<Zeichnung> erste_linie(const AufzeichnendeLeinwand& l, const Stift& stift) {
  for (const Zeichnung& d : l.linien(stift.farbe)) {
    if (d.stift == stift) return d;
  }
  return std::nullopt;
}

TEST(ZweiZustaende, KurvenLegendeUndWarnung) {
  for (const Zeichner& zn : zeichner) {
    for (const Satz& satz : saetze) {
      SCOPED_TRACE(std::string(zn.name) + " " + satz.name);
      const auto gewaehlt = berechnet(satz.anpassen);
      auto anders = std::make_unique<Berechnungszustand>();
      anderen_zustand_berechnen(*gewaehlt, *anders);
      ASSERT_EQ(kernfluss_gemeldet(*gewaehlt) || kernfluss_gemeldet(*anders), satz.kernfluss);
      AufzeichnendeLeinwand l;
      const Diagrammskala s = zn.zeichnen(l, *gewaehlt, anders.get());

      // The range reaches the larger stress of the two states.
      const double smax = std::max(groesste_spannung(*gewaehlt), groesste_spannung(*anders));
      EXPECT_EQ(s.pixel_x(1.1 * smax), zn.breite);

      // Each curve starts at its state's outlet stress on the base line:
      // the chosen state solid, the other dashed, in the colours of the
      // quantities.
      for (const auto& [zustand, art] :
           {std::pair{gewaehlt.get(), Linienart::durchgezogen}, std::pair{anders.get(), Linienart::gestrichelt}}) {
        const auto ende = static_cast<std::size_t>(zustand->schichten.i_ende);
        const auto v = erste_linie(l, Stift{farbe::schwarz, zn.breite_v, art});
        const auto w = erste_linie(l, Stift{farbe::blau, zn.breite_w, art});
        ASSERT_TRUE(v && w);
        EXPECT_EQ(v->x1, s.x(static_cast<double>(zustand->schichten.sigmav[ende])));
        EXPECT_EQ(w->x1, s.x(static_cast<double>(zustand->schichten.sigmaw[ende])));
        EXPECT_EQ(v->y1, s.y(0.0));
        EXPECT_EQ(w->y1, s.y(0.0));
      }
      EXPECT_NE(gewaehlt->schichten.sigmav[static_cast<std::size_t>(gewaehlt->schichten.i_ende)],
                anders->schichten.sigmav[static_cast<std::size_t>(anders->schichten.i_ende)]);

      // Legend: every curve with its state, none with the bare quantity.
      for (const auto& [text, farbe] :
           {std::pair{"SIGMAV Füllen", farbe::schwarz}, std::pair{"SIGMAW Füllen", farbe::blau},
            std::pair{"SIGMAV Entleeren", farbe::schwarz}, std::pair{"SIGMAW Entleeren", farbe::blau}}) {
        const auto t = l.text(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->schrift.farbe, farbe) << text;
      }
      EXPECT_FALSE(l.text("SIGMAV [Pa]"));
      EXPECT_FALSE(l.text("SIGMAW [Pa]"));

      // Funnel flow is said of the discharge curves, never of the results.
      EXPECT_EQ(l.text("Kernfluss! Entleerungskurven ungültig!").has_value(), satz.kernfluss);
      EXPECT_FALSE(l.text("Kernfluss! Berechnung ungültig!"));
      EXPECT_FALSE(l.text("Gestrichelte Kurven ungültig!"));
    }
  }
}

TEST(ZweiZustaende, LegendeAufDemBildschirmMitLinienmusterVorJedemNamen) {
  const auto gewaehlt = berechnet([](Berechnungszustand&) {});
  auto anders = std::make_unique<Berechnungszustand>();
  anderen_zustand_berechnen(*gewaehlt, *anders);
  AufzeichnendeLeinwand l;
  auf_bildschirm(l, *gewaehlt, anders.get());
  // One line, in the order chosen SIGMAV, SIGMAW, other SIGMAV, SIGMAW,
  // the last ending at 90 % of the width; each name right of a short
  // stroke in its curve's pen.
  const char* namen[] = {"SIGMAV Füllen", "SIGMAW Füllen", "SIGMAV Entleeren", "SIGMAW Entleeren"};
  const Stift stifte[] = {{farbe::schwarz, 3, Linienart::durchgezogen},
                          {farbe::blau, 3, Linienart::durchgezogen},
                          {farbe::schwarz, 3, Linienart::gestrichelt},
                          {farbe::blau, 3, Linienart::gestrichelt}};
  int links = bildschirm.links - 1;
  for (int k = 0; k < 4; ++k) {
    const auto t = l.text(namen[k]);
    ASSERT_TRUE(t) << namen[k];
    EXPECT_EQ(t->y1, bildschirm.oben + 579);
    EXPECT_GT(t->x1, links);
    links = t->x2;
    const auto muster = std::find_if(l.zeichnungen().begin(), l.zeichnungen().end(), [&](const Zeichnung& d) {
      return d.art == Zeichenart::linie && d.stift == stifte[k] && d.y1 == d.y2 && d.y1 > t->y1 && d.y1 < t->y2 &&
             d.x2 < t->x1 && d.x2 > t->x1 - l.text_breite("00");
    });
    EXPECT_NE(muster, l.zeichnungen().end()) << namen[k];
  }
  EXPECT_EQ(links, bildschirm.links + 900);
}

TEST(ZweiZustaende, GescheiterterAndererZustandWirdGemeldet) {
  const auto gewaehlt = berechnet([](Berechnungszustand& z) { z.parameter.theta = grad_zu_rad(10.0); });
  auto anders = std::make_unique<Berechnungszustand>();
  anderen_zustand_berechnen(*gewaehlt, *anders);
  ASSERT_FALSE(kernfluss_gemeldet(*anders));
  anders->ergebnis.ergebnis_gueltig = false;
  for (const Zeichner& zn : zeichner) {
    AufzeichnendeLeinwand l;
    zn.zeichnen(l, *gewaehlt, anders.get());
    EXPECT_TRUE(l.text("Gestrichelte Kurven ungültig!")) << zn.name;
    EXPECT_FALSE(l.text("Kernfluss! Entleerungskurven ungültig!")) << zn.name;
  }
}

}  // namespace
}  // namespace quarvel
