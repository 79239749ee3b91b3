// The calculation state: parameters of the bulk solid and the silo, the
// working geometry derived from them, the hopper coefficients, the slice
// arrays filled by the integration, and the totals and flags it reports.
//
// Units: lengths m, areas m2, stresses Pa, densities kg/m3, masses kg.
// Angles are held in radians (entered, shown and stored in files in degrees).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>

namespace quarvel {

inline constexpr double g_erde = 9.81;  // gravitational acceleration [m/s2]

class Radialfeldspeicher;  // radialfeld.h

// Slice arrays hold indices 0..5001: index 0 is the filling surface, then
// three sections of n_schicht slices each (above the hopper, hopper, below).
inline constexpr int feldlaenge = 5002;
inline constexpr int n_schicht_standard = 1000;
// 3 * n_schicht + 1 must fit into the slice arrays.
inline constexpr int n_schicht_max = (feldlaenge - 1) / 3;  // 1667
inline constexpr int max_wertepaare = 50;

using Schichtfeld = std::array<long double, feldlaenge>;
// Value pairs are addressed 1..50; slot 0 is unused and stays 0.
using Paarfeld = std::array<double, max_wertepaare + 1>;

// Why a calculation is not valid. The engine never raises a message; the
// windows, the printouts and the batch command turn this into text.
enum class Rechenfehler : std::uint8_t {
  keiner = 0,
  schichtzahl_ungueltig,  // n_schicht outside 1..n_schicht_max: nothing computed
  wertepaare_fehlen,      // fitted density without at least two usable pairs
  querschnitt_null,       // a filled section with cross-section (or hopper width) 0
  trichter_entartet,      // a divisor of the hopper coefficients is 0 (X = 1, S = 0, ...)
  fliessart_undefiniert,  // conical flow check below PHIE = arcsin(1/3)
  nicht_endlich,          // any other overflow: a stress or mass was not finite
  schicht_instabil,       // slices too thick: dz times the decay rate of SIGMAV
                          // above 2, where the slice step amplifies instead of damps
  negativ,                // a stress or density below 0 (a fitted curve taken
                          // where it runs negative)
  dichte_unmoeglich,      // a density above rhob_hoechstwert (a fitted curve
                          // taken far beyond its pairs)
  radialfeld_fehlt,       // the solved radial stress field was chosen and does
                          // not exist for this hopper (beyond its limit angle)
  dichte_zu_gering,       // a density below rhob_mindestwert
};

// How the discharge state's hopper stresses are found: Arnold and McLean's
// closed-form approximation of Jenike's radial stress field, or the field
// itself, solved. Part of the parameter set, like the stress state: the
// parameter file keeps it in its keyed part, and a file without it computes
// with the approximation.
enum class Trichtermethode : std::uint8_t { naeherung = 0, radialfeld };

// The largest bulk density a result may hold [kg/m3]. Above the densest
// solid element, osmium (22 590 kg/m3): a bulk solid, with voids between its
// particles, is lighter than its own solid, so no bulk solid comes near this.
// A density above it is a curve taken where it means nothing, however finite
// the stresses and the mass it gives.
inline constexpr double rhob_hoechstwert = 25000.0;
// The smallest bulk density a result may hold [kg/m3]. A bulk solid is its
// particles with air between them, so it is never lighter than air
// (1.2 kg/m3); the lightest real ones, foam beads and aerogel granules, weigh
// some 10 kg/m3. Below 1 kg/m3 a density is a curve taken where it has lost
// its meaning (pairs of 0, a fitted line near its root), and so are the
// stresses and the mass it gives, however small and finite.
inline constexpr double rhob_mindestwert = 1.0;

// Cross-section of the silo; the parameter file holds its number.
enum class Querschnitt : std::uint8_t { rechteck = 0, kreis = 1 };

inline constexpr bool ist_kreis(Querschnitt q) { return q != Querschnitt::rechteck; }
// m of the hopper equations: 1 cone, 0 wedge.
inline constexpr double kegelexponent(Querschnitt q) { return static_cast<double>(static_cast<std::uint8_t>(q)); }

// The curve fitted to the measured value pairs. A parameter file may hold any
// number here; the density of a number the enum does not name is 0.
enum class Anpassart : std::int32_t { linear = 0, logarithmisch = 1, exponentiell = 2, interpolation = 3 };

// How K is settled. A parameter file may hold any byte here: every choice
// above fest keeps the entered K.
enum class Kwahl : std::uint8_t { formel = 0, fest = 1, wert = 2 };

// How RHOB follows the stress.
enum class Dichtemodell : std::uint8_t {
  konstant = 0,   // RHOB = RHOMIN
  funktion = 1,   // RHOMIN rising exponentially towards RHOMAX with SIGMA0
  angepasst = 2,  // a curve fitted to measured (SIGMA, RHOB) pairs
};

// A parameter file holds the model as two flags, "constant density" and
// "density function", and neither set means fitted. Both set is read as
// constant: the constant density was always the one the calculation took.
inline constexpr Dichtemodell dichtemodell_aus(bool konstant, bool funktion) {
  return konstant ? Dichtemodell::konstant : (funktion ? Dichtemodell::funktion : Dichtemodell::angepasst);
}

// The fitted density: the measured pairs and the curve fitted to them. The
// parameters hold the one the calculation uses, the value-pair editor's
// working copy the one being edited; the take-over copies one to the other.
struct Dichteanpassung {
  Anpassart anpassart = Anpassart::linear;
  std::int32_t anzahl_wertepaare = 0;
  Paarfeld werte_sigma{};                                       // SIGMA [Pa], ascending
  Paarfeld werte_rhob{};                                        // RHOB [kg/m3]
  double fit_b = 0.0, fit_m = 0.0;                              // RHO0 and RHO1 of the linear and logarithmic curves
  double fit_rhomin = 0.0, fit_rhomax = 0.0, fit_sigma0 = 0.0;  // the exponential curve

