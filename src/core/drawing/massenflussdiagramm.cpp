#include "massenflussdiagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/radialfeld.h"
#include "text/tkonst.h"
#include "text/vorlage.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

// Points per limit curve, PHIX from 0 to its PHIE: the curves bend gently,
// so that pieces of a few pixels follow them to well within a pixel, and
// pieces much shorter would show the rounding of every end as steps.
constexpr int kurvenpunkte = 80;
constexpr int markengroesse = 9;  // side of the hopper's marker [target units]

struct Punkt {
  int x = 0, y = 0;
};

Fliessart fliessart_grad(Querschnitt art, double theta_grad, double phie_grad, double phix_grad) {
  return fliessart_berechnen(art, grad_zu_rad(theta_grad), grad_zu_rad(phie_grad), grad_zu_rad(phix_grad));
}

// An angle as the user entered it: at most two decimals, no trailing zeros.
std::string winkel(double grad, char trenner) { return zahl_allgemein(std::nearbyint(grad * 100.0) / 100.0, trenner); }

std::string_view art_text(Querschnitt art, int sprache) {
  return text(art == Querschnitt::kreis ? tkonst::massenfluss_kegeltrichter : tkonst::massenfluss_keiltrichter,
              sprache);
}

// The pieces of a text one after the other.
std::string verbinden(std::initializer_list<std::string_view> teile) {
  std::string t;
  for (std::string_view teil : teile) t += teil;
  return t;
}

// Cuts the segment (x0, y0)-(x1, y1) to the box [0, xmax] x [0, ymax]
// (Liang-Barsky); false when nothing of it lies inside.
bool abschneiden(double& x0, double& y0, double& x1, double& y1, double xmax, double ymax) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0, xmax - x0, y0, ymax - y0};
  double t0 = 0.0, t1 = 1.0;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  const double ax = x0, ay = y0;
  x0 = ax + t0 * dx, y0 = ay + t0 * dy;
  x1 = ax + t1 * dx, y1 = ay + t1 * dy;
  return true;
}

// A polyline drawn piece by piece, solid or in dashes of its own: a dashed
// pen starts its pattern anew on every line the canvas draws, so a curve of
// many short pieces would come out solid. The pattern runs on across the
// pieces and their joints.
class Strichzug {
 public:
  // luecke 0: solid.
  Strichzug(Leinwand& l, int strich, int luecke) : l_(l), strich_(strich), luecke_(luecke) {}

  void beginnen(double x, double y) {
    x_ = x, y_ = y;
    am_stift_ = false;
  }
  void weiter(double x, double y) {
    if (luecke_ <= 0) {
      linie(x_, y_, x, y);
    } else {
      const double laenge = std::hypot(x - x_, y - y_);
      double weg = 0.0;
      while (laenge - weg > 1e-9) {
        const bool strich = phase_ < strich_;
        const double schritt = std::min((strich ? strich_ : strich_ + luecke_) - phase_, laenge - weg);
        const double t0 = weg / laenge, t1 = (weg + schritt) / laenge;
        if (strich) {
          linie(x_ + t0 * (x - x_), y_ + t0 * (y - y_), x_ + t1 * (x - x_), y_ + t1 * (y - y_));
        } else {
          am_stift_ = false;
        }
        weg += schritt;
        phase_ += schritt;
        if (phase_ >= strich_ + luecke_) phase_ = 0.0;
      }
    }
    x_ = x, y_ = y;
  }

 private:
  void linie(double xa, double ya, double xb, double yb) {
    const int ax = koordinate(xa), ay = koordinate(ya), bx = koordinate(xb), by = koordinate(yb);
    if (!am_stift_ || ax != stift_x_ || ay != stift_y_) l_.bewege_zu(ax, ay);
    l_.linie_zu(bx, by);
    am_stift_ = true;
    stift_x_ = bx, stift_y_ = by;
  }

