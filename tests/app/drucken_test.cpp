// Printing, headless: both pages into PDF files, read back as text with
// pdftotext; the way without a printer (asking for a PDF file) and a printer
// that cannot start.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include "drucken.h"
#include "engine/dichte.h"
#include "hauptfenster.h"
#include "programmzustand.h"

namespace quarvel {
namespace {

// The output of a poppler tool on a file; empty when the tool is missing.
QString werkzeug(const QString& programm, const QStringList& argumente) {
  if (QStandardPaths::findExecutable(programm).isEmpty()) return {};
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(20000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdf_text(const QString& datei) { return werkzeug("pdftotext", {"-layout", datei, "-"}); }

struct Meldung {
  QMessageBox::Icon symbol;
  QString titel, text;
};

// A computed state in the main window, whose status fields the table shows.
class Ausdrucke : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) missing";
    druck.meldungsfenster_setzen(
        [this](QMessageBox::Icon symbol, const QString& titel, const QString& text, QMessageBox::StandardButtons) {
          meldungen.push_back({symbol, titel, text});
          return QMessageBox::Ok;
        });
    // Nothing here may reach a real printer or wait for a dialog.
    druck.drucker_vorhanden_setzen([] { return false; });
    druck.dateiwahl_setzen([this](QWidget*, const QString&, const QString&) {
      ++gefragt;
      return QString();
    });
  }

  void rechnen() {
    fenster = std::make_unique<Hauptfenster>(programm);
    fenster->an_bildschirm_anpassen();
    fenster->resize(1200, 800);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->laeufe() > 0; }, 2000));
  }

  Statustexte status() const {
    auto feld = [this](const char* name) { return fenster->findChild<QLineEdit*>(name)->text(); };
    return {feld("Edit11"), feld("Edit3"), feld("Vertspausl")};
  }

  // Prints into a PDF file chosen as in the set-up dialog.
  QString pdf(const QString& name) {
    const QString datei = ordner.filePath(name);
    druck.drucker().setOutputFormat(QPrinter::PdfFormat);
    druck.drucker().setOutputFileName(datei);
    return datei;
  }

  QTemporaryDir ordner;
  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
  Druckausgabe druck;
  std::vector<Meldung> meldungen;
  int gefragt = 0;
};

