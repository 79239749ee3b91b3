#include "json_ausgabe.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/trichter.h"
#include "ergebnis/kennwerte.h"
#include "files/ergebnisdatei.h"
#include "text/rechenfehlertext.h"
#include "text/zahlenformat.h"

namespace quarvel {
namespace {

using Json = nlohmann::ordered_json;

// The shortest text that reads back to x (a whole number without the ".0"
// nlohmann would add), in exponent form from 1e15; null when not finite.
std::string zahl(double x) { return std::isfinite(x) ? kurzzahl(x) : "null"; }

// A value of a row with the result file's decimals (9.000, 2400.4), which a
// double in the document would lose. From 1e15 in magnitude the decimals mean
// nothing, and the fixed form of an invalid run's values (up to 1.7e308)
// would be hundreds of digits: such a value is written in exponent form.
std::string zeilenwert(long double x, int nachkomma) {
  if (!std::isfinite(x)) return "null";
  if (std::fabs(x) < 1e15L) return festkomma(x, nachkomma, 0);
  // The slices are computed in double: a finite value fits one.
  return zahl(static_cast<double>(x));
}

// A value on one line, with ", " between the elements of an array or object.
std::string einzeilig(const Json& v) {
  if (v.is_number_float()) return zahl(v.get<double>());
  if (v.is_array()) {
    std::string r;
    for (const Json& e : v) r += (r.empty() ? "" : ", ") + einzeilig(e);
    return "[" + r + "]";
  }
  if (v.is_object()) {
    std::string r;
    for (const auto& e : v.items()) r += (r.empty() ? "" : ", ") + Json(e.key()).dump() + ": " + einzeilig(e.value());
    return "{" + r + "}";
  }
  return v.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// How far the cone's field reaches: its limit angle in degrees, or a word
// where it has none.
Json feldgrenze_json(const Feldgrenze& g) {
  switch (g.art) {
    case Feldgrenzart::grenzwinkel: return rad_zu_grad(g.theta);
    case Feldgrenzart::ohne_grenze: return "ohne_grenze";
    case Feldgrenzart::kein_feld: return "kein_feld";
  }
  return "kein_feld";
}

// The rows of the result file.
std::string zeilen(const Berechnungszustand& z) {
  std::string r;
  for (const Ergebniszeile& werte : ergebniszeilen(z)) {
    r += r.empty() ? "\n  [" : ",\n  [";
    for (std::size_t s = 0; s < werte.size(); ++s) {
      if (s > 0) r += ", ";
      r += zeilenwert(werte[s], ergebnisspalten[s].nachkomma_datei);
    }
    r += ']';
  }
  return "[" + r + "]";
}

std::string methodenname(Trichtermethode m) { return m == Trichtermethode::radialfeld ? "radial" : "naeherung"; }

Json oder_null(const std::optional<double>& x) { return x ? Json(*x) : Json(); }

// The run's characteristic values, the unit in each key's name. Every key is
// always there; null where a value does not apply (no hopper, the filling
// state, no radial field).
Json kennwerte_json(const Kennwerte& k, const Parameter& p) {
  Json j;
  j["silohoehe_m"] = k.silohoehe;
  j["trichterhoehe_m"] = k.trichterhoehe;
  j["volumen_schuettgut_m3"] = k.volumen_schuettgut;
  j["volumen_silo_m3"] = k.volumen_silo;
  j["fuellhoehe_m"] = k.fuellhoehe;
  j["fuellhoehe_ohne_kegel_m"] = k.fuellhoehe_ohne_kegel;
  j["masse_kg"] = k.masse;
  j["rhob_mittel_kg_m3"] = k.rhob_mittel;
  j["sigmav_auslauf_pa"] = k.sigmav_auslauf;
  j["sigmaw_auslauf_pa"] = k.sigmaw_auslauf;
  j["sigmaw_max_pa"] = k.sigmaw_max;
  j["z_sigmaw_max_m"] = k.z_sigmaw_max;
  switch (k.fliessmodus) {
    case Fliessmodus::keine: j["fliessart"] = Json(); break;
    case Fliessmodus::massenfluss: j["fliessart"] = "massenfluss"; break;
    case Fliessmodus::kernfluss: j["fliessart"] = "kernfluss"; break;
  }
  j["massenfluss_beim_entleeren"] = p.trichterja ? Json(k.massenfluss_beim_entleeren) : Json();
  j["theta_grenz_grad"] = oder_null(k.theta_grenz);
  j["theta_abstand_grad"] = oder_null(k.theta_abstand);
  j["phix_grenz_grad"] = oder_null(k.phix_grenz);
  j["phix_abstand_grad"] = oder_null(k.phix_abstand);
  j["F"] = oder_null(k.F);
  j["F_naeherung"] = oder_null(k.F_naeherung);
  j["F_radialfeld"] = oder_null(k.F_radialfeld);
  j["radialfeld_existiert"] = k.F_naeherung ? Json(k.F_radialfeld.has_value()) : Json();
  j["ergebnis_gueltig"] = k.ergebnis_gueltig;
  j["rechenfehler"] = static_cast<int>(k.rechenfehler);
  j["kernfluss"] = k.kernfluss;
  j["sigma_zu_gross"] = k.sigma_zu_gross;
  return j;
}

}  // namespace

std::string ergebnis_json(const Berechnungszustand& z, std::string_view grund,
                          const std::vector<std::string_view>& warnungen, int sprache) {
  const bool index_da = z.schichten.i_ende >= 0 && z.schichten.i_ende < feldlaenge;
  Json j;
  j["gueltig"] = grund.empty();
  if (!grund.empty()) j["grund"] = std::string(grund);
  j["warnungen"] = Json::array();
  for (const std::string_view w : warnungen) j["warnungen"].push_back(std::string(w));
  // The stress state computed, named as the --state option names it.
  j["zustand"] = z.parameter.fuellen ? "fill" : "discharge";
  // The hopper method where it entered the result (the discharge hopper),
  // named as in radialfeld; null where the result does not depend on it.
  j["methode"] = trichtermethode_wirkt(z.parameter) ? Json(methodenname(z.parameter.trichtermethode)) : Json();
  j["fuellen"] = z.parameter.fuellen;
  j["massenfluss"] = z.koeffizienten.massenfluss;
  j["theta_grenz"] = z.koeffizienten.theta_grenz;
  j["sigma_zu_gross"] = z.ergebnis.sigma_zu_gross;
  j["masse"] = z.ergebnis.masse;
  j["sigmav_outlet"] =
      index_da ? static_cast<double>(z.schichten.sigmav[static_cast<std::size_t>(z.schichten.i_ende)]) : 0.0;
  j["i_anfang"] = z.schichten.i_anfang;
  j["i_ende"] = z.schichten.i_ende;
  const Kennwerte k = kennwerte_berechnen(z);
  if (k.F_naeherung) {  // the discharge state's hopper
    Json feld;
    feld["F"] = oder_null(k.F_radialfeld);
    feld["F_naeherung"] = *k.F_naeherung;
    feld["methode"] = methodenname(z.parameter.trichtermethode);
    if (z.parameter.querschnitt == Querschnitt::kreis) {
      feld["theta_grenz_feld"] = feldgrenze_json(radialfeld_grenzwinkel(z.parameter.phie, z.parameter.phix_trichter));
    }
    if (!k.F_radialfeld) feld["grund"] = std::string(radialfeld_grund_text(k.radialfeld_grund, sprache));
    j["radialfeld"] = feld;
  }
  j["kennwerte"] = kennwerte_json(k, z.parameter);
  j["spalten"] = Json::array();
  for (const Ergebnisspalte& spalte : ergebnisspalten) j["spalten"].push_back(std::string(spalte.json));

  std::string r = "{\n";
  for (const auto& e : j.items()) {
    r += ' ';
    r += Json(e.key()).dump();
    r += ": ";
    r += einzeilig(e.value());
    r += ",\n";
  }
  r += " \"rows\": ";
  r += zeilen(z);
  r += "\n}\n";
  return r;
}

std::string studie_json(const Studieneingabe& e, std::span<const Studienpunkt> punkte, int sprache) {
  std::string r = "[";
  for (const Studienpunkt& p : punkte) {
    Json j;
    j[std::string(e.name)] = p.wert;
    const Json nichts;
    j["masse"] = p.berechnet() ? Json(p.masse) : nichts;
    j["sigmav_outlet"] = p.berechnet() ? Json(p.sigmav_auslauf) : nichts;
    j["sigmaw_max"] = p.berechnet() ? Json(p.sigmaw_max) : nichts;
    j["z_sigmaw_max"] = p.berechnet() ? Json(p.z_sigmaw_max) : nichts;
    j["massenfluss"] = p.berechnet() ? Json(p.massenfluss) : nichts;
    j["sigma_zu_gross"] = p.berechnet() ? Json(p.sigma_zu_gross) : nichts;
    j["gueltig"] = p.gueltig();
    j["code"] = static_cast<int>(p.meldung);
    j["grund"] = punkt_grund(p, sprache);
    r += r.size() == 1 ? "\n " : ",\n ";
    r += einzeilig(j);
  }
  r += "\n]\n";
  return r;
}

}  // namespace quarvel
