// Takes pictures of the program's windows for a look by eye: the start-up
// dialog before and after the language choice, the main window for a few
// typical silos in both languages, the windows of the information menu in
// both languages, the mass-flow chart of the Tools menu, both printouts of a
// few silos as PDF files (turn them into pictures with pdftoppm), and the
// stress diagram and the silo sketch saved as PNG, SVG and PDF (look at the
// SVG with rsvg-convert). Usage:
// quarvel-bildschirmfotos DIR
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <functional>
#include <span>

#include "buchfenster.h"
#include "drucken.h"
#include "engine/kegel.h"
#include "hauptfenster.h"
#include "hilfetextfenster.h"
#include "massenflussfenster.h"
#include "parameterformular.h"
#include "programmzustand.h"
#include "qtext.h"
#include "startdialog.h"
#include "studienfenster.h"
#include "text/sprachen.h"
#include "ueberfenster.h"
#include "wertepaareditor.h"
#include "zeichenflaeche.h"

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
  std::function<void(Programmzustand&)> einstellen;
};

// Each case in both languages in a main window that has shown its results;
// `tun` gets the window, its state and "<case>_<de|en>".
void im_hauptfenster(std::span<const Fall> faelle, bool maximiert,
                     const std::function<void(Hauptfenster&, Programmzustand&, const QString&)>& tun) {
  for (const Fall& fall : faelle) {
    for (int sprache : alle_sprachen()) {
      Programmzustand programm;
      programm.sitzung.sprache = sprache;
      fall.einstellen(programm);
      Hauptfenster fenster(programm);
      fenster.an_bildschirm_anpassen();
      maximiert ? fenster.showMaximized() : fenster.show();
      warten(300);
      tun(fenster, programm,
          QStringLiteral("%1_%2").arg(fall.name).arg(qtext(sprachen[static_cast<std::size_t>(sprache)].kuerzel)));
    }
  }
}

// A circular silo in the discharge state, with a 30-degree heap and a
// section below the hopper.
void kreissilo_mit_kegel(Programmzustand& p) {
  Berechnungszustand& z = p.z();
  vorgabewerte_setzen(z);
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
  z.parameter.vertunten = true;
  z.parameter.h_unten = 1.5;
  z.parameter.fuellhoehe = 11.0;
  geometrie_ableiten(z);
  p.sitzung.vorgaben_laden = false;
}

// The value-pairs editor with a few measured pairs and each kind of curve,
// and once with pairs that the exponential curve cannot fit (message shown).
void wertepaare_fotografieren(const QString& ziel) {
  const std::pair<double, double> paare[] = {{2000, 1480}, {500, 1310}, {10000, 1590}, {5000, 1550}, {20000, 1610}};
  for (int sprache : alle_sprachen()) {
    for (int art : {0, 1, 2, 3, 4}) {
      Programmzustand programm;
      Berechnungszustand& z = programm.z();
      programm.sitzung.sprache = sprache;
      z.arbeitskopie.anpassung.anzahl_wertepaare = 5;
      for (int k = 1; k <= 5; ++k) {
        z.arbeitskopie.anpassung.werte_sigma[k] = paare[k - 1].first;
        z.arbeitskopie.anpassung.werte_rhob[k] = paare[k - 1].second;
      }
      if (art == 4) {  // falling density: no exponential fit
        z.arbeitskopie.anpassung.werte_rhob[5] = 1200;
      }
      z.arbeitskopie.anpassung.anpassart = art == 4 ? Anpassart::exponentiell : static_cast<Anpassart>(art);
      const QSize schirm = QGuiApplication::primaryScreen()->size();
      programm.bildfaktor = bildfaktor_berechnen(schirm.width(), schirm.height());
      Wertepaareditor fenster(programm);
      fenster.show();
      speichern(fenster, ziel + QStringLiteral("/wertepaare_%1_%2.png")
                                    .arg(art)
                                    .arg(qtext(sprachen[static_cast<std::size_t>(sprache)].kuerzel)));
    }
  }
}

