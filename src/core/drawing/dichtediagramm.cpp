#include "dichtediagramm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/dichte.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

// A grid has this many lines at the most. The step rule gives at most about
// 11 per axis (the SIGMA axis reaches a ninth below 0), so the bound only
// guarantees that every loop ends.
constexpr int max_gitterlinien = 100;

// Axis maxima outside this range give no finite scale on a canvas of a few
// hundred pixels; the diagram then draws that axis as if its value were 1.
constexpr double kleinster_bereich = 1e-300;
constexpr double groesster_bereich = 1e300;

// Points per piece of the curve: below, across and above the measured range.
constexpr int kurvenpunkte = 100;

double brauchbar(double v) { return v >= kleinster_bereich && v <= groesster_bereich ? v : 1.0; }

int halb(int v) { return static_cast<int>(std::nearbyint(0.5 * v)); }

}  // namespace

double dichte_gitterschritt(double v) {
  if (!(v > 0.0) || !std::isfinite(v)) return 0.0;
  const double d = std::nearbyint(std::log(v) / 2.3 - 0.5);
  double schritt = std::nearbyint(std::pow(10.0, d));
  if (schritt < 1.0) return 1.0;
  if (v / schritt > 8.0) {
    schritt *= 2.0;
  } else if (v / schritt < 3.0) {
    schritt = std::nearbyint(schritt * 0.5);
  }
  return std::max(schritt, 1.0);
}

