// Checks of the parameter form's entries and their take-over into the
// calculation state.
//
// The form is described here by a plain record of what its controls hold
// (texts as typed, choices as indices, boxes as flags), so that the checks run
// without any window: the parameter form and the batch command both use them.
//
// Two passes check the entries:
// - live_pruefen, after every edit: reports a code and whether the silo sketch
//   must show "Bad Data", and computes the form's calculated fields. It stores
//   nothing in the state but the code and the flow-mode result.
// - neue_par_uebernehmen, on OK: checks again while it stores the entries and
//   derives the working geometry the engine needs.
//
// Units of the entries: lengths m, angles degrees, stresses Pa, densities
// kg/m3.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "checks/eingaben.h"
#include "engine/siloraum.h"
#include "engine/zustand.h"

namespace quarvel {

// What the checks report. The numbers are the ones the batch command prints
// after the message.
enum class Meldung : std::uint8_t {
  keine = 0,
  fuellhoehe = 3,     // filling height above the silo top
  dichte = 6,         // unusable density parameters
  geometrie = 9,      // impossible silo geometry
  winkel = 10,        // PHIX/PHIE out of range
  k = 13,             // entered K not above zero
  boeschwinkel = 20,  // angle of repose out of range
  wertepaare = 21,    // fewer than two value pairs for the fitted density
  zahl = 22,          // a field in use whose text is not one number
  auflast = 23,       // a negative surcharge
};

// The field's name in the language sprache (0 German, 1 English) as the
// messages give it; empty for keines.
std::string_view feldname(Formularfeld feld, int sprache);

// The number in an edit field, or nullopt when its text is not exactly one
// number: "." as decimal separator, optional sign, digits with an optional
// point (".5" and "5." count), optional exponent ("1e3", "2.5E-2"); blanks
// and tabs around it are ignored, and an empty field reads 0. Anything else
// is refused whole, never read up to where it stops being a number: "1.2.3",
// "7abc", "1e", "--1", ".", "inf", and "1,5", whose comma may be a decimal
// comma or a thousands separator (the key filter turns a typed comma into the
// point; only a paste brings one). A value beyond the range of double is
// refused too; one too small for it reads 0, as in the parameter file.
std::optional<double> zahl_lesen(std::string_view feld);

// zahl_lesen with 0 for a text that is no number. The checks refuse such a
// field (Meldung::zahl) before any value read from it is used.
double feld_lesen(std::string_view feld);

// The first field in use whose text is not one number (zahl_lesen), or
// keines. In use are the fields the choices enable (Freigaben in
// formularregeln.h), the three that are always enabled (PHIE, filling
// height, diameter) and the wall friction of every section, which the angle
// check tests also for a section that is off. Any other disabled field keeps
// whatever text it holds without refusing the set.
Formularfeld feld_ohne_zahl(const Formulareintraege& e);

// A number as the form writes it into a field: at most 8 significant digits,
// fixed notation from 1E-05 up to 8 digits before the point, otherwise
// scientific with at least two exponent digits (1.2345679E+08, 1E-06).
std::string formularzahl(double wert);

// The entries the form shows for a state: angles in degrees, every number in
// the form's format. Lambda is only filled for an entered K; the section below
// the hopper shows height 0 when it is off, and a surface without heap shows
// angle 0 (and stress 0 unless a positive one is held).
Formulareintraege eintraege_aus_zustand(const Berechnungszustand& z);

// Opening the form: the state's values that the form cannot show are
// normalised to what it shows (h_unten 0 without the section below the
// hopper, boeschwinkel 0 without heap, auflast 0 when not positive without
// heap), and for the fitted density the value-pair editor's working copy is
// filled from the state. Returns the entries shown.
Formulareintraege formular_oeffnen(Berechnungszustand& z);

// Copies the state's fitted density (pairs, kind and fit results) into the
// working copy, when the state holds the fitted density.
void arbeitskopie_fuellen(Berechnungszustand& z);

// The silo as the entries describe it, read from the fields [m]. h_s is 0
// without the section above the hopper, h_u 0 without the section below (or
// with a height not > 0), H_t 0 without hopper; a and t are read from the
// hopper fields as they stand. The checks and the silo sketch share this
// reading.
struct Silomasse {
  bool kreis = false, trichter = false, schaft = false;
  double d = 0, l = 0, a = 0, theta_grad = 0, t = 0, f = 0, h_s = 0, h_u = 0;
  double h_t = 0;  // hopper height
  double top = 0;  // height of the hopper top above the outlet
  double h = 0;    // silo height
  // A dimension of the silo below zero: the form's filter swallows a typed
  // sign, but a file or a paste can hold one.
  bool negativ = false;
};
Silomasse masse_lesen(const Formulareintraege& e);
// The same silo as the form's calculated fields and the record of a run
// compute its heights and volumes from (engine/siloraum.h).
Siloraum siloraum(const Silomasse& m);

// The form's calculated fields [m, m3].
struct Formularwerte {
  double trichterhoehe = 0.0;     // trichterhoeheAnzeige, H_t
  double silohoehe = 0.0;         // silohoeheAnzeige, H
  double silonetvol = 0.0;        // schuettgutvolumenAnzeige, volume of the bulk solid
  double silobrutvol = 0.0;       // silovolumenAnzeige, volume of the whole silo
  double hoehe_ohne_kegel = 0.0;  // hoeheOhneKegelAnzeige, filling height to the foot of the heap
};

// The flow-mode mark beside the hopper: empty, "MF" or "KF"/"FF".
enum class Fliessanzeige { leer, massenfluss, kernfluss };

struct Liveergebnis {
  Meldung meldung = Meldung::keine;
  Formularfeld feld = Formularfeld::keines;  // the field a code names (zahl)
  bool bad_data = false;                     // the geometry is impossible; the sketch shows "Bad Data"
  // Filled once the height tests passed; empty fields otherwise (the form then
  // keeps the last hoeheOhneKegelAnzeige).
  std::optional<Formularwerte> berechnet;
  // kAnzeige: 1.2(1 - sin PHIE) when that K is chosen and the height tests passed.
  std::optional<double> k_berechnet;
  Fliessanzeige fliessart = Fliessanzeige::leer;
};

// The live check of the entries. Writes, for a discharge hopper in the
// entries, theta_grenz and massenfluss (flow-mode check); reads
// the working copy's anzahl_wertepaare; touches nothing else. The code is returned.
Liveergebnis live_pruefen(const Formulareintraege& e, Berechnungszustand& z);

struct Uebernahme {
  Meldung meldung = Meldung::keine;
  // false: zahl, geometrie, fuellhoehe, boeschwinkel or wertepaare fired
  bool uebernommen = false;
  Formularfeld feld = Formularfeld::keines;  // the field a code names (zahl)
};

// The take-over of the entries into the state: stores the parameters (angles
// in radians), copies the working copy of the value pairs back, sets
// n_schicht to 1000 and derives the working geometry (the same as
// geometrie_ableiten on the stored parameters). The codes dichte, winkel and k
// are reported but everything is stored; zahl, wertepaare, geometrie,
// boeschwinkel and fuellhoehe stop it, and the
// state is then left exactly as it was, so a Cancel after a refused OK never recalculates with a mix of old and new
// values.
Uebernahme neue_par_uebernehmen(const Formulareintraege& e, Berechnungszustand& z);

// The form's OK on the entries e, as a file opened in the form and confirmed
// unchanged: the live check, then, when it passes, the take-over. Returns the
// code that refused (with its field), or keine; uebernommen tells whether the
// take-over stored the entries.
Uebernahme bestaetigen(const Formulareintraege& e, Berechnungszustand& z);

// The checks of the form's OK on the set z holds, as if the form were opened
// on it and confirmed unchanged; z itself is not touched (the checks run on a
// copy). A set read from a file, or left by a form closed with Cancel, may be
// one the checks refuse: its code, or keine.
Uebernahme satz_pruefen(const Berechnungszustand& z);

// The message of a code in the language sprache (0 German, 1 English); empty
// for keine and for a number that is no code.
std::string_view meldungstext(Meldung code, int sprache);
// The message of a code naming the field it is about where it names one
// ("Kein gültiger Zahlenwert im Feld RHOMIN."), otherwise meldungstext.
std::string meldungstext(Meldung code, Formularfeld feld, int sprache);

// What a refusal is about in the entries e: the field to correct (keines
// where the fix is a choice or the value pairs) and the rule it breaks with
// what is allowed, in the language sprache, numbers with `dezimaltrenner`:
// "Hopper angle must lie between 0° and 90°.", "Filling height above the
// silo height: 0.01 m to 10.3 m are allowed.". The rules are tested in the
// order the checks test them, so the one named is the one that refused. For
// zahl the field is the one the check named (`feld`). Empty for keine.
struct Befund {
  Formularfeld feld = Formularfeld::keines;
  std::string regel;
};
Befund befund(Meldung code, Formularfeld feld, const Formulareintraege& e, int sprache, char dezimaltrenner = '.');

}  // namespace quarvel