// The parameter form for the default set, a circular silo with a heap, a
// rectangular one whose length is below its width (the heap becomes a
// trapezoid), and entries that describe no silo ("Bad Data"), in both
// languages, on the scale factor of the screen at hand.
void parameterform_fotos(const QString& ziel) {
  const Fall faelle[] = {
      {"vorgabe", [](Programmzustand& p) { vorgabewerte_setzen(p.z()); }},
      {"kreis_kegel",
       [](Programmzustand& p) {
         kreissilo_mit_kegel(p);
         p.sitzung.parameterdatei = "/home/nutzer/Quarvel/Par/kreissilo.par";
         p.sitzung.geaendert = true;
       }},
      {"rechteck_kurz",
       [](Programmzustand& p) {
         Berechnungszustand& z = p.z();
         vorgabewerte_setzen(z);
         z.parameter.laenge = 3.0;
         z.parameter.kegelja = true;
         z.parameter.boeschwinkel = grad_zu_rad(35.0);
         z.parameter.dichtemodell = Dichtemodell::funktion;
         z.parameter.lambda_wahl = Kwahl::wert;
         z.parameter.lambda = 0.45;
       }},
      {"bad_data",
       [](Programmzustand& p) {
         Berechnungszustand& z = p.z();
         vorgabewerte_setzen(z);
         z.parameter.auslauf = 7.0;
       }},
  };
  for (const Fall& fall : faelle) {
    for (int sprache : alle_sprachen()) {
      Programmzustand programm;
      programm.bildfaktor = bildfaktor_berechnen(QGuiApplication::primaryScreen()->geometry().width(),
                                                 QGuiApplication::primaryScreen()->geometry().height());
      programm.sitzung.sprache = sprache;
      fall.einstellen(programm);
      Parameterformular form(programm);
      form.show();
      speichern(form, ziel + QStringLiteral("/parameter_%1_%2.png")
                                 .arg(fall.name)
                                 .arg(qtext(sprachen[static_cast<std::size_t>(sprache)].kuerzel)));
      form.hide();
    }
  }
}

// Every window of the information menu in both languages, on the scale
// factor of the screen at hand.
void infofenster_fotos(const QString& ziel) {
  const std::pair<Infoseite, const char*> hilfeseiten[] = {
      {Infoseite::was_berechnet, "was_berechnet"},        {Infoseite::daten, "daten"},
      {Infoseite::vorgabewerte_schuettgut, "schuettgut"}, {Infoseite::vorgabewerte_silo, "silo"},
      {Infoseite::berechnungsmethoden, "methoden"},       {Infoseite::schuettgutkennwerte, "kennwerte"},
  };
  for (int sprache : alle_sprachen()) {
    const QString kuerzel = qtext(sprachen[static_cast<std::size_t>(sprache)].kuerzel);
    Programmzustand programm;
    const QSize schirm = QGuiApplication::primaryScreen()->size();
    programm.bildfaktor = bildfaktor_berechnen(schirm.width(), schirm.height());
    programm.sitzung.sprache = sprache;
    programm.ordner.programmordner = "/opt/quarvel/";
    for (const auto& [seite, name] : hilfeseiten) {
      Hilfetextfenster fenster(seite, programm);
      fenster.show();
      speichern(fenster, ziel + QStringLiteral("/info_%1_%2.png").arg(name, kuerzel));
    }
    {
      Ueberfenster fenster(programm);
      fenster.show();
      speichern(fenster, ziel + QStringLiteral("/info_ueber_%1.png").arg(kuerzel));
    }
    {
      Buchfenster fenster(programm);
      fenster.show();
      speichern(fenster, ziel + QStringLiteral("/info_buch_%1.png").arg(kuerzel));
      if (sprache == 0) {
        // A small window: the pictures shrink with it, the links stay.
        fenster.resize(560, 400);
        speichern(fenster, ziel + QStringLiteral("/info_buch_klein_de.png"));
      }
    }
  }
}