  Leinwand& l_;
  const int strich_, luecke_;
  double phase_ = 0.0;        // how far into the dash and gap [target units]
  double x_ = 0.0, y_ = 0.0;  // the end of the last piece
  bool am_stift_ = false;     // the canvas's current point is (stift_x_, stift_y_)
  int stift_x_ = 0, stift_y_ = 0;
};

// The limit angle of a hopper kind for PHIE phie over PHIX 0..phie, inside
// the plot. Returns the visible point of largest PHIX, where the curve's
// label goes; empty when nothing of it is visible.
std::optional<Punkt> grenzkurve(Strichzug& zug, const Massenflussskala& s, Querschnitt art, double phie_grad) {
  std::optional<Punkt> ende;
  bool mit_vorher = false;  // (theta_vorher, phix_vorher) is the previous point of the curve
  double theta_vorher = 0.0, phix_vorher = 0.0;
  auto px = [&](double theta) { return s.feld.links + s.feld.breite * theta / massenfluss_theta_max; };
  auto py = [&](double phix) { return s.feld.oben + s.feld.hoehe * (1.0 - phix / s.phix_max); };
  for (int i = 0; i <= kurvenpunkte; ++i) {
    const double phix = phie_grad * i / kurvenpunkte;
    const Fliessart fa = fliessart_grad(art, 0.0, phie_grad, phix);
    if (!fa.definiert) {
      mit_vorher = false;
      continue;
    }
    double x0 = theta_vorher, y0 = phix_vorher, x1 = fa.theta_grenz, y1 = phix;
    if (mit_vorher && abschneiden(x0, y0, x1, y1, massenfluss_theta_max, s.phix_max)) {
      if (!ende || ende->x != s.x(x0) || ende->y != s.y(y0)) zug.beginnen(px(x0), py(y0));
      zug.weiter(px(x1), py(y1));
      ende = Punkt{s.x(x1), s.y(y1)};
    }
    mit_vorher = true;
    theta_vorher = fa.theta_grenz;
    phix_vorher = phix;
  }
  return ende;
}

// The mass-flow region row by row: a pixel row is shaded from theta 0 up to
// the limit angle where the check gives mass flow for a hopper steeper than
// any (theta = 0) at the row's PHIX. Neighbouring rows of equal width become
// one rectangle.
void bereich_schattieren(Leinwand& l, const Massenflussskala& s, Querschnitt art, double phie_grad) {
  const int links = s.feld.links;
  const int oben = s.feld.oben, unten = s.feld.oben + s.feld.hoehe;
  std::optional<Rechteck> offen;
  auto abschliessen = [&] {
    if (offen) l.rechteck_fuellen(*offen, massenfluss_flaeche);
    offen.reset();
  };
  for (int zeile = unten - 1; zeile >= oben; --zeile) {
    const double phix = s.phix_max * (unten - (zeile + 0.5)) / s.feld.hoehe;
    const Fliessart fa = fliessart_grad(art, 0.0, phie_grad, phix);
    if (!fa.massenfluss) {
      abschliessen();
      continue;
    }
    const int breite = s.x(std::min(fa.theta_grenz, massenfluss_theta_max)) - links;
    if (breite <= 0) {
      abschliessen();
      continue;
    }
    if (offen && offen->breite == breite) {
      offen->oben = zeile;
      ++offen->hoehe;
    } else {
      abschliessen();
      offen = Rechteck{links, zeile, breite, 1};
    }
  }
  abschliessen();
}

// Grid step of the PHIX axis [deg]: whole tens, fives or single degrees, so
// that the axis gets about 3 to 9 lines.
double phix_schritt(double phix_max) { return phix_max > 30.0 ? 10.0 : phix_max > 6.0 ? 5.0 : 1.0; }

