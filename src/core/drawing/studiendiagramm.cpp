#include "studiendiagramm.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "diagramm.h"
#include "text/tkonst.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

// A grid has this many lines at the most; teilung gives at most about 10.
constexpr int max_gitterlinien = 50;
constexpr double tonne = 1000.0;  // [kg]
constexpr int bandhoehe = 5;      // height of a marker band

// An axis maximum that gives a scale: 10 % above the largest value, or 1.
double obergrenze(double groesste) {
  return groesste > 0.0 && std::isfinite(groesste) && groesste < 1e300 ? 1.1 * groesste : 1.0;
}

// The grid values from `von` to `bis` with teilung's step for the range,
// widened (times 2, 5, 10, ...) until neighbouring lines lie at least
// `abstand` pixels apart when `pixel` pixels span the range, so a short panel
// or a narrow window gets fewer labels instead of labels on top of each other.
template <typename F>
void gitter(double von, double bis, int pixel, int abstand, F&& linie) {
  const Teilung t = teilung(bis - von);
  if (!t.gueltig()) return;
  double schritt = t.schritt();
  const double pro_pixel = (bis - von) / std::max(1, pixel);
  for (const double faktor : {2.0, 2.5, 2.0, 2.0, 2.5, 2.0}) {
    if (schritt >= abstand * pro_pixel) break;
    schritt *= faktor;  // 2, 5, 10, 20, 50, 100 times the step
  }
  const double erste = std::ceil(von / schritt - 1e-9);
  for (int k = 0; k < max_gitterlinien; ++k) {
    const double w = (erste + k) * schritt;
    if (w > bis + schritt * 1e-9) break;
    linie(std::abs(w) < schritt * 1e-9 ? 0.0 : w);
  }
}

