// Quarvel: stresses of bulk solids in silos and bins.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "files/ordner.h"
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
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n";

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

  // Start values: nothing calculated, no parameter file, the default set
  // pending, German until the user chooses.
  Programmzustand programm;

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarvel"));
  QApplication::setApplicationVersion(QStringLiteral(QUARVEL_VERSION));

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
