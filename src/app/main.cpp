// Quarvel: stresses of bulk solids in silos and bins.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "berichtpdf.h"
#include "checks/parameterpruefung.h"
#include "engine/spannungen.h"
#include "files/ordner.h"
#include "files/parameterdatei.h"
#include "hauptfenster.h"
#include "programmzustand.h"
#include "qtext.h"
#include "startdialog.h"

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
    "                 PDF file and exit, without any window; --lang de|en\n"
    "                 chooses its language (default en). Exit status as for\n"
    "                 quarvel-calc: 0 written, 1 a file could not be read or\n"
    "                 written, 2 the checks refused the set, 3 written but the\n"
    "                 result is not valid, 64 bad usage\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

constexpr int status_datei = 1;
constexpr int status_pruefung = 2;
constexpr int status_ungueltig = 3;
constexpr int status_aufruf = 64;  // EX_USAGE

void melden(const std::string& text) { std::fprintf(stderr, "quarvel: %s\n", text.c_str()); }

// quarvel --report OUT.pdf PARFILE [--lang de|en]: the route of the batch
// command (read, check as the form does on OK, compute), then the report.
int bericht_ohne_fenster(const QStringList& argumente) {
  using namespace quarvel;
  QStringList rest = argumente.mid(1);
  int sprache = 1;
  QString ziel;
  QStringList dateien;
  while (!rest.isEmpty()) {
    const QString a = rest.takeFirst();
    if (a == QStringLiteral("--report") && !rest.isEmpty() && ziel.isEmpty()) {
      ziel = rest.takeFirst();
    } else if (a == QStringLiteral("--lang") && !rest.isEmpty()) {
      const QString l = rest.takeFirst();
      if (l != QStringLiteral("de") && l != QStringLiteral("en")) {
        melden("--lang takes de or en");
        return status_aufruf;
      }
      sprache = l == QStringLiteral("de") ? 0 : 1;
    } else if (!a.startsWith('-') || a == QStringLiteral("-")) {
      dateien << a;
    } else {
      melden("unknown option " + a.toStdString());
      return status_aufruf;
    }
  }
  if (ziel.isEmpty() || dateien.size() != 1) {
    std::fprintf(stderr, "usage: quarvel --report OUT.pdf PARFILE [--lang de|en]\n");
    return status_aufruf;
  }
  Programmzustand programm;
  programm.sitzung.sprache = sprache;
  programm.sitzung.parameterdatei = dateien.first().toStdString();
  Berechnungszustand& z = programm.z();
  const Dateifehler gelesen = parameter_lesen(z, programm.sitzung.parameterdatei);
  if (!gelesen.ok()) {
    melden(fehlertext(gelesen, sprache));
    return status_datei;
  }
  const Uebernahme u = bestaetigen(formular_oeffnen(z), z);
  if (u.meldung != Meldung::keine) {
    melden(programm.sitzung.parameterdatei + ": " + meldungstext(u.meldung, u.feld, sprache) + " (" +
           std::to_string(static_cast<int>(u.meldung)) + ")");
    return status_pruefung;
  }
  felder_loeschen(z);
  berechnung_vorbereiten(z);
  spannungen_berechnen(z);
  const Dateifehler geschrieben = bericht_pdf_schreiben(ziel.toStdString(), z, berichtangaben(programm, '.'));
  if (!geschrieben.ok()) {
    melden(fehlertext(geschrieben, sprache));
    return status_datei;
  }
  return z.ergebnis.ergebnis_gueltig && !kernfluss_gemeldet(z) ? 0 : status_ungueltig;
}

bool gleich(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

}  // namespace

int main(int argc, char* argv[]) {
  using namespace quarvel;

  // Help and version need no window, nor a display to open one.
  for (int i = 1; i < argc; ++i) {
    if (gleich(argv[i], "--")) break;
    if (gleich(argv[i], "-h") || gleich(argv[i], "--help")) {
      std::fwrite(hilfe.data(), 1, hilfe.size(), stdout);
      return 0;
    }
    if (gleich(argv[i], "-V") || gleich(argv[i], "--version")) {
      std::printf("quarvel %s\n", QUARVEL_VERSION);
      return 0;
    }
  }

  // The report needs no display: it draws offscreen.
  bool bericht = false;
  for (int i = 1; i < argc; ++i) bericht = bericht || gleich(argv[i], "--report");
  if (bericht) qputenv("QT_QPA_PLATFORM", "offscreen");

  // Start values: nothing calculated, no parameter file, the default set
  // pending, German until the user chooses.
  Programmzustand programm;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarvel"));
  QApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));
  if (bericht) return bericht_ohne_fenster(QApplication::arguments());

  // What is left after Qt took its own options: at most one file.
  QCommandLineParser aufruf;
  aufruf.addPositionalArgument(QStringLiteral("PARFILE"), QStringLiteral("parameter file to open"));
  if (!aufruf.parse(QApplication::arguments()) || aufruf.positionalArguments().size() > 1) {
    const QString fehler = aufruf.errorText().isEmpty() ? QStringLiteral("more than one file") : aufruf.errorText();
    std::fprintf(stderr, "quarvel: %s\nusage: quarvel [PARFILE]\n", qPrintable(fehler));
    return 64;  // EX_USAGE
  }
  const QStringList dateien = aufruf.positionalArguments();

  // The working folders are settled before any window shows; a FOLDER.DAT
  // that names another folder ends the program here.
  const auto ordner =
      ordner_festlegen(QCoreApplication::applicationFilePath().toStdString(),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
  if (!ordner) {
    QMessageBox::critical(nullptr, QStringLiteral("QUARVEL"),
                          QString::fromStdString(folder_dat_meldung(programm.sitzung.sprache)));
    return 1;
  }
  programm.ordner = *ordner;

  Hauptfenster hauptfenster(programm);
  hauptfenster.an_bildschirm_anpassen();

  Startdialog start(programm);
  programm.sitzung.zugestimmt = false;
  start.exec();  // Cancel, Escape beside it or the close box decline
  if (!programm.sitzung.zugestimmt) return 0;

  // Only a user who accepted the conditions gets a data folder; one that
  // cannot be made is reported once, and the dialogs use their defaults.
  const Einrichtung einrichtung = datenordner_einrichten(programm.ordner);
  if (!einrichtung.fehler.empty()) {
    QMessageBox::warning(nullptr, QStringLiteral("QUARVEL"),
                         QString::fromStdString(einrichtung_meldung(einrichtung, programm.sitzung.sprache)));
  }

  hauptfenster.showMaximized();
  if (!dateien.isEmpty()) {
    QTimer::singleShot(0, &hauptfenster,
                       [&hauptfenster, datei = dateien.first()] { hauptfenster.parameterdatei_laden(datei); });
  }
  return QApplication::exec();
}
