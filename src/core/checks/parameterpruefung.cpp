#include "parameterpruefung.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <system_error>

#include "checks/formularregeln.h"
#include "engine/dichte.h"
#include "engine/kegel.h"
#include "engine/siloraum.h"
#include "engine/trichter.h"
#include "text/tkonst.h"
#include "text/vorlage.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the leading digit of a well-formed number text
// (sign removed): "123.4" 2, "0.05" -2, "1e-400" -400. It tells an overflow
// from an underflow when from_chars finds the value out of range; clamped
// far beyond either, so that a long exponent cannot overflow it.
long long zehnerexponent(std::string_view t) {
  long long vor_punkt = 0, fuehrende_nullen = 0;
  bool punkt = false, ziffer_gesehen = false;
  std::size_t i = 0;
  for (; i < t.size() && (ziffer(t[i]) || t[i] == '.'); ++i) {
    if (t[i] == '.') {
      punkt = true;
    } else if (t[i] != '0' || ziffer_gesehen) {
      ziffer_gesehen = true;
      if (!punkt) ++vor_punkt;
    } else if (punkt) {
      ++fuehrende_nullen;
    }
  }
  long long exponent = 0;
  if (i < t.size()) {  // 'e' or 'E', then an optional sign and digits
    ++i;
    const bool negativ = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    for (; i < t.size() && exponent < 1'000'000'000; ++i) exponent = exponent * 10 + (t[i] - '0');
    if (negativ) exponent = -exponent;
  }
  return (vor_punkt > 0 ? vor_punkt - 1 : -fuehrende_nullen - 1) + exponent;
}

}  // namespace

std::optional<double> zahl_lesen(std::string_view feld) {
  const std::size_t anfang = feld.find_first_not_of(" \t");
  if (anfang == std::string_view::npos) return 0.0;
  std::string_view t = feld.substr(anfang, feld.find_last_not_of(" \t") - anfang + 1);
  bool negativ = false;
  if (t.front() == '+' || t.front() == '-') {
    negativ = t.front() == '-';
    t.remove_prefix(1);
  }
  // A digit or the point must follow: from_chars would also take "inf" and
  // "nan", which are no numbers a field may hold.
  if (t.empty() || !(ziffer(t.front()) || t.front() == '.')) return std::nullopt;
  double wert = 0.0;
  const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert, std::chars_format::general);
  if (ende != t.data() + t.size()) return std::nullopt;  // "1.2.3", "7abc", "1e", "1,5"
  if (fehler == std::errc::result_out_of_range) {
    if (zehnerexponent(t) > 0) return std::nullopt;
    wert = 0.0;
  } else if (fehler != std::errc{} || !std::isfinite(wert)) {
    return std::nullopt;
  }
  return negativ && wert != 0.0 ? -wert : wert;
}

double feld_lesen(std::string_view feld) { return zahl_lesen(feld).value_or(0.0); }

std::string_view feldname(Formularfeld feld, int sprache) {
  const Eingabe* e = eingabe_von(feld);
  return e ? text(*e->beschriftung, sprache) : std::string_view();
}

Formularfeld feld_ohne_zahl(const Formulareintraege& e) {
  for (const Eingabe& f : eingabefelder()) {
    if ((f.immer_geprueft || freigegeben(f.freigabe, e)) && !zahl_lesen(e.*f.eintrag)) return f.feld;
  }
  return Formularfeld::keines;
}

std::string formularzahl(double wert) {
  std::string s = zahl_allgemein(wert);
  // The form writes the exponent with at least two digits: E+8 -> E+08.
  const std::size_t e = s.find('E');
  if (e != std::string::npos && s.size() - e == 3) s.insert(e + 2, 1, '0');
  return s;
}

Siloraum siloraum(const Silomasse& m) {
  Siloraum s;
  s.kreis = m.kreis;
  s.trichter = m.trichter;
  s.d = m.d;
  s.l = m.l;
  s.a = m.a;
  s.t = m.t;
  s.h_u = m.h_u;
  s.h_t = m.h_t;
  s.h_s = m.h_s;
  return s;
}