// Runs of neighbouring points for which `gilt` holds, each as the input range
// it covers: from half-way to the point before to half-way to the point after.
template <typename F, typename G>
void baender(std::span<const Studienpunkt> p, F&& gilt, G&& band) {
  const std::size_t n = p.size();
  const auto rand = [&](std::size_t i, bool links) {
    // A point's neighbour towards lower or higher index; the plan may run
    // downwards, so left and right come from the values.
    const double w = p[i].wert;
    double d = 0.0;
    if (i > 0) d = std::abs(w - p[i - 1].wert) / 2;
    if (i + 1 < n) d = std::max(d, std::abs(p[i + 1].wert - w) / 2);
    return links ? w - d : w + d;
  };
  for (std::size_t i = 0; i < n;) {
    if (!gilt(p[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j + 1 < n && gilt(p[j + 1])) ++j;
    const double a = std::min(rand(i, true), rand(j, true));
    const double b = std::max(rand(i, false), rand(j, false));
    band(a, b);
    i = j + 1;
  }
}

// One legend entry, placed: a line sample (stift) or a filled box (farbe).
struct Legendeneintrag {
  std::optional<Stift> stift;
  Farbe farbe;
  std::string_view text;
  int x = 0, y = 0;
};

// The legend's entries placed from (links, oben) in rows no wider than up to
// `rechts`: the curves first, the marks from a new row. An entry too wide for
// a row of its own still gets one.
std::vector<Legendeneintrag> legende_setzen(Leinwand& l, int sprache, int links, int rechts, int oben) {
  using namespace tkonst;
  const auto tx = [&](const Text& t) { return text(t, sprache); };
  std::vector<Legendeneintrag> e{
      {Stift{studienfarbe::sigmav, 2}, {}, tx(studie_legende_sigmav)},
      {Stift{studienfarbe::sigmaw, 2}, {}, tx(studie_legende_sigmaw)},
      {Stift{studienfarbe::masse, 2, Linienart::gestrichelt}, {}, tx(studie_legende_masse)},
      {std::nullopt, studienfarbe::kernfluss, tx(studie_legende_kernfluss)},
      {std::nullopt, studienfarbe::messbereich, tx(studie_legende_messbereich)},
      {std::nullopt, studienfarbe::luecke, tx(studie_legende_abgelehnt)},
      {Stift{studienfarbe::aktuell, 1, Linienart::gestrichelt}, {}, tx(studie_legende_aktuell)},
  };
  constexpr std::size_t erste_marke = 3;
  const int h = l.text_hoehe("0");
  int x = links, y = oben;
  for (std::size_t i = 0; i < e.size(); ++i) {
    const int breite = 24 + l.text_breite(e[i].text);
    if (x > links && (i == erste_marke || x + breite > rechts)) {
      x = links;
      y += h + 2;
    }
    e[i].x = x;
    e[i].y = y;
    x += breite + h;
  }
  return e;
}

}  // namespace

int Studienskala::x(double wert) const {
  return flaeche.links + koordinate((wert - x_min) / (x_max - x_min) * flaeche.breite);
}
int Studienskala::y_spannung(double pa) const {
  return flaeche.oben + flaeche.hoehe - koordinate(pa / s_max * flaeche.hoehe);
}
int Studienskala::y_auslauf(double pa) const {
  return flaeche_auslauf.oben + flaeche_auslauf.hoehe - koordinate(pa / v_max * flaeche_auslauf.hoehe);
}
int Studienskala::y_masse(double tonnen) const {
  return flaeche.oben + flaeche.hoehe - koordinate(tonnen / m_max * flaeche.hoehe);
}

Studienskala studiendiagramm_zeichnen(Leinwand& l, const Studieneingabe& eingabe, std::span<const Studienpunkt> punkte,
                                      std::optional<double> aktuell, const Studiendiagrammvorgaben& v) {
  const Rechteck& ziel = v.ziel;
  l.rechteck_fuellen(ziel, farbe::weiss);
  l.pinsel_setzen(farbe::weiss);
  l.schrift_setzen(v.schrift);

  // Ranges: the input over the points, stresses and mass from 0.
  Studienskala s;
  double s_gross = 0.0, v_gross = 0.0, m_gross = 0.0;
  if (!punkte.empty()) {
    const auto [lo, hi] = std::ranges::minmax(punkte, {}, &Studienpunkt::wert);
    s.x_min = lo.wert;
    s.x_max = hi.wert;
  }
  if (!(s.x_max > s.x_min)) {
    s.x_min -= 0.5;
    s.x_max += 0.5;
  }
  for (const Studienpunkt& p : punkte) {
    if (!p.zeichenbar()) continue;
    s_gross = std::max(s_gross, p.sigmaw_max);
    v_gross = std::max(v_gross, p.sigmav_auslauf);
    m_gross = std::max(m_gross, p.masse / tonne);
  }
  s.s_max = obergrenze(s_gross);
  s.v_max = obergrenze(v_gross);
  s.m_max = obergrenze(m_gross);

  // Room for the labels: stress labels left, mass labels right, two legend
  // rows above, tick labels and the axis title below. SIGMAV at the outlet is
  // often two orders of magnitude below the largest SIGMAW, so it gets a
  // panel of its own above the other two, on the same input axis.
  const int h = l.text_hoehe("0");
  const int rand_links = std::max(l.text_breite(zahl_allgemein(s.s_max)), l.text_breite(zahl_allgemein(s.v_max))) + h;
  const int rand_rechts = l.text_breite(zahl_allgemein(s.m_max)) + h;
  const int legende_links = ziel.links + rand_links;
  const std::vector<Legendeneintrag> legende =
      legende_setzen(l, v.sprache, legende_links, ziel.links + ziel.breite, ziel.oben + 2);
  const int rand_oben = (legende.empty() ? 0 : legende.back().y - ziel.oben) + 2 * h + 2;
  const int rand_unten = 2 * h + 6;
  const int luecke = h;  // between the panels
  const int breite = std::max(1, ziel.breite - rand_links - rand_rechts);
  const int gesamt = std::max(2, ziel.hoehe - rand_oben - rand_unten - luecke);
  const int hoehe_auslauf = std::max(1, gesamt * 3 / 10);
  s.flaeche_auslauf = Rechteck{ziel.links + rand_links, ziel.oben + rand_oben, breite, hoehe_auslauf};
  s.flaeche = Rechteck{ziel.links + rand_links, ziel.oben + rand_oben + hoehe_auslauf + luecke, breite,
                       std::max(1, gesamt - hoehe_auslauf)};
  const Rechteck& f = s.flaeche;
  const Rechteck& fa = s.flaeche_auslauf;
  const int unten = f.oben + f.hoehe;
  const int rechts = f.links + f.breite;

  const auto linie = [&](int xa, int ya, int xb, int yb) {
    l.bewege_zu(xa, ya);
    l.linie_zu(xb, yb);
  };
  const auto band = [&](double a, double b, int oben, int hoehe, Farbe c) {
    const int xa = std::clamp(s.x(a), f.links, rechts);
    const int xb = std::clamp(s.x(b), f.links, rechts);
    l.rechteck_fuellen(Rechteck{xa, oben, std::max(1, xb - xa), hoehe}, c);
  };

  // Refused and invalid points: grey columns behind everything, in both panels.
  baender(
      punkte, [](const Studienpunkt& p) { return !p.zeichenbar(); },
      [&](double a, double b) {
        band(a, b, fa.oben, fa.hoehe, studienfarbe::luecke);
        band(a, b, f.oben, f.hoehe, studienfarbe::luecke);
      });

  // Grid and tick labels: the input's lines run through both panels, its
  // labels stand under the lower one.
  Schrift grau = v.schrift;
  grau.farbe = farbe::grau;
  l.schrift_setzen(grau);
  l.stift_setzen(Stift{farbe::silber});
  const int x_abstand = std::max(l.text_breite(zahl_allgemein(s.x_min)), l.text_breite(zahl_allgemein(s.x_max))) + h;
  gitter(s.x_min, s.x_max, f.breite, x_abstand, [&](double w) {
    linie(s.x(w), fa.oben, s.x(w), fa.oben + fa.hoehe);
    linie(s.x(w), f.oben, s.x(w), unten);
    const std::string t = zahl_allgemein(w);
    l.text_aus(s.x(w) - l.text_breite(t) / 2, unten + 2, t, Texthintergrund::durchsichtig);
  });
  gitter(0.0, s.s_max, f.hoehe, 2 * h, [&](double w) {
    linie(f.links, s.y_spannung(w), rechts, s.y_spannung(w));
    const std::string t = zahl_allgemein(w);
    l.text_aus(f.links - l.text_breite(t) - 3, s.y_spannung(w) - h / 2, t, Texthintergrund::durchsichtig);
  });
  gitter(0.0, s.v_max, fa.hoehe, 2 * h, [&](double w) {
    linie(fa.links, s.y_auslauf(w), rechts, s.y_auslauf(w));
    const std::string t = zahl_allgemein(w);
    l.text_aus(fa.links - l.text_breite(t) - 3, s.y_auslauf(w) - h / 2, t, Texthintergrund::durchsichtig);
  });
  // The mass axis in the colour of its curve, so it reads as the mass's.
  Schrift gruen = v.schrift;
  gruen.farbe = studienfarbe::masse;
  l.schrift_setzen(gruen);
  l.stift_setzen(Stift{studienfarbe::masse});
  gitter(0.0, s.m_max, f.hoehe, 2 * h, [&](double w) {
    linie(rechts, s.y_masse(w), rechts + 4, s.y_masse(w));
    l.text_aus(rechts + 6, s.y_masse(w) - h / 2, zahl_allgemein(w), Texthintergrund::durchsichtig);
  });
  l.stift_setzen(Stift{farbe::schwarz});
  l.rechteck(fa, std::nullopt);
  l.rechteck(f, std::nullopt);
  std::string titel(text(*eingabe.beschriftung, v.sprache));
  if (!eingabe.einheit.empty()) titel += " [" + std::string(eingabe.einheit == "deg" ? "°" : eingabe.einheit) + "]";
  l.schrift_setzen(v.schrift);
  l.text_aus(f.links + (f.breite - l.text_breite(titel)) / 2, unten + h + 4, titel, Texthintergrund::durchsichtig);

  // Funnel flow at the foot of the plot, the density range above it.
  baender(
      punkte, [](const Studienpunkt& p) { return p.zeichenbar() && p.kernfluss; },
      [&](double a, double b) { band(a, b, unten - bandhoehe, bandhoehe, studienfarbe::kernfluss); });
  baender(
      punkte, [](const Studienpunkt& p) { return p.zeichenbar() && p.sigma_zu_gross; },
      [&](double a, double b) { band(a, b, unten - 2 * bandhoehe - 1, bandhoehe, studienfarbe::messbereich); });

  // The curves, broken off at every point that has no numbers.
  const auto kurve = [&](Stift stift, auto&& wert, auto&& y) {
    l.stift_setzen(stift);
    bool offen = false;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      const Studienpunkt& p = punkte[i];
      if (!p.zeichenbar()) {
        offen = false;
        continue;
      }
      const int px = s.x(p.wert), py = y(wert(p));
      if (offen) {
        l.linie_zu(px, py);
      } else {
        // A point alone between gaps still shows, as a dot.
        l.bewege_zu(px, py);
        const bool allein = i + 1 >= punkte.size() || !punkte[i + 1].zeichenbar();
        if (allein) l.rechteck(Rechteck{px - 1, py - 1, 3, 3}, stift.farbe);
        l.bewege_zu(px, py);
      }
      offen = true;
    }
  };
  const auto ys = [&](double pa) { return s.y_spannung(pa); };
  kurve(
      Stift{studienfarbe::masse, 2, Linienart::gestrichelt}, [](const Studienpunkt& p) { return p.masse / tonne; },
      [&](double t) { return s.y_masse(t); });
  kurve(
      Stift{studienfarbe::sigmaw, 2}, [](const Studienpunkt& p) { return p.sigmaw_max; }, ys);
  kurve(
      Stift{studienfarbe::sigmav, 2}, [](const Studienpunkt& p) { return p.sigmav_auslauf; },
      [&](double pa) { return s.y_auslauf(pa); });

  // The current value.
  if (aktuell && *aktuell >= s.x_min && *aktuell <= s.x_max) {
    l.stift_setzen(Stift{studienfarbe::aktuell, 1, Linienart::gestrichelt});
    linie(s.x(*aktuell), fa.oben, s.x(*aktuell), fa.oben + fa.hoehe);
    linie(s.x(*aktuell), f.oben, s.x(*aktuell), unten);
  }

  // Legend: the curves, then the marks on a row of their own, each row
  // wrapped where the target ends.
  l.schrift_setzen(v.schrift);
  for (const Legendeneintrag& e : legende) {
    if (e.stift) {
      l.stift_setzen(*e.stift);
      linie(e.x, e.y + h / 2, e.x + 20, e.y + h / 2);
    } else {
      l.rechteck_fuellen(Rechteck{e.x, e.y + h / 4, 20, h / 2}, e.farbe);
    }
    l.text_aus(e.x + 24, e.y, e.text, Texthintergrund::durchsichtig);
  }
  return s;
}

}  // namespace quarvel
