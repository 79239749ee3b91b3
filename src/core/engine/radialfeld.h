// Jenike's radial stress field of a hopper in the discharge state, solved
// numerically: the stresses of a bulk solid at yield on its effective yield
// locus, flowing towards the apex of a conical or wedge-shaped hopper.
//
// The field is sigma = rho*g*r * (function of theta): r the distance from the
// (virtual) apex, theta the angle from the hopper's axis. With the mean stress
// rho*g*r*s(theta) and beta(theta), the angle between the major principal
// stress and the direction normal to r (the hoop-ward direction in the
// meridian plane), compression positive:
//   sigma_r  = rho g r s (1 - sin(PHIE) cos 2beta)
//   sigma_th = rho g r s (1 + sin(PHIE) cos 2beta)
//   tau_rth  = -rho g r s sin(PHIE) sin 2beta
//   sigma_ph = rho g r s (1 + sin(PHIE))      (cone: the hoop stress is the major one)
// Equilibrium gives two ordinary differential equations in theta for s and
// beta, integrated from the axis (beta = 0 by symmetry) to the wall, where
// the wall friction fixes beta = (PHIX + arcsin(sin PHIX / sin PHIE)) / 2.
// s(0) is found so that the wall condition holds. docs/glossary.md derives
// the equations.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quarvel {

// Why no field was found.
enum class Radialfeldgrund : std::uint8_t {
  keiner = 0,
  eingabe_ungueltig,  // an angle outside its range (PHIE in (0, 90), PHIX in [0, 90), theta in (0, 90))
  phix_zu_gross,      // PHIX >= PHIE: the wall yields before the solid
  existiert_nicht,    // no s(0) meets the wall condition: beyond the field's limit angle
};

struct Radialfeld {
  bool existiert = false;
  Radialfeldgrund grund = Radialfeldgrund::keiner;
  double s0 = 0.0;             // s on the axis
  double s_wand = 0.0;         // s at the wall
  double beta_wand = 0.0;      // beta at the wall [rad]
  double F = 0.0;              // wall-stress factor sigma_w / (rho g r)
  double sigmaw_sigmav = 0.0;  // sigma_w over the vertical normal stress at the wall
};

// The integration's local error bound, relative to s and beta; the wall
// condition is met to round-off of the integrated beta.
inline constexpr double radialfeld_toleranz = 1e-11;

// Field of a hopper: m = 1 cone, m = 0 wedge (plane flow); angles in radians:
// theta the wall's angle from the vertical, phie the effective angle of
// internal friction, phix the wall friction angle. Where several fields fit
// (beta at the wall meets its wall value at several s(0)) the one with the
// largest s(0). A field meets the wall condition to round-off, near the limit
// angle to 1e-4 rad of beta at the wall. Never hangs; every number of a
// field that exists is finite.
Radialfeld radialfeld_loesen(int m, double theta, double phie, double phix, double toleranz = radialfeld_toleranz);

// The field of the hopper last solved, kept with its four inputs, for a run
// that computes many points of one hopper (a parameter study over the
// filling height solves the field once, not once a point). The inputs are
// compared bit for bit, so the field handed out is the one radialfeld_loesen
// gives for them; a sweep where every point is a new hopper pays one
// comparison a point and holds one field. Not shared between threads: each
// worker keeps its own.
class Radialfeldspeicher {
 public:
  // radialfeld_loesen(m, theta, phie, phix) with the default tolerance.
  const Radialfeld& loesen(int m, double theta, double phie, double phix);
  // How many fields were solved so far (not taken from the store).
  long long loesungen() const { return loesungen_; }

 private:
  struct Schluessel {
    int m = 0;
    std::uint64_t theta = 0, phie = 0, phix = 0;  // the angles' bit patterns
    bool operator==(const Schluessel&) const = default;
  };
  std::optional<Schluessel> schluessel_;
  Radialfeld feld_;
  long long loesungen_ = 0;
};

// The wall angle [rad] of the cone that the field with s(0) = s0 fits: the
// largest angle at which beta meets its wall value (where, having risen above
// it, beta comes back down to it, or, for a field that breaks down on the
// characteristic before that, where it rose through it); none where it never
// does. As s0 tends to 0 it tends to the closed-form limit
// 90 deg - (arccos((1 - sin PHIE) / (2 sin PHIE)) + PHIX + arcsin(sin PHIX / sin PHIE)) / 2.
std::optional<double> radialfeld_wandwinkel(double phie, double phix, double s0);

// How far the conical field reaches: up to a limit angle, to every wall
// angle below 90 deg, or to none (PHIX >= PHIE; PHIX close to PHIE at a
// high PHIE, where beta never reaches its wall value; an angle outside its
// range).
enum class Feldgrenzart : std::uint8_t {
  kein_feld = 0,
  grenzwinkel,
  ohne_grenze,
};
struct Feldgrenze {
  Feldgrenzart art = Feldgrenzart::kein_feld;
  double theta = 0.0;  // the limit angle [rad] for Feldgrenzart::grenzwinkel, else 0
};

// The largest wall angle for which the conical field exists, for PHIE and
// PHIX in radians. Below PHIE 30 deg fields with a small s(0) run into the
// characteristic, and those just above the s(0) at which they meet it reach
// further the closer s(0) comes to it: the limit counts them while a step of
// s(0) in its last digit moves their wall angle by less than 3e-5 rad, so
// that radialfeld_loesen can meet the wall condition there. Near PHIE 24 deg
// with a higher PHIX they would reach further still; beyond the limit the
// solver may then still find a field at some angles.
Feldgrenze radialfeld_grenzwinkel(double phie, double phix);

// The cone's limit over PHIX for one PHIE, at `punkte` + 1 evenly spaced
// PHIX from 0 to just below PHIE (radians), each with what
// radialfeld_grenzwinkel says. The mass-flow chart draws it beside the
// fitted limit; each point costs a few milliseconds (about twice that below
// PHIE 30 deg), so a caller that draws often keeps it.
struct Feldgrenzpunkt {
  double phix = 0.0;
  Feldgrenze grenze;
};
std::vector<Feldgrenzpunkt> radialfeld_grenzkurve(double phie, int punkte);

// The field's s and beta at the angle theta from the axis, integrated with
// s(0) = s0: for checks of a solved field between the axis and the wall.
struct Feldwert {
  double s = 0.0;
  double beta = 0.0;
};
std::optional<Feldwert> radialfeld_bei(int m, double phie, double s0, double theta,
                                       double toleranz = radialfeld_toleranz);

}  // namespace quarvel
