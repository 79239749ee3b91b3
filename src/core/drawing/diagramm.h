// The stress diagram: SIGMAV (black) and SIGMAW (blue) over the height z
// above the outlet, with a grid of round steps, marker lines at the section
// edges, the filling height and the foot of the heap, tick labels, legend and
// the funnel-flow warning. Drawn on any Leinwand into a target rectangle, so
// that the screen and the printed page share the mapping, the grid step rule
// and the curves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/zustand.h"
#include "leinwand.h"

namespace quarvel {

// Grid step for a range r > 0: leading digit `ziffer` (2, 5, 10 or 20) and a
// power of ten `potenz`, the largest one not above r. The step is
// ziffer * potenz / 10, which puts between about 3 and 9 grid lines into r:
// r / potenz = 1.0 .. 1.5 gives digit 2, 1.6 .. 4.5 digit 5, 4.6 .. 8.5 digit
// 10, 8.6 .. 9.9 digit 20 (one decimal of r / potenz, truncated).
struct Teilung {
  int ziffer = 0;  // 0: no step (range not positive or not finite)
  double potenz = 0.0;
  bool gueltig() const { return ziffer > 0; }
  double schritt() const { return ziffer * potenz / 10.0; }
};

// Defined for every finite r in [1e-300, 1e300]; outside, or for r <= 0 or
// NaN, the result is not valid (no grid). A range that is an exact power of
// ten gets that power as `potenz` even where the logarithm rounds below it.
Teilung teilung(double r);

// The mapping from (stress [Pa], height [m]) to target coordinates.
struct Diagrammskala {
  int links = 0, oben = 0;  // top-left corner of the target
  double diag_x0 = 0.0;     // column of stress 0, from the left edge
  double diag_y0 = 0.0;     // row of height 0 (the outlet), from the top edge
  double diag_sx = 0.0;     // target units per Pa
  double diag_sz = 0.0;     // target units per metre

  // Relative to the target's corner; rounded to the nearest, ties to even.
  // Points far outside the target (a stress far beyond the range) are
  // clamped to +-1e9 instead of overflowing the int coordinate.
  int pixel_x(double sigma) const;
  int pixel_y(double z) const;
  // Absolute target coordinates: the corner plus pixel_x / pixel_y.
  int x(double sigma) const;
  int y(double z) const;
};

// Largest SIGMAV or SIGMAW of slices 1..n_gesamt, at least 0 [Pa].
double groesste_spannung(const Berechnungszustand& z);
// The largest stress a diagram scales to [Pa]: groesste_spannung, or the
// nominal 1 Pa where that is no stress at all (all 0, subnormal), held at or
// below 1e300 so that 1.1 times it stays finite. The axes and marks then keep
// their length and flat curves lie on the zero axis.
double diagramm_spannung(const Berechnungszustand& z);
// The same over both states of a diagram that shows two (zweiter may be null).
double diagramm_spannung(const Berechnungszustand& z, const Berechnungszustand* zweiter);

// A whole number written out digit by digit however large (rounded to the
// nearest, ties to even; "-" for a value that is not finite): tick labels
// are whole Pascal or metres, and "5E+8" beside a grid line reads badly.
std::string ganze_zahl(double wert);
// h_schaft + hopper height + h_unten [m].
double silohoehe(const Berechnungszustand& z);

// Scale for stresses xmin..xmax (xmin <= 0 < xmax) across the target width
// and heights 0..silohoehe from 93 % of the target height up to its top edge.
// A range or height that gives no finite positive scale (all stresses 0, a
// silo height of 0) is mapped as if it were 0..1.1 Pa or 0..1 m, so the axes,
// marks and flat curves still land on the target.
Diagrammskala skala_berechnen(const Rechteck& ziel, double xmin, double xmax, double silohoehe);

// Horizontal marks of the diagram, top of the section below the hopper first,
// the outlet label last (the outlet has a label but no line of its own). The
// outlet label takes the colour of the mark before it: red for the filling
// height, green when the heap mark follows that.
struct Markierung {
  double z = 0.0;  // [m]
  std::string_view text;
  Farbe farbe;
  bool mit_linie = true;
};
std::vector<Markierung> markierungen(const Berechnungszustand& z, int sprache);

enum class Kurve : std::uint8_t { sigmav, sigmaw };

// One stress curve from the outlet (slice i_ende) up to the surface (index
// i_anfang - 1), each point at the running height summed from the slice
// thicknesses. With a heap, SIGMAV goes on with `kegelstift` to stress 0 at
// the apex (fuellhoehe), SIGMAW with its own pen to stress 0 at the foot of
// the heap. Draws nothing when the slice indices are not a valid range.
void kurve_zeichnen(Leinwand& l, const Diagrammskala& s, const Berechnungszustand& z, Kurve k, const Stift& stift,
                    const Stift& kegelstift);

// The curves of one stress state in a diagram: the state, the line style of
// both its curves and their legend texts. With a single state the legend
// names the quantities only; with two each name says its state.
struct Kurvensatz {
  const Berechnungszustand* zustand = nullptr;
  Linienart art = Linienart::durchgezogen;
  std::string_view name_v, name_w;  // legend of SIGMAV and SIGMAW
};
// The chosen state z solid, then, when given, the other state dashed.
std::vector<Kurvensatz> kurvensaetze(const Berechnungszustand& z, const Berechnungszustand* zweiter, int sprache);

// The warnings over the curves. One state: funnel flow in its discharge
// state. Two states: funnel flow said to concern the discharge curves,
// whichever state they belong to, and a failed calculation of the other
// state (the chosen state's failure is the status fields' to report).
std::vector<std::string_view> diagrammwarnungen(const Berechnungszustand& z, const Berechnungszustand* zweiter,
                                                int sprache);

struct Diagrammvorgaben {
  Rechteck ziel;                // the drawing surface
  double fensterbreite = 1400;  // width of the main window [px]; sets the grid density
  // Name and height of every text; colours are set here. The screen uses
  // Arial at Round(8 * bildfaktor) points, converted to pixels by the caller.
  Schrift schrift;
  int kurvenbreite = 3;       // width of the two stress curves
  int sprache = 0;            // 0 German, 1 English
  char dezimaltrenner = '.';  // for the height labels
  // The same silo in the other stress state (anderen_zustand_berechnen),
  // drawn dashed in the same colours beside the chosen one; the stress range
  // then covers both. nullptr: the chosen state alone.
  const Berechnungszustand* zweiter = nullptr;
};

// Draws the whole diagram anew (the target is first filled white) and
// returns the mapping it used. Texts are drawn opaque on white, so grid lines
// do not run through the labels. Grid steps follow teilung on the stress range
// and the silo height, both scaled by 1400 (1800) / fensterbreite, so a wider
// window gets a finer grid; stress labels are whole Pascal in plain digits,
// however large. Degenerate cases never loop or fail: a stress
// step that rounds to 0 Pa becomes 1 Pa, a height step that rounds to 0 cm
// leaves the height grid out, every grid loop is bounded.
Diagrammskala diagramm_zeichnen(Leinwand& l, const Berechnungszustand& z, const Diagrammvorgaben& v);

}  // namespace quarvel
