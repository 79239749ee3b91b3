// Window tests, headless: the value-pairs editor's grid, key filter, fit,
// OK with its validity test and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

#include "programmzustand.h"
#include "wertepaareditor.h"

namespace quarvel {
namespace {

struct Meldung {
  QMessageBox::Icon symbol;
  QString titel, text;
};

class Wertepaare : public testing::Test {
 protected:
  // The working copy as the parameter form hands it over.
  void kopie(std::initializer_list<std::pair<double, double>> werte, int art) {
    Berechnungszustand& z = programm.z();
    int k = 0;
    for (auto [sigma, rho] : werte) {
      ++k;
      z.arbeitskopie.anpassung.werte_sigma[k] = sigma;
      z.arbeitskopie.anpassung.werte_rhob[k] = rho;
    }
    z.arbeitskopie.anpassung.anzahl_wertepaare = k;
    z.arbeitskopie.anpassung.anpassart = static_cast<Anpassart>(art);
  }

  void zeigen() {
    fenster = std::make_unique<Wertepaareditor>(programm);
    fenster->meldungsfenster_setzen(
        [this](QMessageBox::Icon symbol, const QString& titel, const QString& text, QMessageBox::StandardButtons) {
          meldungen.push_back({symbol, titel, text});
          return QMessageBox::Ok;
        });
    fenster->show();
    tabelle = fenster->findChild<QTableWidget*>("wertepaareTabelle");
    ASSERT_NE(tabelle, nullptr);
  }

  // Grid rows 1..50, columns 1 SIGMA and 2 RHOB.
  void zelle(int zeile, int spalte, const QString& t) { tabelle->item(zeile - 1, spalte)->setText(t); }
  QString zelle(int zeile, int spalte) const { return tabelle->item(zeile - 1, spalte)->text(); }
  void leeren() {
    for (int r = 1; r <= 50; ++r) {
      zelle(r, 1, {});
      zelle(r, 2, {});
    }
  }
  void art_waehlen(int art) {
    // The choices in the order of the kind numbers.
    const char* const wahl[] = {"linearWahl", "logarithmischWahl", "exponentiellWahl", "interpolationWahl"};
    fenster->findChild<QRadioButton*>(QString::fromLatin1(wahl[art]))->click();
  }
  QPushButton* knopf(const char* name) { return fenster->findChild<QPushButton*>(name); }

