// quarvel-calc: computes the stress profile of one parameter set without a
// window and writes the result file (or a JSON summary).
//
// A parameter file is treated as if it had been opened in the parameter form
// and confirmed unchanged: the live check and the take-over run on the entries
// the form would show, so the batch command computes exactly what the program
// computes after OK, and refuses what the form would refuse.
//
// Exit status: 0 computed and written, 1 a file could not be read or written
// or the output is the parameter file itself, 2 the parameter checks refused
// the set, 3 written but not valid (the reason on standard error and in the
// JSON), 64 bad usage. A warning alone (RHOB data range exceeded) leaves the
// status 0: the result still holds.
//
// With --sweep the command runs a parameter study instead: one input swept
// through a range, each point computed as the file with that value would be.
// Refused and invalid points are part of the study's answer, so a study that
// was written exits 0 whatever its points say.

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <CLI/CLI.hpp>

#ifdef _WIN32
#include <windows.h>
// shellapi.h needs windows.h before it.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

#include "aufrufoptionen.h"
#include "checks/parameterpruefung.h"
#include "engine/spannungen.h"
#include "engine/zustand.h"
#include "engine/zustandswechsel.h"
#include "files/datei_ersetzen.h"
#include "files/dateifehler.h"
#include "files/ergebnisdatei.h"
#include "files/parameterdatei.h"
#include "json_ausgabe.h"
#include "konsole.h"
#include "studie/studie.h"
#include "text/rechenfehlertext.h"
#include "text/tkonst.h"
#include "text/vorlage.h"

#ifndef QUARVEL_VERSION
#define QUARVEL_VERSION "unknown"
#endif

