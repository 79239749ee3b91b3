// The file commands of the main window, with the file dialogs and message
// boxes scripted: what is written, what the session keeps, and what a failed
// open or save leaves behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "checks/parameterpruefung.h"
#include "dateihilfe.h"
#include "drawing/bericht.h"
#include "ergebnis/kennwerte.h"
#include "files/parameterdatei.h"
#include "hauptfenster.h"
#include "hauptfensterhilfe.h"
#include "parameterformular.h"
#include "programmzustand.h"
#include "qpfad.h"

namespace fs = std::filesystem;

namespace quarvel {
namespace {

class Dateibefehle : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quarvel_dateibefehle_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner / "Par");
    fs::create_directories(ordner / "Output");
    programm.ordner.parameterordner = (ordner / "Par").string() + "/";
    programm.ordner.ausgabeordner = (ordner / "Output").string() + "/";

    fenster = std::make_unique<Hauptfenster>(programm);
    fenster->an_bildschirm_anpassen();
    fenster->resize(1200, 800);
    fenster->dateidialog_setzen([this](QWidget*, const Dateiwahl& wahl) -> std::optional<QString> {
      gefragt.push_back(wahl);
      if (antworten.empty()) return std::nullopt;
      auto a = antworten.front();
      antworten.pop_front();
      return a;
    });
    fenster->meldungsfenster_setzen(
        [this](QMessageBox::Icon, const QString&, const QString& text, QMessageBox::StandardButtons knoepfe) {
          // The question before modified parameters are dropped offers
          // Save / Discard / Cancel; every other box is a message.
          if (knoepfe.testFlag(QMessageBox::Discard)) {
            fragen << text;
            return frage_antwort;
          }
          meldungen << text;
          return QMessageBox::Ok;
        });
    fenster->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->laeufe() > 0; }, 2000));
  }
  void TearDown() override {
    fenster.reset();
    fs::permissions(ordner, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(ordner);
  }

  // The next file dialog answers with p (nothing: cancelled).
  void antwort(std::optional<fs::path> p) {
    antworten.push_back(p ? std::optional<QString>(QString::fromStdString(p->string())) : std::nullopt);
  }
  // Triggers a menu item that shows the parameter form; the form is closed
  // with the button of the given name as soon as it is up.
  void mit_formular(const char* aktion, const char* knopf) {
    auto* form = fenster->findChild<Parameterformular*>();
    QTimer::singleShot(0, form, [form, knopf] { form->findChild<QPushButton*>(knopf)->click(); });
    fenster->findChild<QAction*>(aktion)->trigger();
  }
  void ausloesen(const char* aktion) { fenster->findChild<QAction*>(aktion)->trigger(); }
  // Opens a parameter file as the menu does, and closes the form with Cancel.
  void mit_formular_laden(const fs::path& datei) {
    auto* form = fenster->findChild<Parameterformular*>();
    QTimer::singleShot(0, form, [form] { form->findChild<QPushButton*>("abbrechenKnopf")->click(); });
    fenster->parameterdatei_laden(QString::fromStdString(datei.string()));
  }
  QString feld(const char* name) { return fenster->findChild<QLineEdit*>(name)->text(); }

  fs::path ordner;
  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
  std::deque<std::optional<QString>> antworten;
  std::vector<Dateiwahl> gefragt;
  QStringList meldungen;
  QStringList fragen;
  QMessageBox::StandardButton frage_antwort = QMessageBox::Discard;
};

// Cancelling any of the file dialogs writes nothing and keeps the names.
TEST_F(Dateibefehle, AbbrechenSchreibtNichts) {
  for (const char* aktion :
       {"parameterdateiOeffnenAktion", "parameterdateiSpeichernAktion", "parameterdateiSpeichernUnterAktion",
        "ergebnisdateiSpeichernAktion", "ergebnisdateiSpeichernUnterAktion"}) {
    const int laeufe = fenster->laeufe();
    antwort(std::nullopt);
    ausloesen(aktion);
    EXPECT_TRUE(programm.sitzung.parameterdatei.empty()) << aktion;
    EXPECT_TRUE(programm.sitzung.ergebnisdatei.empty()) << aktion;
    EXPECT_EQ(fenster->laeufe(), laeufe) << aktion;
  }
  EXPECT_EQ(gefragt.size(), 5u);
  EXPECT_TRUE(fs::is_empty(ordner / "Par"));
  EXPECT_TRUE(fs::is_empty(ordner / "Output"));
  EXPECT_TRUE(meldungen.isEmpty());
}

