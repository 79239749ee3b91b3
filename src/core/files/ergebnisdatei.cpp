#include "ergebnisdatei.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "datei_ersetzen.h"

namespace quarvel {
namespace {

void zeile_schreiben(Dateitext& e, int zeile, const Ergebniszeile& werte) {
  for (std::size_t s = 0; s < werte.size(); ++s) {
    const Ergebnisspalte& spalte = ergebnisspalten[s];
    if (s > 0) e.text += ';';
    if (!std::isfinite(werte[s])) e.nicht_endlich_merken(zeile, spalte.name);
    e.text += festkomma(werte[s], spalte.nachkomma_datei, spalte.breite_datei);
  }
  e.text += "\r\n";
}

// A slice index the arrays hold; the counts come from the last calculation,
// and a state that never computed (or was tampered with) must not make the
// writer read outside the arrays.
int im_feld(int i) { return std::clamp(i, 0, feldlaenge - 1); }

Dateitext schreiben(const Berechnungszustand& z) {
  const std::vector<Ergebniszeile> zeilen = ergebniszeilen(z);
  Dateitext e;
  e.text.reserve((zeilen.size() + 1) * 44);
  e.text += ergebnis_kopfzeile();
  e.text += "\r\n";
  int zeile = 2;
  for (const Ergebniszeile& w : zeilen) zeile_schreiben(e, zeile++, w);
  return e;
}

}  // namespace

std::string festkomma(long double x, int nachkomma, int breite) {
  char puffer[5000];  // the widest long double in fixed notation fits
  auto [ende, ec] = std::to_chars(std::begin(puffer), std::end(puffer), x, std::chars_format::fixed, nachkomma);
  std::string_view s(puffer, ec == std::errc{} ? static_cast<std::size_t>(ende - puffer) : 0);
  if (s.starts_with('-') && s.find_first_not_of("-0.") == std::string_view::npos) s.remove_prefix(1);
  std::string r(s.size() < static_cast<std::size_t>(breite) ? static_cast<std::size_t>(breite) - s.size() : 0, ' ');
  r += s;
  return r;
}

std::string ergebnis_kopfzeile() {
  std::string kopf;
  for (const Ergebnisspalte& spalte : ergebnisspalten) {
    if (!kopf.empty()) kopf += ';';
    kopf += spalte.name;
    kopf += '[';
    kopf += spalte.einheit;
    kopf += ']';
  }
  return kopf;
}

void profilpunkte_durchlaufen(const Berechnungszustand& z, const std::function<void(const Profilpunkt&)>& punkt) {
  const int n_s = z.schichten.n_schaft;
  const int n_t = z.schichten.n_trichter;
  const int n_g = im_feld(z.schichten.n_gesamt);
  auto at = [](const Schichtfeld& f, int i) { return f[static_cast<std::size_t>(i)]; };

  long double hoehe = 0.0L;  // upper boundary of slice i, from the outlet
  for (int i = 1; i <= n_g; ++i) hoehe += at(z.schichten.dz, i);

  // The tests use the filling height without the heap: a heap alone does not
  // bring in a section that the bulk solid below it does not reach.
  const double ht = z.geometrie.h_trichter;
  const bool schaft = z.parameter.schaftja && z.parameter.h_unten + ht + z.geometrie.h_kegel < z.parameter.fuellhoehe;
  const bool trichter = z.parameter.trichterja && z.parameter.h_unten + z.geometrie.h_kegel < z.parameter.fuellhoehe;
  const bool unten = z.parameter.vertunten;

  for (int i = 1; i <= n_g; ++i) {
    if ((schaft && i < n_s) || (trichter && n_s + 1 < i && i < n_s + n_t) || (unten && i > n_s + n_t + 1)) {
      punkt({Zeilenart::schicht, hoehe, i, i - 1});
    }
    hoehe -= at(z.schichten.dz, i);
  }
  const int ende = im_feld(z.schichten.i_ende);
  punkt({Zeilenart::auslauf, hoehe, ende, ende});
}

Ergebniszeile ergebniszeile(const Berechnungszustand& z, const Profilpunkt& p) {
  Ergebniszeile r{};
  for (std::size_t s = 0; s < r.size(); ++s) {
    r[s] = ergebnisspalten[s].wert(z, p).value_or(std::numeric_limits<long double>::quiet_NaN());
  }
  return r;
}

Wandspannungsspitze groesste_wandspannung(const Berechnungszustand& z) {
  Wandspannungsspitze spitze;
  bool erste = true;
  profilpunkte_durchlaufen(z, [&](const Profilpunkt& p) {
    const auto sigmaw = static_cast<double>(wert_sigmaw(z, p).value_or(0.0L));
    if (erste || sigmaw > spitze.sigmaw) {
      spitze = {sigmaw, static_cast<double>(p.z)};
      erste = false;
    }
  });
  return spitze;
}

std::vector<Ergebniszeile> ergebniszeilen(const Berechnungszustand& z) {
  std::vector<Ergebniszeile> zeilen;
  zeilen.reserve(static_cast<std::size_t>(im_feld(z.schichten.n_gesamt) + 1));
  profilpunkte_durchlaufen(z, [&](const Profilpunkt& p) { zeilen.push_back(ergebniszeile(z, p)); });
  return zeilen;
}

std::string ergebnisse_als_text(const Berechnungszustand& z) { return schreiben(z).text; }

std::string ergebnisse_als_tabulatortext(const Berechnungszustand& z, char dezimaltrenner) {
  const std::vector<Ergebniszeile> zeilen = ergebniszeilen(z);
  std::string text = ergebnis_kopfzeile();
  std::replace(text.begin(), text.end(), ';', '\t');
  text += '\n';
  text.reserve((zeilen.size() + 1) * 36);
  for (const Ergebniszeile& w : zeilen) {
    for (std::size_t s = 0; s < w.size(); ++s) {
      if (s > 0) text += '\t';
      std::string zahl = festkomma(w[s], ergebnisspalten[s].nachkomma_datei, 0);
      // Only the decimal point: "inf" and "nan" have none, and no grouping is
      // written, which a spreadsheet of another locale would misread.
      std::replace(zahl.begin(), zahl.end(), '.', dezimaltrenner);
      text += zahl;
    }
    text += '\n';
  }
  return text;
}

Dateifehler ergebnisse_schreiben(const Berechnungszustand& z, const std::string& pfad) {
  return speichern(schreiben(z), pfad);
}

}  // namespace quarvel
