/*
 * Compares an approximate value of F with the one solved from the radial stress field and draws
 * the relative difference as a chart. The single-point comparison feeds two evaluations: a search
 * for the largest and smallest difference over the hopper angles up to the flow check's limit, and
 * a curve of the difference exactly at that limit as PHIX varies. The drawing routine takes
 * finished curves and computes no mechanics itself. Angles are passed around in degrees and
 * converted to radians just before the engine calls.
 */
#include "methodenvergleich.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/radialfeld.h"
#include "engine/trichter.h"
#include "text/zahlenformat.h"

namespace quarvel {

std::optional<double> methodenabweichung(Querschnitt art, double theta_grad, double phie_grad, double phix_grad) {
  // The engine functions take radians. The result is a fraction, not a percentage: an
  // approximation of 1.1 against a field value of 1.0 gives 0.1.
  const double t = grad_zu_rad(theta_grad), e = grad_zu_rad(phie_grad), x = grad_zu_rad(phix_grad);
  const Radialfeld feld = radialfeld_loesen(radialfeld_m(art), t, e, x);
  const double naeherung = naeherung_F(art, t, e, x);
  if (!feld.existiert || !std::isfinite(naeherung)) return std::nullopt;
  return naeherung / feld.F - 1.0;
}

std::optional<Abweichungsbereich> abweichungsbereich(Querschnitt art, double phie_grad, double phix_grad) {
  // Written as a negated comparison so that a NaN angle also ends here.
  if (!(phix_grad <= phie_grad - phix_abstand_grad)) return std::nullopt;  // no hopper gives mass flow
  // Arguments are in radians, but theta_grenz is used below as degrees.
  const Fliessart f = fliessart_berechnen(art, 0.0, grad_zu_rad(phie_grad), grad_zu_rad(phix_grad));
  if (!f.definiert || !(f.theta_grenz > 0.0)) return std::nullopt;
  const double grenze = f.theta_grenz;
  // Every degree up to the limit and the limit itself, then a closer look
  // (golden section) a degree either side of the largest and the smallest
  // sample: the deviation is smooth in the angle, with one hump or none.
  constexpr double schritt = 1.0;
  // Rounding up adds the limit as the last sample: 17.3 gives 18 samples, at 1 to 17 and at 17.3.
  // A limit of 0.4 gives one sample, at 0.4.
  const int proben = static_cast<int>(std::ceil(grenze / schritt));
  // The infinite start values let the first sample set both extremes.
  Abweichungsbereich b{-std::numeric_limits<double>::infinity(), 0.0, std::numeric_limits<double>::infinity(), 0.0};
  for (int i = 1; i <= proben; ++i) {
    const double theta = std::min(i * schritt, grenze);
    const auto a = methodenabweichung(art, theta, phie_grad, phix_grad);
    // One angle without a comparison voids the whole range, so a returned range covers every
    // sample.
    if (!a) return std::nullopt;
    if (*a > b.groesste) {
      b.groesste = *a;
      b.theta_groesste = theta;
    }
    if (*a < b.kleinste) {
      b.kleinste = *a;
      b.theta_kleinste = theta;
    }
  }
  // vorzeichen +1 looks for the largest value, -1 for the smallest.
  const auto naeher = [&](double& wert, double& theta, double vorzeichen) {
    const auto g = [&](double t) {
      const auto a = methodenabweichung(art, t, phie_grad, phix_grad);
      // Minus infinity makes an angle without a comparison lose against any valid one.
      return a ? vorzeichen * *a : -std::numeric_limits<double>::infinity();
    };
    constexpr double gold = 0.6180339887498949;
    // Stays inside the sampled range and off angle 0; the search interval is at most 2 degrees
    // wide.
    double lo = std::max(theta - schritt, 1e-3), hi = std::min(theta + schritt, grenze);
    double x1 = hi - gold * (hi - lo), x2 = lo + gold * (hi - lo);
    double g1 = g(x1), g2 = g(x2);
    // Each pass keeps 0.618 of the interval and reuses one of the two inner values, so it costs
    // one new field solution. From 2 degrees down to 0.001 takes 16 passes.
    while (hi - lo > 1e-3) {
      if (g1 < g2) {
        lo = x1;
        x1 = x2;
        g1 = g2;
        x2 = lo + gold * (hi - lo);
        g2 = g(x2);
      } else {
        hi = x2;
        x2 = x1;
        g2 = g1;
        x1 = hi - gold * (hi - lo);
        g1 = g(x1);
      }
    }
    // The inner points never reach the interval's ends, so an extreme at the limit angle keeps its
    // sampled value. In the search for the smallest, a stored -0.03 is compared as 0.03 and gives
    // way to a g of 0.035, stored as -0.035.
    if (std::max(g1, g2) > vorzeichen * wert) {
      wert = vorzeichen * std::max(g1, g2);
      theta = g1 > g2 ? x1 : x2;
    }
  };
  naeher(b.groesste, b.theta_groesste, 1.0);
  naeher(b.kleinste, b.theta_kleinste, -1.0);
  return b;
}

Vergleichskurve vergleichskurve(Querschnitt art, double phie_grad, double phix_von, double phix_bis) {
  Vergleichskurve k{art, phie_grad, {}};
  const double bis = std::min(phix_bis, phie_grad - phix_abstand_grad);
  // The small tolerance keeps the end value despite rounding in the repeated addition. From 10 to
  // 12.5 the points are 10, 11 and 12.
  for (double phix = phix_von; phix <= bis + 1e-9; phix += 1.0) {
    const Fliessart f = fliessart_berechnen(art, 0.0, grad_zu_rad(phie_grad), grad_zu_rad(phix));
    // Without a limit angle no point is stored, whereas a missing deviation is stored as an empty
    // value, which the drawing turns into a gap.
    if (!f.definiert || !(f.theta_grenz > 0.0)) continue;
    k.punkte.push_back({phix, f.theta_grenz, methodenabweichung(art, f.theta_grenz, phie_grad, phix)});
  }
  return k;
}

namespace {

Farbe farbe_fuer(double phie_grad) {
  if (phie_grad < 35.0) return farbe::rot;
  if (phie_grad < 45.0) return Farbe{200, 120, 0};
  if (phie_grad < 55.0) return farbe::gruen;
  return farbe::blau;
}

}  // namespace

void methodenvergleich_zeichnen(Leinwand& l, const Rechteck& ziel, const std::vector<Vergleichskurve>& kurven,
                                const Schrift& schrift) {
  l.rechteck_fuellen(ziel, farbe::weiss);
  // The y range starts at 0 so that the zero line is always on the chart.
  double x_min = 1e9, x_max = -1e9, y_min = 0.0, y_max = 0.0;
  for (const Vergleichskurve& k : kurven) {
    for (const Vergleichspunkt& p : k.punkte) {
      x_min = std::min(x_min, p.phix_grad);
      x_max = std::max(x_max, p.phix_grad);
      if (p.abweichung) {
        y_min = std::min(y_min, 100.0 * *p.abweichung);
        y_max = std::max(y_max, 100.0 * *p.abweichung);
      }
    }
  }
  // Needs two different PHIX values, since px divides by their distance; otherwise the target
  // stays white.
  if (!(x_max > x_min)) return;
  // Widens to whole 5 percent steps: -7.2 becomes -10 and 12.1 becomes 15.
  y_min = std::floor(y_min / 5.0) * 5.0;
  y_max = std::ceil(y_max / 5.0) * 5.0;
  // Reached when every deviation is 0; py would otherwise divide by zero.
  if (!(y_max > y_min)) y_max = y_min + 5.0;

  l.schrift_setzen(schrift);
  const int zh = l.text_hoehe("Ag");
  const int legende = 3 * zh;
  const Rechteck feld{ziel.links + 4 * zh, ziel.oben + 2 * zh, ziel.breite - 5 * zh, ziel.hoehe - 5 * zh - legende};
  const auto px = [&](double x) {
    return feld.links + static_cast<int>(std::lround(feld.breite * (x - x_min) / (x_max - x_min)));
  };
  const auto py = [&](double y) {
    return feld.oben + static_cast<int>(std::lround(feld.hoehe * (y_max - y) / (y_max - y_min)));
  };
  const auto linie = [&](int xa, int ya, int xb, int yb) {
    l.bewege_zu(xa, ya);
    l.linie_zu(xb, yb);
  };

  // Grid every 5 degrees and 5 percent, the zero line darker.
  l.stift_setzen(Stift{farbe::silber});
  // x_min is not rounded, so the first grid line is the next multiple of 5: 15 for a start at 12.
  for (double x = std::ceil(x_min / 5.0) * 5.0; x <= x_max + 1e-9; x += 5.0) linie(px(x), feld.oben, px(x), py(y_min));
  for (double y = y_min; y <= y_max + 1e-9; y += 5.0) linie(feld.links, py(y), px(x_max), py(y));
  l.stift_setzen(Stift{farbe::grau, 2});
  linie(feld.links, py(0.0), px(x_max), py(0.0));
  l.stift_setzen(Stift{farbe::schwarz});
  l.rechteck(feld, std::nullopt);
  for (double x = std::ceil(x_min / 5.0) * 5.0; x <= x_max + 1e-9; x += 5.0) {
    const std::string t = zahl_allgemein(x);
    l.text_aus(px(x) - l.text_breite(t) / 2, py(y_min) + zh / 3, t, Texthintergrund::durchsichtig);
  }
  for (double y = y_min; y <= y_max + 1e-9; y += 5.0) {
    std::string t = y > 0.0 ? "+" : "";
    t += zahl_allgemein(y);
    t += " %";
    l.text_aus(feld.links - l.text_breite(t) - zh / 3, py(y) - zh / 2, t, Texthintergrund::durchsichtig);
  }
  const std::string achse = "PHIX [°]";
  l.text_aus(px(x_max) - l.text_breite(achse), py(y_min) + zh + zh / 3, achse, Texthintergrund::durchsichtig);
  const std::string titel = "F (approximation) / F (radial stress field) - 1, at the limit angle of the flow check";
  l.text_aus(ziel.links + zh, ziel.oben + zh / 2, titel, Texthintergrund::durchsichtig);

  // The curves; a gap where the field does not exist.
  for (const Vergleichskurve& k : kurven) {
    const bool kegel = k.art == Querschnitt::kreis;
    l.stift_setzen(
        Stift{farbe_fuer(k.phie_grad), kegel ? 3 : 2, kegel ? Linienart::durchgezogen : Linienart::gestrichelt});
    // True while the pen stands on the previous point of this curve. A point with gaps on both
    // sides only moves the pen and leaves no mark.
    bool am_zug = false;
    for (const Vergleichspunkt& p : k.punkte) {
      if (!p.abweichung) {
        am_zug = false;
        continue;
      }
      const int x = px(p.phix_grad), y = py(100.0 * *p.abweichung);
      if (am_zug) {
        l.linie_zu(x, y);
      } else {
        l.bewege_zu(x, y);
      }
      am_zug = true;
    }
  }

  // Legend: the colours of PHIE, then the two kinds.
  int x = ziel.links + zh;
  const int y = ziel.oben + ziel.hoehe - legende + zh / 2;
  std::vector<double> phies;
  for (const Vergleichskurve& k : kurven) {
    // Cone and wedge curves of the same PHIE share one legend entry.
    if (std::find(phies.begin(), phies.end(), k.phie_grad) == phies.end()) phies.push_back(k.phie_grad);
  }
  for (const double e : phies) {
    l.stift_setzen(Stift{farbe_fuer(e), 3});
    linie(x, y + zh / 2, x + 2 * zh, y + zh / 2);
    std::string t = "PHIE ";
    t += zahl_allgemein(e);
    t += "°";
    l.text_aus(x + 2 * zh + zh / 3, y, t, Texthintergrund::durchsichtig);
    x += 3 * zh + l.text_breite(t);
  }
  // Black samples, because width and dash tell the kinds apart; they must match the pens used for
  // the curves.
  for (const bool kegel : {true, false}) {
    l.stift_setzen(Stift{farbe::schwarz, kegel ? 3 : 2, kegel ? Linienart::durchgezogen : Linienart::gestrichelt});
    linie(x, y + zh / 2, x + 2 * zh, y + zh / 2);
    const std::string t = kegel ? "cone" : "wedge";
    l.text_aus(x + 2 * zh + zh / 3, y, t, Texthintergrund::durchsichtig);
    x += 3 * zh + l.text_breite(t);
  }
}

}  // namespace quarvel
