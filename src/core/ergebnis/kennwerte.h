// The characteristic values of a run: what the report, the batch command's
// JSON, the parameter study and the main window show beside the slice
// profile. Computed once per run from the calculation state by
// kennwerte_berechnen, so that every presenter reads the same numbers and
// none derives them again.
//
// Numbers, codes and flags only; the windows and printouts turn them into
// text. Units: lengths m, volumes m3, mass kg, densities kg/m3, stresses Pa,
// angles degrees (as the mass-flow chart uses them).
#pragma once

#include <cstdint>
#include <optional>

#include "engine/radialfeld.h"
#include "engine/zustand.h"

namespace quarvel {

// The flow mode of the discharge hopper, as the run's flow-mode check found
// it. keine: no hopper, or the filling state, where no check runs.
enum class Fliessmodus : std::uint8_t { keine = 0, massenfluss, kernfluss };

struct Kennwerte {
  // --- Geometry, by the functions of the parameter form's calculated fields.
  double silohoehe = 0.0;              // outlet to the silo top [m]
  double trichterhoehe = 0.0;          // 0 without hopper [m]
  double volumen_schuettgut = 0.0;     // bulk solid, heap included [m3]
  double volumen_silo = 0.0;           // the whole silo [m3]
  double fuellhoehe = 0.0;             // outlet to the top of the heap [m]
  double fuellhoehe_ohne_kegel = 0.0;  // outlet to the foot of the heap [m]

  // --- Result of the slice integration.
  double masse = 0.0;           // [kg]
  double rhob_mittel = 0.0;     // masse / volumen_schuettgut [kg/m3]; 0 without volume
  double sigmav_auslauf = 0.0;  // SIGMAV at the outlet [Pa]
  double sigmaw_auslauf = 0.0;  // SIGMAW at the outlet [Pa]
  double sigmaw_max = 0.0;      // largest SIGMAW of the result rows, the first from the top on a tie [Pa]
  double z_sigmaw_max = 0.0;    // its height above the outlet [m]

  // --- The flow mode, and the distance to the mass-flow limit along both
  // axes of the mass-flow chart for a hopper in either state (in the filling
  // state: what it would give on discharge); the distances are empty without
  // hopper. Mass flow needs both distances above 0.
  Fliessmodus fliessmodus = Fliessmodus::keine;
  bool fliessgrenze_definiert = false;      // false: the conical limit does not exist (PHIE < arcsin 1/3)
  bool massenfluss_beim_entleeren = false;  // the check gives mass flow for this hopper on discharge
  std::optional<double> theta_grenz;        // limit hopper angle at the hopper's PHIX [deg]
  std::optional<double> theta_abstand;      // theta_grenz - theta: > 0 steeper than the limit [deg]
  std::optional<double> phix_grenz;         // PHIX at which the hopper tips into funnel flow at its theta [deg]
  std::optional<double> phix_abstand;       // phix_grenz - PHIX: > 0 smoother than the limit [deg]

  // --- Wall-stress factor F = sigma_w / (rho g r) of the discharge hopper;
  // empty in the filling state and without hopper.
  std::optional<double> F;             // the one the run's coefficients were made from
  std::optional<double> F_naeherung;   // Arnold and McLean's approximation
  std::optional<double> F_radialfeld;  // the solved radial stress field; empty where it does not exist
  // Why the field does not exist; keiner where it does, outside the
  // discharge hopper, and where both methods were not asked for.
  Radialfeldgrund radialfeld_grund = Radialfeldgrund::keiner;

  // --- Validity.
  bool ergebnis_gueltig = false;  // computed without a calculation fault
  Rechenfehler rechenfehler = Rechenfehler::keiner;
  bool kernfluss = false;       // funnel flow reported: the discharge hopper's stresses do not hold
  bool sigma_zu_gross = false;  // a stress beyond the measured range of the fitted density

  // Valid as the batch command means it: no calculation fault and no funnel
  // flow reported.
  bool gueltig() const { return ergebnis_gueltig && !kernfluss; }
};

// What kennwerte_berechnen computes. Both methods' F need the radial stress
// field solved (up to a few milliseconds); a caller that shows neither, such
// as the parameter study, leaves it out, and F_naeherung and F_radialfeld
// stay empty.
struct Kennwertumfang {
  bool beide_methoden = true;
};

// The record of the run the state holds (after spannungen_berechnen).
Kennwerte kennwerte_berechnen(const Berechnungszustand& z, Kennwertumfang umfang = {});

}  // namespace quarvel
