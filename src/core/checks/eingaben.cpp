#include "checks/eingaben.h"

#include <algorithm>
#include <type_traits>

namespace quarvel {

namespace {

namespace t = tkonst;
using A = Eingabeart;
using D = Dateiteil;
using E = Formulareintraege;
using F = Formularfeld;
using G = Freigabe;
using K = Kodierung;
using P = Parameter;

template <auto M>
double code_holen(const P& p) {
  return static_cast<double>(p.*M);
}
template <auto M>
void code_setzen(P& p, double v) {
  using Typ = std::remove_cvref_t<decltype(p.*M)>;
  p.*M = static_cast<Typ>(static_cast<std::int64_t>(v));
}
// The fitted density's fields, inside the parameters.
template <auto M>
double fit_holen(const P& p) {
  return static_cast<double>(p.anpassung.*M);
}
template <auto M>
void fit_setzen(P& p, double v) {
  using Typ = std::remove_cvref_t<decltype(p.anpassung.*M)>;
  if constexpr (std::is_same_v<Typ, double>) {
    p.anpassung.*M = v;
  } else {
    p.anpassung.*M = static_cast<Typ>(static_cast<std::int64_t>(v));
  }
}
template <Dichtemodell M>
double dichteflag_holen(const P& p) {
  return p.dichtemodell == M ? 1.0 : 0.0;
}

// The form's edit fields first, in the order of Formularfeld; then the
// choices, flags and file-only fields.
constexpr std::array eingabetabelle{
    // --- edit fields -----------------------------------------------------
    Eingabe{.name = "rhomin",
            .art = A::dichte,
            .real = &P::rhomin,
            .teil = D::kopf,
            .zeile = 4,
            .dateiname = "RHOMIN",
            .feld = F::rhomin,
            .eintrag = &E::rhomin,
            .objekt = "rhominFeld",
            .freigabe = G::dichte_eingegeben,
            .gruppe = Gruppe::dichte,
            .bereich = positiv,
            .beschriftung = &t::studie_rhomin,
            .studienfolge = 16,
            .symbol = "RHOMIN"},
    Eingabe{.name = "rhomax",
            .art = A::dichte,
            .real = &P::rhomax,
            .teil = D::kopf,
            .zeile = 5,
            .dateiname = "RHOMAX",
            .feld = F::rhomax,
            .eintrag = &E::rhomax,
            .objekt = "rhomaxFeld",
            .freigabe = G::dichte_funktion,
            .gruppe = Gruppe::dichte,
            .beschriftung = &t::studie_rhomax,
            .studienfolge = 17,
            .symbol = "RHOMAX"},
    Eingabe{.name = "sigma0",
            .art = A::spannung,
            .real = &P::sigma0,
            .teil = D::kopf,
            .zeile = 6,
            .dateiname = "SIGMA0",
            .feld = F::sigma0,
            .eintrag = &E::sigma0,
            .objekt = "sigma0Feld",
            .freigabe = G::dichte_funktion,
            .gruppe = Gruppe::dichte,
            .bereich = {sigma0_kleinst},
            .beschriftung = &t::studie_sigma0,
            .studienfolge = 18,
            .symbol = "SIGMA0"},
    Eingabe{.name = "phie",
            .art = A::winkel,
            .real = &P::phie,
            .teil = D::boden,
            .zeile = 1,
            .kodierung = K::grad,
            .dateiname = "PHIE",
            .feld = F::phie,
            .eintrag = &E::phie,
            .objekt = "phieFeld",
            .gruppe = Gruppe::reibung,
            .bereich = reibungswinkel,
            .beschriftung = &t::studie_phie,
            .studienfolge = 8,
            .symbol = "PHIE"},
    Eingabe{.name = "lambda",
            .art = A::verhaeltnis,
            .real = &P::lambda,
            .teil = D::boden,
            .zeile = 6,
            .dateiname = "K",
            .feld = F::lambda,
            .eintrag = &E::lambda,
            .objekt = "kFeld",
            .freigabe = G::k_wert,
            .gruppe = Gruppe::k,
            .bereich = positiv,
            .beschriftung = &t::studie_lambda,
            .studienfolge = 13,
            .symbol = "K"},
    Eingabe{.name = "boeschwinkel",
            .art = A::winkel,
            .real = &P::boeschwinkel,
            .teil = D::boden,
            .zeile = 19,
            .kodierung = K::grad,
            .dateiname = "angle of repose",
            .dateiname_text = &t::dateifeld_boeschwinkel,
            .feld = F::boeschwinkel,
            .eintrag = &E::boeschwinkel,
            .objekt = "boeschwinkelFeld",
            .freigabe = G::kegel,
            .gruppe = Gruppe::oberflaeche,
            .skizze = true,
            .bereich = winkel_bis_89,
            .beschriftung = &t::studie_boeschwinkel,
            .studienfolge = 15,
            .bericht = &t::bericht_boeschungswinkel},
    Eingabe{.name = "auflast",
            .art = A::spannung,
            .real = &P::auflast,
            .teil = D::boden,
            .zeile = 20,
            .dateiname = "surcharge",
            .dateiname_text = &t::dateifeld_auflast,
            .feld = F::auflast,
            .eintrag = &E::auflast,
            .objekt = "auflastFeld",
            .freigabe = G::auflast,
            .gruppe = Gruppe::oberflaeche,
            .bereich = nicht_negativ,
            .beschriftung = &t::studie_auflast,
            .studienfolge = 14,
            .bericht = &t::bericht_auflast},
    Eingabe{.name = "fuellhoehe",
            .art = A::laenge,
            .real = &P::fuellhoehe,
            .teil = D::boden,
            .zeile = 21,
            .dateiname = "filling height",
            .dateiname_text = &t::dateifeld_fuellhoehe,
            .feld = F::fuellhoehe,
            .eintrag = &E::fuellhoehe,
            .objekt = "fuellhoeheFeld",
            .gruppe = Gruppe::fuellhoehe,
            .skizze = true,
            .bereich = {0.01},
            .beschriftung = &t::studie_fuellhoehe,
            .studienfolge = 1,
            .bericht = &t::bericht_fuellhoehe},
    Eingabe{.name = "h_schaft",
            .art = A::laenge,
            .real = &P::h_schaft,
            .teil = D::boden,
            .zeile = 15,
            .dateiname = "height of vertical section",
            .dateiname_text = &t::dateifeld_h_schaft,
            .feld = F::h_schaft,
            .eintrag = &E::h_schaft,
            .objekt = "hSchaftFeld",
            .freigabe = G::schaft,
            .gruppe = Gruppe::schaft,
            .skizze = true,
            .bereich = nicht_negativ,
            .beschriftung = &t::studie_h_schaft,
            .studienfolge = 4,
            .bericht = &t::bericht_hoehe},
    Eingabe{.name = "phix_schaft",
            .art = A::winkel,
            .real = &P::phix_schaft,
            .teil = D::boden,
            .zeile = 2,
            .kodierung = K::grad,
            .dateiname = "PHIX vertical section",
            .dateiname_text = &t::dateifeld_phix_schaft,
            .feld = F::phix_schaft,
            .eintrag = &E::phix_schaft,
            .objekt = "phixSchaftFeld",
            .freigabe = G::schaft,
            .gruppe = Gruppe::schaft,
            .immer_geprueft = true,
            .bereich = reibungswinkel,
            .beschriftung = &t::studie_phix_schaft,
            .studienfolge = 9,
            .symbol = "PHIX"},
    Eingabe{.name = "durchmesser",
            .art = A::laenge,
            .real = &P::durchmesser,
            .teil = D::boden,
            .zeile = 9,
            .dateiname = "diameter/width",
            .dateiname_text = &t::dateifeld_durchmesser,
            .feld = F::durchmesser,
            .eintrag = &E::durchmesser,
            .objekt = "durchmesserFeld",
            .gruppe = Gruppe::querschnitt,
            .skizze = true,
            .bereich = positiv,
            .beschriftung = &t::studie_durchmesser,
            .studienfolge = 2,
            .bericht = &t::bericht_durchmesser,
            .bericht_rechteck = &t::bericht_breite},
    Eingabe{.name = "laenge",
            .art = A::laenge,
            .real = &P::laenge,
            .teil = D::boden,
            .zeile = 10,
            .dateiname = "length",
            .dateiname_text = &t::dateifeld_laenge,
            .feld = F::laenge,
            .eintrag = &E::laenge,
            .objekt = "laengeFeld",
            .freigabe = G::rechteck,
            .gruppe = Gruppe::querschnitt,
            .skizze = true,
            .bereich = positiv,
            .beschriftung = &t::studie_laenge,
            .studienfolge = 3,
            .bericht = &t::bericht_laenge},
    Eingabe{.name = "theta",
            .art = A::winkel,
            .real = &P::theta,
            .teil = D::boden,
            .zeile = 12,
            .kodierung = K::grad,
            .dateiname = "hopper angle",
            .dateiname_text = &t::dateifeld_theta,
            .feld = F::theta,
            .eintrag = &E::theta,
            .objekt = "thetaFeld",
            .freigabe = G::trichter,
            .gruppe = Gruppe::trichter,
            .skizze = true,
            .bereich = {0.0, true, 90.0, true},
            .beschriftung = &t::studie_theta,
            .studienfolge = 5,
            .bericht = &t::bericht_wandneigung},
    Eingabe{.name = "auslauf",
            .art = A::laenge,
            .real = &P::auslauf,
            .teil = D::boden,
            .zeile = 13,
            .dateiname = "outlet",
            .dateiname_text = &t::dateifeld_auslauf,
            .feld = F::auslauf,
            .eintrag = &E::auslauf,
            .objekt = "auslaufFeld",
            .freigabe = G::trichter,
            .gruppe = Gruppe::trichter,
            .skizze = true,
            .bereich = nicht_negativ,
            .beschriftung = &t::studie_auslauf,
            .studienfolge = 6,
            .bericht = &t::bericht_auslauf},
    Eingabe{.name = "phix_trichter",
            .art = A::winkel,
            .real = &P::phix_trichter,
            .teil = D::boden,
            .zeile = 3,
            .kodierung = K::grad,
            .dateiname = "PHIX hopper",
            .dateiname_text = &t::dateifeld_phix_trichter,
            .feld = F::phix_trichter,
            .eintrag = &E::phix_trichter,
            .objekt = "phixTrichterFeld",
            .freigabe = G::trichter,
            .gruppe = Gruppe::trichter,
            .immer_geprueft = true,
            .bereich = reibungswinkel,
            .beschriftung = &t::studie_phix_trichter,
            .studienfolge = 10,
            .symbol = "PHIX"},
    Eingabe{.name = "phix_stirnwand",
            .art = A::winkel,
            .real = &P::phix_stirnwand,
            .teil = D::boden,
            .zeile = 22,
            .kodierung = K::grad,
            .dateiname = "PHIX end walls",
            .dateiname_text = &t::dateifeld_phix_stirnwand,
            .feld = F::phix_stirnwand,
            .eintrag = &E::phix_stirnwand,
            .objekt = "phixStirnwandFeld",
            .freigabe = G::rechteck,
            .gruppe = Gruppe::trichter,
            .bereich = winkel_bis_89,
            .beschriftung = &t::studie_phix_stirnwand,
            .studienfolge = 11,
            .bericht = &t::bericht_phix_stirnwaende},
    Eingabe{.name = "h_unten",
            .art = A::laenge,
            .real = &P::h_unten,
            .teil = D::boden,
            .zeile = 17,
            .dateiname = "height of section below hopper",
            .dateiname_text = &t::dateifeld_h_unten,
            .feld = F::h_unten,
            .eintrag = &E::h_unten,
            .objekt = "hUntenFeld",
            .freigabe = G::unten,
            .gruppe = Gruppe::unten,
            .skizze = true,
            .bereich = nicht_negativ,
            .beschriftung = &t::studie_h_unten,
            .studienfolge = 7,
            .bericht = &t::bericht_hoehe},
    Eingabe{.name = "phix_unten",
            .art = A::winkel,
            .real = &P::phix_unten,
            .teil = D::boden,
            .zeile = 4,
            .kodierung = K::grad,
            .dateiname = "PHIX section below hopper",
            .dateiname_text = &t::dateifeld_phix_unten,
            .feld = F::phix_unten,
            .eintrag = &E::phix_unten,
            .objekt = "phixUntenFeld",
            .freigabe = G::unten,
            .gruppe = Gruppe::unten,
            .immer_geprueft = true,
            .bereich = reibungswinkel,
            .beschriftung = &t::studie_phix_unten,
            .studienfolge = 12,
            .symbol = "PHIX"},

    // --- choices and flags -------------------------------------------------
    Eingabe{.name = "konstante_dichte",
            .art = A::schalter,
            .holen = dichteflag_holen<Dichtemodell::konstant>,
            .teil = D::kopf,
            .zeile = 2,
            .kodierung = K::dichteflag,
            .dateiname = "constant density",
            .dateiname_text = &t::dateifeld_konstante_dichte,
            .modell = Dichtemodell::konstant},
    Eingabe{.name = "dichtefunktion",
            .art = A::schalter,
            .holen = dichteflag_holen<Dichtemodell::funktion>,
            .teil = D::kopf,
            .zeile = 3,
            .kodierung = K::dichteflag,
            .dateiname = "density function",
            .dateiname_text = &t::dateifeld_dichtefunktion,
            .modell = Dichtemodell::funktion},
    Eingabe{.name = "lambda_wahl",
            .art = A::wahl,
            .holen = code_holen<&P::lambda_wahl>,
            .setzen = code_setzen<&P::lambda_wahl>,
            .teil = D::boden,
            .zeile = 5,
            .kodierung = K::code,
            .dateiname = "choice of K",
            .dateiname_text = &t::dateifeld_k_wahl,
            .hoechstwert = static_cast<std::int64_t>(Kwahl::wert)},
    Eingabe{.name = "fuellen",
            .art = A::wahl,
            .holen = code_holen<&P::fuellen>,
            .setzen = code_setzen<&P::fuellen>,
            .teil = D::boden,
            .zeile = 7,
            .kodierung = K::flag,
            .dateiname = "stress state",
            .dateiname_text = &t::dateifeld_spannungszustand},
    Eingabe{.name = "trichtermethode",
            .art = A::wahl,
            .holen = code_holen<&P::trichtermethode>,
            .setzen = code_setzen<&P::trichtermethode>,
            .teil = D::schluessel,
            .kodierung = K::wort,
            .dateiname = "hopper_method",
            .hoechstwert = static_cast<std::int64_t>(Trichtermethode::radialfeld),
            .schluessel = "hopper_method",
            .woerter = {"approximation", "radial"}},
    Eingabe{.name = "querschnitt",
            .art = A::wahl,
            .holen = code_holen<&P::querschnitt>,
            .setzen = code_setzen<&P::querschnitt>,
            .teil = D::boden,
            .zeile = 8,
            .kodierung = K::code,
            .dateiname = "cross-section",
            .dateiname_text = &t::dateifeld_querschnitt,
            .hoechstwert = static_cast<std::int64_t>(Querschnitt::kreis)},
    Eingabe{.name = "trichterja",
            .art = A::schalter,
            .holen = code_holen<&P::trichterja>,
            .setzen = code_setzen<&P::trichterja>,
            .teil = D::boden,
            .zeile = 11,
            .kodierung = K::flag,
            .dateiname = "hopper",
            .dateiname_text = &t::dateifeld_trichter},
    Eingabe{.name = "schaftja",
            .art = A::schalter,
            .holen = code_holen<&P::schaftja>,
            .setzen = code_setzen<&P::schaftja>,
            .teil = D::boden,
            .zeile = 14,
            .kodierung = K::flag,
            .dateiname = "vertical section",
            .dateiname_text = &t::dateifeld_schaft},
    Eingabe{.name = "vertunten",
            .art = A::schalter,
            .holen = code_holen<&P::vertunten>,
            .setzen = code_setzen<&P::vertunten>,
            .teil = D::boden,
            .zeile = 16,
            .kodierung = K::flag,
            .dateiname = "section below hopper",
            .dateiname_text = &t::dateifeld_unten},
    Eingabe{.name = "kegelja",
            .art = A::schalter,
            .holen = code_holen<&P::kegelja>,
            .setzen = code_setzen<&P::kegelja>,
            .teil = D::boden,
            .zeile = 18,
            .kodierung = K::flag,
            .dateiname = "heap",
            .dateiname_text = &t::dateifeld_kegel},
    Eingabe{.name = "n_schicht",
            .art = A::anzahl,
            .holen = code_holen<&P::n_schicht>,
            .setzen = code_setzen<&P::n_schicht>,
            .teil = D::kopf,
            .zeile = 1,
            .kodierung = K::schichtzahl,
            .dateiname = "slices per section",
            .dateiname_text = &t::dateifeld_schichten},

    // --- the fitted density: the value-pairs editor's fit ------------------
    Eingabe{.name = "anpassart",
            .art = A::wahl,
            .holen = fit_holen<&Dichteanpassung::anpassart>,
            .setzen = fit_setzen<&Dichteanpassung::anpassart>,
            .teil = D::anpassung,
            .zeile = 1,
            .kodierung = K::anpassart,
            .dateiname = "fit type",
            .dateiname_text = &t::dateifeld_anpassart,
            // The density has no curve for any other number.
            .hoechstwert = static_cast<std::int64_t>(Anpassart::interpolation)},
    Eingabe{.name = "anzahl_wertepaare",
            .art = A::anzahl,
            .holen = fit_holen<&Dichteanpassung::anzahl_wertepaare>,
            .setzen = fit_setzen<&Dichteanpassung::anzahl_wertepaare>,
            .teil = D::anpassung,
            .zeile = 2,
            .kodierung = K::paarzahl,
            .dateiname = "number of value pairs",
            .dateiname_text = &t::dateifeld_paarzahl},
    Eingabe{.name = "fit_b",
            .art = A::dichte,
            .holen = fit_holen<&Dichteanpassung::fit_b>,
            .setzen = fit_setzen<&Dichteanpassung::fit_b>,
            .teil = D::anpassung,
            .zeile = 3,
            .dateiname = "RHO0"},
    Eingabe{.name = "fit_m",
            .art = A::dichte,
            .holen = fit_holen<&Dichteanpassung::fit_m>,
            .setzen = fit_setzen<&Dichteanpassung::fit_m>,
            .teil = D::anpassung,
            .zeile = 4,
            .dateiname = "RHO1"},
    Eingabe{.name = "fit_rhomin",
            .art = A::dichte,
            .holen = fit_holen<&Dichteanpassung::fit_rhomin>,
            .setzen = fit_setzen<&Dichteanpassung::fit_rhomin>,
            .teil = D::anpassung,
            .zeile = 5,
            .dateiname = "fitted RHOMIN",
            .dateiname_text = &t::dateifeld_fit_rhomin},
    Eingabe{.name = "fit_rhomax",
            .art = A::dichte,
            .holen = fit_holen<&Dichteanpassung::fit_rhomax>,
            .setzen = fit_setzen<&Dichteanpassung::fit_rhomax>,
            .teil = D::anpassung,
            .zeile = 6,
            .dateiname = "fitted RHOMAX",
            .dateiname_text = &t::dateifeld_fit_rhomax},
    Eingabe{.name = "fit_sigma0",
            .art = A::spannung,
            .holen = fit_holen<&Dichteanpassung::fit_sigma0>,
            .setzen = fit_setzen<&Dichteanpassung::fit_sigma0>,
            .teil = D::anpassung,
            .zeile = 7,
            .dateiname = "fitted SIGMA0",
            .dateiname_text = &t::dateifeld_fit_sigma0},
};

// The edit fields lead the table in the order of Formularfeld, so that the
// field's number indexes its row.
constexpr bool felder_in_reihe() {
  for (std::size_t i = 0; i < anzahl_formularfelder; ++i) {
    if (eingabetabelle[i].feld != static_cast<Formularfeld>(i + 1) || eingabetabelle[i].eintrag == nullptr)
      return false;
  }
  for (std::size_t i = anzahl_formularfelder; i < eingabetabelle.size(); ++i) {
    if (eingabetabelle[i].feld != Formularfeld::keines) return false;
  }
  return true;
}
static_assert(felder_in_reihe(), "the edit fields lead the table, in the order of Formularfeld");

// Every positional line of a part is held by exactly one row.
constexpr bool zeilen_lueckenlos(Dateiteil teil) {
  int anzahl = 0;
  for (const Eingabe& e : eingabetabelle) anzahl += e.teil == teil ? 1 : 0;
  for (int z = 1; z <= anzahl; ++z) {
    int treffer = 0;
    for (const Eingabe& e : eingabetabelle) treffer += (e.teil == teil && e.zeile == z) ? 1 : 0;
    if (treffer != 1) return false;
  }
  return true;
}
static_assert(zeilen_lueckenlos(Dateiteil::kopf) && zeilen_lueckenlos(Dateiteil::anpassung) &&
                  zeilen_lueckenlos(Dateiteil::boden),
              "each positional line of the parameter file has one row");

}  // namespace

bool freigegeben(Freigabe f, const Formulareintraege& e) {
  switch (f) {
    case Freigabe::immer: return true;
    case Freigabe::dichte_eingegeben: return e.dichte != Dichtemodell::angepasst;
    case Freigabe::dichte_funktion: return e.dichte == Dichtemodell::funktion;
    case Freigabe::k_wert: return e.k_wahl == k_wert;
    case Freigabe::kegel: return e.oberflaeche == oberflaeche_kegel;
    case Freigabe::auflast: return e.oberflaeche == oberflaeche_auflast;
    case Freigabe::rechteck: return e.querschnitt != querschnitt_kreis;
    case Freigabe::schaft: return e.schaftja;
    case Freigabe::trichter: return e.trichterja;
    case Freigabe::unten: return e.vertunten;
  }
  return false;
}

std::span<const Eingabe> eingaben() { return eingabetabelle; }

std::span<const Eingabe> eingabefelder() { return std::span(eingabetabelle).first(anzahl_formularfelder); }

const Eingabe* eingabe_von(Formularfeld f) {
  const auto i = static_cast<std::size_t>(f);
  return i >= 1 && i <= anzahl_formularfelder ? &eingabetabelle[i - 1] : nullptr;
}

const Eingabe* eingabe_namens(std::string_view name) {
  const auto* it = std::ranges::find(eingabetabelle, name, &Eingabe::name);
  return it == eingabetabelle.end() ? nullptr : &*it;
}

}  // namespace quarvel
