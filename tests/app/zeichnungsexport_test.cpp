// Saving the diagrams as PNG, SVG and PDF, and copying from the main window,
// with the file dialogs and message boxes scripted: what the files hold, that
// a failed save keeps an existing file, and what the clipboard gets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "files/ergebnisdatei.h"
#include "hauptfenster.h"
#include "hauptfensterhilfe.h"
#include "massenflussfenster.h"
#include "parameterformular.h"
#include "programmzustand.h"
#include "qtext.h"
#include "studienfenster.h"
#include "text/sprachen.h"
#include "wertepaareditor.h"
#include "zeichenflaeche.h"

namespace fs = std::filesystem;

namespace quarvel {
namespace {

std::string lesen(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class Zeichnungsexport : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quarvel_export_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    programm.ordner.ausgabeordner = ordner.string() + "/";
    fenster = std::make_unique<Hauptfenster>(programm);
    fenster->an_bildschirm_anpassen();
    fenster->resize(1200, 800);
    fenster->dateidialog_setzen(dialog());
    fenster->meldungsfenster_setzen(meldungsfenster());
    fenster->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->laeufe() > 0; }, 2000));
    diagramm = fenster->findChild<Zeichenflaeche*>(QStringLiteral("diagrammBild"));
    ASSERT_NE(diagramm, nullptr);
  }
  void TearDown() override {
    fenster.reset();
    fs::remove_all(ordner);
  }

  Dateidialog dialog() {
    return [this](QWidget*, const Dateiwahl& wahl) -> std::optional<QString> {
      gefragt.push_back(wahl);
      if (antworten.empty()) return std::nullopt;
      const fs::path p = antworten.front();
      antworten.pop_front();
      return QString::fromStdString(p.string());
    };
  }
  Meldungsfenster meldungsfenster() {
    return [this](QMessageBox::Icon, const QString&, const QString& text, QMessageBox::StandardButtons) {
      meldungen << text;
      return QMessageBox::Ok;
    };
  }
  // Saves the stress diagram through the file menu to p.
  void exportieren(const fs::path& p) {
    antworten.push_back(p);
    fenster->findChild<QAction*>(QStringLiteral("diagrammExportierenAktion"))->trigger();
  }

  fs::path ordner;
  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
  Zeichenflaeche* diagramm = nullptr;
  std::deque<fs::path> antworten;
  std::vector<Dateiwahl> gefragt;
  QStringList meldungen;
};

// The points of the SVG's paths, summed by their stroke as "colour/width".
std::map<QString, int> punkte_nach_stift(const QByteArray& svg, QString& fehler) {
  std::map<QString, int> punkte;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement() || xml.name() != QLatin1String("path")) continue;
    const auto a = xml.attributes();
    const QString stift = a.value(QLatin1String("stroke")).toString() + QLatin1Char('/') +
                          a.value(QLatin1String("stroke-width")).toString();
    const QString d = a.value(QLatin1String("d")).toString();
    punkte[stift] += static_cast<int>(d.count(QLatin1Char('M')) + d.count(QLatin1Char('L')));
  }
  if (xml.hasError()) fehler = xml.errorString();
  return punkte;
}

TEST_F(Zeichnungsexport, SvgIstXmlMitBeidenKurven) {
  exportieren(ordner / "diagramm.svg");
  ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
  ASSERT_EQ(gefragt.size(), 1u);
  EXPECT_EQ(gefragt[0].art, Dateiwahl::Art::speichern);
  EXPECT_EQ(gefragt[0].filter.size(), 3);
  EXPECT_TRUE(gefragt[0].endung_nach_filter);
  EXPECT_EQ(gefragt[0].ordner.toStdString(), programm.ordner.ausgabeordner);

  const std::string bytes = lesen(ordner / "diagramm.svg");
  QString fehler;
  const auto punkte = punkte_nach_stift(QByteArray::fromStdString(bytes), fehler);
  EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
  // The two stress curves: SIGMAV black, SIGMAW blue, both 3 wide, each a
  // point per slice boundary.
  const auto anzahl = [&punkte](const char* stift) {
    const auto i = punkte.find(QString::fromLatin1(stift));
    return i == punkte.end() ? 0 : i->second;
  };
  EXPECT_GT(anzahl("#000000/3"), 100);
  EXPECT_GT(anzahl("#0000ff/3"), 100);
  // The view box is the screen's pixel geometry.
  const QString kopf = QString::fromStdString(bytes.substr(0, 1000));
  EXPECT_TRUE(kopf.contains(QStringLiteral("viewBox=\"0 0 %1 %2\"").arg(diagramm->width()).arg(diagramm->height())))
      << kopf.toStdString();
}

