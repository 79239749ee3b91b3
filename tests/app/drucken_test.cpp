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

#ifndef _WIN32
#include <sys/stat.h>
#endif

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
    druck.meldungsfenster_setzen(melder());
    // Nothing here may reach a real printer or wait for a dialog.
    druck.drucker_vorhanden_setzen([] { return false; });
    druck.dateiwahl_setzen([this](QWidget*, const QString&, const QString& v) {
      ++gefragt;
      vorschlaege << v;
      return dateiantworten.isEmpty() ? QString() : dateiantworten.takeFirst();
    });
  }

  // Warnings go to meldungen, the note where a file went to hinweise.
  Meldungsfenster melder() {
    return [this](QMessageBox::Icon symbol, const QString& titel, const QString& text, QMessageBox::StandardButtons) {
      (symbol == QMessageBox::Information ? hinweise : meldungen).push_back({symbol, titel, text});
      return QMessageBox::Ok;
    };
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
    return {feld("zustandFeld"), feld("masseFeld"), feld("sigmavAuslaufFeld")};
  }

  // Printing to a file as chosen in the set-up dialog; the printout then
  // asks for its file, which is answered with name.
  QString pdf(const QString& name) {
    const QString datei = ordner.filePath(name);
    druck.drucker().setOutputFormat(QPrinter::PdfFormat);
    druck.drucker().setOutputFileName(ordner.filePath(QStringLiteral("einrichtung.pdf")));
    dateiantworten << datei;
    return datei;
  }

  QTemporaryDir ordner;
  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
  Druckausgabe druck;
  std::vector<Meldung> meldungen;
  std::vector<Meldung> hinweise;
  QStringList dateiantworten;
  QStringList vorschlaege;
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
  EXPECT_TRUE(t.contains(QStringLiteral("SIGMAW [Pa]")));
  EXPECT_FALSE(t.contains(QStringLiteral("SIGMAH")));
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
  EXPECT_TRUE(meldungen.empty());
  // Printing to a file asks for each printout's own file, beside the set-up's
  // file, and says where each went: the diagram never replaces the table.
  EXPECT_EQ(gefragt, 2);
  EXPECT_EQ(vorschlaege, QStringList({ordner.filePath("QUARVEL_Table.pdf"), ordner.filePath("QUARVEL_Diagram.pdf")}));
  ASSERT_EQ(hinweise.size(), 2U);
  EXPECT_EQ(hinweise[0].text, QStringLiteral("Der Ausdruck wurde als PDF-Datei gespeichert:\n") + tabelle);
  EXPECT_EQ(hinweise[1].text, QStringLiteral("Der Ausdruck wurde als PDF-Datei gespeichert:\n") + diagramm);
  EXPECT_TRUE(pdf_text(tabelle).contains(QStringLiteral("UK Schaft")));
  EXPECT_FALSE(QFileInfo::exists(ordner.filePath(QStringLiteral("einrichtung.pdf"))));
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

// A print to a file goes through the writer that replaces a file whole or
// not at all: every target it cannot write is reported, naming the file,
// an existing file keeps its bytes, and nothing waits on a FIFO. The targets
// are /dev/full, a FIFO and POSIX links: Linux only.
#ifndef _WIN32
TEST_F(Ausdrucke, DateiZielFehlerWerdenGemeldet) {
  rechnen();
  const QString alt = ordner.filePath(QStringLiteral("alt.pdf"));
  {
    QFile f(alt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 old\n%%EOF\n");
  }
  const QString voll = ordner.filePath(QStringLiteral("voll.pdf"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), voll));
  const QString fifo = ordner.filePath(QStringLiteral("fifo.pdf"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString fehlt = ordner.filePath(QStringLiteral("fehlt/tabelle.pdf"));
  const QString par = ordner.filePath(QStringLiteral("silo.par"));
  const QString par_link = ordner.filePath(QStringLiteral("silo_link.pdf"));
  {
    QFile f(par);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("parameters\n");
  }
  ASSERT_TRUE(QFile::link(par, par_link));
  programm.sitzung.parameterdatei = QFile::encodeName(par).toStdString();

  struct Fall {
    QString ziel;
    const char* erwartet;  // in the message after the file's name
  };
  const Fall faelle[] = {{voll, "keine gewöhnliche Datei"},
                         {fifo, "keine gewöhnliche Datei"},
                         {fehlt, "Datei \""},
                         {par, "ist die geöffnete Parameterdatei"},
                         {par_link, "ist die geöffnete Parameterdatei"}};
  for (const Fall& f : faelle) {
    meldungen.clear();
    dateiantworten = {f.ziel};
    EXPECT_EQ(druck.tabelle_drucken(fenster.get(), programm, status()), Druckergebnis::fehler) << f.ziel.toStdString();
    ASSERT_EQ(meldungen.size(), 1U) << f.ziel.toStdString();
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Drucken"));
    EXPECT_TRUE(meldungen[0].text.contains(QFileInfo(f.ziel).fileName())) << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8(f.erwartet))) << meldungen[0].text.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
  EXPECT_TRUE(QFileInfo(voll).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(fehlt));
  QFile p(par);
  ASSERT_TRUE(p.open(QIODevice::ReadOnly));
  EXPECT_EQ(p.readAll(), QByteArray("parameters\n"));
  EXPECT_TRUE(hinweise.empty());

  // A good print replaces the old file whole.
  dateiantworten = {alt};
  EXPECT_EQ(druck.diagramm_drucken(fenster.get(), programm), Druckergebnis::gedruckt);
  QFile neu(alt);
  ASSERT_TRUE(neu.open(QIODevice::ReadOnly));
  const QByteArray bytes = neu.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  EXPECT_GT(bytes.size(), 1000);
}
#endif  // _WIN32

// The menu of the main window prints through its own printer: without one,
// into the PDF file asked for, with the status fields as the window shows.
TEST_F(Ausdrucke, AusDemMenue) {
  rechnen();
  Druckausgabe& eigene = fenster->druckausgabe();
  eigene.drucker_vorhanden_setzen([] { return false; });
  QStringList dateien = {ordner.filePath("menue_tabelle.pdf"), ordner.filePath("menue_diagramm.pdf")};
  eigene.dateiwahl_setzen([&](QWidget*, const QString&, const QString&) { return dateien.takeFirst(); });
  eigene.meldungsfenster_setzen(melder());
  fenster->findChild<QAction*>("tabelleDruckenAktion")->trigger();
  fenster->findChild<QAction*>("diagrammDruckenAktion")->trigger();
  EXPECT_TRUE(dateien.isEmpty());
  EXPECT_TRUE(meldungen.empty());
  EXPECT_TRUE(pdf_text(ordner.filePath("menue_tabelle.pdf")).contains(status().auslaufspannung + " Pa"));
  EXPECT_TRUE(pdf_text(ordner.filePath("menue_diagramm.pdf")).contains(QStringLiteral("OK Füllung")));
}

}  // namespace
}  // namespace quarvel