Silomasse masse_lesen(const Formulareintraege& e) {
  Silomasse m;
  m.kreis = e.querschnitt == querschnitt_kreis;
  m.trichter = e.trichterja;
  m.schaft = e.schaftja;
  m.d = feld_lesen(e.durchmesser);
  m.l = feld_lesen(e.laenge);
  m.a = feld_lesen(e.auslauf);
  m.theta_grad = feld_lesen(e.theta);
  const double theta = grad_zu_rad(m.theta_grad);
  // tan as sin/cos, exactly as the working geometry computes it.
  m.t = std::sin(theta) / std::cos(theta);
  m.f = feld_lesen(e.fuellhoehe);
  m.h_s = m.schaft ? feld_lesen(e.h_schaft) : 0.0;
  const double h_u = feld_lesen(e.h_unten);
  m.h_u = (e.vertunten && h_u > 0.0) ? h_u : 0.0;
  m.h_t = m.trichter ? (m.d - m.a) / (2.0 * m.t) : 0.0;
  const Siloraum raum = siloraum(m);
  m.top = raum.top();
  m.h = raum.hoehe();
  m.negativ = m.d < 0.0 || m.l < 0.0 || m.a < 0.0 || m.h_s < 0.0 || (e.vertunten && h_u < 0.0);
  return m;
}

namespace {

double grad_feld(const std::string& feld) { return grad_zu_rad(feld_lesen(feld)); }

// The cross-sections the entries allow. A silo needs a hopper or a section
// above it: without either there is nothing to fill (the form never allows
// it, but a parameter file can hold it).
bool geometrie_moeglich(const Silomasse& m) {
  if (m.negativ) return false;
  if (!m.trichter && !m.schaft) return false;
  if (m.trichter && !(m.t > 0.0 && m.d > 0.0 && m.d - m.a > 0.0)) return false;
  // The hopper's slice heights are differences of the apex distances. With
  // the apex a million diameters away they keep only a few digits, and near
  // 1e-13 degrees none at all, so such a hopper is refused.
  if (m.trichter && !(m.d / (2.0 * m.t) <= 1e6 * m.d)) return false;
  if (m.schaft && !m.trichter && !(m.d > 0.0)) return false;
  if (!m.kreis && !(m.l > 0.0)) return false;
  return true;
}

// PHIE and the PHIX of every wall in (0, 89] degrees, the end walls of a
// wedge hopper in [0, 89]; the hopper wall may not be rougher than the bulk
// solid itself (PHIE >= PHIX hopper). The walls of absent sections are tested
// too: their values are stored all the same.
bool im_bereich(Formularfeld f, double wert) { return eingabe_von(f)->bereich.enthaelt(wert); }
double feldwert(Formularfeld f, const Formulareintraege& e) { return feld_lesen(e.*eingabe_von(f)->eintrag); }

// The angles in the order the check reads them.
constexpr std::array reibungswinkel_felder{Formularfeld::phix_schaft, Formularfeld::phix_trichter,
                                           Formularfeld::phix_unten, Formularfeld::phie};

bool winkel_gueltig(const Formulareintraege& e) {
  for (const Formularfeld f : reibungswinkel_felder) {
    if (!im_bereich(f, feldwert(f, e))) return false;
  }
  if (e.querschnitt == querschnitt_rechteck &&
      !im_bereich(Formularfeld::phix_stirnwand, feldwert(Formularfeld::phix_stirnwand, e))) {
    return false;
  }
  return feld_lesen(e.phie) >= feld_lesen(e.phix_trichter);
}

bool boeschwinkel_gueltig(double grad) { return im_bereich(Formularfeld::boeschwinkel, grad); }

// A negative K, SIGMA0 or surcharge cannot be typed (the form's filter
// swallows the sign) but can be pasted or come from a file: K < 0 turns the
// wall friction into a push, SIGMA0 < 0 makes RHOB grow exponentially with
// the stress, and a surface cannot be pulled up. They are refused, not taken
// as their nearest sensible value. The density function reads a SIGMA0 below
// sigma0_kleinst as a constant RHOMIN, so such a value is refused too rather
// than computed as something else than entered.
bool k_gueltig(double k) { return im_bereich(Formularfeld::lambda, k); }
bool sigma0_gueltig(double sigma0) { return im_bereich(Formularfeld::sigma0, sigma0); }
bool auflast_gueltig(const Formulareintraege& e) {
  return e.oberflaeche != oberflaeche_auflast || im_bereich(Formularfeld::auflast, feldwert(Formularfeld::auflast, e));
}

// The density fields of the chosen model: RHOMIN above 0 for the constant
// density and the function, and for the function SIGMA0 above 0 and RHOMAX
// not below RHOMIN. A fitted density takes its curve from the value pairs,
// so these fields are unused then, whatever they hold; the live check and
// the take-over must agree on that, or a set the sketch accepts is refused
// at OK.
bool dichte_gueltig(const Formulareintraege& e) {
  if (e.dichte != Dichtemodell::konstant && e.dichte != Dichtemodell::funktion) return true;
  const double rhomin = feld_lesen(e.rhomin);
  if (!im_bereich(Formularfeld::rhomin, rhomin)) return false;
  return e.dichte == Dichtemodell::konstant || (sigma0_gueltig(feld_lesen(e.sigma0)) && feld_lesen(e.rhomax) >= rhomin);
}

Kegel kegel_der_eintraege(const Silomasse& m, double phir_grad) {
  return kegel_im_silo(siloraum(m), m.f, std::tan(grad_zu_rad(phir_grad)));
}

Formularwerte formularwerte(const Silomasse& m, const Kegel& kg, bool kegel, double z0) {
  const Siloraum raum = siloraum(m);
  Formularwerte w;
  w.trichterhoehe = m.h_t;
  w.silohoehe = m.h;
  w.silobrutvol = silovolumen(raum);
  w.hoehe_ohne_kegel = z0;
  w.silonetvol = schuettgutvolumen(raum, z0, kegel ? &kg : nullptr);
  return w;
}

}  // namespace