TEST_F(Zeichnungsexport, PngInDoppelterAufloesungUndPdfMitBeschriftung) {
  exportieren(ordner / "diagramm.PNG");  // the suffix in any case
  exportieren(ordner / "diagramm.pdf");
  ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();

  QImage bild;
  ASSERT_TRUE(bild.load(QString::fromStdString((ordner / "diagramm.PNG").string()), "PNG"));
  EXPECT_EQ(bild.size(), diagramm->size() * 2);
  // The same picture as on the screen, only finer: a pixel of the screen
  // image is a 2 x 2 block, and the two agree where the block is uniform.
  const QImage schirm = diagramm->bild().convertToFormat(QImage::Format_RGB32);
  const QImage fein = bild.convertToFormat(QImage::Format_RGB32);
  int gleich = 0, verglichen = 0;
  for (int y = 0; y < schirm.height(); y += 7) {
    for (int x = 0; x < schirm.width(); x += 7) {
      const QRgb a = fein.pixel(2 * x, 2 * y);
      if (a != fein.pixel(2 * x + 1, 2 * y + 1)) continue;
      ++verglichen;
      gleich += a == schirm.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(gleich, verglichen * 95 / 100);

  const std::string pdf = lesen(ordner / "diagramm.pdf");
  ASSERT_TRUE(pdf.starts_with("%PDF")) << pdf.substr(0, 20);
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) {
    GTEST_SKIP() << "pdftotext (poppler-utils) not installed";
  }
  QProcess p;
  p.start(pdftotext, {QString::fromStdString((ordner / "diagramm.pdf").string()), QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("OK Füllung"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("SIGMAV"))) << text.toStdString();
}

// A save that cannot be made reports the file and leaves what was there.
TEST_F(Zeichnungsexport, FehlschlagMeldetUndLaesstVorhandeneDatei) {
  std::ofstream(ordner / "alt.jpg") << "alt";
  fs::create_directories(ordner / "ordner.svg");
  const struct {
    const char* name;
    fs::path pfad;
    fs::path bleibt;  // a file that must keep "alt"
  } faelle[] = {
      {"Ordner fehlt", ordner / "fehlt" / "d.png", {}},
      {"Endung unbekannt", ordner / "alt.jpg", ordner / "alt.jpg"},
      {"Ziel ist ein Ordner", ordner / "ordner.svg", {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.clear();
    exportieren(f.pfad);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(f.pfad.string()))) << meldungen[0].toStdString();
    if (!f.bleibt.empty()) {
      EXPECT_EQ(lesen(f.bleibt), "alt");
    }
  }
  EXPECT_TRUE(fs::is_directory(ordner / "ordner.svg"));
  EXPECT_FALSE(fs::exists(ordner / "fehlt"));
  // No temporary file is left behind.
  int dateien = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(ordner)) ++dateien;
  EXPECT_EQ(dateien, 2);

  // A file that exists is replaced whole; the dialog then proposes it again.
  std::ofstream(ordner / "neu.svg") << "alt";
  meldungen.clear();
  exportieren(ordner / "neu.svg");
  EXPECT_TRUE(meldungen.isEmpty());
  EXPECT_TRUE(lesen(ordner / "neu.svg").starts_with("<?xml"));
  gefragt.clear();
  fenster->findChild<QAction*>(QStringLiteral("diagrammExportierenAktion"))->trigger();  // cancelled
  ASSERT_EQ(gefragt.size(), 1u);
  EXPECT_EQ(gefragt[0].vorschlag, QStringLiteral("neu"));
}

// The sketch of the parameter form and the density diagram of the value-pairs
// editor offer the same command in their context menus, in the language set.
TEST_F(Zeichnungsexport, KontextmenueDerSkizzeUndDerDiagramme) {
  Parameterformular& form = fenster->parameterform();
  form.show();
  // Two pairs: with fewer the density diagram stays empty.
  Berechnungszustand& z = programm.z();
  z.arbeitskopie.anpassung.werte_sigma[1] = 1000.0;
  z.arbeitskopie.anpassung.werte_rhob[1] = 500.0;
  z.arbeitskopie.anpassung.werte_sigma[2] = 2000.0;
  z.arbeitskopie.anpassung.werte_rhob[2] = 600.0;
  z.arbeitskopie.anpassung.anzahl_wertepaare = 2;
  z.arbeitskopie.anpassung.anpassart = static_cast<Anpassart>(0);
  Wertepaareditor editor(programm);
  editor.show();
  fenster->findChild<QAction*>(QStringLiteral("massenflussdiagrammAktion"))->trigger();
  auto* massenfluss = fenster->findChild<Massenflussfenster*>();
  ASSERT_NE(massenfluss, nullptr);
  Studienfenster studie(programm, dialog());
  studie.show();
  const std::pair<Zeichenflaeche*, const char*> flaechen[] = {
      {form.findChild<Zeichenflaeche*>(QStringLiteral("skizzeBild")), "skizze"},
      {editor.findChild<Zeichenflaeche*>(QStringLiteral("dichtediagrammBild")), "dichte"},
      {massenfluss->findChild<Zeichenflaeche*>(QStringLiteral("diagrammBild")), "massenfluss"},
      {studie.findChild<Zeichenflaeche*>(QStringLiteral("diagrammBild")), "studie"}};
  for (const int sprache : alle_sprachen()) {
    programm.sitzung.sprache = sprache;
    for (const auto& [flaeche, name] : flaechen) {
      SCOPED_TRACE(name);
      ASSERT_NE(flaeche, nullptr);
      flaeche->dateidialog_setzen(dialog());
      flaeche->meldungsfenster_setzen(meldungsfenster());
      const auto menue = flaeche->kontextmenue();
      ASSERT_NE(menue, nullptr);
      auto* speichern = menue->findChild<QAction*>(QStringLiteral("SpeichernUnter"));
      ASSERT_NE(speichern, nullptr);
      EXPECT_EQ(speichern->text(), qtext(tkonst::zeichnung_speichern_unter, sprache));
      const fs::path pfad = ordner / (std::string(name) + std::to_string(sprache) + ".svg");
      antworten.push_back(pfad);
      speichern->trigger();
      EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
      QString fehler;
      const auto punkte = punkte_nach_stift(QByteArray::fromStdString(lesen(pfad)), fehler);
      EXPECT_TRUE(fehler.isEmpty()) << fehler.toStdString();
      EXPECT_FALSE(punkte.empty());
    }
  }
  ASSERT_FALSE(gefragt.empty());
  EXPECT_EQ(gefragt.back().filter[0], qtext(tkonst::zeichnung_filter_png, alle_sprachen().back()));

  // From the keyboard: Shift+F10 and the Menu key open the same menu.
  for (const auto& [taste, mod] :
       {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
    bool offen = false;
    QTimer::singleShot(0, [&offen] {
      QWidget* menue = QApplication::activePopupWidget();
      if (menue == nullptr) return;
      offen = menue->findChild<QAction*>(QStringLiteral("SpeichernUnter")) != nullptr;
      menue->close();
    });
    if (taste == Qt::Key_Menu) {
      // The window turns the Menu key into a context menu event.
      QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), flaechen[0].first->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(flaechen[0].first, &e);
    } else {
      QTest::keyClick(flaechen[0].first, taste, mod);
    }
    EXPECT_TRUE(offen) << taste;
  }
  EXPECT_EQ(flaechen[0].first->focusPolicy(), Qt::StrongFocus);

  // The right button is for the menu: only the left one tests the fit (and
  // so opens the way to OK).
  auto* ok = editor.findChild<QPushButton*>(QStringLiteral("okKnopf"));
  ASSERT_FALSE(ok->isEnabled());
  QTest::mousePress(flaechen[1].first, Qt::RightButton);
  EXPECT_FALSE(ok->isEnabled());
  QTest::mouseClick(flaechen[1].first, Qt::LeftButton);
  EXPECT_TRUE(ok->isEnabled());
  // A surface without a drawing function has no menu.
  Zeichenflaeche leer;
  EXPECT_EQ(leer.kontextmenue(), nullptr);
}

TEST_F(Zeichnungsexport, StrgCKopiertAlleZeilenMitDezimaltrenner) {
  const QLocale vorher;
  for (const auto& [sprache, trenner] : {std::pair{QLocale::German, ','}, std::pair{QLocale::English, '.'}}) {
    QLocale::setDefault(QLocale(sprache));
    ASSERT_EQ(Hauptfenster::dezimaltrenner(), trenner);
    QGuiApplication::clipboard()->clear();
    fenster->activateWindow();
    // Also with the focus in the table and nothing selected: the window's
    // command copies the whole result, not the current cell.
    testhilfe::ergebnistabelle(*fenster)->setFocus();
    QTest::keyClick(fenster.get(), Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->text();
    const QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(zeilen.size(), 1 + static_cast<qsizetype>(ergebniszeilen(programm.z()).size()));
    EXPECT_EQ(zeilen.value(0), QStringLiteral("z[m]\tRHOB[kg/m3]\tSIGMAV[Pa]\tSIGMAW[Pa]"));
    const QStringList felder = zeilen.value(1).split(QLatin1Char('\t'));
    ASSERT_EQ(felder.size(), 4);
    EXPECT_TRUE(felder[0].contains(QLatin1Char(trenner))) << felder[0].toStdString();
    EXPECT_EQ(text, QString::fromStdString(ergebnisse_als_tabulatortext(programm.z(), trenner)));
  }
  QLocale::setDefault(vorher);
}

TEST_F(Zeichnungsexport, StrgUmschaltCKopiertDasDiagrammAlsBild) {
  QGuiApplication::clipboard()->clear();
  fenster->activateWindow();
  QTest::keyClick(fenster.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(daten, nullptr);
  ASSERT_TRUE(daten->hasImage());
  EXPECT_EQ(qvariant_cast<QImage>(daten->imageData()).size(), diagramm->size() * 2);
  EXPECT_TRUE(daten->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));
}

}  // namespace
}  // namespace quarvel