  Programmzustand programm;
  std::unique_ptr<Wertepaareditor> fenster;
  QTableWidget* tabelle = nullptr;
  std::vector<Meldung> meldungen;
};

TEST_F(Wertepaare, ZeilenDreiUndSiebenGeordnetNullpaarVerworfen) {
  zeigen();
  zelle(3, 1, "2000");
  zelle(3, 2, "600");
  zelle(5, 1, "1500");
  zelle(5, 2, "0");     // RHOB 0: dropped
  zelle(6, 1, "1700");  // RHOB missing: named, never silently dropped
  zelle(7, 1, "1000");
  zelle(7, 2, "500");
  art_waehlen(0);
  // A click on the diagram tests the fit like the button.
  auto* diagramm = fenster->findChild<Zeichenflaeche*>("dichtediagrammBild");
  QTest::mouseClick(diagramm, Qt::LeftButton);
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Zeile 6:"))) << meldungen[0].text.toStdString();
  EXPECT_FALSE(knopf("okKnopf")->isEnabled());
  EXPECT_EQ(tabelle->currentRow(), 5);
  meldungen.clear();
  zelle(6, 1, "");
  QTest::mouseClick(diagramm, Qt::LeftButton);

  const Berechnungszustand& z = programm.z();
  EXPECT_EQ(z.arbeitskopie.anpassung.anzahl_wertepaare, 2);
  EXPECT_EQ((std::vector{z.arbeitskopie.anpassung.werte_sigma[1], z.arbeitskopie.anpassung.werte_rhob[1],
                         z.arbeitskopie.anpassung.werte_sigma[2], z.arbeitskopie.anpassung.werte_rhob[2],
                         z.arbeitskopie.anpassung.werte_sigma[3], z.arbeitskopie.anpassung.werte_rhob[3]}),
            (std::vector{1000.0, 500.0, 2000.0, 600.0, 0.0, 0.0}));
  EXPECT_NEAR(z.arbeitskopie.anpassung.fit_m, 0.1, 1e-12);
  EXPECT_NEAR(z.arbeitskopie.anpassung.fit_b, 400.0, 1e-9);
  EXPECT_TRUE(z.arbeitskopie.fit_gueltig);
  // The grid keeps the rows as typed.
  EXPECT_EQ(zelle(3, 1), "2000");
  EXPECT_EQ(zelle(5, 2), "0");
  // The test drew the fit (green where measured) and opened the way to OK.
  const QImage bild = diagramm->bild();
  bool gruen = false;
  for (int y = 0; y < bild.height() && !gruen; ++y) {
    for (int x = 0; x < bild.width() && !gruen; ++x) gruen = bild.pixelColor(x, y) == QColor(0, 128, 0);
  }
  EXPECT_TRUE(gruen);
  ASSERT_TRUE(knopf("okKnopf")->isEnabled());
  knopf("okKnopf")->click();
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(fenster->result(), QDialog::Accepted);
  EXPECT_FALSE(fenster->isVisible());
}

// Pairs typed with Tab between the cells, as measurements are entered:
// SIGMA, Tab, RHOB, Tab, the next row's SIGMA. Every digit lands in a number
// cell; none is taken for a search in the number column.
// Rows copied from a spreadsheet go in from the current row on and are
// tested and drawn at once; a line that is no pair pastes nothing and is
// named.
TEST_F(Wertepaare, EinfuegenAusTabellenkalkulation) {
  zeigen();
  leeren();
  tabelle->setCurrentCell(1, 1);
  EXPECT_FALSE(fenster->einfuegen_aus_text(QStringLiteral("SIGMA [Pa]\tRHOB [kg/m3]\n1000\t500\n2000\t\n")));
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Zeile 3 der eingefügten Daten")))
      << meldungen[0].text.toStdString();
  EXPECT_EQ(zelle(2, 1), QString());

  ASSERT_TRUE(fenster->einfuegen_aus_text(QStringLiteral("1000;500\r\n2000;600,5\r\n")));
  EXPECT_EQ(zelle(2, 1), QStringLiteral("1000"));
  EXPECT_EQ(zelle(3, 2), QStringLiteral("600.5"));
  EXPECT_EQ(programm.z().arbeitskopie.anpassung.anzahl_wertepaare, 2);
  EXPECT_TRUE(knopf("okKnopf")->isEnabled());

  // More pairs than rows from here on: nothing is pasted.
  tabelle->setCurrentCell(49, 1);
  EXPECT_FALSE(fenster->einfuegen_aus_text(QStringLiteral("1\t2\n3\t4\n")));
  EXPECT_EQ(zelle(50, 1), QString());
}

// Return outside the grid does the next step: it tests the pairs first (OK
// needs a test), then confirms.
TEST_F(Wertepaare, ReturnTestetUndBestaetigt) {
  kopie({{1000, 500}, {2000, 600}}, 0);
  zeigen();
  auto* art = fenster->findChild<QRadioButton*>(QStringLiteral("linearWahl"));
  art->setFocus();
  EXPECT_FALSE(knopf("okKnopf")->isEnabled());
  EXPECT_TRUE(knopf("testenKnopf")->isDefault());
  QTest::keyClick(art, Qt::Key_Return);
  EXPECT_TRUE(knopf("okKnopf")->isEnabled());
  EXPECT_TRUE(knopf("okKnopf")->isDefault());
  // The tested curve stands under the diagram as its equation, with R².
  const QString gleichung = fenster->findChild<QLabel*>("gleichungAnzeige")->text().remove(QChar(0x2060));
  EXPECT_TRUE(gleichung.startsWith(QStringLiteral("RHOB = 0"))) << gleichung.toStdString();
  EXPECT_TRUE(gleichung.contains(QStringLiteral("*SIGMA + 400\nR² = 1"))) << gleichung.toStdString();
  EXPECT_TRUE(fenster->isVisible());
  QTest::keyClick(art, Qt::Key_Return);
  EXPECT_EQ(fenster->result(), QDialog::Accepted);
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_TRUE(meldungen.empty());
}

TEST_F(Wertepaare, TabulatorVonSigmaZuRhobZurNaechstenZeile) {
  zeigen();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
  ASSERT_EQ(tabelle->currentRow(), 0);
  ASSERT_EQ(tabelle->currentColumn(), 1);
  auto fokus = [this] {
    QWidget* w = QApplication::focusWidget();
    EXPECT_TRUE(w == tabelle || tabelle->isAncestorOf(w));
    return w;
  };
  const char* eingaben[] = {"1000", "500", "2000", "600", "3000", "700", "4000", "800"};
  for (const char* e : eingaben) {
    if (e != eingaben[0]) QTest::keyClick(fokus(), Qt::Key_Tab);
    QTest::keyClicks(fokus(), e);
  }
  knopf("testenKnopf")->click();

  const Berechnungszustand& z = programm.z();
  ASSERT_EQ(z.arbeitskopie.anpassung.anzahl_wertepaare, 4);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(z.arbeitskopie.anpassung.werte_sigma[k], 1000.0 * k);
    EXPECT_EQ(z.arbeitskopie.anpassung.werte_rhob[k], 400.0 + 100.0 * k);
    EXPECT_EQ(zelle(k, 1), QString::number(1000 * k));
  }
  EXPECT_TRUE(z.arbeitskopie.fit_gueltig);