Liveergebnis live_pruefen(const Formulareintraege& e, Berechnungszustand& z) {
  Liveergebnis r;
  const auto bad_data = [&](Meldung code) {
    r.meldung = code;
    r.bad_data = true;
    r.berechnet.reset();
    return r;
  };

  // A field that is not one number has no value to check or draw: any
  // number read from it would be a guess.
  r.feld = feld_ohne_zahl(e);
  if (r.feld != Formularfeld::keines) return bad_data(Meldung::zahl);

  const Silomasse m = masse_lesen(e);
  if (m.trichter && !(m.theta_grad > 0.0 && m.theta_grad < 90.0)) return bad_data(Meldung::geometrie);
  if (!geometrie_moeglich(m) || !(m.f >= 0.01)) return bad_data(Meldung::geometrie);
  if (!(m.h >= 0.01)) return bad_data(Meldung::geometrie);

  const bool kegel = e.oberflaeche == oberflaeche_kegel;
  Kegel kg{0.0, m.d, 0.0};
  if (kegel) {
    const double phir = feld_lesen(e.boeschwinkel);
    if (!boeschwinkel_gueltig(phir)) return bad_data(Meldung::boeschwinkel);
    kg = kegel_der_eintraege(m, phir);
  }
  const double z0 = m.f - kg.h_k;
  if (z0 < 0.0) return bad_data(Meldung::geometrie);
  if (m.f > m.h) return bad_data(Meldung::fuellhoehe);

  r.berechnet = formularwerte(m, kg, kegel, z0);
  if (e.k_wahl == k_formel) r.k_berechnet = 1.2 * (1.0 - std::sin(grad_feld(e.phie)));
  Meldung code = Meldung::keine;
  if (e.k_wahl == k_wert && !k_gueltig(feld_lesen(e.lambda))) code = Meldung::k;
  if (!auflast_gueltig(e)) code = Meldung::auflast;

  // A section above the hopper needs bulk solid in it to be drawn at all.
  if (m.schaft && !(z0 > 0.0)) return bad_data(Meldung::geometrie);

  if (!winkel_gueltig(e)) code = Meldung::winkel;
  if (!dichte_gueltig(e)) code = Meldung::dichte;
  if (e.dichte == Dichtemodell::angepasst && z.arbeitskopie.anpassung.anzahl_wertepaare < 2) code = Meldung::wertepaare;
  r.meldung = code;

  // The mark describes the hopper being edited, so it follows the hopper box
  // of the entries.
  if (e.spannungszustand == zustand_entleeren && e.trichterja) {
    const Fliessart fa = fliessart_pruefen(z.koeffizienten, m.kreis ? Querschnitt::kreis : Querschnitt::rechteck,
                                           grad_zu_rad(m.theta_grad), grad_feld(e.phie), grad_feld(e.phix_trichter));
    r.fliessart = fa.massenfluss ? Fliessanzeige::massenfluss : Fliessanzeige::kernfluss;
  }
  return r;
}

