// Window tests, headless: the main window's run cycle, status fields, table,
// caption and language switch, and the start-up dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <string_view>

#include "files/ergebnisdatei.h"
#include "hauptfenster.h"
#include "hauptfensterhilfe.h"
#include "programmzustand.h"
#include "startdialog.h"

namespace quarvel {
namespace {

QString feld(QWidget& w, const char* name) { return w.findChild<QLineEdit*>(name)->text(); }

QStringList spalte(QWidget& w, const char* kopf) { return testhilfe::tabellenspalte(w, QString::fromUtf8(kopf)); }

// A density interpolated between the pairs (SIGMA [Pa], RHOB [kg/m3]).
Dichteanpassung interpolation(std::initializer_list<std::pair<double, double>> paare) {
  Dichteanpassung a;
  a.anpassart = Anpassart::interpolation;
  for (const auto& [sigma, rhob] : paare) {
    const auto k = static_cast<std::size_t>(++a.anzahl_wertepaare);
    a.werte_sigma[k] = sigma;
    a.werte_rhob[k] = rhob;
  }
  return a;
}

class ImHauptfenster : public testing::Test {
 protected:
  void zeigen(QSize groesse = {1200, 800}) {
    fenster = std::make_unique<Hauptfenster>(programm);
    // The first showing computes even where no activation arrives.
    ASSERT_TRUE(testhilfe::gezeigt(*fenster, groesse));
  }

  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(ImHauptfenster, ErsteAnzeigeRechnetDenVorgabesatz) {
  zeigen();
  const Berechnungszustand& z = programm.z();
  EXPECT_FALSE(programm.sitzung.vorgaben_laden);
  EXPECT_EQ(z.schichten.i_ende, 2000);
  EXPECT_GT(z.ergebnis.masse, 6e5);
  EXPECT_EQ(feld(*fenster, "zustandFeld"), QStringLiteral("Füllzustand"));
  EXPECT_EQ(feld(*fenster, "trichtermethodeFeld"), QString());  // filling: Motzkus whatever the method
  EXPECT_EQ(feld(*fenster, "masseFeld"), QString::number(std::nearbyint(z.ergebnis.masse), 'f', 0));
  EXPECT_EQ(feld(*fenster, "sigmavAuslaufFeld"),
            QString::number(std::nearbyint(static_cast<double>(z.schichten.sigmav[2000])), 'f', 0));
  EXPECT_TRUE(feld(*fenster, "warnungenFeld").isEmpty());
  EXPECT_TRUE(feld(*fenster, "gueltigkeitFeld").isEmpty());
  EXPECT_EQ(fenster->signaltoene(), 0);

  const QStringList position = spalte(*fenster, "Position");
  const QStringList hoehe = spalte(*fenster, "z [m]");
  EXPECT_EQ(position.first(), QStringLiteral("OK Füllg."));
  EXPECT_EQ(position.last(), QStringLiteral("Auslauf"));
  EXPECT_TRUE(position.contains(QStringLiteral("UK Schaft")));
  EXPECT_EQ(hoehe.first(), QStringLiteral("9.0000"));  // 9 m: four decimals
  EXPECT_EQ(hoehe.last(), QStringLiteral("0.0000"));
  // The outlet row has no density.
  EXPECT_EQ(spalte(*fenster, "SIGMAV [Pa]").last(), feld(*fenster, "sigmavAuslaufFeld"));
  EXPECT_TRUE(spalte(*fenster, "RHOB [kg/m3]").last().isEmpty());
  EXPECT_FALSE(spalte(*fenster, "RHOB [kg/m3]").first().isEmpty());
  EXPECT_GT(position.size(), 20);
  EXPECT_FALSE(fenster->findChild<Zeichenflaeche*>("diagrammBild")->bild().isNull());
}

TEST_F(ImHauptfenster, WarnungenMitSignaltonInBeidenSprachen) {
  Berechnungszustand& z = programm.z();
  vorgabewerte_setzen(z);
  programm.sitzung.vorgaben_laden = false;
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;  // a 30-degree wedge with PHIX 30: funnel flow
  z.parameter.dichtemodell = Dichtemodell::angepasst;
  z.parameter.anpassung = interpolation({{1000, 2400}, {2000, 2420}});
  zeigen();
  EXPECT_EQ(feld(*fenster, "zustandFeld"), QStringLiteral("Entleerungszust."));
  EXPECT_EQ(feld(*fenster, "trichtermethodeFeld"), QStringLiteral("Trichter: Näherung"));
  EXPECT_EQ(feld(*fenster, "warnungenFeld"), QStringLiteral("Messbereich RHOB überschritten!"));
  EXPECT_EQ(feld(*fenster, "gueltigkeitFeld"), QStringLiteral("Kernfluss! Berechnung ungültig!"));
  EXPECT_EQ(fenster->signaltoene(), 2);

  const QStringList sigmav = spalte(*fenster, "SIGMAV [Pa]");
  const int laeufe = fenster->laeufe();
  fenster->sprache_waehlen(1);
  EXPECT_EQ(feld(*fenster, "zustandFeld"), QStringLiteral("Discharging"));
  EXPECT_EQ(feld(*fenster, "trichtermethodeFeld"), QStringLiteral("Hopper: approximation"));
  EXPECT_EQ(feld(*fenster, "warnungenFeld"), QStringLiteral("RHOB data range exceeded!"));
  EXPECT_EQ(feld(*fenster, "gueltigkeitFeld"), QStringLiteral("Funnel flow! Results not valid!"));
  // The language switch redraws without recalculating: the numbers stay.
  EXPECT_EQ(fenster->laeufe(), laeufe);
  EXPECT_EQ(spalte(*fenster, "SIGMAV [Pa]"), sigmav);
  EXPECT_EQ(spalte(*fenster, "Position").first(), QStringLiteral("UE bulk s."));
  EXPECT_EQ(fenster->findChild<QMenu*>("dateiMenue")->title(), QStringLiteral("&File"));
  fenster->sprache_waehlen(0);
  EXPECT_EQ(fenster->findChild<QMenu*>("dateiMenue")->title(), QStringLiteral("&Datei"));
}

// A dialog of the program in front and closed again runs the cycle once more;
// coming back from another application changed nothing: no run, no beep.
TEST_F(ImHauptfenster, AktivierungRechnetNurNachEinemFensterDesProgramms) {
  Berechnungszustand& z = programm.z();
  vorgabewerte_setzen(z);
  programm.sitzung.vorgaben_laden = false;
  z.parameter.dichtemodell = Dichtemodell::angepasst;  // fitted density without pairs: every run beeps
  z.parameter.anpassung.anpassart = Anpassart::interpolation;
  z.parameter.anpassung.anzahl_wertepaare = 0;
  zeigen();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  const int laeufe = fenster->laeufe();
  const int toene = fenster->signaltoene();
  ASSERT_GT(toene, 0);

  QEvent aktiviert(QEvent::WindowActivate);
  QEvent deaktiviert(QEvent::WindowDeactivate);
  {
    // The dialog takes the activation; the window system hands it back
    // after the dialog has closed.
    QDialog dialog(fenster.get());
    QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
    dialog.exec();
  }
  QApplication::sendEvent(fenster.get(), &aktiviert);
  EXPECT_EQ(fenster->laeufe(), laeufe + 1);
  EXPECT_EQ(fenster->signaltoene(), 2 * toene);

  // Now no window of the program is active, as when another application
  // has the focus; then the window is activated again.
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  for (int mal = 0; mal < 2; ++mal) {
    QApplication::sendEvent(fenster.get(), &deaktiviert);
    QApplication::sendEvent(fenster.get(), &aktiviert);
  }
  QTest::qWait(20);
  EXPECT_EQ(fenster->laeufe(), laeufe + 1);
  EXPECT_EQ(fenster->signaltoene(), 2 * toene);
}

// A set the form's OK would refuse (here a fitted density without pairs, as
// a file can hold it) is not computed: no rows, no figures, and the message
// line names the check, in the language shown.
TEST_F(ImHauptfenster, AbgelehnterSatzZeigtKeineErgebnisse) {
  Berechnungszustand& z = programm.z();
  vorgabewerte_setzen(z);
  programm.sitzung.vorgaben_laden = false;
  z.parameter.dichtemodell = Dichtemodell::angepasst;
  z.parameter.anpassung.anpassart = Anpassart::interpolation;
  z.parameter.anpassung.anzahl_wertepaare = 0;
  zeigen();
  EXPECT_EQ(programm.sitzung.abgelehnt, Meldung::wertepaare);
  EXPECT_FALSE(z.ergebnis.ergebnis_gueltig);
  EXPECT_EQ(
      feld(*fenster, "gueltigkeitFeld"),
      QStringLiteral("Parameter abgelehnt, keine Ergebnisse: Fehlende Wertepaare für Dichte-Spannungs-Funktion. (21)"));
  for (const char* leer : {"masseFeld", "sigmavAuslaufFeld", "zustandFeld"})
    EXPECT_EQ(feld(*fenster, leer), QString()) << leer;
  EXPECT_EQ(testhilfe::ergebnistabelle(*fenster)->model()->rowCount(), 0);
  fenster->sprache_waehlen(1);
  EXPECT_TRUE(
      feld(*fenster, "gueltigkeitFeld").startsWith(QStringLiteral("Parameters refused, no results: Missing data")));
}

// Where the reason tells the user what went wrong, the message line names it.
TEST_F(ImHauptfenster, UngueltigeRechnungMitGrund) {
  Berechnungszustand& z = programm.z();
  vorgabewerte_setzen(z);
  programm.sitzung.vorgaben_laden = false;
  z.parameter.querschnitt = Querschnitt::kreis;  // a tube 4.2 cm wide and 100 m high
  z.parameter.durchmesser = 0.042;
  z.parameter.trichterja = false;
  z.parameter.h_schaft = 100.0;
  z.parameter.fuellhoehe = 100.0;
  geometrie_ableiten(z);
  zeigen();
  EXPECT_EQ(z.ergebnis.rechenfehler, Rechenfehler::schicht_instabil);
  EXPECT_EQ(feld(*fenster, "gueltigkeitFeld"),
            QStringLiteral("Schichten zu dick für den Querschnitt! Berechnung ungültig!"));
  fenster->sprache_waehlen(1);
  EXPECT_EQ(feld(*fenster, "gueltigkeitFeld"),
            QStringLiteral("Slices too thick for the cross-section! Results not valid!"));

  z.parameter.durchmesser = 6.0;
  z.parameter.fuellhoehe = 9.0;
  z.parameter.dichtemodell = Dichtemodell::angepasst;  // the line through the pairs: -500 kg/m3 at zero stress
  z.parameter.anpassung = interpolation({{1000, 500}, {2000, 1500}});
  geometrie_ableiten(z);
  fenster->rechenlauf();
  EXPECT_EQ(z.ergebnis.rechenfehler, Rechenfehler::negativ);
  EXPECT_EQ(feld(*fenster, "gueltigkeitFeld"), QStringLiteral("Negative stress or density! Results not valid!"));
}

// A circular silo with a heap and a section below the hopper: 11 edge rows.
void kegel_und_drei_abschnitte(Berechnungszustand& z) {
  vorgabewerte_setzen(z);
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  z.parameter.vertunten = true;
  z.parameter.h_unten = 2.0;
  z.parameter.fuellhoehe = 12.0;
  geometrie_ableiten(z);
}

TEST_F(ImHauptfenster, TabelleMitKegelUndDreiAbschnitten) {
  kegel_und_drei_abschnitte(programm.z());
  programm.sitzung.vorgaben_laden = false;
  zeigen();
  const QStringList position = spalte(*fenster, "Position");
  const QStringList hoehe = spalte(*fenster, "z [m]");
  ASSERT_GE(position.size(), 4);
  EXPECT_EQ(position[0], QStringLiteral("OK Füllg."));
  EXPECT_EQ(hoehe[0], QStringLiteral("12.0000"));
  EXPECT_EQ(position[1], QStringLiteral("UK Kegel"));
  EXPECT_TRUE(spalte(*fenster, "SIGMAW [Pa]")[0].isEmpty());  // no wall stress at the apex
  EXPECT_TRUE(position.contains(QStringLiteral("UK Schaft")));
  EXPECT_TRUE(position.contains(QStringLiteral("UK Tricht.")));
  EXPECT_EQ(position.last(), QStringLiteral("Auslauf"));
}

// Every cell shows its text whole, large stresses in exponent notation
// included: a column too narrow would cut a right-aligned number's first
// digits. The headings fit their columns too.
TEST_F(ImHauptfenster, ZellenZeigenIhrenTextGanz) {
  for (const double auflast : {1e7, 1.2e8, 2.5e9}) {
    SCOPED_TRACE(auflast);
    programm = Programmzustand{};
    Berechnungszustand& z = programm.z();
    vorgabewerte_setzen(z);
    programm.sitzung.vorgaben_laden = false;
    z.parameter.auflast = auflast;
    zeigen();
    QTableView* tabelle = testhilfe::ergebnistabelle(*fenster);
    const QAbstractItemModel* m = tabelle->model();
    ASSERT_GT(m->rowCount(), 20);
    const QFontMetrics fm(tabelle->font());
    for (int k = 0; k < m->columnCount(); ++k) {
      const QString kopf = m->headerData(k, Qt::Horizontal).toString();
      SCOPED_TRACE(kopf.toStdString());
      EXPECT_LE(fm.horizontalAdvance(kopf), tabelle->horizontalHeader()->sectionSize(k));
      for (int i = 0; i < m->rowCount(); ++i) {
        const QString t = m->index(i, k).data().toString();
        // The item's text margins take a few pixels on either side.
        EXPECT_LE(fm.horizontalAdvance(t) + 6, tabelle->visualRect(m->index(i, k)).width()) << t.toStdString();
      }
    }
    // The outlet row: its SIGMAV is the outlet stress of the status field.
    EXPECT_EQ(spalte(*fenster, "SIGMAV [Pa]").last(), feld(*fenster, "sigmavAuslaufFeld"));
  }
}

// Ctrl+C with rows selected in the table (by the mouse, then the keyboard):
// those rows, every column with its heading, tab-separated; without a
// selection the whole result.
TEST_F(ImHauptfenster, StrgCKopiertDieGewaehltenZeilen) {
  zeigen();
  QTableView* tabelle = testhilfe::ergebnistabelle(*fenster);
  const QAbstractItemModel* m = tabelle->model();
  QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualRect(m->index(1, 1)).center());
  QTest::keyClick(tabelle, Qt::Key_Down, Qt::ShiftModifier);  // rows 2 and 3
  EXPECT_EQ(tabelle->currentIndex().row(), 2);
  QTest::keySequence(fenster.get(), QKeySequence::Copy);
  const QStringList zeilen = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_EQ(zeilen.size(), 4);  // heads, two rows, the empty end
  EXPECT_EQ(zeilen[0], QStringLiteral("Position\tz [m]\tRHOB [kg/m3]\tSIGMAV [Pa]\tSIGMAW [Pa]"));
  for (int i = 1; i <= 2; ++i) {
    const QStringList felder = zeilen[i].split('\t');
    ASSERT_EQ(felder.size(), m->columnCount());
    for (int k = 0; k < m->columnCount(); ++k) EXPECT_EQ(felder[k], m->index(i, k).data().toString());
  }
  EXPECT_TRUE(zeilen[3].isEmpty());

