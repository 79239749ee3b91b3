#include "ausdruck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "display/tabelle.h"
#include "legende.h"
#include "text/tkonst.h"
#include "zeichenstil.h"

namespace quarvel {

namespace {

// The page's step rules give at most about 10 lines each way; the bound only
// guarantees that the grid loops end.
constexpr int max_gitterlinien = 100;

void text_aus(Leinwand& l, int x, int y, std::string_view t) { l.text_aus(x, y, t, Texthintergrund::deckend); }

// Right edge at x.
void rechts_aus(Leinwand& l, int x, int y, std::string_view t) { text_aus(l, x - l.text_breite(t), y, t); }

// Header line of both pages: the product and the copyright notice; once a
// parameter file describes the results, the file takes the notice's place,
// starting two blanks after the product name. (Drawn over the notice, a short
// file name would leave the notice's tail standing beside it.)
void kopf_zeichnen(Leinwand& l, int x, int y, const Ausdruckangaben& a) {
  std::string zeile(produktname);
  if (a.parameterdatei.empty() || a.geaendert) {
    zeile.append("   ").append(text(tkonst::copyright_hinweis, a.sprache));
    text_aus(l, x, y, zeile);
    return;
  }
  text_aus(l, x, y, zeile);
  const int datei_x = x + l.text_breite(zeile.append("  "));
  std::string datei("[");
  datei.append(text(tkonst::ausdruck_parameterdatei, a.sprache)).append(":").append(a.parameterdatei).append("]");
  text_aus(l, datei_x, y, datei);
}

}  // namespace

void tabellenseite_zeichnen(Leinwand& l, const Berechnungszustand& z, const Ausdruckangaben& a) {
  namespace t = tabellenseite;
  const int s = a.sprache;
  Zeichenstil stil(l, Schrift{std::string(t::schriftname), t::schrifthoehe, farbe::schwarz, false});
  stil.schriftfarbe(farbe::schwarz);
  l.pinsel_setzen(farbe::weiss);

  kopf_zeichnen(l, t::links, t::zeile(0), a);
  auto feld = [s](const Text& beschriftung, const std::string& wert, std::string_view einheit) {
    return std::string(text(beschriftung, s)) + ": " + wert + std::string(einheit);
  };
  text_aus(l, t::links, t::zeile(1), feld(tkonst::ausdruck_zustand, a.zustand, ""));
  text_aus(l, t::links, t::zeile(2), feld(tkonst::ausdruck_fuellmenge, a.fuellmenge, " kg"));
  text_aus(l, t::links, t::zeile(3), feld(tkonst::ausdruck_vertikalspannung_auslauf, a.auslaufspannung, " Pa"));

  // Columns right-aligned from a base eight digits right of the margin.
  std::array<int, anzahl_ergebnisspalten> rechts{};
  int x = t::links + l.text_breite("88888888");
  for (std::size_t k = 0; k < rechts.size(); ++k) rechts[k] = x += ergebnisspalten[k].breite_seite;

  const auto koepfe = tabellenkoepfe(s);
  text_aus(l, t::links, t::zeile(5), koepfe[0]);
  for (std::size_t k = 0; k < anzahl_ergebnisspalten; ++k) rechts_aus(l, rechts[k], t::zeile(5), koepfe[k + 1]);
  const Zeilenschritte q = zeilenschritte(z, t::zeilen_schaft, t::zeilen_trichter, t::zeilen_unten);
  int n = 6;
  for (const Tabellenzeile& r : tabellenzeilen(z, q, s, a.dezimaltrenner)) {
    const int y = t::zeile(n++);
    if (!r.position.empty()) text_aus(l, t::links, y, r.position);
    for (std::size_t k = 0; k < r.werte.size(); ++k) {
      if (!r.werte[k].empty()) rechts_aus(l, rechts[k], y, r.werte[k]);
    }
  }

  // The rule under the headings comes last: it runs along the bottom of the
  // headings' text boxes, whose white background would cover it.
  stil.stift(farbe::schwarz);
  l.bewege_zu(t::links, t::zeile(6) - 1);
  l.linie_zu(rechts.back(), t::zeile(6) - 1);

  if (kernfluss_gemeldet(z)) {
    stil.fett(true);
    text_aus(l, t::links, t::zeile(n + 1), text(tkonst::meldung_kernfluss, s));
  }
}

namespace {

// Whole-metre height step from the filling height: the power of ten nearest
// to about a third of it, doubled above 8 steps, halved below 3, at least 1 m.
// 0 for a filling height that is not positive and finite (no height grid).
double hoehenschritt(double fuellhoehe) {
  if (!(fuellhoehe > 0.0) || !std::isfinite(fuellhoehe)) return 0.0;
  const double e = std::nearbyint(std::log(fuellhoehe) / 2.3 - 0.5);
  double w = std::nearbyint(std::pow(10.0, e));
  if (w >= 1.0) {
    if (fuellhoehe / w > 8.0) {
      w *= 2.0;
    } else if (fuellhoehe / w < 3.0) {
      w = std::nearbyint(w / 2.0);
    }
  }
  // A step below a metre rounds to 0 and means one metre.
  return w >= 1.0 ? w : 1.0;
}

}  // namespace

Diagrammskala diagrammseite_zeichnen(Leinwand& l, const Berechnungszustand& z, const Ausdruckangaben& a) {
  namespace d = diagrammseite;
  const int s = a.sprache;
  const int rechts = d::links + d::breite;

  Zeichenstil stil(l, Schrift{std::string(d::schriftname), d::schrifthoehe, farbe::schwarz, false});
  stil.schriftfarbe(farbe::schwarz);
  l.pinsel_setzen(farbe::weiss);
  kopf_zeichnen(l, d::links, d::kopf_oben, a);

  const double xmax = 1.1 * diagramm_spannung(z, a.zweiter);
  const double xmin = -xmax / 9.0;
  const Diagrammskala m = skala_berechnen(Rechteck{d::links, d::oben, d::breite, d::hoehe}, xmin, xmax, silohoehe(z));
  // The height the plot spans: the silo height, or the nominal metre the
  // scale falls back to for a silo of no height.
  const double h = m.diag_y0 / m.diag_sz;
  auto linie = [&](double s1, double z1, double s2, double z2) {
    l.bewege_zu(m.x(s1), m.y(z1));
    l.linie_zu(m.x(s2), m.y(z2));
  };

  // Stress grid: steps from the stress range alone, whole Pascal (at least
  // 1 Pa). The first line is the first step above xmin: 0, or -p where the
  // step is finer than the part of the range left of the zero axis.
  stil.stift(farbe::grau);
  stil.schriftfarbe(farbe::grau);
  const Teilung ts = teilung(xmax);
  const double p = ts.gueltig() ? std::max(1.0, std::nearbyint(ts.schritt())) : xmax;
  const double sigma0 = (std::floor(xmin / p) + 1.0) * p;
  for (int k = 0; k < max_gitterlinien; ++k) {
    const double sigma = sigma0 + k * p;
    if (!(sigma < xmax)) break;
    linie(sigma, 0.0, sigma, h);
    if (sigma < xmax - 1.1 * p) {
      const std::string t = ganze_zahl(sigma);
      text_aus(l, m.x(sigma) + 2 - koordinate(0.5 * l.text_breite(t)), m.y(0.0) + 1, t);
    }
  }

  // Height grid in whole metres from the outlet up to below the filling
  // height, labelled right-aligned 9 units left of the zero axis.
  const double w = hoehenschritt(z.parameter.fuellhoehe);
  const int halbe_ziffer = koordinate(0.5 * l.text_hoehe("0"));
  for (int k = 0; w > 0.0 && k < max_gitterlinien && k * w < z.parameter.fuellhoehe; ++k) {
    linie(0.0, k * w, xmax, k * w);
    const std::string t = ganze_zahl(k * w);
    text_aus(l, m.x(0.0) - l.text_breite(t) - 9, m.y(k * w) - halbe_ziffer, t);
  }

  linie(xmax, 0.0, 0.0, 0.0);
  linie(0.0, 0.0, 0.0, h);

  // Marks dash-dotted from the stress range to 0, labels right-aligned 4
  // units inside the plot's right edge, one unit below their line. A mark
  // outside the plotted heights (a filling height below 0 or above a silo
  // of no height) would land on the legend or off the page: left out.
  const double toleranz = 1e-9 * std::max(1.0, h);
  for (const Markierung& mk : markierungen(z, s)) {
    if (!(mk.z >= -toleranz && mk.z <= h + toleranz)) continue;
    if (mk.mit_linie) {
      stil.stift(mk.farbe, 1, Linienart::strich_punkt);
      linie(xmax, mk.z, 0.0, mk.z);
    }
    stil.schriftfarbe(mk.farbe);
    rechts_aus(l, rechts - 4, m.y(mk.z) + 1, mk.text);
  }
  stil.stift(farbe::grau);
  stil.schriftfarbe(farbe::grau);

  const std::string_view z_titel = text(tkonst::spalte_z, s);
  text_aus(l, m.x(0.0) - l.text_breite(std::string(z_titel) + "  ") - 3, d::oben, z_titel);

  // The curves with the pens of the page: SIGMAV bold, SIGMAW half as wide;
  // the other state's first, so that the chosen one lies on top.
  const std::vector<Kurvensatz> saetze = kurvensaetze(z, a.zweiter, s);
  const std::vector<Legendeneintrag> legende = legendeneintraege(saetze, 4, 2);
  for (std::size_t i = saetze.size(); i-- > 0;) {
    const Stift& sigmav = legende[2 * i].stift;
    const Stift& sigmaw = legende[2 * i + 1].stift;
    kurve_zeichnen(l, m, *saetze[i].zustand, Kurve::sigmav, sigmav, Stift{farbe::schwarz, 1, Linienart::gepunktet});
    kurve_zeichnen(l, m, *saetze[i].zustand, Kurve::sigmaw, sigmaw, sigmaw);
  }

  // Legend below the plot: SIGMAW above SIGMAV, each with a sample line at
  // the mid-height of its text, from 20 units left of the text to 65 % of
  // the plot width. A second state gets a column of its own further left,
  // its sample lines from 15 % and its texts at 30 % of the width.
  Legendenlage lage;
  lage.form = Legendenform::spalten;
  lage.oben = d::oben + koordinate(0.965 * d::hoehe);
  for (const auto& [text, muster] : {std::pair{0.8, 0.65}, std::pair{0.3, 0.15}}) {
    lage.spalten.push_back({d::links + koordinate(text * d::breite), d::links + koordinate(muster * d::breite)});
  }
  lage.zeilenabstand = 53;
  lage.muster_tiefe = d::oben + koordinate(0.965 * d::hoehe + 25.0) - lage.oben;
  lage.muster_luecke = 20;
  legende_zeichnen(stil, legende, lage);

  stil.stift(farbe::schwarz);
  l.bewege_zu(m.x(0.0), m.y(0.0));
  l.linie_zu(m.x(0.0), m.y(h));
  l.linie_zu(m.x(xmax), m.y(h));
  l.linie_zu(m.x(xmax), m.y(0.0));
  l.linie_zu(m.x(0.0), m.y(0.0));

  // The warnings in bold black.
  stil.schriftfarbe(farbe::schwarz);
  stil.fett(true);
  int warnung_y = d::oben + koordinate(0.5 * d::hoehe);
  for (const std::string_view w : diagrammwarnungen(z, a.zweiter, s)) {
    text_aus(l, d::links + koordinate(0.2 * d::breite), warnung_y, w);
    warnung_y += koordinate(1.5 * d::schrifthoehe);
  }
  return m;
}

}  // namespace quarvel