  // Shift+Tab walks back the same way; the number column is never current.
  struct Schritt {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalt;
    int zeile, spalte;
  };
  for (const Schritt& s :
       {Schritt{Qt::Key_Backtab, Qt::ShiftModifier, 3, 1}, Schritt{Qt::Key_Backtab, Qt::ShiftModifier, 2, 2},
        Schritt{Qt::Key_Tab, Qt::NoModifier, 3, 1}, Schritt{Qt::Key_Left, Qt::NoModifier, 3, 1},
        Schritt{Qt::Key_Home, Qt::NoModifier, 3, 1}}) {
    QTest::keyClick(fokus(), s.taste, s.umschalt);
    EXPECT_EQ(tabelle->currentRow(), s.zeile) << s.taste;
    EXPECT_EQ(tabelle->currentColumn(), s.spalte) << s.taste;
  }
  QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {},
                    tabelle->visualRect(tabelle->model()->index(7, 0)).center());
  EXPECT_EQ(tabelle->currentColumn(), 1);
}

TEST_F(Wertepaare, AktivierungFuelltTabelleUndWahl) {
  kopie({{1000, 500.25}, {2.5e9, 0.000001}}, 7);  // a kind outside 0..3 shows item 0
  zeigen();
  EXPECT_EQ(zelle(1, 1), "1000");
  EXPECT_EQ(zelle(1, 2), "500.25");
  EXPECT_EQ(zelle(2, 1), "2.5E+9");
  EXPECT_EQ(zelle(2, 2), "1E-6");
  EXPECT_TRUE(zelle(3, 1).isEmpty());
  EXPECT_EQ(tabelle->item(49, 0)->text(), "50");
  EXPECT_EQ(tabelle->currentRow(), 2);  // the first empty row
  EXPECT_EQ(tabelle->currentColumn(), 1);
  EXPECT_TRUE(fenster->findChild<QRadioButton*>("linearWahl")->isChecked());
  EXPECT_FALSE(knopf("okKnopf")->isEnabled());

  // All 50 rows in use: no empty row, the cursor stays in the last.
  Berechnungszustand& z = programm.z();
  z.arbeitskopie.anpassung.anzahl_wertepaare = 50;
  for (int k = 1; k <= 50; ++k) {
    z.arbeitskopie.anpassung.werte_sigma[k] = 100.0 * k;
    z.arbeitskopie.anpassung.werte_rhob[k] = 500.0 + k;
  }
  z.arbeitskopie.anpassung.anpassart = Anpassart::interpolation;
  fenster->hide();
  fenster->show();
  EXPECT_EQ(zelle(50, 2), "550");
  EXPECT_EQ(tabelle->currentRow(), 49);
  EXPECT_TRUE(fenster->findChild<QRadioButton*>("interpolationWahl")->isChecked());
}

