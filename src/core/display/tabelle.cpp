#include "tabelle.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "text/tkonst.h"
#include "text/zahlenformat.h"

namespace quarvel {

Tabellenabschnitte tabellenabschnitte(const Berechnungszustand& z) {
  const double h_trichter = z.geometrie.h_trichter;
  Tabellenabschnitte a;
  // The foot of the heap must lie above the top of the section for the
  // section to hold bulk solid of its own.
  a.s = z.parameter.schaftja && z.parameter.h_unten + h_trichter + z.geometrie.h_kegel < z.parameter.fuellhoehe;
  a.t = z.parameter.trichterja && z.parameter.h_unten + z.geometrie.h_kegel < z.parameter.fuellhoehe;
  a.u = z.parameter.vertunten;
  return a;
}

int zeilenschritt(double freie_zeilen, double hf, double fuellhoehe, int schichten) {
  for (double v : {freie_zeilen, hf, fuellhoehe}) {
    if (!(v > 0.0) || !std::isfinite(v)) return 0;
  }
  const double q = schichten * fuellhoehe / (freie_zeilen * hf) - 1.0;
  if (!std::isfinite(q)) return 0;
  // The step is rounded before it is judged: 500.3 is a step of 500 and stays.
  const double gerundet = std::nearbyint(q);
  if (gerundet > schichten / 2.0) return std::max(1, schichten / 3);
  // Steps of 0 or below would, like 1, give a row at every slice.
  return std::max(1, static_cast<int>(gerundet));
}

Zeilenschritte zeilenschritte(const Berechnungszustand& z, double frei_schaft, double frei_trichter,
                              double frei_unten) {
  Zeilenschritte q;
  q.abschnitte = tabellenabschnitte(z);
  if (q.abschnitte.s)
    q.qs = zeilenschritt(frei_schaft, z.geometrie.hf_schaft, z.parameter.fuellhoehe, z.schichten.n_schaft);
  if (q.abschnitte.t)
    q.qt = zeilenschritt(frei_trichter, z.geometrie.hf_trichter, z.parameter.fuellhoehe, z.schichten.n_trichter);
  if (q.abschnitte.u)
    q.qu = zeilenschritt(frei_unten, z.geometrie.hf_unten, z.parameter.fuellhoehe, z.schichten.n_unten);
  return q;
}

namespace {

double freie_zeilen(const Berechnungszustand& z, int zeilen) {
  return static_cast<double>(zeilen) - 4.0 * tabellenabschnitte(z).anzahl() - 2.0;
}

}  // namespace

Zeilenschritte zeilenschritte_fenster(const Berechnungszustand& z, int zeilen) {
  const double frei = freie_zeilen(z, zeilen);
  return zeilenschritte(z, frei, frei, frei);
}

int z_nachkommastellen(double fuellhoehe) {
  if (!(fuellhoehe > 0.0) || !std::isfinite(fuellhoehe)) return 3;
  return static_cast<int>(std::clamp(std::nearbyint(5.0 - std::log10(fuellhoehe)), 0.0, 15.0));
}

std::array<std::string_view, 1 + anzahl_ergebnisspalten> tabellenkoepfe(int sprache) {
  std::array<std::string_view, 1 + anzahl_ergebnisspalten> koepfe{text(tkonst::spalte_position, sprache)};
  for (std::size_t k = 0; k < anzahl_ergebnisspalten; ++k) koepfe[k + 1] = text(*ergebnisspalten[k].kopf, sprache);
  return koepfe;
}

std::vector<Tabellenzeile> tabellenzeilen(const Berechnungszustand& z, const Zeilenschritte& q, int sprache,
                                          char dezimaltrenner) {
  const int d = z_nachkommastellen(z.parameter.fuellhoehe);
  std::vector<Tabellenzeile> zeilen;
  auto zeile = [&](const Profilpunkt& p, int schicht, std::string_view position) {
    Tabellenzeile r{p.art, schicht, std::string(position), {}};
    for (std::size_t k = 0; k < anzahl_ergebnisspalten; ++k) {
      const Ergebnisspalte& spalte = ergebnisspalten[k];
      const int stellen = spalte.nachkomma_tabelle == nachkomma_nach_fuellhoehe ? d : spalte.nachkomma_tabelle;
      if (const auto v = spalte.wert(z, p)) r.werte[k] = zahl_fest(static_cast<double>(*v), stellen, dezimaltrenner);
    }
    zeilen.push_back(std::move(r));
  };

  if (z.parameter.kegelja) {
    zeile({Zeilenart::kegelspitze, z.parameter.fuellhoehe, 0, 0}, 0, text(tkonst::position_ok_fuellung, sprache));
  }

  // Slice blocks of the three sections; a state whose counts do not fit the
  // arrays (nothing computed) walks no slices.
  const bool zaehlung_gueltig = z.schichten.n_schaft >= 0 && z.schichten.n_trichter >= 0 && z.schichten.n_gesamt >= 0 &&
                                z.schichten.n_gesamt < feldlaenge &&
                                z.schichten.n_schaft + z.schichten.n_trichter <= z.schichten.n_gesamt;
  const int n = zaehlung_gueltig ? z.schichten.n_gesamt : 0;
  const int a = z.schichten.n_schaft;
  const int b = z.schichten.n_schaft + z.schichten.n_trichter;
  const auto [s, t, u] = q.abschnitte;

  long double hoehe_z = 0.0L;
  for (int i = 1; i <= n; ++i) hoehe_z += z.schichten.dz[static_cast<std::size_t>(i)];

  int c = 0;
  for (int i = 1; i <= n; ++i) {
    // c counts the slices since the last row; it never runs past the step
    // of the section the slice belongs to.
    ++c;
    if (s && i <= a) c = std::min(c, q.qs);
    if (t && i > a && i <= b) c = std::min(c, q.qt);
    if (u && i > b) c = std::min(c, q.qu);

    const bool rand = (s && (i == 1 || i == a)) || (t && (i == a + 1 || i == a + 2 || i == b)) ||
                      (u && (i == b + 1 || i == b + 2 || i == n - 1 || i == n));
    const bool zwischen = (s && q.qs >= 1 && i < a && c == q.qs) ||
                          (t && q.qt >= 1 && a + 1 < i && i < b && c == q.qt) ||
                          (u && q.qu >= 1 && i > b + 1 && c == q.qu);
    if (rand || zwischen) {
      std::string_view position;
      if (i == 1) {
        position = text(z.parameter.kegelja ? tkonst::position_uk_kegel : tkonst::position_ok_fuellung, sprache);
      } else if (s && t && i == a + 1) {
        position = text(tkonst::position_uk_schaft, sprache);
      } else if (t && u && i == b + 1) {
        position = text(tkonst::position_uk_trichter, sprache);
      }
      zeile({Zeilenart::schicht, hoehe_z, i, i - 1}, i, position);
      c = 0;
    }
    hoehe_z -= z.schichten.dz[static_cast<std::size_t>(i)];
  }

  // The outlet row shows no density: the outlet is no slice boundary.
  const int ende = z.schichten.i_ende >= 0 && z.schichten.i_ende < feldlaenge ? z.schichten.i_ende : 0;
  zeile({Zeilenart::auslauf, 0.0L, -1, ende}, 0, text(tkonst::position_auslauf, sprache));
  return zeilen;
}

std::vector<Tabellenzeile> tabellenzeilen_fenster(const Berechnungszustand& z, int zeilen, int sprache,
                                                  char dezimaltrenner) {
  const auto platz = static_cast<std::size_t>(std::max(zeilen, 1));
  // The step rule spreads the free lines only roughly (and gives about three
  // rows a section for any step above 500): fewer free lines until it fits.
  // At 0 free lines only the edge rows are left.
  std::vector<Tabellenzeile> auswahl;
  for (double frei = freie_zeilen(z, zeilen);; frei -= 1.0) {
    auswahl = tabellenzeilen(z, zeilenschritte(z, frei, frei, frei), sprache, dezimaltrenner);
    if (auswahl.size() <= platz || frei <= 0.0) break;
  }
  if (auswahl.size() <= platz) return auswahl;

  // Not even the edge rows fit: the labelled ones (the outlet among them)
  // stay, the others take the lines left from the top down.
  std::size_t beschriftet = 0;
  for (const Tabellenzeile& r : auswahl) beschriftet += r.position.empty() ? 0 : 1;
  std::size_t frei_fuer_andere = platz > beschriftet ? platz - beschriftet : 0;
  std::vector<Tabellenzeile> zeilen_gekuerzt;
  for (Tabellenzeile& r : auswahl) {
    if (!r.position.empty()) {
      zeilen_gekuerzt.push_back(std::move(r));
    } else if (frei_fuer_andere > 0) {
      zeilen_gekuerzt.push_back(std::move(r));
      --frei_fuer_andere;
    }
  }
  // Fewer lines than labelled rows: the outlet and those from the top.
  if (zeilen_gekuerzt.size() > platz) {
    Tabellenzeile auslauf = std::move(zeilen_gekuerzt.back());
    zeilen_gekuerzt.resize(platz - 1);
    zeilen_gekuerzt.push_back(std::move(auslauf));
  }
  return zeilen_gekuerzt;
}

std::string tabellenzeilen_als_tabulatortext(std::span<const Tabellenzeile> zeilen, int sprache) {
  std::string r;
  const auto feld = [&r](std::size_t k, std::string_view t) {
    if (k > 0) r += '\t';
    r += t;
  };
  const auto koepfe = tabellenkoepfe(sprache);
  for (std::size_t k = 0; k < koepfe.size(); ++k) feld(k, koepfe[k]);
  r += '\n';
  for (const Tabellenzeile& z : zeilen) {
    feld(0, z.position);
    for (std::size_t k = 0; k < z.werte.size(); ++k) feld(k + 1, z.werte[k]);
    r += '\n';
  }
  return r;
}

}  // namespace quarvel
