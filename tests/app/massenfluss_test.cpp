// Window tests of the mass-flow chart, headless: opened from the Tools menu
// it shows the chart of the current parameters, follows the run cycle and the
// language, redraws for a new size, and hides with Escape, Return (Close is
// the default button) and the Close button; the menu makes it once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "hauptfenster.h"
#include "massenflussfenster.h"
#include "programmzustand.h"
#include "zeichenflaeche.h"

namespace quarvel {
namespace {

class MitMassenflussdiagramm : public testing::Test {
 protected:
  // A circular silo in discharge whose 20-degree cone gives mass flow
  // (limit 24.99 degrees at PHIE 40, PHIX 20).
  void SetUp() override {
    Berechnungszustand& z = programm.z();
    vorgabewerte_setzen(z);
    programm.sitzung.vorgaben_laden = false;
    z.parameter.querschnitt = Querschnitt::kreis;
    z.parameter.fuellen = false;
    z.parameter.entleeren = true;
    z.parameter.theta = grad_zu_rad(20.0);
    z.parameter.phix_trichter = grad_zu_rad(20.0);
    geometrie_ableiten(z);
    fenster = std::make_unique<Hauptfenster>(programm);
    fenster->an_bildschirm_anpassen();
    fenster->resize(1200, 800);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->laeufe() > 0; }, 2000));
  }

  Massenflussfenster* oeffnen() {
    auto* aktion = fenster->findChild<QAction*>("massenflussdiagrammAktion");
    EXPECT_TRUE(aktion->isEnabled());
    aktion->trigger();
    auto* d = fenster->findChild<Massenflussfenster*>();
    if (d != nullptr) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
    }
    return d;
  }

  // The colour of the chart's image at the marker.
  static QColor markenfarbe(const Massenflussfenster& d) {
    const QImage& bild = d.findChild<Zeichenflaeche*>("diagrammBild")->bild();
    return bild.pixelColor(d.letztes_bild().marke_x, d.letztes_bild().marke_y);
  }

  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
};

TEST_F(MitMassenflussdiagramm, OeffnenFolgtDemRechenlaufUndSchliesst) {
  Massenflussfenster* d = oeffnen();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Massenfluss-Diagramm"));
  auto* schliessen = d->findChild<QPushButton*>("schliessenKnopf");
  EXPECT_TRUE(schliessen->isDefault());
  EXPECT_EQ(schliessen->text(), QStringLiteral("&Schließen"));
  const auto* flaeche = d->findChild<Zeichenflaeche*>("diagrammBild");
  EXPECT_EQ(flaeche->bild().size(), flaeche->size());
  ASSERT_TRUE(d->letztes_bild().marke);
  EXPECT_TRUE(d->letztes_bild().lage.fliessart.massenfluss);
  EXPECT_EQ(markenfarbe(*d), QColor(0, 128, 0));
  EXPECT_TRUE(fenster->findChild<QLineEdit*>("gueltigkeitFeld")->text().isEmpty());

  // A flatter hopper, then a run cycle: the marker moves right and turns to
  // funnel flow, as the main window reports.
  const int zeichnungen = d->zeichnungen();
  const int x = d->letztes_bild().marke_x;
  programm.z().parameter.theta = grad_zu_rad(30.0);
  geometrie_ableiten(programm.z());
  fenster->rechenlauf();
  EXPECT_GT(d->zeichnungen(), zeichnungen);
  EXPECT_GT(d->letztes_bild().marke_x, x);
  EXPECT_FALSE(d->letztes_bild().lage.fliessart.massenfluss);
  EXPECT_EQ(markenfarbe(*d), QColor(255, 0, 0));
  EXPECT_EQ(fenster->findChild<QLineEdit*>("gueltigkeitFeld")->text(),
            QStringLiteral("Kernfluss! Berechnung ungültig!"));

  // The language follows without a run cycle.
  fenster->sprache_waehlen(1);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Mass-flow chart"));
  EXPECT_EQ(schliessen->text(), QStringLiteral("&Close"));

  // A new size: drawn again to fit.
  const int vorher = d->zeichnungen();
  d->resize(d->width() + 120, d->height() + 80);
  ASSERT_TRUE(QTest::qWaitFor([&] { return flaeche->bild().size() == flaeche->size(); }, 2000));
  EXPECT_GT(d->zeichnungen(), vorher);

  QTest::keyClick(d, Qt::Key_Escape);
  EXPECT_FALSE(d->isVisible());
  // Opened again: the same window, shown again.
  EXPECT_EQ(oeffnen(), d);
  EXPECT_TRUE(d->isVisible());
  QTest::keyClick(d->focusWidget() != nullptr ? d->focusWidget() : d, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(oeffnen(), d);
  QTest::mouseClick(schliessen, Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(fenster->findChildren<Massenflussfenster*>().size(), 1);
  EXPECT_TRUE(fenster->isVisible());
}

TEST_F(MitMassenflussdiagramm, OhneTrichterKeineMarke) {
  programm.z().parameter.trichterja = false;
  geometrie_ableiten(programm.z());
  fenster->rechenlauf();
  Massenflussfenster* d = oeffnen();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->letztes_bild().marke);
  EXPECT_FALSE(d->letztes_bild().lage.trichter);
}

// Going to the chart and back changes no parameter: the main window does not
// compute again (nor beep again for a warning).
TEST_F(MitMassenflussdiagramm, HinUndZurueckRechnetNicht) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  Massenflussfenster* d = oeffnen();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  const int laeufe = fenster->laeufe();
  fenster->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  QTest::qWait(20);
  EXPECT_EQ(fenster->laeufe(), laeufe);
}

}  // namespace
}  // namespace quarvel
