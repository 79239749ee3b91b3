// The tools menu's choice of the hopper method: the solved radial field in
// place of the approximation recomputes the discharge state and changes only
// its hopper stresses; the parameters stay as they are, and the choice is a
// setting the next window starts with.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstring>

#include "drawing/diagramm.h"
#include "engine/trichter.h"
#include "hauptfenster.h"
#include "hauptfensterhilfe.h"
#include "programmzustand.h"
#include "zeichenflaeche.h"

namespace quarvel {
namespace {

// The wall stress column of the window's table.
QStringList sigmaw_spalte(QWidget& w) {
  const QAbstractItemModel* tabelle = testhilfe::ergebnistabelle(w)->model();
  QStringList t;
  for (int i = 0; i < tabelle->rowCount(); ++i) t << tabelle->index(i, tabelle->columnCount() - 1).data().toString();
  return t;
}

// The default wedge, discharging with mass flow.
void entleeren_mit_massenfluss(Programmzustand& programm) {
  Berechnungszustand& z = programm.z();
  vorgabewerte_setzen(z);
  spannungszustand_setzen(z.parameter, Spannungszustand::entleeren);
  z.parameter.theta = grad_zu_rad(15.0);
  geometrie_ableiten(z);
  programm.sitzung.vorgaben_laden = false;
}

TEST(Trichtermethode, MenueRechnetMitDemGeloestenFeld) {
  QTemporaryDir ordner;
  Programmzustand programm;
  programm.einstellungen = Einstellungen(ordner.filePath(QStringLiteral("quarvel.ini")));
  entleeren_mit_massenfluss(programm);
  Hauptfenster fenster(programm);
  ASSERT_TRUE(testhilfe::gezeigt(fenster));
  auto* naeherung = fenster.findChild<QAction*>("naeherungAktion");
  auto* radial = fenster.findChild<QAction*>("radialfeldAktion");
  ASSERT_TRUE(naeherung != nullptr && radial != nullptr);
  EXPECT_TRUE(naeherung->isChecked());
  EXPECT_FALSE(radial->isChecked());

  const Parameter vorher = programm.z().parameter;
  const QStringList mit_naeherung = sigmaw_spalte(fenster);
  const double f_naeherung = programm.z().koeffizienten.F;
  const int laeufe = fenster.laeufe();

  radial->trigger();
  EXPECT_TRUE(radial->isChecked());
  EXPECT_FALSE(naeherung->isChecked());
  EXPECT_EQ(fenster.laeufe(), laeufe + 1);
  EXPECT_EQ(programm.z().parameter.trichtermethode, Trichtermethode::radialfeld);
  // The method is part of the parameter set: nothing else of it changes,
  // and the set is marked modified, for saving.
  Parameter nur_methode = vorher;
  nur_methode.trichtermethode = Trichtermethode::radialfeld;
  EXPECT_TRUE(std::memcmp(&programm.z().parameter, &nur_methode, sizeof vorher) == 0) << "other parameters changed";
  EXPECT_TRUE(programm.sitzung.geaendert);
  const Parameter& p = programm.z().parameter;
  EXPECT_DOUBLE_EQ(programm.z().koeffizienten.F,
                   radialfeld_loesen(radialfeld_m(p.querschnitt), p.theta, p.phie, p.phix_trichter).F);
  EXPECT_NE(programm.z().koeffizienten.F, f_naeherung);
  EXPECT_NE(sigmaw_spalte(fenster), mit_naeherung);
  EXPECT_TRUE(programm.z().ergebnis.ergebnis_gueltig);
  // The field under the state says which method the numbers come from.
  const auto* methode = fenster.findChild<QLineEdit*>("trichtermethodeFeld");
  ASSERT_TRUE(methode != nullptr);
  EXPECT_EQ(methode->text(), QStringLiteral("Trichter: Radialfeld"));
  // The table printout names state and method together.
  EXPECT_EQ(fenster.statustexte().zustand, QStringLiteral("Entleerungszust., Trichter: Radialfeld"));

  naeherung->trigger();
  EXPECT_EQ(programm.z().parameter.trichtermethode, Trichtermethode::naeherung);
  EXPECT_EQ(sigmaw_spalte(fenster), mit_naeherung);
  EXPECT_EQ(methode->text(), QStringLiteral("Trichter: Näherung"));
}

// The menu shows the method of the parameter set; the setting an earlier
// version kept for the whole program no longer chooses it.
TEST(Trichtermethode, MenueFolgtDemParametersatz) {
  QTemporaryDir ordner;
  const QString ini = ordner.filePath(QStringLiteral("quarvel.ini"));
  {
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[rechnung]\ntrichter=radialfeld\n");
  }
  for (const Trichtermethode m : {Trichtermethode::naeherung, Trichtermethode::radialfeld}) {
    Programmzustand programm;
    programm.einstellungen = Einstellungen(ini);
    entleeren_mit_massenfluss(programm);
    programm.z().parameter.trichtermethode = m;
    Hauptfenster fenster(programm);
    ASSERT_TRUE(testhilfe::gezeigt(fenster));
    EXPECT_EQ(fenster.findChild<QAction*>("radialfeldAktion")->isChecked(), m == Trichtermethode::radialfeld);
    EXPECT_EQ(programm.z().parameter.trichtermethode, m);
  }
}

// The other method dashed: the diagram draws the same stress state computed
// with the other method, named by method in its legend; the table stays with
// the chosen one, and the filling state (no method to compare) draws none.
TEST(Trichtermethode, AndereMethodeGestricheltImDiagramm) {
  Programmzustand programm;
  entleeren_mit_massenfluss(programm);
  Hauptfenster fenster(programm);
  ASSERT_TRUE(testhilfe::gezeigt(fenster));
  auto* punkt = fenster.findChild<QAction*>("andereMethodeAktion");
  ASSERT_NE(punkt, nullptr);
  EXPECT_FALSE(punkt->isChecked());
  const auto* flaeche = fenster.findChild<Zeichenflaeche*>("diagrammBild");
  const QImage einzeln = flaeche->bild();
  const QStringList tabelle = sigmaw_spalte(fenster);

  punkt->trigger();
  const Berechnungszustand* zweiter = programm.zweiter_zustand();
  ASSERT_NE(zweiter, nullptr);
  EXPECT_EQ(zweiter->parameter.trichtermethode, Trichtermethode::radialfeld);
  EXPECT_EQ(zweiter->parameter.fuellen, programm.z().parameter.fuellen);
  EXPECT_EQ(programm.z().parameter.trichtermethode, Trichtermethode::naeherung);
  EXPECT_EQ(sigmaw_spalte(fenster), tabelle);
  EXPECT_NE(flaeche->bild(), einzeln);
  const auto saetze = kurvensaetze(programm.z(), zweiter, 1);
  ASSERT_EQ(saetze.size(), 2U);
  EXPECT_EQ(saetze[0].name_w, "SIGMAW approx.");
  EXPECT_EQ(saetze[1].name_w, "SIGMAW field");

  // Choosing the field as the method swaps the roles.
  fenster.findChild<QAction*>("radialfeldAktion")->trigger();
  ASSERT_NE(programm.zweiter_zustand(), nullptr);
  EXPECT_EQ(programm.zweiter_zustand()->parameter.trichtermethode, Trichtermethode::naeherung);

  // Filling: nothing to compare.
  spannungszustand_setzen(programm.z().parameter, Spannungszustand::fuellen);
  fenster.rechenlauf();
  EXPECT_EQ(programm.zweiter_zustand(), nullptr);
}

}  // namespace
}  // namespace quarvel
