// The inputs of a parameter set, one row each: what the user enters and a
// parameter file holds. A row says what the quantity is (its kind and unit),
// where it lives in the calculation state, where it stands in the parameter
// file, which form field holds it and which choice enables it, the range the
// checks allow, the name the study and the keyed file part give it, and its
// label in the catalogue. The file's reader and writer, the form's entries,
// enabling and refusals, the study's inputs and the report's list of inputs
// all read this table. A new edit field is its row (eingaben.cpp), its name
// in Formularfeld and its entry in Formulareintraege here, its use in the
// engine, its widget in the form's .ui and its texts; a new choice also
// needs its buttons mapped in the form.
//
// Units of the form and the file: lengths m, angles degrees, stresses Pa,
// densities kg/m3; the state holds angles in radians.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/dichte.h"
#include "engine/zustand.h"
#include "text/tkonst.h"

namespace quarvel {

// The form's edit fields, in the order of its columns, so that a refusal
// names the first one the user reads; the numbers index eingabefelder().
enum class Formularfeld : std::uint8_t {
  keines,
  rhomin,
  rhomax,
  sigma0,
  phie,
  lambda,
  boeschwinkel,
  auflast,
  fuellhoehe,
  h_schaft,
  phix_schaft,
  durchmesser,
  laenge,
  theta,
  auslauf,
  phix_trichter,
  phix_stirnwand,
  h_unten,
  phix_unten,
};

// Item indices of the form's choices.
inline constexpr int zustand_fuellen = 0;       // spannungszustandGruppe "Füllzustand"
inline constexpr int zustand_entleeren = 1;     // spannungszustandGruppe "Entleerungszust."
inline constexpr int querschnitt_kreis = 0;     // querschnittGruppe "Kreis"
inline constexpr int querschnitt_rechteck = 1;  // querschnittGruppe "Rechteck"
inline constexpr int oberflaeche_keine = 0;     // ohneAuflastWahl "keine"
inline constexpr int oberflaeche_kegel = 1;     // kegelWahl "Schüttkegel"
inline constexpr int oberflaeche_auflast = 2;   // auflastWahl "Druckspang."
inline constexpr int k_keine = -1;              // no K button chosen (only the blank form)
inline constexpr int k_formel = 0;              // kFormelWahl "1.2(1-sinPHIE)"
inline constexpr int k_04 = 1;                  // kFestWahl "0.4"
inline constexpr int k_wert = 2;                // kWertWahl "Wert:" with kFeld

// What the parameter form holds, initialised to the form's design defaults.
// Edit fields keep exactly the typed text; feld_lesen turns it into a number.
struct Formulareintraege {
  Dichtemodell dichte = Dichtemodell::konstant;
  std::string rhomin = "2400";   // rhominFeld [kg/m3]
  std::string rhomax = "2800";   // rhomaxFeld [kg/m3]
  std::string sigma0 = "50000";  // sigma0Feld [Pa]
  std::string phie = "40";       // phieFeld [deg]
  int k_wahl = k_keine;
  std::string lambda;  // kFeld, K when k_wahl == k_wert
  int spannungszustand = zustand_fuellen;
  Trichtermethode trichtermethode = Trichtermethode::naeherung;  // naeherungWahl, radialfeldWahl
  int querschnitt = querschnitt_rechteck;
  int oberflaeche = oberflaeche_keine;
  std::string boeschwinkel = "0";     // boeschwinkelFeld, angle of repose [deg]
  std::string auflast = "0";          // auflastFeld [Pa]
  std::string fuellhoehe = "12";      // fuellhoeheFeld, to the heap apex [m]
  bool schaftja = false;              // schaftKasten
  std::string h_schaft = "0";         // hSchaftFeld [m]
  std::string phix_schaft = "30";     // phixSchaftFeld [deg]
  std::string durchmesser = "6";      // durchmesserFeld, diameter or width [m]
  std::string laenge = "6";           // laengeFeld [m]
  bool trichterja = false;            // trichterKasten
  std::string theta = "30";           // thetaFeld, wall against the vertical [deg]
  std::string auslauf = "1.0";        // auslaufFeld [m]
  std::string phix_trichter = "30";   // phixTrichterFeld [deg]
  std::string phix_stirnwand = "30";  // phixStirnwandFeld [deg]
  bool vertunten = false;             // vertuntenKasten
  std::string h_unten = "0";          // hUntenFeld [m]
  std::string phix_unten = "30";      // phixUntenFeld [deg]

