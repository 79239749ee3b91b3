// Takes pictures of the program's windows for a look by eye: the start-up
// dialog before and after the language choice, and the main window for a few
// typical silos in both languages. Usage: quarvel-bildschirmfotos DIR
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <functional>

#include "hauptfenster.h"
#include "kegel.h"
#include "programmzustand.h"
#include "startdialog.h"

namespace {

using namespace quarvel;

void warten(int ms) {
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

void speichern(QWidget& w, const QString& pfad) {
  warten(150);
  w.grab().save(pfad);
}

struct Fall {
  const char* name;
  std::function<void(Berechnungszustand&)> einstellen;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(ziel);

  for (int sprache : {0, 1}) {
    Programmzustand programm;
    TSplashForm start(programm);
    start.show();
    speichern(start, ziel + QStringLiteral("/start_wahl.png"));
    sprache == 0 ? start.DeutschClick() : start.EnglischClick();
    speichern(start, ziel + QStringLiteral("/start_bedingungen_%1.png").arg(sprache == 0 ? "de" : "en"));
  }

  const Fall faelle[] = {
      {"vorgabe", [](Berechnungszustand&) {}},
      {"kegel_entleeren",
       [](Berechnungszustand& z) {
         vorgabewerte_setzen(z);
         z.kreis = 1;
         z.kegelja = true;
         z.boeschwinkel = grad_zu_rad(30.0);
         z.fuellen = false;
         z.entleeren = true;
         z.vertunten = true;
         z.h_unten = 1.5;
         z.fuellhoehe = 11.0;
         geometrie_ableiten(z);
         z.vorgaben_laden = false;
       }},
  };
  for (const Fall& fall : faelle) {
    for (int sprache : {0, 1}) {
      Programmzustand programm;
      programm.z().sprache = sprache;
      fall.einstellen(programm.z());
      TForm1 fenster(programm);
      fenster.FormCreate();
      fenster.showMaximized();
      warten(300);
      speichern(fenster, ziel + QStringLiteral("/haupt_%1_%2.png").arg(fall.name).arg(sprache == 0 ? "de" : "en"));
    }
  }
  return 0;
}