namespace quarvel {
namespace {

constexpr int status_ok = 0;
constexpr int status_datei = 1;
constexpr int status_pruefung = 2;
constexpr int status_ungueltig = 3;

constexpr std::string_view programm = "quarvel-calc";
constexpr std::string_view aufruf =
    "usage: quarvel-calc [--json] [-o FILE] [--state fill|discharge] [--hopper approximation|radial]\n"
    "       [--lang %1] [--sweep NAME=FROM:TO:N] [PARFILE]\n";

constexpr std::string_view hilfe =
    "usage: quarvel-calc [OPTIONS] [PARFILE]\n"
    "\n"
    "Computes the stresses of a bulk solid in a silo for the parameter file\n"
    "PARFILE (*.par), or for the default parameter set without one. The\n"
    "parameters are checked as the parameter form checks them on OK.\n"
    "\n"
    "Without -o and --json the result file text (header and rows\n"
    "z[m];RHOB[kg/m3];SIGMAV[Pa];SIGMAW[Pa], CR LF line ends) goes to\n"
    "standard output.\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE  write the result file to FILE (replaced as a whole)\n"
    "  --state fill|discharge\n"
    "                     compute in this stress state, whatever state the\n"
    "                     file stores (as if chosen in the parameter form),\n"
    "                     for a single result and for every point of --sweep\n"
    "  --hopper approximation|radial\n"
    "                     the hopper stresses of the discharge state from\n"
    "                     Arnold and McLean's approximation or from Jenike's\n"
    "                     radial stress field, solved, in place of the method\n"
    "                     the set stores (the approximation in the default\n"
    "                     set); a result where that field does not exist is\n"
    "                     not valid\n"
    "  --json             print one JSON object instead: gueltig (and grund),\n"
    "                     warnungen, zustand (fill or discharge), methode\n"
    "                     (the discharge hopper's method: naeherung or\n"
    "                     radial; null without one), fuellen,\n"
    "                     massenfluss, theta_grenz, sigma_zu_gross, masse,\n"
    "                     sigmav_outlet, i_anfang, i_ende and rows\n"
    "                     [z, rhob, sigmav, sigmaw] rounded as in the file;\n"
    "                     in the discharge state with a hopper also\n"
    "                     radialfeld: F of the solved field (null where it\n"
    "                     does not exist, with grund), F_naeherung of the\n"
    "                     approximation, methode (naeherung or radial) and,\n"
    "                     for a cone, theta_grenz_feld, the field's limit\n"
    "                     angle in degrees (ohne_grenze where it fits every\n"
    "                     wall angle, kein_feld where it fits none);\n"
    "                     kennwerte: the run's characteristic values, the\n"
    "                     unit in each key, null where one does not apply:\n"
    "                     silohoehe_m, trichterhoehe_m, volumen_schuettgut_m3,\n"
    "                     volumen_silo_m3, fuellhoehe_m,\n"
    "                     fuellhoehe_ohne_kegel_m, masse_kg, rhob_mittel_kg_m3,\n"
    "                     sigmav_auslauf_pa, sigmaw_auslauf_pa, sigmaw_max_pa,\n"
    "                     z_sigmaw_max_m, fliessart (massenfluss, kernfluss),\n"
    "                     massenfluss_beim_entleeren, theta_grenz_grad,\n"
    "                     theta_abstand_grad, phix_grenz_grad,\n"
    "                     phix_abstand_grad, F, F_naeherung, F_radialfeld,\n"
    "                     radialfeld_existiert, ergebnis_gueltig,\n"
    "                     rechenfehler (0 none), kernfluss, sigma_zu_gross\n"
    "  --lang LANG        language of messages, warnings and the CSV header of\n"
    "                     --sweep: %1 (default: en)\n"
    "  --sweep NAME=FROM:TO:N\n"
    "                     parameter study: N points (2 to 10000) of the input\n"
    "                     NAME from FROM to TO (downwards when FROM > TO),\n"
    "                     each computed as PARFILE with that one value\n"
    "                     changed; angles in degrees; sweeping lambda (K)\n"
    "                     makes K an entered value. Writes CSV (or a JSON\n"
    "                     array with --json): NAME, masse, sigmav_outlet,\n"
    "                     sigmaw_max, z_sigmaw_max, massenfluss,\n"
    "                     sigma_zu_gross, gueltig, code (0 accepted, else the\n"
    "                     check that refused the point), grund. Refused and\n"
    "                     invalid points are reported, the status stays 0.\n"
    "                     --sweep help lists the names.\n"
    "  -h, --help         show this help and exit\n"
    "  -V, --version      show the version and exit\n"
    "  --                 end of options\n"
    "\n"
    "A long option's value may also follow it after '=' (--lang=de); of a\n"
    "repeated option the last counts. quarvel --report takes --lang and\n"
    "--hopper the same way.\n"
    "\n"
    "Exit status: 0 computed and written; a warning (RHOB data range\n"
    "exceeded; no end-wall angle in the file of a rectangular silo with a\n"
    "hopper, 0 degrees taken) goes to standard error and to warnungen in the\n"
    "JSON. 1 a file could not be read or written (also one that ends before\n"
    "the filling height, or with an empty line where a value belongs), or -o\n"
    "names PARFILE itself; 2 the parameter checks refused the set (nothing\n"
    "is written); 3 written but not valid (funnel flow in the discharge\n"
    "state, slices too thick for the cross-section, a negative stress or\n"
    "density, no radial stress field with --hopper radial, a degenerate\n"
    "calculation), with the reason on standard error\n"
    "and gueltig false in the JSON; 64 bad usage.\n";

// --lang and --hopper (sprache, trichtermethode) as quarvel --report has them.
struct Optionen : Rechenoptionen {
  std::optional<std::string> parameterdatei;
  std::optional<std::string> ausgabe;
  std::optional<Spannungszustand> zustand;  // --state; none keeps the stored state
  std::optional<std::string> studie;        // NAME=FROM:TO:N
  bool json = false;
  bool hilfe = false;
  bool version = false;
};

// A usage text with the languages offered in place of %1: "de|en|...".
std::string mit_sprachen(std::string_view vorlage, std::string_view trenner) {
  return einsetzen(vorlage, {sprachkuerzel(trenner)});
}

void aufruf_zeigen() { schreiben(stderr, mit_sprachen(aufruf, "|")); }

void fehler_melden(std::string_view text) {
  std::string zeile(programm);
  zeile += ": ";
  zeile += text;
  zeile += '\n';
  schreiben(stderr, zeile);
}

// Returns the exit status of a usage error, or nothing when the options are
// usable. --help and --version are plain flags: a usage error elsewhere on
// the line wins over them, and the help is the text above.
std::optional<int> optionen_lesen(const std::vector<std::string>& argumente, Optionen& o) {
  CLI::App app;
  aufruf_einrichten(app);
  std::optional<std::string> zustand;

  app.add_flag("-h,--help", o.hilfe);
  app.add_flag("-V,--version", o.version);
  app.add_flag("--json", o.json);
  app.add_option("-o,--output", o.ausgabe)->type_name("FILE")->check(dateiname());
  rechenoptionen_anmelden(app, o);
  app.add_option("--state", zustand)->type_name("fill|discharge")->check(CLI::IsMember({"fill", "discharge"}));
  app.add_option("--sweep", o.studie)->type_name("NAME=FROM:TO:N");
  app.add_option("PARFILE", o.parameterdatei);
  if (const auto fehler = aufruf_lesen(app, argumente)) {
    fehler_melden(*fehler);
    aufruf_zeigen();
    return status_aufruf;
  }
  if (zustand) o.zustand = *zustand == "fill" ? Spannungszustand::fuellen : Spannungszustand::entleeren;
  return std::nullopt;
}

// Writes to standard output; false when that failed. A reader that has gone
// (`| head`) wanted no more: the status of a failed write, but no message,
// as other command-line tools end then.
bool ausgeben(std::string_view inhalt, int sprache) {
  const Geschrieben g = schreiben(stdout, inhalt);
  if (g == Geschrieben::fehler) fehler_melden(text(tkonst::cli_stdout, sprache));
  return g == Geschrieben::ja;
}

// Why the result is not valid, in the order the main window reports it; empty
// for a valid result.
std::vector<std::string_view> ungueltig_gruende(const Berechnungszustand& z, int sprache) {
  std::vector<std::string_view> g;
  if (kernfluss_gemeldet(z)) g.push_back(text(tkonst::meldung_kernfluss, sprache));
  if (!z.ergebnis.ergebnis_gueltig) g.push_back(rechenfehler_text(z.ergebnis.rechenfehler, sprache));
  return g;
}

// What the file held that this version does not use (keys it does not
// know), said on standard error as the file is read and kept for the JSON.
std::vector<std::string> dateiwarnungen;

// What the caller should know of a result that still holds: the file's
// warnings, then the result's.
std::vector<std::string_view> warnungen(const Berechnungszustand& z, int sprache) {
  std::vector<std::string_view> w(dateiwarnungen.begin(), dateiwarnungen.end());
  for (const Text* t : ergebnis_warnungen(z)) w.push_back(text(*t, sprache));
  return w;
}

// Reads the parameter file, if any, or loads the default set; returns the
// exit status when nothing was read.
std::optional<int> einlesen(const Optionen& o, Berechnungszustand& z) {
  if (!o.parameterdatei) {
    vorgabewerte_setzen(z);
    return std::nullopt;
  }
  const std::string& pfad = *o.parameterdatei;
  // The output written over its own input would destroy the parameter file.
  // A file error, not a usage error: whether two names clash depends on the
  // disk, not on the command line.
  if (o.ausgabe) {
    if (const Dateifehler f = eingabe_schuetzen(*o.ausgabe, pfad); !f.ok()) {
      fehler_melden(fehlertext(f, o.sprache));
      return status_datei;
    }
  }
  Parameterzusatz zusatz;
  const Dateifehler f = parameter_lesen(z, pfad, &zusatz);
  if (!f.ok()) {
    fehler_melden(fehlertext(f, o.sprache));
    return status_datei;
  }
  dateiwarnungen.clear();
  for (const Fremdschluessel& u : zusatz.unbekannt) {
    dateiwarnungen.push_back(unbekannter_schluessel_text(pfad, u.zeile, u.schluessel, o.sprache));
    fehler_melden(dateiwarnungen.back());
  }
  return std::nullopt;
}

// Reads and checks the parameter file, if any, and computes; returns the exit
// status when nothing was computed.
std::optional<int> rechnen(const Optionen& o, Berechnungszustand& z) {
  if (const auto status = einlesen(o, z)) return status;
  if (o.parameterdatei) {
    // As if the form were opened on the file and confirmed unchanged.
    Formulareintraege e = formular_oeffnen(z);
    if (o.zustand) e.spannungszustand = *o.zustand == Spannungszustand::fuellen ? zustand_fuellen : zustand_entleeren;
    const Uebernahme u = bestaetigen(e, z);
    if (u.meldung != Meldung::keine) {
      fehler_melden(*o.parameterdatei + ": " + meldungstext(u.meldung, u.feld, o.sprache) + " (" +
                    std::to_string(static_cast<int>(u.meldung)) + ")");
      return status_pruefung;
    }
  } else if (o.zustand) {
    spannungszustand_setzen(z.parameter, *o.zustand);
  }

  if (o.trichtermethode) z.parameter.trichtermethode = *o.trichtermethode;
  felder_loeschen(z);
  berechnung_vorbereiten(z);
  spannungen_berechnen(z);
  return std::nullopt;
}

// The names --sweep takes, one a line: name, unit, label.
std::string studiennamen(int sprache) {
  std::string r;
  for (const Studieneingabe& e : studieneingaben()) {
    std::string zeile(e.name);
    zeile.resize(16, ' ');
    std::string einheit = e.einheit.empty() ? "-" : std::string(e.einheit);
    einheit.resize(7, ' ');
    r += zeile + einheit + std::string(text(*e.beschriftung, sprache)) + "\n";
  }
  return r;
}

// The parameter study of --sweep: CSV or JSON to standard output or -o.
int studie_ausfuehren(const Optionen& o) {
  if (*o.studie == "help") return ausgeben(studiennamen(o.sprache), o.sprache) ? status_ok : status_datei;
  const auto gelesen = plan_lesen(*o.studie);
  if (const auto* fehler = std::get_if<std::string>(&gelesen)) {
    fehler_melden("--sweep: " + *fehler);
    aufruf_zeigen();
    return status_aufruf;
  }
  const Studienplan& plan = std::get<Studienplan>(gelesen);
  Parameter basis;
  {
    const auto z = std::make_unique<Berechnungszustand>();
    if (const auto status = einlesen(o, *z)) return *status;
    basis = z->parameter;
  }
  if (o.zustand) spannungszustand_setzen(basis, *o.zustand);
  if (o.trichtermethode) basis.trichtermethode = *o.trichtermethode;
  const std::vector<Studienpunkt> punkte = studie_rechnen(basis, plan);
  const std::string inhalt =
      o.json ? studie_json(*plan.eingabe, punkte, o.sprache) : studie_csv(*plan.eingabe, punkte, o.sprache);
  if (o.ausgabe) {
    const Dateifehler f = datei_ersetzen(*o.ausgabe, inhalt);
    if (f.ok()) return status_ok;
    fehler_melden(fehlertext(f, o.sprache));
    return status_datei;
  }
  return ausgeben(inhalt, o.sprache) ? status_ok : status_datei;
}

// Warns of a result that is not valid, then writes the result file and/or
// standard output as the options ask.
int ergebnis_schreiben(const Optionen& o, const Berechnungszustand& z) {
  // Reasons and warnings go to standard error in the order the main window
  // shows them: funnel flow, the data range, the calculation fault.
  const std::vector<std::string_view> gruende = ungueltig_gruende(z, o.sprache);
  const std::vector<std::string_view> hinweise = warnungen(z, o.sprache);
  if (kernfluss_gemeldet(z)) fehler_melden(gruende.front());
  // The file's warnings were said as it was read.
  for (std::size_t i = dateiwarnungen.size(); i < hinweise.size(); ++i) fehler_melden(hinweise[i]);
  if (!z.ergebnis.ergebnis_gueltig) fehler_melden(gruende.back());
  std::string grund;
  for (const std::string_view g : gruende) {
    if (!grund.empty()) grund += ' ';
    grund += g;
  }

  if (o.ausgabe) {
    const Dateifehler f = ergebnisse_schreiben(z, *o.ausgabe);
    if (!f.ok()) {
      fehler_melden(fehlertext(f, o.sprache));
      return status_datei;
    }
  }
  if (o.json || !o.ausgabe) {
    if (!ausgeben(o.json ? ergebnis_json(z, grund, hinweise, o.sprache) : ergebnisse_als_text(z), o.sprache)) {
      return status_datei;
    }
  }
  return gruende.empty() ? status_ok : status_ungueltig;
}

}  // namespace
}  // namespace quarvel