  bool operator==(const Formulareintraege&) const = default;
};

// What an input is, which gives its unit.
enum class Eingabeart : std::uint8_t {
  laenge,       // m
  winkel,       // degrees in the form and the file, radians in the state
  dichte,       // kg/m3
  spannung,     // Pa
  verhaeltnis,  // without unit (K)
  anzahl,       // a count
  wahl,         // one of several codes
  schalter,     // yes or no
};

// The unit as files, the study and its CSV write it ("deg" for degrees).
constexpr std::string_view einheit_datei(Eingabeart a) {
  switch (a) {
    case Eingabeart::laenge: return "m";
    case Eingabeart::winkel: return "deg";
    case Eingabeart::dichte: return "kg/m3";
    case Eingabeart::spannung: return "Pa";
    default: return "";
  }
}
// The unit as the form and the report show it.
constexpr std::string_view einheit_anzeige(Eingabeart a) {
  return a == Eingabeart::winkel ? std::string_view("°") : einheit_datei(a);
}

// The choice that puts a field in use: a field not enabled keeps its text
// but takes no entry.
enum class Freigabe : std::uint8_t {
  immer,
  dichte_eingegeben,  // the constant density or the density function
  dichte_funktion,
  k_wert,   // the entered K
  kegel,    // a heap on the surface
  auflast,  // a surcharge on the surface
  rechteck,
  schaft,
  trichter,
  unten,  // the section below the hopper
};
bool freigegeben(Freigabe f, const Formulareintraege& e);

// The part of the form (and of the report's list of inputs) a field stands in.
enum class Gruppe : std::uint8_t {
  keine,
  dichte,       // the bulk density
  reibung,      // internal friction
  k,            // the stress ratio
  querschnitt,  // the silo's cross-section
  oberflaeche,  // the top surface
  fuellhoehe,
  schaft,    // the vertical section above the hopper
  trichter,  // the hopper
  unten,     // the vertical section below the hopper
};

// The range the checks allow a value in [unten, oben], each end included
// unless marked open. The checks test them in their own order and with their
// own codes; the bounds live here.
struct Bereich {
  double unten = -std::numeric_limits<double>::infinity();
  bool unten_offen = false;
  double oben = std::numeric_limits<double>::infinity();
  bool oben_offen = false;
  constexpr bool enthaelt(double v) const {
    return (unten_offen ? v > unten : v >= unten) && (oben_offen ? v < oben : v <= oben);
  }
};
inline constexpr Bereich positiv{0.0, true};
inline constexpr Bereich nicht_negativ{0.0};
inline constexpr Bereich reibungswinkel{0.0, true, 89.0};  // PHIE and the walls' PHIX
inline constexpr Bereich winkel_bis_89{0.0, false, 89.0};

// Where a field stands in the parameter file. Lines of the head (1 to 6) and
// of the body (B1 to B22) are positional; the fit lines (F1 to F7) stand
// between them when the density is fitted to value pairs. An input that the
// positional lines have no room for is a key of the keyed part after them.
enum class Dateiteil : std::uint8_t { keiner, kopf, anpassung, boden, schluessel };

// How a positional field is written and read.
enum class Kodierung : std::uint8_t {
  real,
  grad,         // real, degrees in the file, radians in the state
  schichtzahl,  // integer 1..n_schicht_max
  paarzahl,     // integer, at most max_wertepaare; 0 or less: no pairs
  anpassart,    // the fit type, 0..hoechstwert: a fit type error of its own
  code,         // the number of an enum, 0..hoechstwert
  flag,         // 0 or 1
  dichteflag,   // 1 when the density model is `modell`, else 0; two such lines hold the model
  wort,         // a keyed value: one of the words of `woerter`
};

// The value of a field as a number: codes and flags as their numbers.
using Wertholer = double (*)(const Parameter&);
using Wertsetzer = void (*)(Parameter&, double);

struct Eingabe {
  std::string_view name{};  // the state's name, as --sweep takes it ("fuellhoehe")
  Eingabeart art = Eingabeart::laenge;
  double Parameter::*real = nullptr;  // the real in the state, for a real field
  // Any other field's value as a number; setzen is nullptr for the density
  // model's two lines, which the reader takes as one.
  Wertholer holen = nullptr;
  Wertsetzer setzen = nullptr;

  // --- the parameter file
  Dateiteil teil = Dateiteil::keiner;
  int zeile = 0;  // within its part, from 1
  Kodierung kodierung = Kodierung::real;
  std::string_view dateiname{};                   // as a file error names it, in English: "filling height"
  const Text* dateiname_text = nullptr;           // the same in the catalogue; nullptr for a symbol ("RHOMIN")
  std::int64_t hoechstwert = 1;                   // the largest number a code or flag may hold
  Dichtemodell modell = Dichtemodell::angepasst;  // of a dichteflag line
  std::string_view schluessel{};                  // of a keyed field: its key
  std::array<std::string_view, 2> woerter{};      // a keyed choice: the word of each code

  // --- the parameter form
  Formularfeld feld = Formularfeld::keines;  // its edit field; keines for a choice or file-only field
  std::string Formulareintraege::*eintrag = nullptr;
  std::string_view objekt{};  // the edit field's objectName
  Freigabe freigabe = Freigabe::immer;
  Gruppe gruppe = Gruppe::keine;
  // Read by the checks whether enabled or not: the angle check tests the
  // wall friction of every section, and the take-over stores it.
  bool immer_geprueft = false;
  bool skizze = false;  // a change redraws the silo sketch (it is geometry)
  Bereich bereich{};
  const Text* beschriftung = nullptr;  // as messages, the study and its CSV name it

  // --- the study and the report
  int studienfolge = 0;                    // place in the study's list, from 1; 0: not swept
  std::string_view symbol{};               // the report's label where it is the symbol ("PHIX")
  const Text* bericht = nullptr;           // the report's label in words, where there is one
  const Text* bericht_rechteck = nullptr;  // for a rectangular silo, where it differs
};

// The field's value in p as the state holds it (radians for angles).
inline double wert_holen(const Eingabe& e, const Parameter& p) { return e.real ? p.*e.real : e.holen(p); }
inline void wert_setzen(const Eingabe& e, Parameter& p, double v) {
  if (e.real) {
    p.*e.real = v;
  } else if (e.setzen) {
    e.setzen(p, v);
  }
}

// Every input, the form's edit fields first in the order of Formularfeld.
std::span<const Eingabe> eingaben();
// The form's edit fields: index i holds Formularfeld i + 1.
std::span<const Eingabe> eingabefelder();
// The row of an edit field; nullptr for keines.
const Eingabe* eingabe_von(Formularfeld f);

inline constexpr std::size_t anzahl_formularfelder = static_cast<std::size_t>(Formularfeld::phix_unten);

}  // namespace quarvel