// The dialogs start in the program's folders with their filters and
// suffixes; a second save writes to the same file without asking; after
// "save as" the open dialog proposes the file just saved.
TEST_F(Dateibefehle, SpeichernUndSpeichernUnter) {
  const fs::path erste = ordner / "Par" / "erste.par";
  programm.sitzung.geaendert = true;
  antwort(erste);
  ausloesen("parameterdateiSpeichernAktion");
  ASSERT_EQ(gefragt.size(), 1u);
  EXPECT_EQ(gefragt[0].art, Dateiwahl::Art::speichern);
  EXPECT_EQ(gefragt[0].ordner, QString::fromStdString(programm.ordner.parameterordner));
  EXPECT_EQ(gefragt[0].filter.first(), QStringLiteral("Parameterdatei (*.par)"));
  EXPECT_EQ(gefragt[0].endung, QStringLiteral("par"));
  EXPECT_EQ(lesen(erste), parameter_als_text(programm.z()));
  EXPECT_EQ(programm.sitzung.parameterdatei, erste.string());
  EXPECT_FALSE(programm.sitzung.geaendert);
  EXPECT_TRUE(fenster->windowTitle().endsWith(QString::fromStdString(erste.string()) + "]"));

  // Again: no dialog, the same file.
  fs::remove(erste);
  ausloesen("parameterdateiSpeichernAktion");
  EXPECT_EQ(gefragt.size(), 1u);
  EXPECT_TRUE(fs::exists(erste));

  const fs::path zweite = ordner / "Par" / "zweite.par";
  antwort(zweite);
  ausloesen("parameterdateiSpeichernUnterAktion");
  EXPECT_TRUE(fs::exists(zweite));
  EXPECT_EQ(programm.sitzung.parameterdatei, zweite.string());
  antwort(std::nullopt);
  ausloesen("parameterdateiOeffnenAktion");
  ASSERT_EQ(gefragt.size(), 3u);
  EXPECT_EQ(gefragt[2].art, Dateiwahl::Art::oeffnen);
  EXPECT_EQ(gefragt[2].vorschlag, QString::fromStdString(zweite.string()));
  // The open dialog starts in the folder without its trailing separator.
  EXPECT_EQ(gefragt[2].ordner, QString::fromStdString((ordner / "Par").string()));

  // Results: asked once, then written again to the same file.
  const fs::path ergebnis = ordner / "Output" / "e.txt";
  antwort(ergebnis);
  ausloesen("ergebnisdateiSpeichernAktion");
  ASSERT_EQ(gefragt.size(), 4u);
  EXPECT_EQ(gefragt[3].ordner, QString::fromStdString(programm.ordner.ausgabeordner));
  EXPECT_EQ(gefragt[3].endung, QStringLiteral("txt"));
  EXPECT_TRUE(lesen(ergebnis).starts_with("z[m];RHOB[kg/m3];SIGMAV[Pa];SIGMAW[Pa]"));
  EXPECT_EQ(programm.sitzung.ergebnisdatei, ergebnis.string());
  fs::remove(ergebnis);
  ausloesen("ergebnisdateiSpeichernAktion");
  EXPECT_EQ(gefragt.size(), 4u);
  EXPECT_TRUE(fs::exists(ergebnis));
  EXPECT_TRUE(meldungen.isEmpty());
}