namespace {

// The take-over steps in their order of storing, stopping and deriving, on
// the state passed in. A stop returns uebernommen = false with what was
// stored up to it.
Uebernahme uebernahme_schritte(const Formulareintraege& e, Berechnungszustand& z) {
  const auto halt = [](Meldung code) { return Uebernahme{code, false}; };
  if (const Formularfeld f = feld_ohne_zahl(e); f != Formularfeld::keines) return {Meldung::zahl, false, f};
  if (e.dichte == Dichtemodell::angepasst && z.arbeitskopie.anpassung.anzahl_wertepaare < 2)
    return halt(Meldung::wertepaare);

  z.parameter.anpassung = z.arbeitskopie.anpassung;

  // Every field in use as it reads; the steps below then store what depends
  // on more than its own field (the silo's parts, the surface, K) over it.
  for (const Eingabe& f : eingabefelder()) {
    if (!f.immer_geprueft && !freigegeben(f.freigabe, e)) continue;
    const double w = feld_lesen(e.*f.eintrag);
    wert_setzen(f, z.parameter, f.art == Eingabeart::winkel ? grad_zu_rad(w) : w);
  }
  z.parameter.trichtermethode = e.trichtermethode;

  Meldung code = Meldung::keine;
  z.parameter.n_schicht = n_schicht_standard;  // whatever a parameter file said

  // entleeren stays the complement of fuellen whatever index the entries hold.
  z.parameter.fuellen = e.spannungszustand == zustand_fuellen;
  z.parameter.entleeren = !z.parameter.fuellen;
  z.parameter.dichtemodell = e.dichte;

  z.parameter.rhomin = feld_lesen(e.rhomin);
  z.parameter.rhomax = feld_lesen(e.rhomax);
  z.parameter.sigma0 = feld_lesen(e.sigma0);
  z.parameter.rho_lin = 0.0;
  if (!dichte_gueltig(e)) code = Meldung::dichte;

  if (!winkel_gueltig(e)) code = Meldung::winkel;
  z.parameter.phie = grad_feld(e.phie);
  z.parameter.phix_schaft = grad_feld(e.phix_schaft);
  z.parameter.phix_trichter = grad_feld(e.phix_trichter);
  z.parameter.phix_stirnwand = grad_feld(e.phix_stirnwand);
  z.parameter.phix_unten = grad_feld(e.phix_unten);

  const Silomasse m = masse_lesen(e);
  z.parameter.trichterja = m.trichter;
  z.parameter.schaftja = m.schaft;
  z.parameter.h_schaft = m.h_s;
  z.parameter.querschnitt = m.kreis ? Querschnitt::kreis : Querschnitt::rechteck;
  z.parameter.durchmesser = m.d;
  z.parameter.laenge = m.l;
  z.parameter.fuellhoehe = m.f;
  z.parameter.auslauf = m.a;
  z.parameter.theta = grad_zu_rad(m.theta_grad);

  // Cross-section, tan theta and the hopper apex distances.
  querschnitt_ableiten(z.parameter, z.geometrie);
  z.geometrie.d_oberflaeche = z.parameter.durchmesser;
  if (!geometrie_moeglich(m)) return halt(Meldung::geometrie);

  z.parameter.vertunten = m.h_u > 0.0;
  z.parameter.h_unten = m.h_u;
  const bool kreis = ist_kreis(z.parameter.querschnitt);
  z.geometrie.flaeche_unten = querschnittsflaeche(kreis, z.parameter.auslauf, z.parameter.laenge);
  z.geometrie.umfang_unten = querschnittsumfang(kreis, z.parameter.auslauf, z.parameter.laenge);
  const double top = z.parameter.h_unten + z.geometrie.h_trichter;

  if (e.oberflaeche == oberflaeche_kegel) {
    z.parameter.kegelja = true;
    const double phir = feld_lesen(e.boeschwinkel);
    if (!boeschwinkel_gueltig(phir)) return halt(Meldung::boeschwinkel);
    z.parameter.boeschwinkel = grad_zu_rad(phir);
    const Kegel kg =
        kegel_berechnen(ist_kreis(z.parameter.querschnitt), z.parameter.trichterja, z.parameter.durchmesser,
                        z.parameter.laenge, z.parameter.auslauf, z.geometrie.tan_theta, z.parameter.h_unten, top,
                        z.parameter.fuellhoehe, std::tan(z.parameter.boeschwinkel));
    z.geometrie.h_kegel = kg.h_k;
    z.geometrie.d_oberflaeche = kg.b;
  } else {
    z.parameter.kegelja = false;
    z.geometrie.h_kegel = 0.0;
    z.parameter.boeschwinkel = 0.0;
  }
  // With a heap the surcharge keeps the value it had.
  if (e.oberflaeche == oberflaeche_keine) z.parameter.auflast = 0.0;
  if (e.oberflaeche == oberflaeche_auflast) z.parameter.auflast = feld_lesen(e.auflast);
  if (!auflast_gueltig(e)) code = Meldung::auflast;

  z.geometrie.fuellhoehe_uk = z.parameter.fuellhoehe - z.geometrie.h_kegel;
  fuellhoehen_ableiten(z.parameter, z.geometrie);
  if (z.geometrie.fuellhoehe_uk < 0.0) return halt(Meldung::geometrie);
  if (z.parameter.fuellhoehe > m.h) return halt(Meldung::fuellhoehe);

  // Without heap a surface inside the hopper is as wide as the hopper there.
  if (!z.parameter.kegelja && z.parameter.h_unten <= z.geometrie.fuellhoehe_uk && z.geometrie.fuellhoehe_uk < top) {
    z.geometrie.d_oberflaeche =
        2.0 * z.geometrie.tan_theta * (z.geometrie.fuellhoehe_uk - z.parameter.h_unten) + z.parameter.auslauf;
  }

  switch (e.k_wahl) {
    case k_formel:
      z.parameter.lambda = 1.2 * (1.0 - std::sin(z.parameter.phie));
      z.parameter.lambda_wahl = Kwahl::formel;
      break;
    case k_04:
      z.parameter.lambda = 0.4;
      z.parameter.lambda_wahl = Kwahl::fest;
      break;
    case k_wert:
      z.parameter.lambda_wahl = Kwahl::wert;
      z.parameter.lambda = feld_lesen(e.lambda);
      if (!k_gueltig(z.parameter.lambda)) code = Meldung::k;
      break;
    default: break;  // no K chosen: K stays as it was
  }
  return {code, true};
}

}  // namespace