TEST_F(Wertepaare, AbbruchStelltDieArbeitskopieDerAktivierungWiederHer) {
  const std::vector<std::function<void(Wertepaareditor&)>> wege = {
      [this](Wertepaareditor&) { knopf("abbrechenKnopf")->click(); },
      [](Wertepaareditor& f) { QTest::keyClick(&f, Qt::Key_Escape); },
      [](Wertepaareditor& f) { f.close(); },
  };
  for (std::size_t weg = 0; weg < wege.size(); ++weg) {
    SCOPED_TRACE(weg);
    programm = Programmzustand{};
    meldungen.clear();
    kopie({{3000, 700}, {1000, 500}, {2000, 600}}, 2);  // unsorted, as a file may hold them
    Berechnungszustand& z = programm.z();
    z.arbeitskopie.anpassung.werte_sigma[4] = 99.0;  // beyond the count: also kept
    z.arbeitskopie.anpassung.fit_m = 1.5;
    z.arbeitskopie.anpassung.fit_rhomax = 800.0;
    const Berechnungszustand vorher = z;
    zeigen();

    leeren();
    zelle(2, 1, "10");
    zelle(2, 2, "20");
    zelle(9, 1, "5");
    zelle(9, 2, "15");
    art_waehlen(0);
    knopf("testenKnopf")->click();
    ASSERT_EQ(z.arbeitskopie.anpassung.anzahl_wertepaare, 2);

    wege[weg](*fenster);
    EXPECT_EQ(fenster->result(), QDialog::Rejected);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(z.arbeitskopie.anpassung.werte_sigma, vorher.arbeitskopie.anpassung.werte_sigma);
    EXPECT_EQ(z.arbeitskopie.anpassung.werte_rhob, vorher.arbeitskopie.anpassung.werte_rhob);
    EXPECT_EQ(z.arbeitskopie.anpassung.anzahl_wertepaare, 3);
    EXPECT_EQ(z.arbeitskopie.anpassung.anpassart, Anpassart::exponentiell);
    EXPECT_EQ(z.arbeitskopie.anpassung.fit_m, 1.5);
    EXPECT_EQ(z.arbeitskopie.anpassung.fit_rhomax, 800.0);
  }
}

struct Tippfall {
  const char* name;
  const char* getippt;
  const char* zelle;
};

class Tastenfilter : public Wertepaare, public testing::WithParamInterface<Tippfall> {};