// A save that fails keeps the old file, the names, the change mark and the
// caption, and says which file and why.
TEST_F(Dateibefehle, FehlgeschlagenesSpeichernAendertNichts) {
  const fs::path alt = ordner / "Par" / "alt.par";
  const fs::path alt_ergebnis = ordner / "Output" / "alt.txt";
  schreiben(alt, "bleibt\r\n");
  schreiben(alt_ergebnis, "bleibt auch\r\n");
  programm.sitzung.parameterdatei = alt.string();
  programm.sitzung.ergebnisdatei = alt_ergebnis.string();
  programm.sitzung.geaendert = true;
  fenster->titel_setzen();
  const QString titel = fenster->windowTitle();

  fs::create_directories(ordner / "Par" / "ordner.par");
  const struct {
    const char* aktion;
    fs::path ziel;
    const char* grund;
  } faelle[] = {
      {"parameterdateiSpeichernUnterAktion", ordner / "Par" / "ordner.par", "is a folder"},
      {"parameterdateiSpeichernUnterAktion", ordner / "fehlt" / "x.par", "x.par"},
      {"ergebnisdateiSpeichernUnterAktion", ordner / "Par" / "ordner.par", "is a folder"},
      {"ergebnisdateiSpeichernUnterAktion", ordner / "fehlt" / "x.txt", "x.txt"},
  };
  programm.sitzung.sprache = 1;
  for (const auto& c : faelle) {
    meldungen.clear();
    antwort(c.ziel);
    ausloesen(c.aktion);
    ASSERT_EQ(meldungen.size(), 1) << c.aktion << " " << c.ziel;
    EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(c.ziel.string()))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QLatin1String(c.grund))) << meldungen[0].toStdString();
    EXPECT_EQ(programm.sitzung.parameterdatei, alt.string());
    EXPECT_EQ(programm.sitzung.ergebnisdatei, alt_ergebnis.string());
    EXPECT_TRUE(programm.sitzung.geaendert);
  }
  EXPECT_EQ(lesen(alt), "bleibt\r\n");
  EXPECT_EQ(lesen(alt_ergebnis), "bleibt auch\r\n");

  // A read-only file is kept too; root may write it anyway (also through
  // wine, whose read-only files are those of the Unix side).
  fs::permissions(alt, fs::perms::owner_read);
  if (!std::ofstream(alt, std::ios::app)) {
    meldungen.clear();
    ausloesen("parameterdateiSpeichernAktion");
    EXPECT_EQ(meldungen.size(), 1);
    EXPECT_EQ(lesen(alt), "bleibt\r\n");
    EXPECT_TRUE(programm.sitzung.geaendert);
  }
  // Writable again: Windows removes no read-only file, also not the test's.
  fs::permissions(alt, fs::perms::owner_all);
  programm.sitzung.sprache = 0;
  fenster->titel_setzen();
  EXPECT_EQ(fenster->windowTitle(), titel);
}

// A file that cannot be read: "Fehler N" with the reason, and nothing
// changes, neither the parameters nor the caption nor the results shown.
TEST_F(Dateibefehle, KaputteDateiAendertNichts) {
  const fs::path kaputt = ordner / "Par" / "kaputt.par";
  schreiben(kaputt, "1000\r\n0\r\nx\r\n");
  const QString titel = fenster->windowTitle();
  const QString masse = feld("masseFeld");
  const double fuellhoehe = programm.z().parameter.fuellhoehe;
  const int laeufe = fenster->laeufe();
  const struct {
    fs::path pfad;
    const char* anfang;
  } faelle[] = {
      {kaputt, "Fehler 22\n\nDatei \""},
      {ordner / "Par" / "fehlt.par", "Fehler 2\n\n"},
      {ordner / "Par", "Fehler 21\n\n"},
  };
  for (const auto& c : faelle) {
    meldungen.clear();
    antwort(c.pfad);
    ausloesen("parameterdateiOeffnenAktion");
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QString::fromUtf8(c.anfang))) << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(c.pfad.string())));
  }
  EXPECT_TRUE(programm.sitzung.parameterdatei.empty());
  EXPECT_EQ(fenster->windowTitle(), titel);
  EXPECT_EQ(feld("masseFeld"), masse);
  EXPECT_EQ(programm.z().parameter.fuellhoehe, fuellhoehe);
  EXPECT_EQ(fenster->laeufe(), laeufe);
}