Uebernahme bestaetigen(const Formulareintraege& e, Berechnungszustand& z) {
  const Liveergebnis l = live_pruefen(e, z);
  if (l.meldung != Meldung::keine) return {l.meldung, false, l.feld};
  return neue_par_uebernehmen(e, z);
}

Uebernahme neue_par_uebernehmen(const Formulareintraege& e, Berechnungszustand& z) {
  // A stop part-way must not leave the state with a mix of old and new
  // parameters, which the main window would recalculate if the user then
  // cancels the form. The steps write only the parameters, the geometry and
  // the working copy, so only those are kept for a stop, not the slice
  // arrays (several hundred KB, which a parameter study would copy twice a
  // point).
  const Parameter parameter = z.parameter;
  const Geometrie geometrie = z.geometrie;
  const Arbeitskopie arbeitskopie = z.arbeitskopie;
  const Uebernahme u = uebernahme_schritte(e, z);
  if (!u.uebernommen) {
    z.parameter = parameter;
    z.geometrie = geometrie;
    z.arbeitskopie = arbeitskopie;
  } else if (z.parameter.phix_stirnwand != parameter.phix_stirnwand) {
    z.parameter.phix_stirnwand_fehlt = false;  // the user entered an angle of their own
  }
  return u;
}

void arbeitskopie_fuellen(Berechnungszustand& z) {
  if (z.parameter.dichtemodell == Dichtemodell::angepasst) z.arbeitskopie.anpassung = z.parameter.anpassung;
}

