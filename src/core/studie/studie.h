// The parameter study: one input of the parameter set swept through a range,
// every point computed as a parameter file holding that value would be
// computed (the form's checks, the take-over with the heap rule and the
// derived geometry, then the calculation).
//
// A point the checks refuse is part of the answer, not a failure of the
// study: it carries the check code and no numbers.
//
// Units of the swept values: lengths m, angles degrees (as in the form and
// the file), stresses Pa, densities kg/m3, K without unit.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

#include "checks/parameterpruefung.h"
#include "engine/zustand.h"
#include "text/tkonst.h"

namespace quarvel {

// An input the study can sweep.
struct Studieneingabe {
  std::string_view name;  // the state's field name, as --sweep takes it
  const Text* beschriftung;
  std::string_view einheit;  // "m", "deg", "Pa", "kg/m3" or "" for K
  bool winkel = false;       // degrees outside, radians in the state
  double Parameter::*feld = nullptr;
};

// Every sweepable input, in the order of the form.
std::span<const Studieneingabe> studieneingaben();
// The input of that field name, or nullptr.
const Studieneingabe* studieneingabe_finden(std::string_view name);

// The value the input has in p, as the form shows it (angles in degrees).
// For K this is the K the calculation uses, whatever its choice.
double eingabewert(const Studieneingabe& e, const Parameter& p);

// The range a study proposes for input e of the set z (degrees for angles):
// for the filling height 10 % to 100 % of the silo height, since a filling
// above the silo is refused; otherwise half to one and a half times the
// current value, or 0 to 1 (0 to 45 degrees) where that value is 0.
std::pair<double, double> bereich_vorschlagen(const Studieneingabe& e, const Berechnungszustand& z);

// Sets the input in p to `wert` exactly as a parameter file holding that
// value would after reading: the value goes through the file's 15-digit form
// (and for angles through its degree-radian conversion), so that the form
// entries made from it are those of the file. K is set as an entered value
// (choice "value"): sweeping K replaces the formula and the fixed 0.4.
void eingabe_setzen(const Studieneingabe& e, Parameter& p, double wert);

// What one sweep asks for: `punkte` values from `von` to `bis`, both ends
// included, evenly spaced; `von` may be greater than `bis` (downwards).
struct Studienplan {
  const Studieneingabe* eingabe = nullptr;
  double von = 0.0, bis = 0.0;
  int punkte = 2;
};
inline constexpr int studie_min_punkte = 2;
inline constexpr int studie_max_punkte = 10000;

// Value of point i (0..punkte-1): the ends are exact.
double planwert(const Studienplan& plan, int i);

// Parses "NAME=FROM:TO:N". On a mistake the result holds an English message
// naming what is wrong (unknown name, a bound that is no finite number, N
// not a whole number in 2..10000).
std::variant<Studienplan, std::string> plan_lesen(std::string_view text);

// The result of one point.
struct Studienpunkt {
  double wert = 0.0;                 // the swept value (degrees for angles)
  Meldung meldung = Meldung::keine;  // check code; keine: accepted and computed
  double masse = 0.0;                // [kg]
  double sigmav_auslauf = 0.0;       // SIGMAV at the outlet [Pa]
  double sigmaw_max = 0.0;           // largest SIGMAW of the result rows [Pa]
  double z_sigmaw_max = 0.0;         // its height above the outlet [m]
  bool massenfluss = false;
  bool kernfluss = false;  // funnel flow reported (discharge state, hopper, no mass flow)
  bool sigma_zu_gross = false;
  Rechenfehler rechenfehler = Rechenfehler::keiner;
  bool ergebnis_gueltig = false;  // computed without a calculation fault

  bool berechnet() const { return meldung == Meldung::keine; }
  // Valid as the batch command means it: computed, no calculation fault and
  // no funnel flow reported.
  bool gueltig() const { return berechnet() && ergebnis_gueltig && !kernfluss; }
  // Numbers a curve may pass through: computed without a calculation fault.
  bool zeichenbar() const { return berechnet() && ergebnis_gueltig; }
};

// Why a point is refused or not valid, in the order the main window reports
// it; empty for a valid point.
std::string punkt_grund(const Studienpunkt& p, int sprache);

// Computes one point from the parameter set `basis` (as read from a file or
// held by the program) with the input set to `wert`. `arbeit` is scratch
// space; its slice arrays are reused, everything else is set from `basis`.
// With a field store the hopper's radial stress field comes from it: the
// same numbers, solved once for the points of one hopper.
Studienpunkt punkt_rechnen(const Parameter& basis, const Studieneingabe& e, double wert, Berechnungszustand& arbeit,
                           Radialfeldspeicher* feldspeicher = nullptr);

// A study running on worker threads. Each worker holds one calculation state
// and one radial field store of its own (a sweep that keeps the hopper solves
// its field once per worker) and takes the next point from a shared counter,
// so the cores stay busy to the end whatever the points cost. Cancel is
// checked between points; one point takes well under a millisecond.
class Studienlauf {
 public:
  // threads 0: one per core. Starts at once.
  Studienlauf(const Parameter& basis, const Studienplan& plan, unsigned threads = 0);
  // Cancels and waits for the workers.
  ~Studienlauf();
  Studienlauf(const Studienlauf&) = delete;
  Studienlauf& operator=(const Studienlauf&) = delete;

  void abbrechen() { abbruch_.store(true, std::memory_order_relaxed); }
  // Points finished so far (for a progress bar); any thread may ask.
  int erledigt() const { return erledigt_.load(std::memory_order_relaxed); }
  int gesamt() const { return plan_.punkte; }
  bool fertig() const { return aktiv_.load(std::memory_order_acquire) == 0; }
  // Blocks until every worker has stopped.
  void warten();
  bool abgebrochen() const { return abbruch_.load(std::memory_order_relaxed); }
  // Waits for the workers, then returns the finished points in plan order:
  // all of them, or after a cancel those computed before it.
  std::vector<Studienpunkt> ergebnis();

 private:
  void arbeiten();

  Parameter basis_;
  Studienplan plan_;
  std::vector<Studienpunkt> punkte_;
  std::vector<std::uint8_t> fertig_;  // per point: written by its worker
  std::atomic<int> naechster_{0};
  std::atomic<int> erledigt_{0};
  std::atomic<int> aktiv_{0};
  std::atomic<bool> abbruch_{false};
  std::vector<std::jthread> arbeiter_;
};

// Runs the whole study and returns every point in plan order.
std::vector<Studienpunkt> studie_rechnen(const Parameter& basis, const Studienplan& plan, unsigned threads = 0);

// The points as CSV for people and spreadsheets: a header line in the
// language `sprache` naming each column with its unit (the swept input, mass,
// SIGMAV at the outlet, the largest SIGMAW and its height, mass flow, beyond
// the RHOB data range, valid, code, reason), one line per point, "," between
// fields, "." as the decimal point whatever the locale, numbers in their
// shortest exact form, flags as true/false, LF line ends. A refused point
// leaves its numbers and flags empty; the reason is quoted. Scripts that want
// names independent of the language read the JSON form, whose keys are fixed.
std::string studie_csv(const Studieneingabe& e, std::span<const Studienpunkt> punkte, int sprache);

}  // namespace quarvel