std::optional<Diagrammskala> dichtediagramm_zeichnen(Leinwand& l, const Dichteanpassung& a, const Rechteck& ziel,
                                                     const Schrift& schrift, bool mit_kurve) {
  const int n = a.paarzahl();
  if (n < 2) return std::nullopt;
  const double s1 = a.werte_sigma[1];
  const double sn = a.werte_sigma[static_cast<std::size_t>(n)];
  const double rn = a.werte_rhob[static_cast<std::size_t>(n)];

  const double xmax = 1.2 * brauchbar(sn);
  const double xmin = -xmax / 9.0;
  const double ymax = 1.5 * brauchbar(rn);

  l.rechteck_fuellen(ziel, farbe::weiss);
  l.pinsel_setzen(farbe::weiss);

  Diagrammskala s;
  s.links = ziel.links;
  s.oben = ziel.oben;
  s.diag_x0 = -xmin / (xmax - xmin) * ziel.breite;
  s.diag_y0 = 0.93 * ziel.hoehe;
  s.diag_sx = (ziel.breite - s.diag_x0) / xmax;
  s.diag_sz = s.diag_y0 / ymax;

  auto linie = [&](double sa, double ra, double sb, double rb) {
    l.bewege_zu(s.x(sa), s.y(ra));
    l.linie_zu(s.x(sb), s.y(rb));
  };

  // Grid: SIGMA lines from the first multiple above xmin, RHOB lines above 0.
  const double schritt_x = dichte_gitterschritt(xmax);
  const double schritt_y = dichte_gitterschritt(ymax);
  l.stift_setzen(Stift{farbe::grau});
  int erste = 0;
  while (erste > -max_gitterlinien && erste * schritt_x > xmin) --erste;
  ++erste;
  for (int k = erste; k < erste + max_gitterlinien && k * schritt_x < xmax; ++k) {
    linie(k * schritt_x, 0.0, k * schritt_x, ymax);
  }
  for (int k = 1; k <= max_gitterlinien && k * schritt_y < ymax; ++k) {
    linie(0.0, k * schritt_y, xmax, k * schritt_y);
  }
  linie(xmax, 0.0, xmin, 0.0);
  linie(0.0, 0.0, 0.0, ymax);

  // Labels: the origin and the axis titles first, then every grid line from
  // the origin outwards while its label stays clear of all placed before; on
  // a small diagram the titles win over the labels next to them.
  Schrift grau = schrift;
  grau.farbe = farbe::grau;
  l.schrift_setzen(grau);
  std::vector<Rechteck> belegt;
  auto text_aus = [&](int x, int y, std::string_view t) {
    const Rechteck r{x, y, l.text_breite(t), l.text_hoehe(t)};
    if (std::ranges::any_of(belegt, [&](const Rechteck& b) { return ueberlappt(r, b); })) return;
    belegt.push_back(r);
    l.text_aus(x, y, t, Texthintergrund::deckend);
  };
  const int null_breite = l.text_breite("0");
  const int null_hoehe = l.text_hoehe("0");
  text_aus(s.x(0.0) - halb(null_breite), s.y(0.0) + 1, "0");
  constexpr std::string_view titel_x = "SIGMA [Pa]";
  text_aus(ziel.links + static_cast<int>(std::nearbyint(0.9 * ziel.breite)) - l.text_breite(titel_x), s.y(0.0) + 1,
           titel_x);
  text_aus(s.x(0.0) - static_cast<int>(std::nearbyint(2.5 * null_breite)), s.y(0.0) - halb(null_hoehe), "0");
  text_aus(s.x(xmin), s.y(ymax), "RHOB [kg/m3]");
  for (int k = 1; k <= max_gitterlinien && k * schritt_x < xmax; ++k) {
    const std::string t = zahl_fest(k * schritt_x, 0);
    text_aus(s.x(k * schritt_x) - halb(l.text_breite(t)), s.y(0.0) + 1, t);
  }
  for (int k = 1; k <= max_gitterlinien && k * schritt_y < ymax; ++k) {
    const std::string t = zahl_fest(k * schritt_y, 0);
    text_aus(s.x(xmin), s.y(k * schritt_y) - halb(l.text_hoehe(t)), t);
  }

  // The measured pairs.
  l.stift_setzen(Stift{farbe::schwarz});
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int x = s.x(a.werte_sigma[k]);
    const int y = s.y(a.werte_rhob[k]);
    l.rechteck(Rechteck{x - 2, y - 2, 4, 4}, farbe::weiss);
  }
  if (!mit_kurve) return s;

  // The curve as one polyline: red from 0.1 * s1 up to s1, green across the
  // measured range, red beyond sn up to 1.5 * sn. Only what lies inside the
  // axes' frame (SIGMA xmin..xmax, RHOB 0..ymax) is drawn: no canvas clips,
  // and on a page the extrapolated piece would run on into the margin.
  const Dichtekurve kurve = Dichtekurve::aus_anpassung(a);
  const double unten = 0.1 * s1;
  double alt_s = unten + (s1 - unten) / kurvenpunkte;
  double alt_r = kurve(alt_s);
  bool im_zug = false;  // the last segment ended inside the frame
  auto strecke = [&](double sb, double rb) {
    // Liang-Barsky: the part t0..t1 of the segment that lies in the frame.
    const double ds = sb - alt_s, dr = rb - alt_r;
    double t0 = 0.0, t1 = 1.0;
    bool drin = std::isfinite(alt_r) && std::isfinite(rb);
    for (const auto& [pk, qk] : {std::pair{-ds, alt_s - xmin}, std::pair{ds, xmax - alt_s}, std::pair{-dr, alt_r},
                                 std::pair{dr, ymax - alt_r}}) {
      if (pk == 0.0) {
        drin = drin && qk >= 0.0;
      } else if (pk < 0.0) {
        t0 = std::max(t0, qk / pk);
      } else {
        t1 = std::min(t1, qk / pk);
      }
    }
    drin = drin && t0 < t1;
    if (drin) {
      if (!im_zug || t0 > 0.0) l.bewege_zu(s.x(alt_s + t0 * ds), s.y(alt_r + t0 * dr));
      l.linie_zu(s.x(alt_s + t1 * ds), s.y(alt_r + t1 * dr));
    }
    im_zug = drin && t1 >= 1.0;
    alt_s = sb;
    alt_r = rb;
  };
  // Points ab..kurvenpunkte of the piece from `von` to `bis`.
  auto stueck = [&](Farbe f, double von, double bis, int ab) {
    l.stift_setzen(Stift{f});
    for (int i = ab; i <= kurvenpunkte; ++i) {
      const double sigma = von + (bis - von) * i / kurvenpunkte;
      strecke(sigma, kurve(sigma));
    }
  };
  stueck(farbe::rot, unten, s1, 2);
  stueck(farbe::gruen, s1, sn, 1);
  stueck(farbe::rot, sn, 1.5 * sn, 1);
  return s;
}

}  // namespace quarvel