Formulareintraege eintraege_aus_zustand(const Berechnungszustand& z) {
  Formulareintraege e;
  // Every field shows its value in the form's format; the section below,
  // the surface and K follow their choices below.
  for (const Eingabe& f : eingabefelder()) {
    const double w = wert_holen(f, z.parameter);
    e.*f.eintrag = formularzahl(f.art == Eingabeart::winkel ? rad_zu_grad(w) : w);
  }
  e.trichtermethode = z.parameter.trichtermethode;
  if (z.parameter.fuellen && !z.parameter.entleeren) e.spannungszustand = zustand_fuellen;
  if (z.parameter.entleeren && !z.parameter.fuellen) e.spannungszustand = zustand_entleeren;
  e.dichte = z.parameter.dichtemodell;
  e.querschnitt = ist_kreis(z.parameter.querschnitt) ? querschnitt_kreis : querschnitt_rechteck;
  e.trichterja = z.parameter.trichterja;
  e.schaftja = z.parameter.schaftja;
  e.vertunten = z.parameter.vertunten;
  e.h_unten = formularzahl(z.parameter.vertunten ? z.parameter.h_unten : 0.0);
  if (z.parameter.kegelja) {
    e.oberflaeche = oberflaeche_kegel;
    e.boeschwinkel = formularzahl(rad_zu_grad(z.parameter.boeschwinkel));
    e.auflast = formularzahl(z.parameter.auflast);
  } else {
    // Any surcharge but 0 is shown as one: a negative one from a file is
    // refused by the check, not hidden as a plain surface.
    const bool auflast = z.parameter.auflast != 0.0;
    e.oberflaeche = auflast ? oberflaeche_auflast : oberflaeche_keine;
    e.boeschwinkel = formularzahl(0.0);
    e.auflast = formularzahl(auflast ? z.parameter.auflast : 0.0);
  }
  e.lambda.clear();  // only an entered K is shown
  if (z.parameter.lambda_wahl == Kwahl::formel) {
    e.k_wahl = k_formel;
  } else if (z.parameter.lambda_wahl == Kwahl::fest) {
    e.k_wahl = k_04;
  } else {
    e.k_wahl = k_wert;
    e.lambda = formularzahl(z.parameter.lambda);
  }
  return e;
}

Formulareintraege formular_oeffnen(Berechnungszustand& z) {
  if (!z.parameter.vertunten) z.parameter.h_unten = 0.0;
  if (!z.parameter.kegelja) {
    z.parameter.boeschwinkel = 0.0;
    // A negative surcharge stays, for the check to refuse it by name.
    if (!(z.parameter.auflast != 0.0)) z.parameter.auflast = 0.0;
  }
  arbeitskopie_fuellen(z);
  return eintraege_aus_zustand(z);
}