TEST_P(Tastenfilter, NurZiffernUndPunkt) {
  kopie({{1000, 500}, {2000, 600}}, 0);
  zeigen();
  knopf("testenKnopf")->click();
  ASSERT_TRUE(knopf("okKnopf")->isEnabled());

  // The activation made row 3 current, which opened its editor.
  auto* editor = tabelle->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, GetParam().getippt);
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, "9");
  fenster->kurve_anpassen();  // takes the open edit into the cell
  EXPECT_EQ(zelle(3, 1), QString(GetParam().zelle));
  EXPECT_FALSE(knopf("okKnopf")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Tastenfilter,
                         testing::Values(Tippfall{"KommaWirdPunkt", "12,58", "12.59"},
                                         Tippfall{"KeinVorzeichen", "-75", "79"},
                                         Tippfall{"KeinExponent", "1e56", "159"},
                                         Tippfall{"KeineBuchstaben", "abc ", "9"}, Tippfall{"Punkt", "0.55", "0.59"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wertepaare, OKMitNegativerDichteBleibtOffen) {
  kopie({{1000, 100}, {2000, 600}}, 0);  // RHOB = 0.5 SIGMA - 400: negative at 0.1 Pa
  zeigen();
  knopf("testenKnopf")->click();
  knopf("okKnopf")->click();
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(meldungen[0].titel, "PROBLEM");
  EXPECT_EQ(meldungen[0].text, "Negative oder zu kleine Werte für RHOB bei kleinen Spannungen SIGMA.");
  EXPECT_EQ(meldungen[0].symbol, QMessageBox::Question);
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_FALSE(programm.z().arbeitskopie.fit_gueltig);

  // Another kind of curve through the same pairs is positive: OK closes.
  art_waehlen(3);
  zelle(1, 2, "450");
  knopf("okKnopf")->click();
  EXPECT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(fenster->result(), QDialog::Accepted);
}

// Pairs for which no curve of the chosen kind exists. The working copy still
// holds a valid fit of other pairs; OK must not take it for these.
struct Fehlfall {
  const char* name;
  std::vector<std::pair<const char*, const char*>> zeilen;
  int art;
  const char* meldung_en;
};

class KeineKurve : public Wertepaare, public testing::WithParamInterface<Fehlfall> {};

TEST_P(KeineKurve, OKMeldetDenGrundUndBleibtOffen) {
  const Fehlfall& f = GetParam();
  programm.sitzung.sprache = 1;
  kopie({{1000, 500}, {2000, 600}}, 0);
  zeigen();
  knopf("testenKnopf")->click();
  ASSERT_TRUE(programm.z().arbeitskopie.fit_gueltig);

  leeren();
  int r = 0;
  for (auto [sigma, rhob] : f.zeilen) {
    zelle(++r, 1, sigma);
    zelle(r, 2, rhob);
  }
  art_waehlen(f.art);
  knopf("okKnopf")->click();
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(meldungen[0].titel, "PROBLEM");
  EXPECT_EQ(meldungen[0].text, f.meldung_en);
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_FALSE(programm.z().arbeitskopie.fit_gueltig);
  EXPECT_EQ(fenster->findChild<QLabel*>("anpassungsmeldungBeschriftung")->text(), f.meldung_en);
  // The equation of the curve the diagram draws: only a search that hit its
  // bound draws one.
  const bool kurve = std::string_view(f.name) == "KeineSaettigung";
  EXPECT_EQ(fenster->findChild<QLabel*>("gleichungAnzeige")->text().isEmpty(), !kurve);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KeineKurve,
    testing::Values(
        Fehlfall{"KeinPaar", {}, 3, "Enter at least two pairs with SIGMA and RHOB greater than zero."},
        Fehlfall{"EinPaarUndNullen",
                 {{"1000", "500"}, {"0", "600"}, {"2000", "0"}},
                 0,
                 "Enter at least two pairs with SIGMA and RHOB greater than zero."},
        Fehlfall{"ZweiPunkteInEinerZahl",
                 {{"1000", "500"}, {"1.2.3", "600"}},
                 0,
                 "Enter at least two pairs with SIGMA and RHOB greater than zero."},
        Fehlfall{"GleicheSpannung",
                 {{"1000", "500"}, {"1000", "600"}},
                 1,
                 "No curve can be fitted: all pairs have the same stress SIGMA."},
        Fehlfall{"DichteFaellt",
                 {{"1000", "600"}, {"2000", "500"}},
                 2,
                 "The exponential curve cannot be fitted: RHOB at the largest stress SIGMA must be the largest value."},
        Fehlfall{"KeineSaettigung",
                 {{"1000", "500"}, {"2000", "600"}, {"3000", "700"}},
                 2,
                 "The values do not level off towards a maximum RHOMAX: please choose another mode of "
                 "approximation."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wertepaare, TexteInBeidenSprachen) {
  struct {
    int sprache;
    const char* titel;
    const char* testen;
    const char* abbruch;
    const char* gruppe;
    const char* art3;
  } faelle[] = {
      {0, "Schüttgutdichte RHOB", "Testen", "ABBRUCH", "Art der Anpassung", "Linear Interpolieren/Extrapolieren"},
      {1, "Bulk density RHOB", "Check", "CANCEL", "Mode of approximation", "Interpolate/Extrapolate (linear)"},
  };
  for (const auto& f : faelle) {
    programm.sitzung.sprache = f.sprache;
    zeigen();
    EXPECT_EQ(fenster->windowTitle(), f.titel);
    EXPECT_EQ(knopf("testenKnopf")->text(), f.testen);
    EXPECT_EQ(knopf("abbrechenKnopf")->text(), f.abbruch);
    EXPECT_EQ(knopf("okKnopf")->text(), "OK");
    EXPECT_EQ(fenster->findChild<QGroupBox*>("anpassartGruppe")->title(), f.gruppe);
    EXPECT_EQ(fenster->findChild<QRadioButton*>("interpolationWahl")->text(), f.art3);
  }
}

}  // namespace
}  // namespace quarvel