TEST_F(Ausdrucke, VorgabesatzTabelleUndDiagramm) {
  rechnen();
  const Statustexte s = status();
  ASSERT_FALSE(s.auslaufspannung.isEmpty());

  const QString tabelle = pdf("tabelle.pdf");
  EXPECT_EQ(druck.tabelle_drucken(fenster.get(), programm, s), Druckergebnis::gedruckt);
  EXPECT_EQ(druck.drucker().docName(), QStringLiteral("QUARVEL_Table"));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  const QString t = pdf_text(tabelle);
  EXPECT_TRUE(t.contains(QStringLiteral("QUARVEL   © 2026 Quarvel-Entwickler"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Zustand: Füllzustand")));
  EXPECT_TRUE(t.contains(QStringLiteral("Füllmenge: ") + s.fuellmenge + QStringLiteral(" kg")));
  EXPECT_TRUE(t.contains(QStringLiteral("Vertikalspannung am Auslauf: ") + s.auslaufspannung + QStringLiteral(" Pa")));
  EXPECT_TRUE(t.contains(QStringLiteral("SIGMAH [Pa]")));
  EXPECT_TRUE(t.contains(QStringLiteral("UK Schaft")));
  // The outlet row: label, z, no RHOB, the outlet stress as the window shows it.
  const QRegularExpression auslauf(QStringLiteral("Auslauf +0[.,]0000 +") +
                                   QRegularExpression::escape(s.auslaufspannung) + QStringLiteral(" +\\d+"));
  EXPECT_TRUE(t.contains(auslauf)) << t.toStdString();
  EXPECT_FALSE(t.contains(QStringLiteral("Kernfluss")));
  EXPECT_TRUE(werkzeug("pdffonts", {tabelle}).contains(QStringLiteral("LiberationMono")));

  const QString diagramm = pdf("diagramm.pdf");
  EXPECT_EQ(druck.diagramm_drucken(fenster.get(), programm), Druckergebnis::gedruckt);
  EXPECT_EQ(druck.drucker().docName(), QStringLiteral("QUARVEL_Diagram"));
  const QString d = pdf_text(diagramm);
  for (const char* erwartet :
       {"QUARVEL", "OK Füllung", "OK Trichter", "OK Silo", "Auslauf", "SIGMAW [Pa]", "SIGMAV [Pa]", "z [m]"}) {
    EXPECT_TRUE(d.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << d.toStdString();
  }
  EXPECT_TRUE(werkzeug("pdffonts", {diagramm}).contains(QStringLiteral("LiberationSans")));
  EXPECT_EQ(gefragt, 0);
  EXPECT_TRUE(meldungen.empty());
}

// With both states shown the diagram page draws both, as the screen does,
// while the table page stays with the chosen state.
TEST_F(Ausdrucke, BeideZustaendeAufDerDiagrammseite) {
  programm.sitzung.beide_zustaende = true;
  rechnen();
  const QString tabelle = pdf("tabelle.pdf");
  ASSERT_EQ(druck.tabelle_drucken(fenster.get(), programm, status()), Druckergebnis::gedruckt);
  const QString t = pdf_text(tabelle);
  EXPECT_TRUE(t.contains(QStringLiteral("Zustand: Füllzustand")));
  EXPECT_FALSE(t.contains(QStringLiteral("Kernfluss")));

  const QString diagramm = pdf("diagramm.pdf");
  ASSERT_EQ(druck.diagramm_drucken(fenster.get(), programm), Druckergebnis::gedruckt);
  const QString d = pdf_text(diagramm);
  for (const char* erwartet : {"SIGMAV Füllen", "SIGMAW Füllen", "SIGMAV Entleeren", "SIGMAW Entleeren",
                               "Kernfluss! Entleerungskurven ungültig!"}) {
    EXPECT_TRUE(d.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << d.toStdString();
  }
  EXPECT_FALSE(d.contains(QStringLiteral("SIGMAV [Pa]")));
}

// Discharge with a heap on the default wedge hopper: funnel flow, so both
// pages carry the warning, in the current language; the file name shows
// while the parameters are unchanged.
TEST_F(Ausdrucke, KernflussMitKegelWarntAufBeidenSeiten) {
  Berechnungszustand& z = programm.z();
  vorgabewerte_setzen(z);
  programm.sitzung.vorgaben_laden = false;
  programm.sitzung.parameterdatei = "/daten/Par/kegel.par";
  programm.sitzung.sprache = 1;
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  geometrie_ableiten(z);
  rechnen();
  ASSERT_FALSE(z.koeffizienten.massenfluss);

  const QString tabelle = pdf("tabelle.pdf");
  ASSERT_EQ(druck.tabelle_drucken(fenster.get(), programm, status()), Druckergebnis::gedruckt);
  const QString t = pdf_text(tabelle);
  EXPECT_TRUE(t.contains(QStringLiteral("[Parameter file:/daten/Par/kegel.par]"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("State: Discharging")));
  EXPECT_TRUE(t.contains(QStringLiteral("LE heap")));
  EXPECT_TRUE(t.contains(QStringLiteral("Funnel flow! Results not valid!")));
  // Two lines below the outlet row: one empty line between them.
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("outlet[^\\n]*\\n\\s*\\n\\s*Funnel flow!"))))
      << t.toStdString();
  EXPECT_TRUE(werkzeug("pdffonts", {tabelle}).contains(QStringLiteral("LiberationMono-Bold")));

  programm.sitzung.geaendert = true;
  const QString diagramm = pdf("diagramm.pdf");
  ASSERT_EQ(druck.diagramm_drucken(fenster.get(), programm), Druckergebnis::gedruckt);
  const QString d = pdf_text(diagramm);
  EXPECT_TRUE(d.contains(QStringLiteral("Funnel flow! Results not valid!"))) << d.toStdString();
  EXPECT_TRUE(d.contains(QStringLiteral("LE heap")));
  EXPECT_FALSE(d.contains(QStringLiteral("kegel.par")));
  EXPECT_TRUE(werkzeug("pdffonts", {diagramm}).contains(QStringLiteral("LiberationSans-Bold")));
}

// Without a printer and without a PDF file from the set-up, each printout
// asks for a file: cancelling prints nothing, a name prints there, and the
// next printout asks again.
TEST_F(Ausdrucke, OhneDruckerFragtNachPdfDatei) {
  rechnen();
  EXPECT_EQ(druck.tabelle_drucken(fenster.get(), programm, status()), Druckergebnis::abgebrochen);
  EXPECT_EQ(gefragt, 1);
  EXPECT_TRUE(QDir(ordner.path()).isEmpty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  const QString datei = ordner.filePath(QStringLiteral("gewaehlt.pdf"));
  QString titel, vorschlag;
  druck.dateiwahl_setzen([&](QWidget*, const QString& t, const QString& v) {
    ++gefragt;
    titel = t;
    vorschlag = v;
    return datei;
  });
  EXPECT_EQ(druck.diagramm_drucken(fenster.get(), programm), Druckergebnis::gedruckt);
  EXPECT_EQ(gefragt, 2);
  EXPECT_EQ(titel, QStringLiteral("Als PDF-Datei drucken"));
  EXPECT_TRUE(vorschlag.endsWith(QStringLiteral("QUARVEL_Diagram.pdf"))) << vorschlag.toStdString();
  EXPECT_TRUE(pdf_text(datei).contains(QStringLiteral("OK Füllung")));
  EXPECT_TRUE(druck.drucker().outputFileName().isEmpty());

  QFile::remove(datei);
  EXPECT_EQ(druck.tabelle_drucken(fenster.get(), programm, status()), Druckergebnis::gedruckt);
  EXPECT_EQ(gefragt, 3);
  EXPECT_TRUE(pdf_text(datei).contains(QStringLiteral("Auslauf")));
  EXPECT_TRUE(meldungen.empty());
}

// A file in a folder that does not exist: the job cannot start; the user is
// told which file, nothing is written, the cursor is back.
TEST_F(Ausdrucke, DruckerFehlerWirdGemeldet) {
  rechnen();
  const QString datei = ordner.filePath(QStringLiteral("fehlt/tabelle.pdf"));
  druck.drucker().setOutputFormat(QPrinter::PdfFormat);
  druck.drucker().setOutputFileName(datei);
  EXPECT_EQ(druck.tabelle_drucken(fenster.get(), programm, status()), Druckergebnis::fehler);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(meldungen[0].symbol, QMessageBox::Warning);
  EXPECT_EQ(meldungen[0].titel, QStringLiteral("Drucken"));
  EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Der Druck konnte nicht begonnen werden.")));
  EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("tabelle.pdf")));
  EXPECT_FALSE(QFileInfo::exists(datei));

  programm.sitzung.sprache = 1;
  EXPECT_EQ(druck.diagramm_drucken(fenster.get(), programm), Druckergebnis::fehler);
  ASSERT_EQ(meldungen.size(), 2U);
  EXPECT_EQ(meldungen[1].titel, QStringLiteral("Printing"));
  EXPECT_TRUE(meldungen[1].text.startsWith(QStringLiteral("Printing could not be started.")));
  EXPECT_EQ(gefragt, 0);
}

// The menu of the main window prints through its own printer: without one,
// into the PDF file asked for, with the status fields as the window shows.
TEST_F(Ausdrucke, AusDemMenue) {
  rechnen();
  Druckausgabe& eigene = fenster->druckausgabe();
  eigene.drucker_vorhanden_setzen([] { return false; });
  QStringList dateien = {ordner.filePath("menue_tabelle.pdf"), ordner.filePath("menue_diagramm.pdf")};
  eigene.dateiwahl_setzen([&](QWidget*, const QString&, const QString&) { return dateien.takeFirst(); });
  eigene.meldungsfenster_setzen(
      [this](QMessageBox::Icon symbol, const QString& titel, const QString& text, QMessageBox::StandardButtons) {
        meldungen.push_back({symbol, titel, text});
        return QMessageBox::Ok;
      });
  fenster->findChild<QAction*>("Tabelle1")->trigger();
  fenster->findChild<QAction*>("Diagramm1")->trigger();
  EXPECT_TRUE(dateien.isEmpty());
  EXPECT_TRUE(meldungen.empty());
  EXPECT_TRUE(pdf_text(ordner.filePath("menue_tabelle.pdf")).contains(status().auslaufspannung + " Pa"));
  EXPECT_TRUE(pdf_text(ordner.filePath("menue_diagramm.pdf")).contains(QStringLiteral("OK Füllung")));
}

}  // namespace
}  // namespace quarvel
