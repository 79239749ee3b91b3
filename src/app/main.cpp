// Quarvel: stresses of bulk solids in silos and bins.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "aufrufoptionen.h"
#include "berichtpdf.h"
#include "checks/parameterpruefung.h"
#include "einstellungen.h"
#include "engine/spannungen.h"
#include "files/datei_ersetzen.h"
#include "files/ordner.h"
#include "files/parameterdatei.h"
#include "hauptfenster.h"
#include "konsole.h"
#include "pfad.h"
#include "programmzustand.h"
#include "qtext.h"
#include "qtuebersetzung.h"
#include "startdialog.h"
#include "text/rechenfehlertext.h"
#include "text/sprachen.h"
#include "text/vorlage.h"

#ifndef QUARVEL_VERSION
#define QUARVEL_VERSION "unknown"
#endif

namespace {

constexpr std::string_view hilfe =
    "usage: quarvel [PARFILE]\n"
    "\n"
    "Quarvel estimates the stresses of a bulk solid in a silo or bin: the mean\n"
    "vertical stress, the wall normal stress and the bulk density from the\n"
    "surface down to the outlet, and the mass of the contents.\n"
    "\n"
    "PARFILE, a parameter file (*.par), is opened after the start-up dialog,\n"
    "as the menu command \"Open parameter file\" does. For calculations\n"
    "without a window use quarvel-calc.\n"
    "\n"
    "Options:\n"
    "  --report OUT.pdf PARFILE  write the calculation report of PARFILE as a\n"
    "                 PDF file and exit, without any window; --lang LANG\n"
    "                 chooses its language: %1 (default en). Exit status\n"
    "                 as for quarvel-calc: 0 written, 1 a file could not be\n"
    "                 read or written, 2 the checks refused the set, 3\n"
    "                 written but the result is not valid, 64 bad usage;\n"
    "                 --hopper approximation|radial overrides the set's\n"
    "                 method of the discharging hopper. Both options are\n"
    "                 written as for quarvel-calc (--lang de or --lang=de;\n"
    "                 of a repeated option the last counts)\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

constexpr int status_datei = 1;
constexpr int status_pruefung = 2;
constexpr int status_ungueltig = 3;

// Messages on standard error, UTF-8 (on a Windows console as its text).
void melden(const std::string& text) {
  std::string zeile = "quarvel: ";
  quarvel::schreiben(stderr, zeile.append(text).append("\n"));
}

// Writes text to standard output; false when it did not arrive whole (a full
// device, a closed pipe), so that the caller does not report success.
bool ausgeben(std::string_view text) { return quarvel::schreiben(stdout, text) == quarvel::Geschrieben::ja; }

#ifdef _WIN32
// A window program has no console of its own. Started from a command prompt
// for a route without a window (--help, --report), its texts go to that
// prompt's console; where standard output or error is redirected already
// (a file, a pipe), that stays. A window is never tied to the console: a
// Ctrl+C there would end it without asking to save.
void an_aufrufende_konsole() {
  const bool ausgabe_offen = ::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN;
  const bool fehler_offen = ::GetFileType(::GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN;
  if ((ausgabe_offen && fehler_offen) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!ausgabe_offen) (void)std::freopen("CONOUT$", "w", stdout);
  if (!fehler_offen) (void)std::freopen("CONOUT$", "w", stderr);
}
#else
void an_aufrufende_konsole() {}  // a Unix program inherits its terminal
#endif

// quarvel --report OUT.pdf PARFILE [--lang LANG] [--hopper METHOD]: the
// route of the batch command (read, check as the form does on OK, compute),
// then the report. The options shared with quarvel-calc are its definitions.
// The arguments are the bytes of the command line, so that a file name that
// is not UTF-8 names the same file here.
int bericht_ohne_fenster(const std::vector<std::string>& argumente) {
  using namespace quarvel;
  Rechenoptionen o;
  std::string ziel;
  std::string datei;
  CLI::App app;
  aufruf_einrichten(app);
  app.add_option("--report", ziel)->type_name("OUT.pdf")->required()->check(dateiname());
  rechenoptionen_anmelden(app, o);
  app.add_option("PARFILE", datei)->required()->check(dateiname());
  if (const auto fehler = aufruf_lesen(app, argumente)) {
    melden(*fehler);
    std::string nutzung = "usage: quarvel --report OUT.pdf PARFILE [--lang ";
    quarvel::schreiben(stderr, nutzung.append(sprachkuerzel("|")).append("] [--hopper approximation|radial]\n"));
    return status_aufruf;
  }
  const int sprache = o.sprache;
  Programmzustand programm;
  programm.sitzung.sprache = sprache;
  programm.sitzung.parameterdatei = datei;
  // The report written over the parameter file would destroy it.
  if (const Dateifehler f = eingabe_schuetzen(ziel, programm.sitzung.parameterdatei); !f.ok()) {
    melden(fehlertext(f, sprache));
    return status_datei;
  }
  Berechnungszustand& z = programm.z();
  const Dateifehler gelesen = parameter_lesen(z, programm.sitzung.parameterdatei, &programm.sitzung.dateizusatz);
  if (!gelesen.ok()) {
    melden(fehlertext(gelesen, sprache));
    return status_datei;
  }
  for (const Fremdschluessel& u : programm.sitzung.dateizusatz.unbekannt) {
    melden(unbekannter_schluessel_text(programm.sitzung.parameterdatei, u.zeile, u.schluessel, sprache));
  }
  if (o.trichtermethode) z.parameter.trichtermethode = *o.trichtermethode;
  const Uebernahme u = bestaetigen(formular_oeffnen(z), z);
  if (u.meldung != Meldung::keine) {
    melden(programm.sitzung.parameterdatei + ": " + meldungstext(u.meldung, u.feld, sprache) + " (" +
           std::to_string(static_cast<int>(u.meldung)) + ")");
    return status_pruefung;
  }
  felder_loeschen(z);
  berechnung_vorbereiten(z);
  spannungen_berechnen(z);
  const Dateifehler geschrieben = bericht_pdf_schreiben(ziel, z, berichtangaben(programm));
  if (!geschrieben.ok()) {
    melden(fehlertext(geschrieben, sprache));
    return status_datei;
  }
  // As the batch command does: the reasons a written result does not hold.
  const bool kernfluss = kernfluss_gemeldet(z);
  if (kernfluss) melden(std::string(text(tkonst::meldung_kernfluss, sprache)));
  if (!z.ergebnis.ergebnis_gueltig) melden(std::string(rechenfehler_text(z.ergebnis.rechenfehler, sprache)));
  return z.ergebnis.ergebnis_gueltig && !kernfluss ? 0 : status_ungueltig;
}

bool gleich(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

}  // namespace

int main(int argc, char* argv[]) {
  using namespace quarvel;

  // Help and version need no window, nor a display to open one.
  for (int i = 1; i < argc; ++i) {
    if (gleich(argv[i], "--")) break;
    if (gleich(argv[i], "-h") || gleich(argv[i], "--help")) {
      an_aufrufende_konsole();
      return ausgeben(einsetzen(hilfe, {sprachkuerzel(", ")})) ? 0 : status_datei;
    }
    if (gleich(argv[i], "-V") || gleich(argv[i], "--version")) {
      an_aufrufende_konsole();
      return ausgeben(std::string("quarvel ") + QUARVEL_VERSION + "\n") ? 0 : status_datei;
    }
  }

  // The report needs no display: on Linux it draws offscreen. Windows'
  // own platform needs no display either, and it has the system's fonts;
  // its offscreen platform would know only the fonts of a folder named to it.
  bool bericht = false;
  for (int i = 1; i < argc && !gleich(argv[i], "--"); ++i) {
    bericht = bericht || gleich(argv[i], "--report") || std::string_view(argv[i]).starts_with("--report=");
  }
#ifndef _WIN32
  if (bericht) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
  if (bericht) an_aufrufende_konsole();

  // Start values: nothing calculated, no parameter file, the default set
  // pending, German until the user chooses.
  Programmzustand programm;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarvel"));
  QApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
  // The desktop entry's id ties the windows to the entry (Wayland's app id);
  // the icon, built into the program, serves where no entry is installed.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quarvel.Quarvel"));
  QApplication::setWindowIcon(programmsymbol());
  // Qt has taken its own options out of argv; the rest stays as bytes.
#ifdef _WIN32
  // Windows hands argv over in the ANSI code page, which has no letters for
  // many names (a Cyrillic one on a German system); Qt's arguments come from
  // the UTF-16 command line, and there the core's paths are UTF-8.
  std::vector<std::string> argumente;
  const QStringList qt_argumente = QCoreApplication::arguments();
  for (qsizetype i = 1; i < qt_argumente.size(); ++i) argumente.push_back(pfad_bytes(qt_argumente[i]));
#else
  const std::vector<std::string> argumente(argv + 1, argv + argc);
#endif
  if (bericht) return bericht_ohne_fenster(argumente);

  // What is left after Qt took its own options: at most one file.
  QCommandLineParser aufruf;
  aufruf.addPositionalArgument(QStringLiteral("PARFILE"), QStringLiteral("parameter file to open"));
  if (!aufruf.parse(QApplication::arguments()) || aufruf.positionalArguments().size() > 1) {
    const QString fehler = aufruf.errorText().isEmpty() ? QStringLiteral("more than one file") : aufruf.errorText();
    melden(fehler.toStdString() + "\nusage: quarvel [PARFILE]");
    return status_aufruf;
  }
  // The file as the command line's bytes: Qt's text of a name that is not
  // valid in the locale's encoding would name another file.
  std::vector<std::string> dateien;
  bool nur_dateien = false;
  for (const std::string& a : argumente) {
    if (!nur_dateien && a == "--") {
      nur_dateien = true;
    } else if (nur_dateien || !a.starts_with('-') || a == "-") {
      dateien.push_back(a);
    }
  }

  // Qt's buttons in the start language for a message before the settings
  // are read.
  qt_sprache_setzen(programm.sitzung.sprache);

  // The working folders are settled before any window shows; a FOLDER.DAT
  // that names another folder ends the program here.
  // Without a HOME that names a folder, the platform's documents folder is
  // made up ("/Documents"); it is then no place for the user's files.
#ifdef _WIN32
  const bool heim_gueltig = true;
#else
  const char* heim = std::getenv("HOME");
  const bool heim_gueltig = heim != nullptr && heim[0] == '/';
#endif
  const auto ordner =
      ordner_festlegen(pfad_bytes(QCoreApplication::applicationFilePath()),
                       pfad_bytes(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)), heim_gueltig);
  if (!ordner) {
    QMessageBox::critical(nullptr, QStringLiteral("QUARVEL"),
                          QString::fromStdString(folder_dat_meldung(programm.sitzung.sprache)));
    return 1;
  }
  programm.ordner = *ordner;
  // What the last run left; the main window reads its part when it is made.
  programm.einstellungen = Einstellungen(Einstellungen::benutzerdatei());
  if (const auto s = programm.einstellungen.sprache()) programm.sitzung.sprache = *s;
  // Qt's buttons and dialogs in the program's language from the start (the
  // last run's, preselected); the start-up dialog and the Language menu
  // switch them with it.
  qt_sprache_setzen(programm.sitzung.sprache);

  Hauptfenster hauptfenster(programm);
  hauptfenster.an_bildschirm_anpassen();

  Startdialog start(programm);
  programm.sitzung.zugestimmt = false;
  start.exec();  // Cancel, Escape beside it or the close box decline
  if (!programm.sitzung.zugestimmt) return 0;
  programm.einstellungen.sprache_setzen(programm.sitzung.sprache);

  // Only a user who accepted the conditions gets a data folder; one that
  // cannot be made is reported once, and the dialogs use their defaults.
  const Einrichtung einrichtung = datenordner_einrichten(programm.ordner);
  if (programm.ordner.ohne_datenordner) {
    QMessageBox::warning(nullptr, QStringLiteral("QUARVEL"),
                         QString::fromStdString(kein_datenordner_meldung(programm.sitzung.sprache)));
  } else if (!einrichtung.fehler.empty()) {
    QMessageBox::warning(nullptr, QStringLiteral("QUARVEL"),
                         QString::fromStdString(einrichtung_meldung(einrichtung, programm.sitzung.sprache)));
  }

  hauptfenster.wie_zuletzt_zeigen();
  if (!dateien.empty()) {
    QTimer::singleShot(0, &hauptfenster,
                       [&hauptfenster, datei = dateien.front()] { hauptfenster.parameterdatei_laden(datei); });
  }
  return QApplication::exec();
}