std::string_view meldungstext(Meldung code, int sprache) {
  switch (code) {
    case Meldung::fuellhoehe: return text(tkonst::meldung_3, sprache);
    case Meldung::dichte: return text(tkonst::meldung_6, sprache);
    case Meldung::geometrie: return text(tkonst::meldung_9, sprache);
    case Meldung::winkel: return text(tkonst::meldung_10, sprache);
    case Meldung::k: return text(tkonst::meldung_13, sprache);
    case Meldung::boeschwinkel: return text(tkonst::meldung_20, sprache);
    case Meldung::auflast: return text(tkonst::meldung_auflast, sprache);
    case Meldung::wertepaare: return text(tkonst::meldung_21, sprache);
    case Meldung::zahl: return text(tkonst::meldung_22, sprache);
    default: return {};
  }
}

Uebernahme satz_pruefen(const Berechnungszustand& z) {
  const auto kopie = std::make_unique<Berechnungszustand>(z);
  return bestaetigen(formular_oeffnen(*kopie), *kopie);
}

std::string meldungstext(Meldung code, Formularfeld feld, int sprache) {
  if (code != Meldung::zahl || feld == Formularfeld::keines) return std::string(meldungstext(code, sprache));
  std::string t(text(tkonst::meldung_22_feld, sprache));
  t.replace(t.find("%1"), 2, feldname(feld, sprache));
  return t;
}

}  // namespace quarvel