// The solved field's limit of the cone over PHIX for PHIE: a few
// milliseconds a point (about twice that below PHIE 30 deg), and the chart
// is drawn at every run cycle, so the curve of the last PHIE is kept. In
// degrees.
std::vector<Feldgrenzpunkt> feldgrenze(double phie_grad) {
  static std::mutex sperre;
  static double fuer_phie = -1.0;
  static std::vector<Feldgrenzpunkt> kurve;
  const std::lock_guard<std::mutex> halten(sperre);
  if (phie_grad != fuer_phie) {
    kurve = radialfeld_grenzkurve(grad_zu_rad(phie_grad), 16);
    for (Feldgrenzpunkt& p : kurve) {
      p.phix = rad_zu_grad(p.phix);
      p.grenze.theta = rad_zu_grad(p.grenze.theta);
    }
    fuer_phie = phie_grad;
  }
  return kurve;
}

// That limit as a line inside the plot. Where the field fits every wall
// angle the line runs out at the right; where it fits none it breaks off.
void feldgrenze_zeichnen(Strichzug& zug, const Massenflussskala& s, const std::vector<Feldgrenzpunkt>& kurve) {
  auto px = [&](double theta) { return s.feld.links + s.feld.breite * theta / massenfluss_theta_max; };
  auto py = [&](double phix) { return s.feld.oben + s.feld.hoehe * (1.0 - phix / s.phix_max); };
  auto theta = [](const Feldgrenze& g) { return g.art == Feldgrenzart::ohne_grenze ? 90.0 : g.theta; };
  for (std::size_t i = 1; i < kurve.size(); ++i) {
    const Feldgrenzpunkt &a = kurve[i - 1], &b = kurve[i];
    if (a.grenze.art == Feldgrenzart::kein_feld || b.grenze.art == Feldgrenzart::kein_feld) continue;
    double x0 = theta(a.grenze), y0 = a.phix, x1 = theta(b.grenze), y1 = b.phix;
    if (!abschneiden(x0, y0, x1, y1, massenfluss_theta_max, s.phix_max)) continue;
    zug.beginnen(px(x0), py(y0));
    zug.weiter(px(x1), py(y1));
  }
}

// The PHIX [deg] of the curve's points of one kind, as "from" and "to" for
// the legend; none where no point is of that kind.
std::optional<std::pair<double, double>> phix_bereich(const std::vector<Feldgrenzpunkt>& kurve, Feldgrenzart art) {
  std::optional<std::pair<double, double>> b;
  for (const Feldgrenzpunkt& p : kurve) {
    if (p.grenze.art != art) continue;
    if (!b) b = std::pair{p.phix, p.phix};
    b->first = std::min(b->first, p.phix);
    b->second = std::max(b->second, p.phix);
  }
  return b;
}

enum class Muster : std::uint8_t { linie, flaeche };

struct Legendeneintrag {
  Muster muster;
  Stift stift;
  std::string text;
  int strich = 0;  // a dashed or dotted line's pattern: dash and gap; 0 for a solid line
  int luecke = 0;
};

}  // namespace

Massenflusslage massenflusslage(const Berechnungszustand& z) {
  const Parameter& p = z.parameter;
  Massenflusslage lage;
  lage.trichter = p.trichterja;
  lage.entleeren = p.entleeren;
  lage.art = trichterart(p.querschnitt);
  lage.theta_grad = rad_zu_grad(p.theta);
  lage.phie_grad = rad_zu_grad(p.phie);
  lage.phix_grad = rad_zu_grad(p.phix_trichter);
  // The check on a copy: the chart never writes the state.
  Trichterkoeffizienten kopie = z.koeffizienten;
  lage.fliessart = fliessart_pruefen(kopie, lage.art, p.theta, p.phie, p.phix_trichter);
  // In the discharge state the main window reports the flag the run cycle
  // left in the state; the marker says the same.
  if (p.entleeren && p.trichterja) lage.fliessart.massenfluss = z.koeffizienten.massenfluss;
  lage.phix_kipp_grad = phix_kippwinkel(lage.art, lage.theta_grad, lage.phie_grad);
  return lage;
}