// Open, then Cancel in the form: the run computes the loaded set, with the
// geometry derived from it, and the caption names the file without a mark.
TEST_F(Dateibefehle, OeffnenUndAbbrechenRechnetMitDerDatei) {
  Berechnungszustand neu;
  vorgabewerte_setzen(neu);
  neu.parameter.fuellhoehe = 7.5;
  neu.parameter.h_schaft = 8.0;
  const fs::path datei = ordner / "Par" / "neu.par";
  schreiben(datei, parameter_als_text(neu));
  programm.sitzung.geaendert = true;
  const int laeufe = fenster->laeufe();

  antwort(datei);
  mit_formular("parameterdateiOeffnenAktion", "abbrechenKnopf");
  QTest::qWait(50);
  EXPECT_EQ(fenster->laeufe(), laeufe + 1);
  EXPECT_EQ(programm.sitzung.parameterdatei, datei.string());
  EXPECT_FALSE(programm.sitzung.geaendert);
  EXPECT_DOUBLE_EQ(programm.z().parameter.fuellhoehe, 7.5);
  EXPECT_TRUE(fenster->windowTitle().endsWith(QString::fromStdString(datei.string()) + "]"));
  EXPECT_EQ(testhilfe::tabellenspalte(*fenster, QStringLiteral("z [m]")).value(0), QStringLiteral("7.5000"));
  EXPECT_TRUE(meldungen.isEmpty());
  // The program holds the run's record for every window that shows it.
  const Kennwerte k = kennwerte_berechnen(programm.z());
  EXPECT_EQ(programm.kennwerte.masse, k.masse);
  EXPECT_EQ(programm.kennwerte.silohoehe, k.silohoehe);
  EXPECT_EQ(programm.kennwerte.volumen_schuettgut, k.volumen_schuettgut);
  EXPECT_EQ(programm.kennwerte.sigmaw_max, k.sigmaw_max);
}

// A parameter file dropped on the window opens as from the menu; anything
// but one local file is not taken.
TEST_F(Dateibefehle, AbgelegteDateiOeffnet) {
  Berechnungszustand neu;
  vorgabewerte_setzen(neu);
  neu.parameter.fuellhoehe = 8.5;
  const fs::path datei = ordner / "abgelegt.par";
  schreiben(datei, parameter_als_text(neu));

  QMimeData zwei;
  zwei.setUrls({QUrl::fromLocalFile(QString::fromStdString(datei.string())), QUrl::fromLocalFile("/tmp/x.par")});
  QDragEnterEvent abgelehnt(QPoint(10, 10), Qt::CopyAction, &zwei, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fenster.get(), &abgelehnt);
  EXPECT_FALSE(abgelehnt.isAccepted());

  QMimeData eine;
  eine.setUrls({QUrl::fromLocalFile(QString::fromStdString(datei.string()))});
  QDragEnterEvent kommt(QPoint(10, 10), Qt::CopyAction, &eine, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fenster.get(), &kommt);
  EXPECT_TRUE(kommt.isAccepted());
  auto* form = fenster->findChild<Parameterformular*>();
  bool gezeigt = false;
  QTimer::singleShot(0, form, [&] {
    // The drop has returned before the modal form comes up.
    QTimer::singleShot(0, form, [&] {
      gezeigt = form->isVisible();
      form->findChild<QPushButton*>("abbrechenKnopf")->click();
    });
  });
  QDropEvent fallen(QPointF(10, 10), Qt::CopyAction, &eine, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(fenster.get(), &fallen);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QString::fromStdString(programm.sitzung.parameterdatei) == testhilfe::qpfad(datei); }, 2000));
  QTest::qWait(50);
  EXPECT_TRUE(gezeigt);
  EXPECT_DOUBLE_EQ(programm.z().parameter.fuellhoehe, 8.5);
}