namespace quarvel {

Befund befund(Meldung code, Formularfeld feld, const Formulareintraege& e, int sprache, char dezimaltrenner) {
  const auto name = [&](Formularfeld f) { return feldname(f, sprache); };
  const auto regel = [&](Formularfeld f, const Text& t, std::initializer_list<std::string_view> werte) {
    return Befund{f, einsetzen(text(t, sprache), werte)};
  };
  const auto zahl = [&](double v, std::string_view einheit) {
    std::string s = zahl_allgemein(v, dezimaltrenner);
    if (!einheit.empty() && einheit != "°") s += ' ';
    s += einheit;
    return s;
  };
  const std::string m0 = zahl(0.0, "m"), m001 = zahl(0.01, "m");
  const auto groesser_null = [&](Formularfeld f) { return regel(f, tkonst::regel_groesser, {name(f), m0}); };

  switch (code) {
    case Meldung::keine: return {};
    case Meldung::zahl: return {feld, meldungstext(code, feld, sprache)};
    case Meldung::wertepaare: return {Formularfeld::keines, std::string(meldungstext(code, sprache))};
    case Meldung::k: return {Formularfeld::lambda, std::string(meldungstext(code, sprache))};  // names K already
    case Meldung::auflast:
      return regel(Formularfeld::auflast, tkonst::regel_nicht_negativ, {name(Formularfeld::auflast)});
    case Meldung::boeschwinkel:
      return regel(Formularfeld::boeschwinkel, tkonst::regel_zwischen,
                   {name(Formularfeld::boeschwinkel), zahl(0.0, "°"), zahl(89.0, "°")});
    case Meldung::winkel: {
      // In the order the angle check reads them.
      for (const Formularfeld f : reibungswinkel_felder) {
        if (!im_bereich(f, feldwert(f, e))) {
          return regel(f, tkonst::regel_ueber_hoechstens, {name(f), zahl(0.0, "°"), zahl(89.0, "°")});
        }
      }
      if (e.querschnitt == querschnitt_rechteck &&
          !im_bereich(Formularfeld::phix_stirnwand, feldwert(Formularfeld::phix_stirnwand, e))) {
        return regel(Formularfeld::phix_stirnwand, tkonst::regel_zwischen,
                     {name(Formularfeld::phix_stirnwand), zahl(0.0, "°"), zahl(89.0, "°")});
      }
      return regel(
          Formularfeld::phix_trichter, tkonst::regel_phix_phie,
          {name(Formularfeld::phix_trichter), zahl(feld_lesen(e.phix_trichter), "°"), zahl(feld_lesen(e.phie), "°")});
    }
    case Meldung::dichte: {
      const double rhomin = feld_lesen(e.rhomin);
      if (!(rhomin > 0.0)) {
        return regel(Formularfeld::rhomin, tkonst::regel_groesser, {name(Formularfeld::rhomin), zahl(0.0, "kg/m³")});
      }
      if (!sigma0_gueltig(feld_lesen(e.sigma0))) {
        return regel(Formularfeld::sigma0, tkonst::regel_mindestens,
                     {name(Formularfeld::sigma0), zahl(sigma0_kleinst, "Pa")});
      }
      return regel(Formularfeld::rhomax, tkonst::regel_rhomax, {name(Formularfeld::rhomax), zahl(rhomin, "kg/m³")});
    }
    case Meldung::fuellhoehe:
    case Meldung::geometrie: break;
  }
  if (code != Meldung::fuellhoehe && code != Meldung::geometrie) return {Formularfeld::keines, {}};

  // The silo: the rules in the order the live check and the take-over test them.
  const Silomasse m = masse_lesen(e);
  const auto winkelbereich = [&] {
    return regel(Formularfeld::theta, tkonst::regel_zwischen,
                 {name(Formularfeld::theta), zahl(0.0, "°"), zahl(90.0, "°")});
  };
  if (code == Meldung::geometrie) {
    if (m.trichter && !(m.theta_grad > 0.0 && m.theta_grad < 90.0)) return winkelbereich();
    if (m.negativ) {
      for (const auto& [f, wert] : {std::pair{Formularfeld::durchmesser, m.d}, std::pair{Formularfeld::laenge, m.l},
                                    std::pair{Formularfeld::auslauf, m.a}, std::pair{Formularfeld::h_schaft, m.h_s},
                                    std::pair{Formularfeld::h_unten, feld_lesen(e.h_unten)}}) {
        if (wert < 0.0) return regel(f, tkonst::regel_nicht_negativ, {name(f)});
      }
    }
    if (!m.trichter && !m.schaft)
      return {Formularfeld::keines, std::string(text(tkonst::regel_kein_abschnitt, sprache))};
    if (!(m.d > 0.0)) return groesser_null(Formularfeld::durchmesser);
    if (m.trichter && !(m.t > 0.0)) return winkelbereich();
    if (m.trichter && !(m.d - m.a > 0.0)) {
      return regel(Formularfeld::auslauf, tkonst::regel_kleiner_als,
                   {name(Formularfeld::auslauf), text(tkonst::regel_durchmesser_im_satz, sprache), zahl(m.d, "m")});
    }
    if (m.trichter && !(m.d / (2.0 * m.t) <= 1e6 * m.d)) {
      // The hopper's apex lies a million diameters away: tan theta below 5e-7.
      return regel(Formularfeld::theta, tkonst::regel_mindestens,
                   {name(Formularfeld::theta), zahl(rad_zu_grad(std::atan(5e-7)), "°")});
    }
    if (!m.kreis && !(m.l > 0.0)) return groesser_null(Formularfeld::laenge);
    if (!(m.f >= 0.01))
      return regel(Formularfeld::fuellhoehe, tkonst::regel_mindestens, {name(Formularfeld::fuellhoehe), m001});
    if (!(m.h >= 0.01)) {
      return regel(m.schaft ? Formularfeld::h_schaft : Formularfeld::keines, tkonst::regel_mindestens,
                   {text(tkonst::regel_silohoehe, sprache), m001});
    }
  }
  const bool kegel = e.oberflaeche == oberflaeche_kegel;
  const Kegel kg = kegel ? kegel_der_eintraege(m, feld_lesen(e.boeschwinkel)) : Kegel{0.0, m.d, 0.0};
  if (m.f - kg.h_k < 0.0) return regel(Formularfeld::fuellhoehe, tkonst::regel_kegel, {zahl(kg.h_k, "m")});
  if (m.f > m.h) return regel(Formularfeld::fuellhoehe, tkonst::regel_fuellhoehe, {m001, zahl(m.h, "m")});
  return {Formularfeld::fuellhoehe, std::string(text(tkonst::regel_schaft_leer, sprache))};
}

}  // namespace quarvel
