// The tools menu's "both states": the other stress state computed beside the
// user's and drawn in the diagram, the table, status fields and printed table
// staying with the chosen state.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

#include "hauptfenster.h"
#include "hauptfensterhilfe.h"
#include "programmzustand.h"
#include "qt_leinwand.h"

namespace quarvel {
namespace {

std::vector<unsigned char> bytes(const Berechnungszustand& z) {
  std::vector<unsigned char> b(sizeof z);
  std::memcpy(b.data(), &z, sizeof z);
  return b;
}

// The status fields and the table columns as the window shows them.
QStringList anzeige(QWidget& w) {
  QStringList t;
  for (const char* name : {"zustandFeld", "masseFeld", "sigmavAuslaufFeld", "warnungenFeld", "gueltigkeitFeld"}) {
    t << w.findChild<QLineEdit*>(name)->text();
  }
  const QAbstractItemModel* tabelle = testhilfe::ergebnistabelle(w)->model();
  for (int k = 0; k < tabelle->columnCount(); ++k) {
    for (int i = 0; i < tabelle->rowCount(); ++i) t << tabelle->index(i, k).data().toString();
  }
  return t;
}

TEST(BeideZustaende, ZeigtDenAnderenZustandNurImDiagramm) {
  Programmzustand programm;
  Hauptfenster fenster(programm);
  ASSERT_TRUE(testhilfe::gezeigt(fenster));

  auto* punkt = fenster.findChild<QAction*>("beideZustaendeAktion");
  ASSERT_NE(punkt, nullptr);
  EXPECT_TRUE(punkt->isEnabled());
  EXPECT_TRUE(punkt->isCheckable());
  EXPECT_FALSE(punkt->isChecked());
  EXPECT_EQ(programm.zweiter_zustand(), nullptr);

  const auto* flaeche = fenster.findChild<Zeichenflaeche*>("diagrammBild");
  const QImage einzeln = flaeche->bild();
  const QStringList vorher = anzeige(fenster);
  const auto zustand_vorher = bytes(programm.z());
  const int laeufe = fenster.laeufe();

  punkt->trigger();
  EXPECT_TRUE(programm.sitzung.beide_zustaende);
  ASSERT_NE(programm.zweiter_zustand(), nullptr);
  const Berechnungszustand& anders = *programm.zweiter_zustand();
  EXPECT_TRUE(programm.z().parameter.fuellen);
  EXPECT_TRUE(anders.parameter.entleeren);
  EXPECT_FALSE(anders.parameter.fuellen);
  EXPECT_GT(anders.schichten.i_ende, 0);
  EXPECT_TRUE(bytes(programm.z()) == zustand_vorher) << "the user's state changed";
  EXPECT_EQ(anzeige(fenster), vorher);
  EXPECT_EQ(fenster.laeufe(), laeufe);  // the chosen state needs no new run
  EXPECT_NE(flaeche->bild(), einzeln);

  // A run cycle keeps the setting and computes the other state anew: from
  // parameters changed in the meantime too.
  const Berechnungszustand* kopie = programm.anderer.get();
  programm.z().parameter.fuellhoehe = 8.0;
  geometrie_ableiten(programm.z());
  fenster.rechenlauf();
  EXPECT_TRUE(punkt->isChecked());
  EXPECT_TRUE(programm.sitzung.beide_zustaende);
  EXPECT_EQ(programm.anderer.get(), kopie);  // allocated once, kept
  EXPECT_EQ(programm.zweiter_zustand()->parameter.fuellhoehe, 8.0);
  EXPECT_TRUE(programm.z().parameter.fuellen);
  const QImage beide = flaeche->bild();

  // Off again: the single-state picture, the table as it was.
  const QStringList mit_beiden = anzeige(fenster);
  punkt->trigger();
  EXPECT_FALSE(programm.sitzung.beide_zustaende);
  EXPECT_EQ(programm.zweiter_zustand(), nullptr);
  EXPECT_EQ(anzeige(fenster), mit_beiden);
  EXPECT_NE(flaeche->bild(), beide);
}

// The session setting outlives the window: a new main window of the same
// session starts with the item checked and draws both states.
TEST(BeideZustaende, NeuesFensterUebernimmtDieEinstellung) {
  Programmzustand programm;
  programm.sitzung.beide_zustaende = true;
  Hauptfenster fenster(programm);
  ASSERT_TRUE(testhilfe::gezeigt(fenster));
  EXPECT_TRUE(fenster.findChild<QAction*>("beideZustaendeAktion")->isChecked());
  ASSERT_NE(programm.zweiter_zustand(), nullptr);
  EXPECT_TRUE(programm.zweiter_zustand()->parameter.entleeren);
}

// A curve is many short lines; dashed, the pattern must run on across them,
// or every segment starts with a dash and the curve comes out solid.
TEST(BeideZustaende, GestricheltUeberVieleKurzeStrecken) {
  QImage bild(420, 20, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter painter(&bild);
    QtLeinwand l(painter);
    l.stift_setzen(Stift{farbe::schwarz, 3, Linienart::gestrichelt});
    l.bewege_zu(10, 10);
    for (int x = 12; x <= 410; x += 2) l.linie_zu(x, 10);
  }
  int luecken = 0;
  for (int x = 10; x < 410; ++x) luecken += bild.pixelColor(x, 10) == Qt::white ? 1 : 0;
  // Qt's dash: 4 pen widths line, 2 gap; about a third of the path is gap.
  EXPECT_GT(luecken, 100);
  EXPECT_LT(luecken, 170);
}

}  // namespace
}  // namespace quarvel
