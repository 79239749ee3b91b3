// The plot of a parameter study, against the swept input: SIGMAV at the
// outlet (black) in a narrow panel of its own on top, with its own axis [Pa];
// below it the largest SIGMAW (blue) on the left axis [Pa] and the mass
// (green, dashed) on the right axis [t]. Under the curves, bands mark the
// points in funnel flow (red, at the foot of the plot) and those whose density
// was taken beyond the measured range (orange, above the red band); refused
// and invalid points are grey columns where the curves break off. A dashed
// line marks the input's current value. The legend sits above the plot.
//
// Drawn on any Leinwand into a target rectangle, so the window, an export and
// the tests share it.
#pragma once

#include <optional>
#include <span>

#include "leinwand.h"
#include "studie/studie.h"

namespace quarvel {

// Colours of the marks, for the drawing and its tests.
namespace studienfarbe {
inline constexpr Farbe sigmav = farbe::schwarz;
inline constexpr Farbe sigmaw = farbe::blau;
inline constexpr Farbe masse = farbe::gruen;
inline constexpr Farbe kernfluss = farbe::rot;
inline constexpr Farbe messbereich{255, 160, 0};
inline constexpr Farbe luecke{222, 222, 222};
inline constexpr Farbe aktuell{128, 0, 128};
}  // namespace studienfarbe

// The mapping the plot used: the plot area and the value ranges of its axes.
struct Studienskala {
  Rechteck flaeche;             // the lower panel, inside its axes
  Rechteck flaeche_auslauf;     // the upper panel (SIGMAV at the outlet)
  double x_min = 0, x_max = 1;  // the input
  double s_max = 1;             // largest SIGMAW from 0 [Pa]
  double v_max = 1;             // SIGMAV at the outlet from 0 [Pa]
  double m_max = 1;             // mass from 0 [t]

  int x(double wert) const;
  int y_spannung(double pa) const;  // lower panel
  int y_auslauf(double pa) const;   // upper panel
  int y_masse(double tonnen) const;
};

struct Studiendiagrammvorgaben {
  Rechteck ziel;
  Schrift schrift;  // name and height of every text
  int sprache = 0;  // 0 German, 1 English
};

// Draws the plot anew (the target first filled white) for the points in
// plan order, and returns its mapping. `aktuell` is the input's current value
// (none: no mark). Without points the axes are drawn for 0..1.
Studienskala studiendiagramm_zeichnen(Leinwand& l, const Studieneingabe& eingabe, std::span<const Studienpunkt> punkte,
                                      std::optional<double> aktuell, const Studiendiagrammvorgaben& v);

}  // namespace quarvel