  // The pairs in use: the count held within the arrays, whatever a file or
  // a caller put there.
  int paarzahl() const { return std::clamp(anzahl_wertepaare, 0, max_wertepaare); }

  bool operator==(const Dichteanpassung&) const = default;
};

// What the user enters and a parameter file holds: the bulk solid, the silo
// and its operating state. Only the take-over of the parameter form, the
// parameter reader and the default set write it.
struct Parameter {
  // --- Bulk solid -------------------------------------------------------
  Dichtemodell dichtemodell = Dichtemodell::angepasst;
  double rhomin = 0.0;                // RHOMIN, also the constant density [kg/m3]
  double rhomax = 0.0;                // RHOMAX [kg/m3]
  double rho_lin = 0.0;               // linear term [kg/m3 per Pa]; always 0
  double sigma0 = 0.0;                // SIGMA0 [Pa]
  Dichteanpassung anpassung;          // used by the fitted model only
  double phie = 0.0;                  // PHIE [rad]
  double phix_schaft = 0.0;           // PHIX of the vertical section above the hopper [rad]
  double phix_trichter = 0.0;         // PHIX of the inclined hopper walls [rad]
  double phix_stirnwand = 0.0;        // PHIX of the vertical end walls of a wedge hopper [rad]
  double phix_unten = 0.0;            // PHIX of the vertical section below the hopper [rad]
  Kwahl lambda_wahl = Kwahl::formel;  // formel: 1.2(1 - sin PHIE), fest: 0.4
  double lambda = 0.0;                // K