int Massenflussskala::x(double theta_grad) const {
  return koordinate(feld.links + feld.breite * theta_grad / massenfluss_theta_max);
}

int Massenflussskala::y(double phix_grad) const {
  return koordinate(feld.oben + feld.hoehe * (1.0 - phix_grad / phix_max));
}

Massenflussbild massenflussdiagramm_zeichnen(Leinwand& l, const Berechnungszustand& z, const Massenflussvorgaben& v) {
  Massenflussbild bild;
  bild.lage = massenflusslage(z);
  const Massenflusslage& lage = bild.lage;
  const Rechteck& ziel = v.ziel;
  const int sp = v.sprache;
  const char tr = v.dezimaltrenner;
  l.rechteck_fuellen(ziel, farbe::weiss);
  l.pinsel_setzen(farbe::weiss);

  Schrift normal = v.schrift;
  normal.farbe = farbe::schwarz;
  normal.fett = false;
  Schrift fett = normal;
  fett.fett = true;
  Schrift grau = normal;
  grau.farbe = massenflussstift::orientierung.farbe;
  l.schrift_setzen(normal);
  const int zh = std::max(1, l.text_hoehe("0"));
  const int rand = std::max(2, zh / 2);
  // Dashes of the comparison curve.
  const int strich = std::max(4, zh / 2), luecke = std::max(3, zh / 3);
  auto text_aus = [&](int x, int y, std::string_view t) { l.text_aus(x, y, t, Texthintergrund::deckend); };

  // A PHIE that is no angle gets a PHIX axis of 1 degree and no curves.
  const bool phie_brauchbar = lage.phie_grad > 0.0 && lage.phie_grad <= 90.0;
  const double phie = phie_brauchbar ? lage.phie_grad : 0.0;
  const Querschnitt andere = lage.art == Querschnitt::kreis ? Querschnitt::rechteck : Querschnitt::kreis;

  // --- Texts above the plot.
  std::vector<std::string> zeilen;
  if (lage.trichter && phie_brauchbar) {
    const std::string phix = winkel(lage.phix_grad, tr), theta = winkel(lage.theta_grad, tr);
    const std::string_view bei = text(tkonst::massenfluss_bei, sp);
    const std::string_view trichter = text(tkonst::massenfluss_trichter, sp);
    const std::string_view bis = text(tkonst::massenfluss_bis, sp);
    const std::string_view bei_jedem = text(tkonst::massenfluss_bei_jedem, sp);
    const Fliessart steilster = fliessart_grad(lage.art, 0.0, phie, lage.phix_grad);
    if (!lage.fliessart.definiert) {
      zeilen.emplace_back(text(tkonst::massenfluss_keine_grenze, sp));
    } else if (steilster.massenfluss) {
      zeilen.push_back(verbinden({bei, "PHIX = ", phix, "°", bis, "θ = ", zahl_fest(lage.fliessart.theta_grenz, 2, tr),
                                  "°", trichter, theta, "°)"}));
    } else {
      zeilen.push_back(verbinden({bei, "PHIX = ", phix, "°", bei_jedem, "θ"}));
    }
    if (lage.phix_kipp_grad) {
      zeilen.push_back(verbinden({bei, "θ = ", theta, "°", bis, "PHIX = ", zahl_fest(*lage.phix_kipp_grad, 1, tr), "°",
                                  trichter, phix, "°)"}));
    } else {
      zeilen.push_back(verbinden({bei, "θ = ", theta, "°", bei_jedem, "PHIX"}));
    }
    if (!lage.entleeren) zeilen.emplace_back(text(tkonst::massenfluss_fuellzustand, sp));
  }

  // --- The legend, laid out in rows that wrap at the target's width.
  const std::string abstand = verbinden(
      {", ", zahl_allgemein(kegel_sicherheitsabstand_grad, tr), text(tkonst::massenfluss_sicherheitsabstand, sp)});
  auto kurventext = [&](Querschnitt art, const Text& rolle) {
    return verbinden({art_text(art, sp), text(rolle, sp), art == Querschnitt::kreis ? abstand : ""});
  };
  std::string orientierung = verbinden({art_text(lage.art, sp), ", PHIE ="});
  for (double e : orientierungs_phie) orientierung += verbinden({" ", winkel(e, tr), "°,"});
  orientierung.pop_back();
  // The solved field's limit stands beside the fitted one of a conical hopper.
  const bool mit_feld = phie_brauchbar && lage.trichter && lage.art == Querschnitt::kreis;
  const int punkt = std::max(2, zh / 5);
  std::vector<Legendeneintrag> legende = {
      {Muster::linie, massenflussstift::eigene_art, kurventext(lage.art, tkonst::massenfluss_dieser_silo)},
      {Muster::linie, massenflussstift::andere_art, kurventext(andere, tkonst::massenfluss_vergleich), strich, luecke},
      {Muster::linie, massenflussstift::orientierung, orientierung},
      {Muster::flaeche, Stift{}, std::string(text(tkonst::massenfluss_bereich, sp))},
      {Muster::linie, massenflussstift::phix_grenze, verbinden({"PHIX = PHIE − ", winkel(phix_abstand_grad, tr), "°"})},
  };
  std::vector<Feldgrenzpunkt> feldkurve;
  if (mit_feld) {
    // In words where the field has no limit or no field, which the curve
    // cannot show.
    feldkurve = feldgrenze(phie);
    std::string t(text(tkonst::massenfluss_radialfeld, sp));
    for (const auto& [art, vorlage] :
         {std::pair{Feldgrenzart::ohne_grenze, &tkonst::massenfluss_radialfeld_ohne_grenze},
          std::pair{Feldgrenzart::kein_feld, &tkonst::massenfluss_radialfeld_kein_feld}}) {
      if (const auto b = phix_bereich(feldkurve, art)) {
        t += einsetzen(text(*vorlage, sp), {zahl_fest(b->first, 1, tr), zahl_fest(b->second, 1, tr)});
      }
    }
    legende.push_back({Muster::linie, massenflussstift::radialfeld, t, punkt, punkt});
  }
  const int musterbreite = 2 * zh;
  const int zeilenhoehe = zh + rand / 2;
  std::vector<Punkt> legendenorte;
  int lx = ziel.links + zh, lzeile = 0;
  for (const Legendeneintrag& e : legende) {
    const int breite = musterbreite + rand + l.text_breite(e.text);
    if (lx > ziel.links + zh && lx + breite > ziel.links + ziel.breite - zh) {
      lx = ziel.links + zh;
      ++lzeile;
    }
    legendenorte.push_back({lx, lzeile * zeilenhoehe});
    lx += breite + 2 * zh;
  }
  const int legendenhoehe = (lzeile + 1) * zeilenhoehe;

  // --- The plot area.
  const int titelhoehe = zh + rand + static_cast<int>(zeilen.size()) * zh + rand;
  const int beschriftung_links = l.text_breite("90") + rand;
  Massenflussskala& s = bild.skala;
  s.phix_max = phie_brauchbar ? phie : 1.0;
  s.feld.links = ziel.links + zh + beschriftung_links;
  s.feld.oben = ziel.oben + rand + titelhoehe + zh + rand;
  s.feld.breite = ziel.links + ziel.breite - 2 * zh - s.feld.links;
  s.feld.hoehe = ziel.oben + ziel.hoehe - rand - legendenhoehe - rand - 2 * zh - rand - s.feld.oben;
  if (s.feld.breite < 6 * zh || s.feld.hoehe < 4 * zh) return bild;

  const int x0 = s.x(0.0), y0 = s.y(0.0);
  const int x_rechts = s.x(massenfluss_theta_max), y_oben = s.y(s.phix_max);
  auto linie = [&](int xa, int ya, int xb, int yb) {
    l.bewege_zu(xa, ya);
    l.linie_zu(xb, yb);
  };

  if (phie_brauchbar) bereich_schattieren(l, s, lage.art, phie);

  // Grid, ticks and their labels.
  l.stift_setzen(Stift{farbe::silber});
  const double schritt_y = phix_schritt(s.phix_max);
  for (int k = 1; k * schritt_y < s.phix_max - 1e-9; ++k) linie(x0, s.y(k * schritt_y), x_rechts, s.y(k * schritt_y));
  for (int k = 1; k * 10.0 < massenfluss_theta_max; ++k) linie(s.x(k * 10.0), y0, s.x(k * 10.0), y_oben);

  // Orientation first, then the other kind, then the silo's own on top.
  std::vector<Rechteck> beschriftet;
  if (phie_brauchbar) {
    l.schrift_setzen(grau);
    for (double e : orientierungs_phie) {
      l.stift_setzen(massenflussstift::orientierung);
      Strichzug zug(l, strich, 0);
      const auto ende = grenzkurve(zug, s, lage.art, e);
      if (!ende) continue;
      // Right of the curve's end, above it, or below it where the curve
      // leaves through the top edge; moved on to the right of an earlier
      // label rather than over it, until it covers none (curves that leave
      // through the top lie close together, and a move may land on a label
      // checked before).
      const std::string t = verbinden({winkel(e, tr), "°"});
      Rechteck r{ende->x + rand / 2, ende->y - zh, l.text_breite(t), zh};
      if (r.oben < s.feld.oben) r.oben = ende->y + rand / 2;
      for (std::size_t n = 0; n <= beschriftet.size(); ++n) {
        const Rechteck weit{r.links - rand / 2, r.oben, r.breite + rand, r.hoehe};
        const auto b = std::find_if(beschriftet.begin(), beschriftet.end(),
                                    [&](const Rechteck& o) { return ueberlappt(weit, o); });
        if (b == beschriftet.end()) break;
        r.links = b->links + b->breite + rand;
      }
      beschriftet.push_back(r);
      l.text_aus(r.links, r.oben, t, Texthintergrund::durchsichtig);
    }
    l.stift_setzen(massenflussstift::andere_art);
    Strichzug gestrichelt(l, strich, luecke);
    grenzkurve(gestrichelt, s, andere, phie);
    l.stift_setzen(massenflussstift::eigene_art);
    Strichzug durchgezogen(l, strich, 0);
    grenzkurve(durchgezogen, s, lage.art, phie);
    if (mit_feld) {
      l.stift_setzen(massenflussstift::radialfeld);
      Strichzug gepunktet(l, punkt, punkt);
      feldgrenze_zeichnen(gepunktet, s, feldkurve);
    }
  }

  // PHIX = PHIE - 3 degrees: above it no hopper gives mass flow.
  const double phix_grenze = phie - phix_abstand_grad;
  if (phie_brauchbar && phix_grenze > 0.0) {
    l.stift_setzen(massenflussstift::phix_grenze);
    linie(x0, s.y(phix_grenze), x_rechts, s.y(phix_grenze));
  }

  l.stift_setzen(Stift{farbe::schwarz});
  l.rechteck(s.feld, std::nullopt);
  l.schrift_setzen(normal);
  for (int k = 0; k * 10.0 <= massenfluss_theta_max; ++k) {
    const std::string t = winkel(k * 10.0, tr);
    text_aus(s.x(k * 10.0) - l.text_breite(t) / 2, y0 + rand / 2, t);
  }
  for (int k = 0; k * schritt_y <= s.phix_max + 1e-9; ++k) {
    const std::string t = winkel(k * schritt_y, tr);
    text_aus(x0 - rand - l.text_breite(t), s.y(k * schritt_y) - zh / 2, t);
  }
  const std::string_view achse_theta = text(tkonst::massenfluss_achse_theta, sp);
  text_aus(x_rechts - l.text_breite(achse_theta), y0 + rand / 2 + zh, achse_theta);
  text_aus(ziel.links + zh, s.feld.oben - zh - rand, text(tkonst::massenfluss_achse_phix, sp));

  // Title and the lines on the distance to the limit.
  l.schrift_setzen(fett);
  text_aus(ziel.links + zh, ziel.oben + rand,
           verbinden({text(tkonst::massenfluss_titel, sp), ": ", art_text(lage.art, sp),
                      phie_brauchbar ? verbinden({", PHIE = ", winkel(phie, tr), "°"}) : ""}));
  l.schrift_setzen(normal);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    text_aus(ziel.links + zh, ziel.oben + rand + zh + rand + static_cast<int>(i) * zh, zeilen[i]);
  }

  // The legend.
  const int legende_oben = y0 + rand / 2 + 2 * zh + rand;
  for (std::size_t i = 0; i < std::size(legende); ++i) {
    const Legendeneintrag& e = legende[i];
    const int x = legendenorte[i].x, y = legende_oben + legendenorte[i].y;
    if (e.muster == Muster::flaeche) {
      l.stift_setzen(Stift{farbe::grau});
      l.rechteck(Rechteck{x, y + zh / 4, musterbreite, zh / 2 + 1}, massenfluss_flaeche);
    } else {
      l.stift_setzen(e.stift);
      Strichzug zug(l, e.strich > 0 ? e.strich : strich, e.luecke);
      zug.beginnen(x, y + zh / 2);
      zug.weiter(x + musterbreite, y + zh / 2);
    }
    text_aus(x + musterbreite + rand, y, e.text);
  }

  // The silo's hopper, or the note that it has none.
  if (!lage.trichter) {
    l.schrift_setzen(fett);
    const std::string_view t = text(tkonst::massenfluss_ohne_trichter, sp);
    text_aus(s.feld.links + (s.feld.breite - l.text_breite(t)) / 2, s.feld.oben + (s.feld.hoehe - zh) / 2, t);
    return bild;
  }
  const bool mf = lage.fliessart.massenfluss;
  const Farbe markenfarbe = mf ? farbe::gruen : farbe::rot;
  bild.marke = true;
  bild.marke_x = s.x(std::clamp(lage.theta_grad, 0.0, massenfluss_theta_max));
  bild.marke_y = s.y(std::clamp(lage.phix_grad, 0.0, s.phix_max));
  l.stift_setzen(Stift{farbe::schwarz});
  l.rechteck(Rechteck{bild.marke_x - markengroesse / 2, bild.marke_y - markengroesse / 2, markengroesse, markengroesse},
             markenfarbe);
  Schrift marke = fett;
  marke.farbe = markenfarbe;
  l.schrift_setzen(marke);
  const std::string_view t = text(mf ? tkonst::massenfluss_massenfluss : tkonst::massenfluss_kernfluss, sp);
  // Away from the limit curve, which runs from the top left to the bottom
  // right: below left of a mass-flow marker, above right of a funnel-flow
  // one; turned to the other side where the plot ends.
  const int breite = l.text_breite(t);
  const int seitlich = markengroesse / 2 + rand;
  const int x_links = bild.marke_x - seitlich - breite, x_rechts_daneben = bild.marke_x + seitlich;
  int x = mf ? x_links : x_rechts_daneben;
  if (x < s.feld.links) x = x_rechts_daneben;
  if (x + breite > x_rechts) x = x_links;
  const int y_ueber = bild.marke_y - seitlich - zh, y_unter = bild.marke_y + seitlich;
  int y = mf ? y_unter : y_ueber;
  if (y < s.feld.oben) y = y_unter;
  if (y + zh > y0) y = y_ueber;
  l.text_aus(x, y, t, Texthintergrund::durchsichtig);
  return bild;
}

}  // namespace quarvel