// The report from the menu for three sets: a PDF of four pages whose text
// holds the inputs as the form shows them, and the mass and the outlet
// stress as the main window shows them.
TEST_F(Dateibefehle, BerichtAlsPdf) {
  const fs::path pdf = ordner / "Output" / "bericht.pdf";
  for (const char* beispiel : {"default_set.par", "fitted_density.par", "funnel_flow.par"}) {
    mit_formular_laden(fs::path(QUARVEL_BEISPIELE) / beispiel);
    antwort(pdf);
    ausloesen("berichtAktion");
    ASSERT_TRUE(fs::exists(pdf)) << beispiel;
    EXPECT_EQ(gefragt.back().endung, QStringLiteral("pdf"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(' ').toStdString();
    // The text through poppler's pdftotext, where it is installed (not on
    // Windows).
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) continue;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 4 von 4"))) << beispiel;
    EXPECT_TRUE(text.contains(feld("masseFeld"))) << beispiel;
    EXPECT_TRUE(text.contains(feld("sigmavAuslaufFeld"))) << beispiel;
    const Formulareintraege e = eintraege_aus_zustand(programm.z());
    // With the decimal separator of the report's language.
    for (std::string wert : {e.fuellhoehe, e.durchmesser, e.theta, e.auslauf, e.phie, e.phix_trichter}) {
      std::replace(wert.begin(), wert.end(), '.', bericht_dezimaltrenner(programm.sitzung.sprache));
      EXPECT_TRUE(text.contains(QString::fromStdString("  " + wert + " "))) << beispiel << " " << wert;
    }
    fs::remove(pdf);
  }
  // A report that cannot be written says so and leaves the old file.
  meldungen.clear();
  schreiben(pdf, "alt");
  fs::create_directories(ordner / "Output" / "ordner.pdf");
  antwort(ordner / "Output" / "ordner.pdf");
  ausloesen("berichtAktion");
  EXPECT_EQ(meldungen.size(), 1);
  EXPECT_EQ(lesen(pdf), "alt");
}

// Every action that drops modified parameters asks first: Cancel keeps the
// set and the program as they are, Discard goes on.
TEST_F(Dateibefehle, GeaenderteParameterGehenNichtVerloren) {
  const fs::path datei = ordner / "Par" / "abgelegt.par";
  Berechnungszustand neu;
  vorgabewerte_setzen(neu);
  neu.parameter.fuellhoehe = 8.5;
  schreiben(datei, parameter_als_text(neu));
  QMimeData abgelegt;
  abgelegt.setUrls({QUrl::fromLocalFile(QString::fromStdString(datei.string()))});

  struct Weg {
    const char* name;
    std::function<void()> ausloesen;
    std::function<bool()> geschehen;  // the action went on
  };
  const Weg wege[] = {
      {"Ablegen",
       [&] {
         // The form that follows a load is closed with Cancel once it is up.
         auto* form = fenster->findChild<Parameterformular*>();
         QTimer schliessen;
         QObject::connect(&schliessen, &QTimer::timeout, form, [form] {
           if (form->isVisible()) form->findChild<QPushButton*>("abbrechenKnopf")->click();
         });
         schliessen.start(10);
         // Qt delivers a drop only after the drag entered.
         QDragEnterEvent kommt(QPoint(10, 10), Qt::CopyAction, &abgelegt, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(fenster.get(), &kommt);
         QDropEvent fallen(QPointF(10, 10), Qt::CopyAction, &abgelegt, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(fenster.get(), &fallen);
         QTest::qWait(100);
       },
       [&] { return QString::fromStdString(programm.sitzung.parameterdatei) == testhilfe::qpfad(datei); }},
      {"Schliessfeld", [&] { fenster->close(); }, [&] { return !fenster->isVisible(); }},
      {"Beenden", [&] { ausloesen("beendenAktion"); }, [&] { return !fenster->isVisible(); }},
      {"Oeffnen", [&] { ausloesen("parameterdateiOeffnenAktion"); }, [&] { return !gefragt.empty(); }},
  };
  for (const Weg& w : wege) {
    for (const QMessageBox::StandardButton a : {QMessageBox::Cancel, QMessageBox::Discard}) {
      fenster->show();
      programm.sitzung.parameterdatei.clear();
      programm.sitzung.geaendert = true;
      programm.z().parameter.fuellhoehe = 11.0;  // the user's edit
      fragen.clear();
      gefragt.clear();
      frage_antwort = a;
      w.ausloesen();
      ASSERT_EQ(fragen.size(), 1) << w.name;
      EXPECT_TRUE(fragen[0].contains(QStringLiteral("gespeichert"))) << w.name;
      const bool weiter = a == QMessageBox::Discard;
      EXPECT_EQ(w.geschehen(), weiter) << w.name << " " << a;
      if (!weiter) {
        EXPECT_DOUBLE_EQ(programm.z().parameter.fuellhoehe, 11.0) << w.name;
      }
    }
  }
  // Nothing modified: nothing to ask.
  fenster->show();
  programm.sitzung.geaendert = false;
  fragen.clear();
  fenster->close();
  EXPECT_TRUE(fragen.isEmpty());
  EXPECT_FALSE(fenster->isVisible());
}

// Save in the question: a set with a file is written there and the program
// ends; without a file it goes through Save As, and a cancelled or failed
// save keeps the program open with the set and its mark.
TEST_F(Dateibefehle, SpeichernInDerFrage) {
  frage_antwort = QMessageBox::Save;
  programm.sitzung.geaendert = true;
  fenster->titel_setzen();
  EXPECT_TRUE(fenster->windowTitle().endsWith(QStringLiteral("Geändert!")));

  antwort(std::nullopt);  // Save As cancelled
  fenster->close();
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_TRUE(programm.sitzung.geaendert);
  ASSERT_EQ(gefragt.size(), 1u);
  EXPECT_EQ(gefragt[0].art, Dateiwahl::Art::speichern);

  antwort(ordner / "fehlt" / "x.par");  // a folder that does not exist
  fenster->close();
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_TRUE(programm.sitzung.geaendert);
  EXPECT_EQ(meldungen.size(), 1);

  const fs::path datei = ordner / "Par" / "gesichert.par";
  antwort(datei);
  fenster->close();
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_EQ(lesen(datei), parameter_als_text(programm.z()));
  EXPECT_FALSE(programm.sitzung.geaendert);
}

// Save As starts beside the current file and proposes its name; the real
// dialog asks before it replaces an existing file.
TEST_F(Dateibefehle, SpeichernUnterBeiDerAktuellenDatei) {
  const fs::path anderswo = ordner / "anderswo";
  fs::create_directories(anderswo);
  programm.sitzung.parameterdatei = (anderswo / "silo.par").string();
  antwort(std::nullopt);
  ausloesen("parameterdateiSpeichernUnterAktion");
  ASSERT_EQ(gefragt.size(), 1u);
  EXPECT_EQ(gefragt[0].ordner, testhilfe::qpfad(anderswo));
  EXPECT_EQ(gefragt[0].vorschlag, QStringLiteral("silo.par"));

  for (const Dateiwahl::Art art : {Dateiwahl::Art::speichern, Dateiwahl::Art::oeffnen}) {
    QFileDialog dialog;
    Dateiwahl wahl;
    wahl.art = art;
    dialog_einrichten(dialog, wahl);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
  }
}

// No output is written over the open parameter file, by any name: the
// command says so, naming the file, and the file keeps its bytes.
TEST_F(Dateibefehle, KeineAusgabeUeberDieParameterdatei) {
  const fs::path datei = ordner / "Par" / "X.par";
  fs::copy_file(fs::path(QUARVEL_BEISPIELE) / "default_set.par", datei);
  mit_formular_laden(datei);
  const std::string inhalt = lesen(datei);
  // The links where the file system makes them (Windows gives a symbolic
  // link only to administrators and developers).
  std::vector<fs::path> namen{datei, ordner / "Par" / "." / "X.par"};
  std::error_code ec;
  fs::create_symlink(datei, ordner / "verweis.pdf", ec);
  if (!ec) namen.push_back(ordner / "verweis.pdf");
  fs::create_hard_link(datei, ordner / "hart.txt", ec);
  if (!ec) namen.push_back(ordner / "hart.txt");

  for (const char* aktion : {"ergebnisdateiSpeichernUnterAktion", "berichtAktion", "diagrammExportierenAktion"}) {
    for (const fs::path& name : namen) {
      meldungen.clear();
      antwort(name);
      ausloesen(aktion);
      ASSERT_EQ(meldungen.size(), 1) << aktion << " " << name;
      EXPECT_TRUE(meldungen[0].contains(QStringLiteral("ist die geöffnete Parameterdatei")))
          << meldungen[0].toStdString();
      EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(name.filename().string())));
      EXPECT_EQ(lesen(datei), inhalt) << aktion << " " << name;
    }
  }
  EXPECT_TRUE(programm.sitzung.ergebnisdatei.empty());
  EXPECT_EQ(programm.sitzung.parameterdatei, datei.string());
}

// A file the checks refuse (PHIE 95°), opened and confirmed with Cancel:
// no results, the message line names the check, and every command that
// would write, print or copy a result refuses with that message.
TEST_F(Dateibefehle, AbgelehnteDateiZeigtUndSchreibtNichts) {
  Berechnungszustand neu;
  vorgabewerte_setzen(neu);
  neu.parameter.phie = grad_zu_rad(95.0);
  const fs::path datei = ordner / "Par" / "phie95.par";
  schreiben(datei, parameter_als_text(neu));
  mit_formular_laden(datei);
  QTest::qWait(50);
  EXPECT_EQ(programm.sitzung.abgelehnt, Meldung::winkel);
  EXPECT_TRUE(feld("gueltigkeitFeld").startsWith(QStringLiteral("Parameter abgelehnt, keine Ergebnisse:")));
  EXPECT_TRUE(feld("gueltigkeitFeld").endsWith(QStringLiteral("(10)")));
  EXPECT_TRUE(feld("gueltigkeitFeld").contains(QStringLiteral("PHIE muss über 0° und höchstens 89° sein.")))
      << feld("gueltigkeitFeld").toStdString();
  EXPECT_TRUE(feld("masseFeld").isEmpty());
  EXPECT_EQ(programm.kennwerte.masse, 0.0);
  EXPECT_FALSE(programm.kennwerte.gueltig());
  EXPECT_TRUE(testhilfe::tabellenspalte(*fenster, QStringLiteral("z [m]")).isEmpty());

  QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
  for (const char* aktion : {"ergebnisdateiSpeichernAktion", "ergebnisdateiSpeichernUnterAktion", "berichtAktion",
                             "diagrammExportierenAktion", "tabelleDruckenAktion", "diagrammDruckenAktion",
                             "ErgebnisseKopieren", "DiagrammKopieren"}) {
    meldungen.clear();
    gefragt.clear();
    ausloesen(aktion);
    ASSERT_EQ(meldungen.size(), 1) << aktion;
    EXPECT_EQ(meldungen[0], feld("gueltigkeitFeld")) << aktion;
    EXPECT_TRUE(gefragt.empty()) << aktion;
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
  EXPECT_TRUE(fs::is_empty(ordner / "Output"));

  // Mended in the form and confirmed: the results come back.
  auto* form = fenster->findChild<Parameterformular*>();
  QTimer::singleShot(0, form, [form] {
    form->findChild<QLineEdit*>("phieFeld")->setText(QStringLiteral("40"));
    form->findChild<QPushButton*>("okKnopf")->click();
  });
  ausloesen("parameterBearbeitenAktion");
  QTest::qWait(50);
  EXPECT_EQ(programm.sitzung.abgelehnt, Meldung::keine);
  EXPECT_FALSE(feld("masseFeld").isEmpty());
  EXPECT_TRUE(feld("gueltigkeitFeld").isEmpty());
}

// While the form shows a file just opened, no figure of the old set stays
// in the status fields.
TEST_F(Dateibefehle, FormularNachDemOeffnenZeigtKeineAltenWerte) {
  ASSERT_FALSE(feld("sigmavAuslaufFeld").isEmpty());
  QStringList waehrend;
  auto* form = fenster->findChild<Parameterformular*>();
  QTimer::singleShot(0, form, [&] {
    for (const char* name : {"masseFeld", "sigmavAuslaufFeld", "zustandFeld"}) waehrend << feld(name);
    form->findChild<QPushButton*>("abbrechenKnopf")->click();
  });
  fenster->parameterdatei_laden(QString::fromStdString((fs::path(QUARVEL_BEISPIELE) / "funnel_flow.par").string()));
  EXPECT_EQ(waehrend, QStringList({QString(), QString(), QString()}));
}

// A file written before the end-wall angle existed loads with 0°; where the
// angle acts (a wedge hopper) the message line says so.
TEST_F(Dateibefehle, DateiOhneStirnwandwinkelWarnt) {
  Berechnungszustand keil;
  vorgabewerte_setzen(keil);  // a rectangular silo with a wedge hopper
  std::string text = parameter_als_text(keil);
  text.erase(text.find("[Quarvel "));         // as files were before the keyed part
  for (int zeile = 0; zeile < 22; ++zeile) {  // the end-wall angle and the 21 filler lines
    text.erase(text.rfind("\r\n", text.size() - 3) + 2);
  }
  const fs::path datei = ordner / "Par" / "alt.par";
  schreiben(datei, text);
  mit_formular_laden(datei);
  QTest::qWait(50);
  EXPECT_TRUE(programm.z().parameter.phix_stirnwand_fehlt);
  EXPECT_TRUE(feld("warnungenFeld").contains(QStringLiteral("Stirnwände"))) << feld("warnungenFeld").toStdString();
  EXPECT_FALSE(feld("masseFeld").isEmpty());
}

// The keyed part of a file: its method is the set's (menu and form show it),
// a key this version does not know is named in the warnings, and saving
// writes both back. Choosing the other method in the form marks the set
// modified and is saved with it.
TEST_F(Dateibefehle, SchluesselteilUeberstehtOeffnenUndSpeichern) {
  Berechnungszustand satz;
  vorgabewerte_setzen(satz);
  spannungszustand_setzen(satz.parameter, Spannungszustand::entleeren);
  std::string text = parameter_als_text(satz);
  const std::string naeherung = "hopper_method = approximation";
  text.replace(text.find(naeherung), naeherung.size(), "hopper_method = radial\r\nliner = UHMW-PE");
  const fs::path datei = ordner / "Par" / "mit_schluesseln.par";
  schreiben(datei, text);
  mit_formular_laden(datei);
  QTest::qWait(50);
  EXPECT_EQ(programm.z().parameter.trichtermethode, Trichtermethode::radialfeld);
  EXPECT_TRUE(fenster->findChild<QAction*>("radialfeldAktion")->isChecked());
  EXPECT_TRUE(feld("warnungenFeld").contains(QStringLiteral("\"liner\""))) << feld("warnungenFeld").toStdString();
  EXPECT_FALSE(programm.sitzung.geaendert);

  const fs::path kopie = ordner / "Par" / "kopie.par";
  antwort(kopie);
  ausloesen("parameterdateiSpeichernUnterAktion");
  EXPECT_EQ(lesen(kopie), text);

  // The form's choice: the approximation, taken over with OK.
  auto* form = fenster->findChild<Parameterformular*>();
  QTimer::singleShot(0, form, [form] {
    auto* wahl = form->findChild<QComboBox*>("trichtermethodeWahl");
    ASSERT_TRUE(wahl->isEnabled());
    wahl->setCurrentIndex(0);
    emit wahl->activated(0);  // as a user's pick: after the change it brings
    form->findChild<QPushButton*>("okKnopf")->click();
  });
  fenster->findChild<QAction*>("parameterBearbeitenAktion")->trigger();
  EXPECT_EQ(programm.z().parameter.trichtermethode, Trichtermethode::naeherung);
  EXPECT_TRUE(fenster->findChild<QAction*>("naeherungAktion")->isChecked());
  EXPECT_TRUE(programm.sitzung.geaendert);
  ausloesen("parameterdateiSpeichernAktion");
  EXPECT_NE(lesen(kopie).find("hopper_method = approximation\r\nliner = UHMW-PE\r\n[end]\r\n"), std::string::npos);
}

// Every save, report, export and copy leaves a note in the status bar that
// names what happened and where.
TEST_F(Dateibefehle, StatusleisteNachJedemBefehl) {
  struct Fall {
    const char* aktion;
    std::optional<fs::path> datei;
    const char* anfang;
  };
  const Fall faelle[] = {
      {"parameterdateiSpeichernUnterAktion", ordner / "Par" / "s.par", "Parameterdatei gespeichert: "},
      {"ergebnisdateiSpeichernUnterAktion", ordner / "Output" / "e.txt", "Ergebnisse gespeichert: "},
      {"berichtAktion", ordner / "Output" / "b.pdf", "Bericht gespeichert: "},
      {"diagrammExportierenAktion", ordner / "Output" / "d.svg", "Diagramm gespeichert: "},
      {"ErgebnisseKopieren", std::nullopt, "Ergebnistabelle in die Zwischenablage kopiert"},
      {"DiagrammKopieren", std::nullopt, "Diagramm in die Zwischenablage kopiert"}};
  for (const Fall& f : faelle) {
    fenster->statusBar()->clearMessage();
    if (f.datei) antwort(*f.datei);
    ausloesen(f.aktion);
    const QString meldung = fenster->statusBar()->currentMessage();
    EXPECT_TRUE(meldung.startsWith(QString::fromUtf8(f.anfang))) << f.aktion << ": " << meldung.toStdString();
    if (f.datei) {
      EXPECT_TRUE(meldung.endsWith(QString::fromStdString(f.datei->string()))) << f.aktion;
    }
  }
  EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
}

}  // namespace
}  // namespace quarvel