  // Rows apart, picked with Ctrl: in the table's order.
  tabelle->clearSelection();
  QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, tabelle->visualRect(m->index(5, 0)).center());
  QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    tabelle->visualRect(m->index(0, 0)).center());
  QTest::keySequence(fenster.get(), QKeySequence::Copy);
  const QStringList zwei = QGuiApplication::clipboard()->text().split('\n');
  ASSERT_EQ(zwei.size(), 4);
  EXPECT_TRUE(zwei[1].startsWith(m->index(0, 0).data().toString() + '\t' + m->index(0, 1).data().toString()));
  EXPECT_TRUE(zwei[2].endsWith(m->index(5, m->columnCount() - 1).data().toString()));

  tabelle->clearSelection();
  QTest::keySequence(fenster.get(), QKeySequence::Copy);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), ergebnisse_als_tabulatortext(programm.z(), '.'));
}

// A screen reader names the table, its columns and their meaning.
TEST_F(ImHauptfenster, TabelleFuerBildschirmleser) {
  zeigen();
  QTableView* tabelle = testhilfe::ergebnistabelle(*fenster);
  EXPECT_EQ(tabelle->accessibleName(), QStringLiteral("Ergebnistabelle"));
  const QAbstractItemModel* m = tabelle->model();
  EXPECT_EQ(m->headerData(3, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString(),
            QStringLiteral("Mittlere Vertikalspannung über dem Querschnitt"));
  EXPECT_EQ(m->index(0, 1).data(Qt::AccessibleTextRole), m->index(0, 1).data());
  fenster->sprache_waehlen(1);
  EXPECT_EQ(tabelle->accessibleName(), QStringLiteral("Result table"));
  EXPECT_EQ(m->headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Wall normal stress"));
}

// A low window: the rows chosen must fit the table. The labelled edge rows
// and the outlet stay; rows in between give way.
TEST_F(ImHauptfenster, NiedrigesFensterZeigtDenAuslauf) {
  kegel_und_drei_abschnitte(programm.z());
  programm.sitzung.vorgaben_laden = false;
  zeigen({1280, 480});
  // On the 1280 x 1024 screen the fonts grow by 1.6: some 15 lines, fewer than
  // the rows the steps alone would choose.
  ASSERT_EQ(fenster->font().pixelSize(), 18);

  QTableView* tabelle = testhilfe::ergebnistabelle(*fenster);
  const QAbstractItemModel* m = tabelle->model();
  const QRect letzte = tabelle->visualRect(m->index(m->rowCount() - 1, 0));
  EXPECT_GE(letzte.top(), 0);
  EXPECT_LE(letzte.bottom(), tabelle->viewport()->height());
  const QStringList position = spalte(*fenster, "Position");
  EXPECT_EQ(position.last(), QStringLiteral("Auslauf"));
  for (const char* rand : {"OK Füllg.", "UK Kegel", "UK Schaft", "UK Tricht."}) {
    EXPECT_TRUE(position.contains(QString::fromUtf8(rand))) << rand;
  }
  EXPECT_EQ(spalte(*fenster, "SIGMAV [Pa]").last(), feld(*fenster, "sigmavAuslaufFeld"));
}

// A small window keeps a legible diagram: the window stops at a minimum
// size rather than squeezing the diagram to a strip.
TEST_F(ImHauptfenster, KleinesFensterBehaeltEinLesbaresDiagramm) {
  zeigen();
  fenster->resize(640, 480);
  QTest::qWait(80);
  const QWidget* diagramm = fenster->findChild<QWidget*>("diagrammBild");
  EXPECT_GE(diagramm->width(), diagramm->minimumWidth());
  EXPECT_GE(diagramm->minimumWidth(), 180);
  EXPECT_GE(diagramm->height(), 160);
  EXPECT_GE(fenster->width(), fenster->minimumSizeHint().width());
}

TEST_F(ImHauptfenster, Fenstertitel) {
  zeigen();
  const QString grund = QStringLiteral("QUARVEL    © 2026 Quarvel-Entwickler");
  EXPECT_EQ(fenster->windowTitle(), grund);
  programm.sitzung.geaendert = true;  // an edited set without a file is marked too
  fenster->titel_setzen();
  EXPECT_EQ(fenster->windowTitle(), grund + QStringLiteral(" Geändert!"));
  programm.sitzung.parameterdatei = "/daten/silo.par";
  fenster->titel_setzen();
  EXPECT_EQ(fenster->windowTitle(),
            grund + QStringLiteral("      [Aktuelle Parameterdatei: /daten/silo.par] Geändert!"));
  programm.sitzung.sprache = 1;
  fenster->titel_setzen();
  EXPECT_EQ(fenster->windowTitle(),
            QStringLiteral("QUARVEL    © 2026 the Quarvel developers      [Current parameter file: "
                           "/daten/silo.par] Data modified!"));
  programm.sitzung.geaendert = false;
  fenster->titel_setzen();
  EXPECT_EQ(fenster->windowTitle(),
            QStringLiteral("QUARVEL    © 2026 the Quarvel developers      [Current parameter file: "
                           "/daten/silo.par]"));
}

// The pop-ups are windows of their own and inherit no font: they must get the
// scaled font of the bar, or "Beenden" shows small under a large menu title.
TEST_F(ImHauptfenster, MenuesInDerSchriftDerMenueleiste) {
  zeigen();
  const QFont leiste = fenster->menuBar()->font();
  for (const char* name : {"dateiMenue", "parameterMenue", "spracheMenue"}) {
    SCOPED_TRACE(name);
    auto* menue = fenster->findChild<QMenu*>(name);
    ASSERT_NE(menue, nullptr);
    menue->popup(fenster->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(menue->font().pixelSize(), leiste.pixelSize());
    EXPECT_EQ(QFontInfo(menue->font()).family().toStdString(), QFontInfo(leiste).family().toStdString());
    menue->hide();
  }
}

TEST(Startdialog, SpracheWaehlenUndZustimmen) {
  Programmzustand programm;
  Startdialog start(programm);
  start.show();
  auto* annehmen = start.findChild<QPushButton*>("zustimmenKnopf");
  auto* abbrechen = start.findChild<QPushButton*>("ablehnenKnopf");
  EXPECT_FALSE(annehmen->isVisible());
  EXPECT_TRUE(start.findChild<QPushButton*>("sprachwahlKnopf_en")->isVisible());

  QTest::mouseClick(start.findChild<QPushButton*>("sprachwahlKnopf_en"), Qt::LeftButton);
  EXPECT_EQ(programm.sitzung.sprache, 1);
  EXPECT_EQ(start.windowTitle(), QStringLiteral("QUARVEL  -  LICENCE"));
  EXPECT_EQ(annehmen->text(), QStringLiteral("I agree."));
  EXPECT_EQ(abbrechen->text(), QStringLiteral("CANCEL"));
  EXPECT_TRUE(annehmen->isVisible());
  EXPECT_TRUE(start.findChild<QPlainTextEdit*>("bedingungenTextfeld")->toPlainText().contains("LICENCE.TXT"));
  EXPECT_FALSE(start.findChild<QPushButton*>("sprachwahlKnopf_en")->isVisible());

  QTest::mouseClick(annehmen, Qt::LeftButton);
  EXPECT_TRUE(programm.sitzung.zugestimmt);
  EXPECT_EQ(start.result(), QDialog::Accepted);
}

// Before a language is chosen there is no Cancel to see: Escape does nothing
// there, and the dialog goes on to the conditions as usual.
TEST(Startdialog, EscapeVorDerSprachwahlTutNichts) {
  Programmzustand programm;
  Startdialog start(programm);
  start.show();
  QTest::keyClick(&start, Qt::Key_Escape);
  QTest::keyClick(start.findChild<QPushButton*>("sprachwahlKnopf_en"), Qt::Key_Escape);
  EXPECT_TRUE(start.isVisible());
  EXPECT_TRUE(start.findChild<QPushButton*>("sprachwahlKnopf_de")->isVisible());

  QTest::mouseClick(start.findChild<QPushButton*>("sprachwahlKnopf_de"), Qt::LeftButton);
  QTest::mouseClick(start.findChild<QPushButton*>("zustimmenKnopf"), Qt::LeftButton);
  EXPECT_TRUE(programm.sitzung.zugestimmt);
  EXPECT_EQ(start.result(), QDialog::Accepted);
}

TEST(Startdialog, AbbrechenUndSchliessenLehnenAb) {
  for (bool schliessen : {false, true}) {
    Programmzustand programm;
    Startdialog start(programm);
    start.show();
    if (schliessen) {
      start.close();  // the close box before any language was chosen
    } else {
      QTest::mouseClick(start.findChild<QPushButton*>("sprachwahlKnopf_de"), Qt::LeftButton);
      EXPECT_EQ(start.windowTitle(), QStringLiteral("QUARVEL  -  Nutzungsbedingungen"));
      QTest::keyClick(&start, Qt::Key_Escape);
    }
    EXPECT_FALSE(programm.sitzung.zugestimmt);
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(start.result(), QDialog::Rejected);
  }
}

}  // namespace
}  // namespace quarvel
