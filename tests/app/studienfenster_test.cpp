// Window tests of the parameter study, headless: a study runs to its end and
// is plotted, refused points are gaps with their reason, Cancel stops at
// once, and the CSV goes through the file dialog seam.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <tuple>

#include "dateihilfe.h"
#include "programmzustand.h"
#include "studienfenster.h"
#include "zeichenflaeche.h"

namespace quarvel {
namespace {

class Studienfensterprobe : public testing::Test {
 protected:
  Studienfensterprobe() {
    vorgabewerte_setzen(programm.z());
    fenster.emplace(
        programm,
        [this](QWidget*, const Dateiwahl& w) -> std::optional<QString> {
          gefragt = w;
          return antwort;
        },
        nullptr);
    fenster->resize(900, 640);
    fenster->show();
  }

  template <typename T>
  T* kind(const char* name) {
    auto* w = fenster->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  void planen(const char* eingabe, const char* von, const char* bis, int punkte) {
    auto* wahl = kind<QComboBox>("eingabeListe");
    wahl->setCurrentIndex(wahl->findData(QString::fromLatin1(eingabe)));
    kind<QLineEdit>("vonFeld")->setText(QString::fromLatin1(von));
    kind<QLineEdit>("bisFeld")->setText(QString::fromLatin1(bis));
    kind<QSpinBox>("punkteDrehfeld")->setValue(punkte);
  }

  Programmzustand programm;
  std::optional<Dateiwahl> gefragt;
  std::optional<QString> antwort;
  std::optional<Studienfenster> fenster;
};

// Return starts the study (the start button is the default); it runs to the
// end, the plot shows, and the points above the silo top are refused: gaps
// with their reason, not a failure.
TEST_F(Studienfensterprobe, StudieLaeuftBisZumEndeMitLuecken) {
  // The default silo is 10.3 m high: 11 m and 12 m are refused.
  planen("fuellhoehe", "4", "12", 9);
  QTest::keyClick(kind<QSpinBox>("punkteDrehfeld"), Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!fenster->laeuft(), 30000);

  ASSERT_EQ(fenster->punkte().size(), 9U);
  int abgelehnt = 0;
  for (const Studienpunkt& p : fenster->punkte()) {
    if (!p.berechnet()) {
      ++abgelehnt;
      EXPECT_GT(p.wert, 10.0);
      EXPECT_EQ(p.meldung, Meldung::fuellhoehe);
    }
  }
  EXPECT_EQ(abgelehnt, 2);
  const QString status = kind<QLabel>("statusBeschriftung")->text();
  EXPECT_TRUE(status.contains(QStringLiteral("9 Punkte, davon 2 abgelehnt"))) << status.toStdString();
  EXPECT_TRUE(status.contains(QStringLiteral("11 … 12: "))) << status.toStdString();

  // The plot: a drawn image with the grey gap columns on the right.
  const QImage& bild = kind<Zeichenflaeche>("diagrammBild")->bild();
  ASSERT_FALSE(bild.isNull());
  int grau = 0, schwarz = 0;
  for (int y = 0; y < bild.height(); y += 2) {
    for (int x = 0; x < bild.width(); x += 2) {
      const QRgb c = bild.pixel(x, y);
      if (c == qRgb(222, 222, 222)) ++grau;
      if (c == qRgb(0, 0, 0)) ++schwarz;
    }
  }
  EXPECT_GT(grau, 1000);
  EXPECT_GT(schwarz, 100);
  EXPECT_TRUE(kind<QPushButton>("csvSpeichernKnopf")->isEnabled());
}

// Cancel stops a long study within 100 ms and keeps the points it has; the
// progress bar shows while it runs (here from the start: 10,000 points take
// longer than one poll, but maybe not half a second on an idle machine).
// Escape cancels too, and leaves the window open.
TEST_F(Studienfensterprobe, AbbrechenStopptSofort) {
  fenster->fortschritt_nach(0);
  for (const bool mit_escape : {false, true}) {
    SCOPED_TRACE(mit_escape ? "Escape" : "Cancel");
    planen("theta", "5", "45", 10000);
    QTest::mouseClick(kind<QPushButton>("startenKnopf"), Qt::LeftButton);
    ASSERT_TRUE(fenster->laeuft());
    QTRY_VERIFY_WITH_TIMEOUT(kind<QProgressBar>("fortschrittBalken")->isVisible() || !fenster->laeuft(), 5000);
    ASSERT_TRUE(fenster->laeuft()) << "the study ended before it could be cancelled";

    QElapsedTimer uhr;
    uhr.start();
    if (mit_escape) {
      QTest::keyClick(fenster->focusWidget(), Qt::Key_Escape);
    } else {
      QTest::mouseClick(kind<QPushButton>("abbrechenKnopf"), Qt::LeftButton);
    }
    const qint64 ms = uhr.elapsed();
    EXPECT_FALSE(fenster->laeuft());
    EXPECT_LT(ms, 100);
    EXPECT_LT(fenster->punkte().size(), 10000U);
    EXPECT_FALSE(kind<QProgressBar>("fortschrittBalken")->isVisible());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(kind<QLabel>("statusBeschriftung")->text().contains(QStringLiteral("Abgebrochen nach")));
  }
}

// A bound that is no number starts nothing; the status line names the field
// and what it holds, and the focus goes there.
TEST_F(Studienfensterprobe, GrenzeOhneZahlNenntDasFeld) {
  for (const auto& [von, bis, erwartet, feld] : {std::tuple{"abc", "12", "Von: „abc“ ist keine Zahl.", "vonFeld"},
                                                 std::tuple{"4", "1.2.3", "Bis: „1.2.3“ ist keine Zahl.", "bisFeld"}}) {
    planen("fuellhoehe", von, bis, 9);
    fenster->starten();
    EXPECT_FALSE(fenster->laeuft());
    EXPECT_EQ(kind<QLabel>("statusBeschriftung")->text(), QString::fromUtf8(erwartet));
    EXPECT_EQ(fenster->focusWidget(), kind<QLineEdit>(feld));
  }
}

// The points go to the file the dialog names, replaced as a whole; a
// cancelled dialog writes nothing.
TEST_F(Studienfensterprobe, CsvUeberDenDateidialog) {
  planen("lambda", "0.3", "0.5", 3);
  fenster->starten();
  QTRY_VERIFY_WITH_TIMEOUT(!fenster->laeuft(), 30000);
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("k.csv"));
  fenster->csv_speichern();  // cancelled
  ASSERT_TRUE(gefragt.has_value());
  EXPECT_EQ(gefragt->vorschlag, QStringLiteral("k.csv"));  // the label "K"
  EXPECT_FALSE(QFile::exists(pfad));
  QTemporaryDir einstellungen;
  programm.einstellungen = Einstellungen(einstellungen.filePath(QStringLiteral("quarvel.ini")));
  antwort = pfad;
  fenster->csv_speichern();
  const std::string csv = lesen(pfad.toStdString());
  EXPECT_EQ(csv.rfind("K,Masse [kg],", 0), 0U) << csv;  // German, as the window
  EXPECT_NE(csv.find("\n0.4,"), std::string::npos) << csv;
  // The next export starts where this one went.
  antwort.reset();
  fenster->csv_speichern();
  EXPECT_EQ(QDir(gefragt->ordner), QDir(ordner.path()));

  // Never over the open parameter file, also not through a link to it: the
  // status line says why, and the file keeps its bytes.
  const QString par = ordner.filePath(QStringLiteral("silo.par"));
  {
    QFile f(par);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("parameters\n");
  }
  ASSERT_TRUE(QFile::link(par, ordner.filePath(QStringLiteral("verweis.csv"))));
  programm.sitzung.parameterdatei = QFile::encodeName(par).toStdString();
  for (const QString& ziel : {par, ordner.filePath(QStringLiteral("verweis.csv"))}) {
    antwort = ziel;
    fenster->csv_speichern();
    EXPECT_TRUE(kind<QLabel>("statusBeschriftung")->text().contains(QStringLiteral("ist die geöffnete Parameterdatei")))
        << kind<QLabel>("statusBeschriftung")->text().toStdString();
    EXPECT_EQ(lesen(par.toStdString()), "parameters\n");
  }
}

}  // namespace
}  // namespace quarvel