  // --- Silo and operating state -----------------------------------------
  Querschnitt querschnitt = Querschnitt::rechteck;
  double durchmesser = 0.0;  // diameter or width of the section above the hopper
  double laenge = 0.0;       // length of the rectangular cross-section
  bool schaftja = false;
  double h_schaft = 0.0;
  bool trichterja = false;
  double theta = 0.0;    // hopper wall inclination against the vertical [rad]
  double auslauf = 0.0;  // outlet diameter or width
  bool vertunten = false;
  double h_unten = 0.0;
  bool kegelja = false;       // heap on the surface
  double boeschwinkel = 0.0;  // angle of repose [rad]
  double auflast = 0.0;       // vertical stress on the horizontal surface [Pa]
  double fuellhoehe = 0.0;    // from the outlet to the top of the heap
  bool fuellen = false;
  bool entleeren = false;                                        // always !fuellen
  Trichtermethode trichtermethode = Trichtermethode::naeherung;  // the discharge hopper's stresses
  std::int32_t n_schicht = 0;                                    // slices per section, normally 1000

  // The parameter file held no end-wall angle (it ended after the filling
  // height, as files did before that field existed) and phix_stirnwand is
  // the 0 taken instead. Set by the reader, cleared when the user enters
  // another angle or loads the default set; never written to a file. The
  // result then warns where that angle acts (rectangular with a hopper).
  bool phix_stirnwand_fehlt = false;
};

// Where the hopper method enters a result: the hopper in the discharge state.
// Filling follows Motzkus whatever the method.
inline bool trichtermethode_wirkt(const Parameter& p) { return !p.fuellen && p.trichterja; }

// The working geometry derived from the parameters (geometrie_ableiten).
struct Geometrie {
  double flaeche = 0.0, umfang = 0.0;
  double tan_theta = 0.0;
  double h_spitze_auslauf = 0.0;  // hopper apex to outlet plane
  double h_spitze_oben = 0.0;     // hopper apex to hopper top
  // Hopper height, from the widths: the difference of the apex distances
  // loses every digit once they are far larger than the hopper is high.
  double h_trichter = 0.0;
  double flaeche_unten = 0.0, umfang_unten = 0.0;
  double h_kegel = 0.0;
  double d_oberflaeche = 0.0;  // surface width at the foot of the heap
  double fuellhoehe_uk = 0.0;  // fuellhoehe - h_kegel
  double hf_schaft = 0.0, hf_trichter = 0.0, hf_unten = 0.0;
};

// Coefficients of the hopper's slice equation and the flow mode of the
// hopper (trichter_fuellen, trichter_entleeren, fliessart_pruefen).
struct Trichterkoeffizienten {
  double trichter_n = 0.0;
  double stirnwand_k = 0.0;
  double trichter_koeff = 0.0;  // SIGMAW / SIGMAV at the inclined walls
  bool massenfluss = false;
  double theta_grenz = 0.0;  // limit hopper angle [deg], margin subtracted
  // The discharge state's wall-stress factor sigma_w / (rho g r) that
  // trichter_koeff and trichter_n were made from; 0 in the filling state.
  double F = 0.0;
};

// The slice arrays and their index ranges, filled by the integration.
struct Schichten {
  std::int32_t n_schaft = 0, n_trichter = 0, n_unten = 0, n_gesamt = 0;
  std::int32_t i_anfang = 0, i_ende = 0;
  Schichtfeld sigmav{};
  Schichtfeld sigmaw{};
  Schichtfeld dz{};
  Schichtfeld rhob{};
  Schichtfeld h_trichter_z{};
};

// Totals and flags of the last calculation.
struct Ergebnis {
  double masse = 0.0;
  bool sigma_zu_gross = false;
  // False when the last calculation met a degenerate case; the arrays then
  // hold only finite numbers, but they are not a stress profile to rely on.
  bool ergebnis_gueltig = true;
  Rechenfehler rechenfehler = Rechenfehler::keiner;
};

// The value-pair editor's working copy of the fitted density: it edits and
// fits here, and the parameter take-over copies the result back. The work
// columns hold ln SIGMA and the transformed RHOB of the exponential fit.
struct Arbeitskopie {
  Dichteanpassung anpassung;
  Paarfeld werte_ln_sigma{};
  Paarfeld werte_y{};
  double fit_fehler = 0.0;  // mean squared residual of the last regression
  bool fit_gueltig = false;
};

// The calculation state. A function's signature names the parts it reads
// (const) and writes.
struct Berechnungszustand {
  Parameter parameter;
  Geometrie geometrie;
  Trichterkoeffizienten koeffizienten;
  Schichten schichten;
  Ergebnis ergebnis;
  Arbeitskopie arbeitskopie;
};

inline constexpr double grad_zu_rad(double grad) { return grad * 3.14159265358979323846 / 180.0; }
inline constexpr double rad_zu_grad(double rad) { return rad * 180.0 / 3.14159265358979323846; }

// Area [m2] and perimeter [m] of a horizontal cross-section: a circle of
// diameter d, or a rectangle of width d and length l.
inline double querschnittsflaeche(bool kreis, double d, double l) {
  return kreis ? std::numbers::pi * d * d / 4.0 : l * d;
}
inline double querschnittsumfang(bool kreis, double d, double l) {
  return kreis ? std::numbers::pi * d : (l + d) * 2.0;
}

// Loads the default parameter set and derives the working geometry.
void vorgabewerte_setzen(Parameter& p, Geometrie& g);
// Recomputes the derived working geometry from the parameters (with the heap
// rule when kegelja). It also settles two parameters that follow from the
// others: K from its choice, and the angle of repose 0 without heap.
void geometrie_ableiten(Parameter& p, Geometrie& g);
// Steps 1 to 3 of the derivation: cross-section and hopper apex distances.
void querschnitt_ableiten(const Parameter& p, Geometrie& g);
// Filled heights of the three sections from fuellhoehe (heap included).
void fuellhoehen_ableiten(const Parameter& p, Geometrie& g);
// Zeroes the slice arrays for the indices 0..3*n_schicht. A slice count
// outside 1..n_schicht_max touches no array.
void felder_loeschen(Schichten& sch, std::int32_t n_schicht);
// Hopper coefficients and slice counts; resets the validity. A field store
// (radialfeld.h) lets a run over many points solve each hopper's radial
// stress field once.
void berechnung_vorbereiten(const Parameter& p, Trichterkoeffizienten& koeff, Schichten& sch, Ergebnis& erg,
                            Radialfeldspeicher* feldspeicher = nullptr);
void schichten_festlegen(const Parameter& p, Schichten& sch);

// The same on the whole state.
inline void vorgabewerte_setzen(Berechnungszustand& z) { vorgabewerte_setzen(z.parameter, z.geometrie); }
inline void geometrie_ableiten(Berechnungszustand& z) { geometrie_ableiten(z.parameter, z.geometrie); }
inline void felder_loeschen(Berechnungszustand& z) { felder_loeschen(z.schichten, z.parameter.n_schicht); }
inline void berechnung_vorbereiten(Berechnungszustand& z, Radialfeldspeicher* feldspeicher = nullptr) {
  berechnung_vorbereiten(z.parameter, z.koeffizienten, z.schichten, z.ergebnis, feldspeicher);
}

// Funnel flow is reported for a hopper in the discharge state that the
// flow-mode check found not to give mass flow: the hopper stresses of the
// discharge state are then not valid.
inline bool kernfluss_gemeldet(const Berechnungszustand& z) {
  return z.parameter.entleeren && z.parameter.trichterja && !z.koeffizienten.massenfluss;
}

// SIGMAV at the outlet [Pa], the stress the windows, files and reports show;
// 0 when no calculation has set a slice index.
inline double sigmav_auslauf(const Berechnungszustand& z) {
  const std::int32_t ende = z.schichten.i_ende;
  return ende >= 0 && ende < feldlaenge ? static_cast<double>(z.schichten.sigmav[static_cast<std::size_t>(ende)]) : 0.0;
}

inline bool schichtzahl_gueltig(std::int32_t n) { return n >= 1 && n <= n_schicht_max; }

// Marks the result as not valid, keeping the first reason found.
inline void als_ungueltig_markieren(Ergebnis& e, Rechenfehler grund) {
  if (e.ergebnis_gueltig) e.rechenfehler = grund;
  e.ergebnis_gueltig = false;
}

}  // namespace quarvel