// The default silo with a hopper of this kind and these angles [deg].
void trichter_setzen(Programmzustand& p, Querschnitt q, double theta, double phix, bool entleeren) {
  Berechnungszustand& z = p.z();
  vorgabewerte_setzen(z);
  z.parameter.querschnitt = q;
  z.parameter.theta = grad_zu_rad(theta);
  z.parameter.phix_trichter = grad_zu_rad(phix);
  z.parameter.fuellen = !entleeren;
  z.parameter.entleeren = entleeren;
  geometrie_ableiten(z);
  p.sitzung.vorgaben_laden = false;
}

// The mass-flow chart as the Tools menu opens it: a conical hopper (limit
// 24.99 degrees at PHIX 20) and a wedge hopper (limit 19.03 degrees at PHIX
// 30) on both sides of the limit in discharge; the wedge in the filling state
// and a silo without hopper.
void massenfluss_fotos(const QString& ziel) {
  const Fall faelle[] = {
      {"kegel_massenfluss", [](Programmzustand& p) { trichter_setzen(p, Querschnitt::kreis, 20.0, 20.0, true); }},
      {"kegel_kernfluss", [](Programmzustand& p) { trichter_setzen(p, Querschnitt::kreis, 30.0, 20.0, true); }},
      {"keil_massenfluss", [](Programmzustand& p) { trichter_setzen(p, Querschnitt::rechteck, 15.0, 30.0, true); }},
      {"keil_kernfluss", [](Programmzustand& p) { trichter_setzen(p, Querschnitt::rechteck, 25.0, 30.0, true); }},
      {"keil_fuellen", [](Programmzustand& p) { trichter_setzen(p, Querschnitt::rechteck, 15.0, 30.0, false); }},
      {"ohne_trichter",
       [](Programmzustand& p) {
         trichter_setzen(p, Querschnitt::kreis, 20.0, 20.0, true);
         p.z().parameter.trichterja = false;
         p.z().parameter.vertunten = false;
         geometrie_ableiten(p.z());
       }},
  };
  im_hauptfenster(faelle, false, [&](Hauptfenster& fenster, Programmzustand&, const QString& kennung) {
    fenster.findChild<QAction*>("massenflussdiagrammAktion")->trigger();
    if (auto* d = fenster.findChild<Massenflussfenster*>()) {
      speichern(*d, ziel + QStringLiteral("/massenfluss_") + kennung + QStringLiteral(".png"));
    }
  });
}

// The parameter study in both languages: the hopper angle of the circular
// silo with a heap in the discharge state (funnel flow beyond the mass-flow
// limit), and the filling height of the default set (refused above the top).
void studien_fotos(const QString& ziel) {
  struct Studienfall {
    const char* name;
    void (*einstellen)(Programmzustand&);
    const char* eingabe;
    const char* von;
    const char* bis;
  };
  const Studienfall faelle[] = {
      {"theta", kreissilo_mit_kegel, "theta", "2", "40"},
      {"fuellhoehe", [](Programmzustand& p) { vorgabewerte_setzen(p.z()); }, "fuellhoehe", "0.5", "12"},
  };
  for (const Studienfall& f : faelle) {
    for (int sprache : alle_sprachen()) {
      Programmzustand programm;
      programm.sitzung.sprache = sprache;
      f.einstellen(programm);
      Studienfenster fenster(programm, dateidialog());
      fenster.resize(900, 640);
      fenster.show();
      auto* wahl = fenster.findChild<QComboBox*>(QStringLiteral("eingabeListe"));
      wahl->setCurrentIndex(wahl->findData(QString::fromLatin1(f.eingabe)));
      fenster.findChild<QLineEdit*>(QStringLiteral("vonFeld"))->setText(QString::fromLatin1(f.von));
      fenster.findChild<QLineEdit*>(QStringLiteral("bisFeld"))->setText(QString::fromLatin1(f.bis));
      fenster.findChild<QSpinBox*>(QStringLiteral("punkteDrehfeld"))->setValue(400);
      fenster.starten();
      while (fenster.laeuft()) warten(50);
      speichern(fenster, ziel + QStringLiteral("/studie_%1_%2.png")
                                    .arg(f.name)
                                    .arg(qtext(sprachen[static_cast<std::size_t>(sprache)].kuerzel)));
    }
  }
}