#ifdef _WIN32
namespace {

// Windows hands main() its arguments in the ANSI code page, which loses every
// file name character outside it. The wide command line, turned into UTF-8
// (what the core takes for paths), keeps them.
std::vector<std::string> utf8_argumente() {
  int n = 0;
  LPWSTR* weit = ::CommandLineToArgvW(::GetCommandLineW(), &n);
  std::vector<std::string> r;
  for (int i = 0; weit != nullptr && i < n; ++i) {
    const int laenge = ::WideCharToMultiByte(CP_UTF8, 0, weit[i], -1, nullptr, 0, nullptr, nullptr);
    std::string a(static_cast<std::size_t>(std::max(laenge, 1)), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, weit[i], -1, a.data(), laenge, nullptr, nullptr);
    a.resize(a.size() - 1);  // the terminating 0
    r.push_back(std::move(a));
  }
  ::LocalFree(weit);
  return r;
}

}  // namespace
#endif

int main(int argc, char** argv) {
  using namespace quarvel;
  // The arguments after the program's name.
#ifdef _WIN32
  std::vector<std::string> argumente = utf8_argumente();
  if (argumente.empty()) argumente.assign(argv, argv + argc);
  if (!argumente.empty()) argumente.erase(argumente.begin());
  // A result file is bytes: text mode would put a CR before its CR LF.
  ::_setmode(::_fileno(stdout), _O_BINARY);
#else
  // A reader that closes the pipe early (`| head`) ends the output, not the
  // program by a signal: the write fails with EPIPE instead, and the command
  // ends with the status of a failed write.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> argumente(argv + std::min(argc, 1), argv + argc);
#endif
  // Whatever escapes (out of memory above all) ends with a message and the
  // status of a failed file operation rather than an abort.
  try {
    Optionen o;
    if (const auto status = optionen_lesen(argumente, o)) return *status;
    if (o.hilfe) return ausgeben(mit_sprachen(hilfe, ", "), o.sprache) ? status_ok : status_datei;
    if (o.version) {
      return ausgeben(std::string(programm) + " " + QUARVEL_VERSION + "\n", o.sprache) ? status_ok : status_datei;
    }
    if (o.studie) return studie_ausfuehren(o);
    const auto z = std::make_unique<Berechnungszustand>();
    if (const auto status = rechnen(o, *z)) return *status;
    return ergebnis_schreiben(o, *z);
  } catch (const std::exception& e) {
    fehler_melden(std::string("internal error: ") + e.what());
  } catch (...) {
    fehler_melden("internal error");
  }
  return status_datei;
}