// Both printouts as PDF files: the default set; a heap on the default wedge
// hopper in the discharge state (funnel flow, with the warning) and a
// parameter file; a circular silo with a section below the hopper.
// Printouts go into the PDF file `datei` names at the time of printing,
// without a dialog or message box waiting for a hand.
void in_pdf_drucken(Druckausgabe& druck, const QString& datei) {
  druck.drucker_vorhanden_setzen([] { return false; });
  druck.dateiwahl_setzen([&datei](QWidget*, const QString&, const QString&) { return datei; });
  druck.meldungsfenster_setzen(
      [](QMessageBox::Icon, const QString&, const QString& text, QMessageBox::StandardButtons) {
        qInfo("%s", qPrintable(text));
        return QMessageBox::Ok;
      });
}

void ausdrucke(const QString& ziel) {
  const Fall faelle[] = {
      {"vorgabe", [](Programmzustand&) {}},
      {"kegel_kernfluss",
       [](Programmzustand& p) {
         Berechnungszustand& z = p.z();
         vorgabewerte_setzen(z);
         z.parameter.kegelja = true;
         z.parameter.boeschwinkel = grad_zu_rad(30.0);
         z.parameter.fuellen = false;
         z.parameter.entleeren = true;
         geometrie_ableiten(z);
         p.sitzung.vorgaben_laden = false;
         p.sitzung.parameterdatei = "/home/nutzer/Quarvel/Par/keil_mit_kegel.par";
       }},
      {"kreis_unten", kreissilo_mit_kegel},
  };
  im_hauptfenster(faelle, false, [&](Hauptfenster& fenster, Programmzustand& programm, const QString& kennung) {
    QString datei;
    Druckausgabe druck;
    in_pdf_drucken(druck, datei);
    const QString name = ziel + QStringLiteral("/ausdruck_") + kennung;
    datei = name + QStringLiteral("_tabelle.pdf");
    druck.tabelle_drucken(&fenster, programm, fenster.statustexte());
    datei = name + QStringLiteral("_diagramm.pdf");
    druck.diagramm_drucken(&fenster, programm);
  });
}

// Both stress states in the diagram, for the default set (its discharge
// state is funnel flow) and for a heap in a circular silo: the main window
// and the printed diagram page.
void beide_zustaende_fotos(const QString& ziel) {
  const Fall faelle[] = {
      {"vorgabe", [](Programmzustand& p) { p.sitzung.beide_zustaende = true; }},
      {"kreis_kegel",
       [](Programmzustand& p) {
         kreissilo_mit_kegel(p);
         p.sitzung.beide_zustaende = true;
       }},
      // The discharging wedge in mass flow with the solved radial field
      // dashed beside the approximation.
      {"andere_methode",
       [](Programmzustand& p) {
         vorgabewerte_setzen(p.z());
         p.z().parameter.fuellen = false;
         p.z().parameter.entleeren = true;
         p.z().parameter.theta = grad_zu_rad(15.0);
         geometrie_ableiten(p.z());
         p.sitzung.vorgaben_laden = false;
         p.sitzung.andere_methode = true;
       }},
  };
  im_hauptfenster(faelle, true, [&](Hauptfenster& fenster, Programmzustand& programm, const QString& kennung) {
    const QString name = ziel + QStringLiteral("/beide_zustaende_") + kennung;
    speichern(fenster, name + QStringLiteral(".png"));
    QString datei = name + QStringLiteral("_diagramm.pdf");
    Druckausgabe druck;
    in_pdf_drucken(druck, datei);
    druck.diagramm_drucken(&fenster, programm);
  });
}

// The printer set-up dialog, as the printouts' owner opens it.
void druckereinrichtung_foto(const QString& ziel) {
  Druckausgabe druck;
  QTimer::singleShot(500, [&ziel] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      dialog->grab().save(ziel + QStringLiteral("/drucker_einrichten.png"));
      dialog->close();
    }
  });
  druck.einrichten(nullptr);
}

}  // namespace

// The pictures the "Save as…" command writes, for a look in other programs.
void zeichnungsdateien(const QString& ziel) {
  Programmzustand programm;
  kreissilo_mit_kegel(programm);
  Hauptfenster fenster(programm);
  fenster.an_bildschirm_anpassen();
  fenster.resize(1280, 800);
  fenster.show();
  warten(300);
  auto schreiben = [&ziel](const Zeichenflaeche& flaeche, const QString& name) {
    const std::pair<Bildformat, const char*> formate[] = {
        {Bildformat::png, "png"}, {Bildformat::svg, "svg"}, {Bildformat::pdf, "pdf"}};
    for (const auto& [format, endung] : formate) {
      const Dateifehler f =
          bild_speichern(flaeche.zeichnung(), flaeche.size(), format, ziel + QStringLiteral("/%1.%2").arg(name, endung),
                         QStringLiteral("QUARVEL"));
      if (!f.ok()) qWarning("%s", fehlertext(f, 1).c_str());
    }
  };
  auto& diagramm = *fenster.findChild<Zeichenflaeche*>(QStringLiteral("diagrammBild"));
  schreiben(diagramm, QStringLiteral("export_diagramm"));
  // The context menu of the diagram and the Tools menu with the copy items.
  auto bildschirm = [&](QMenu& menue, QPoint wo, const QString& name) {
    menue.popup(wo);
    warten(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(ziel + QStringLiteral("/%1.png").arg(name));
    menue.close();
  };
  const auto kontext = diagramm.kontextmenue();
  bildschirm(*kontext, diagramm.mapToGlobal(QPoint(200, 200)), QStringLiteral("export_kontextmenue_de"));
  auto* extras = fenster.findChild<QMenu*>(QStringLiteral("extrasMenue"));
  bildschirm(*extras, fenster.mapToGlobal(QPoint(200, 30)), QStringLiteral("export_extras_de"));
  Parameterformular& form = fenster.parameterform();
  form.show();
  warten(300);
  schreiben(*form.findChild<Zeichenflaeche*>(QStringLiteral("skizzeBild")), QStringLiteral("export_siloskizze"));
  form.hide();
}

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(ziel);

  for (int sprache : alle_sprachen()) {
    Programmzustand programm;
    Startdialog start(programm);
    start.show();
    speichern(start, ziel + QStringLiteral("/start_wahl.png"));
    start.sprache_waehlen(sprache);
    speichern(start, ziel + QStringLiteral("/start_bedingungen_%1.png")
                                .arg(qtext(sprachen[static_cast<std::size_t>(sprache)].kuerzel)));
  }

  const Fall faelle[] = {
      {"vorgabe", [](Programmzustand&) {}},
      {"kegel_entleeren", kreissilo_mit_kegel},
      // Stresses beyond eight digits: entries in exponent notation.
      {"grosse_auflast",
       [](Programmzustand& p) {
         Berechnungszustand& z = p.z();
         vorgabewerte_setzen(z);
         z.parameter.auflast = 1.2e8;
         p.sitzung.vorgaben_laden = false;
       }},
  };
  im_hauptfenster(faelle, true, [&](Hauptfenster& fenster, Programmzustand&, const QString& kennung) {
    speichern(fenster, ziel + QStringLiteral("/haupt_") + kennung + QStringLiteral(".png"));
  });
  {
    // A low window: the table keeps its edge rows and the outlet.
    Programmzustand programm;
    kreissilo_mit_kegel(programm);
    Hauptfenster fenster(programm);
    fenster.an_bildschirm_anpassen();
    fenster.resize(1280, 480);
    fenster.show();
    warten(300);
    speichern(fenster, ziel + QStringLiteral("/haupt_niedrig_de.png"));
  }
  zeichnungsdateien(ziel);
  wertepaare_fotografieren(ziel);
  parameterform_fotos(ziel);
  ausdrucke(ziel);
  beide_zustaende_fotos(ziel);
  druckereinrichtung_foto(ziel);
  infofenster_fotos(ziel);
  massenfluss_fotos(ziel);
  studien_fotos(ziel);
  return 0;
}
