// Window tests of the parameter form, headless: what the widgets add to the
// checks of the core (which have their own tests): the enabling rules, the
// key filter, the modified mark and the captions, the way from typing to a
// recalculated main window, and OK, Cancel and the close box with a pending
// code.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "hauptfenster.h"
#include "hauptfensterhilfe.h"
#include "parameterformular.h"
#include "programmzustand.h"

// Readable failures: the text, not its code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace quarvel {
namespace {

// Replaces the text of a field by typing: every character passes the key
// filter as the user's would.
void tippen(QLineEdit* feld, const QString& text) {
  feld->selectAll();
  QTest::keyClicks(feld, text);
}

// The form's controls by object name.
template <class T>
T* element(QObject& form, const QString& name) {
  auto* w = form.findChild<T*>(name);
  if (w == nullptr) throw std::runtime_error("no control " + name.toStdString());
  return w;
}
QLineEdit* feld(QObject& form, const char* name) { return element<QLineEdit>(form, QString::fromLatin1(name)); }
QAbstractButton* knopf(QObject& form, const char* name) {
  return element<QAbstractButton>(form, QString::fromLatin1(name));
}
QLabel* anzeige(QObject& form, const char* name) { return element<QLabel>(form, QString::fromLatin1(name)); }

// The form on the default set, shown without blocking; the message box is
// replaced by a recorder that answers `antwort`.
class Parameterform : public testing::Test {
 protected:
  void SetUp() override {
    vorgabewerte_setzen(z());
    programm.sitzung.vorgaben_laden = false;
  }

  void zeigen() {
    form = std::make_unique<Parameterformular>(programm);
    form->meldungsfenster_setzen(
        [this](QMessageBox::Icon, const QString&, const QString& text, QMessageBox::StandardButtons) {
          meldungen.push_back(text);
          return antwort;
        });
    form->show();
  }

  Berechnungszustand& z() { return programm.z(); }

  Programmzustand programm;
  std::unique_ptr<Parameterformular> form;
  std::vector<QString> meldungen;
  QMessageBox::StandardButton antwort = QMessageBox::Ok;
};

// ---------------------------------------------------------------- enabling

struct Regelfall {
  const char* name;
  std::function<void(Parameterformular&)> aendern;
  std::vector<std::pair<const char*, bool>> an;  // object name -> enabled
};

void PrintTo(const Regelfall& f, std::ostream* os) { *os << f.name; }

class Freigaben : public Parameterform, public testing::WithParamInterface<Regelfall> {};

TEST_P(Freigaben, AbhaengigeSteuerelemente) {
  zeigen();
  GetParam().aendern(*form);
  for (const auto& [name, an] : GetParam().an) {
    auto* w = form->findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(w->isEnabled(), an) << name;
  }
}

// The default set: rectangular, shaft and hopper, no section below, no heap,
// density function, K = 0.4.
INSTANTIATE_TEST_SUITE_P(
    Regeln, Freigaben,
    testing::Values(
        Regelfall{"Vorgabesatz",
                  [](Parameterformular&) {},
                  {{"laengeFeld", true},
                   {"phixStirnwandFeld", true},
                   {"vertuntenKasten", true},
                   {"thetaFeld", true},
                   {"hUntenFeld", false},
                   {"phixUntenFeld", false},
                   {"hSchaftFeld", true},
                   {"auflastFeld", false},
                   {"boeschwinkelFeld", false},
                   {"rhominFeld", true},
                   {"rhomaxFeld", true},
                   {"wertepaareKnopf", false},
                   {"kFeld", false},
                   {"okKnopf", true}}},
        Regelfall{"Kreis",
                  [](Parameterformular& f) { knopf(f, "kreisWahl")->click(); },
                  {{"laengeFeld", false}, {"phixStirnwandFeld", false}}},
        Regelfall{"KonstanteDichte",
                  [](Parameterformular& f) { knopf(f, "dichteKonstantWahl")->click(); },
                  {{"rhominFeld", true}, {"rhomaxFeld", false}, {"sigma0Feld", false}, {"wertepaareKnopf", false}}},
        Regelfall{"Anpassung",
                  [](Parameterformular& f) { knopf(f, "dichteAnpassungWahl")->click(); },
                  {{"rhominFeld", false}, {"rhomaxFeld", false}, {"sigma0Feld", false}, {"wertepaareKnopf", true}}},
        Regelfall{"KAlsWert", [](Parameterformular& f) { knopf(f, "kWertWahl")->click(); }, {{"kFeld", true}}},
        Regelfall{"Schuettkegel",
                  [](Parameterformular& f) { knopf(f, "kegelWahl")->click(); },
                  {{"boeschwinkelFeld", true}, {"auflastFeld", false}}},
        Regelfall{"Druckspannung",
                  [](Parameterformular& f) { knopf(f, "auflastWahl")->click(); },
                  {{"boeschwinkelFeld", false}, {"auflastFeld", true}}},
        Regelfall{"Unterteil",
                  [](Parameterformular& f) { knopf(f, "vertuntenKasten")->click(); },
                  {{"hUntenFeld", true}, {"phixUntenFeld", true}}},
        Regelfall{"OhneSchaft",
                  [](Parameterformular& f) { knopf(f, "schaftKasten")->click(); },
                  {{"hSchaftFeld", false}, {"phixSchaftFeld", false}}},
        Regelfall{"OhneTrichter",
                  [](Parameterformular& f) {
                    knopf(f, "vertuntenKasten")->click();
                    knopf(f, "trichterKasten")->click();
                  },
                  {{"vertuntenKasten", false},
                   {"thetaFeld", false},
                   {"auslaufFeld", false},
                   {"phixTrichterFeld", false},
                   {"hUntenFeld", false}}}),
    [](const testing::TestParamInfo<Regelfall>& i) { return std::string(i.param.name); });

// A silo keeps a hopper or a vertical section: taking away the last one
// brings back the other; the section below goes with the hopper.
TEST_F(Parameterform, TrichterOderSchaftBleibt) {
  zeigen();
  knopf(*form, "vertuntenKasten")->click();
  knopf(*form, "trichterKasten")->click();
  EXPECT_FALSE(knopf(*form, "vertuntenKasten")->isChecked());
  EXPECT_TRUE(knopf(*form, "schaftKasten")->isChecked());
  knopf(*form, "schaftKasten")->click();  // the hopper comes back
  EXPECT_FALSE(knopf(*form, "schaftKasten")->isChecked());
  EXPECT_TRUE(knopf(*form, "trichterKasten")->isChecked());
  EXPECT_TRUE(knopf(*form, "vertuntenKasten")->isEnabled());
  EXPECT_FALSE(knopf(*form, "vertuntenKasten")->isChecked());
  EXPECT_EQ(form->eintraege().schaftja, false);
  EXPECT_EQ(form->eintraege().trichterja, true);
}

// ---------------------------------------------------------------- key filter

TEST_F(Parameterform, KommafilterLaesstNurZahlenzeichenDurch) {
  zeigen();
  EXPECT_TRUE(form->unberuehrt());
  tippen(feld(*form, "phieFeld"), QStringLiteral("3,5-e+x7"));
  EXPECT_EQ(feld(*form, "phieFeld")->text(), QStringLiteral("3.57"));
  EXPECT_FALSE(form->unberuehrt());
  // Editing keys still work: Backspace, then Delete at the start.
  QTest::keyClick(feld(*form, "phieFeld"), Qt::Key_Backspace);
  QTest::keyClick(feld(*form, "phieFeld"), Qt::Key_Home);
  QTest::keyClick(feld(*form, "phieFeld"), Qt::Key_Delete);
  EXPECT_EQ(feld(*form, "phieFeld")->text(), QStringLiteral(".5"));
}

// ---------------------------------------------------------------- showing

TEST_F(Parameterform, ZeigtDenZustandNormalisiert) {
  z().parameter.lambda_wahl = static_cast<Kwahl>(3);  // from a file: any choice above fest is an entered K
  z().parameter.lambda = 0.5;
  z().parameter.auflast = -5.0;
  z().parameter.rhomax = 123456789.0;
  z().parameter.sigma0 = 1e-6;
  zeigen();
  EXPECT_TRUE(knopf(*form, "kWertWahl")->isChecked());
  EXPECT_EQ(feld(*form, "kFeld")->text(), QStringLiteral("0.5"));
  // A negative surcharge from a file is shown as one, for the check to refuse.
  EXPECT_TRUE(knopf(*form, "auflastWahl")->isChecked());
  EXPECT_EQ(feld(*form, "auflastFeld")->text(), QStringLiteral("-5"));
  EXPECT_EQ(z().parameter.auflast, -5.0);
  EXPECT_EQ(feld(*form, "rhominFeld")->text(), QStringLiteral("2400"));
  EXPECT_EQ(feld(*form, "rhomaxFeld")->text(), QStringLiteral("1.2345679E+08"));
  EXPECT_EQ(feld(*form, "sigma0Feld")->text(), QStringLiteral("1E-06"));
  // Showing is no modification.
  EXPECT_FALSE(programm.sitzung.geaendert);
}

// The redraw fills the calculated fields from the entries; impossible
// geometry empties them (the heap-free filling height keeps its value), and
// the flow-mode mark follows the language.
TEST_F(Parameterform, BerechneteFelderUndFliessart) {
  zeigen();
  EXPECT_EQ(anzeige(*form, "silohoeheAnzeige")->text(), QStringLiteral("10.330127"));
  EXPECT_EQ(anzeige(*form, "trichterhoeheAnzeige")->text(), QStringLiteral("4.330127"));
  EXPECT_EQ(anzeige(*form, "hoeheOhneKegelAnzeige")->text(), QStringLiteral("9"));
  EXPECT_EQ(anzeige(*form, "fliessartAnzeige")->text(), QStringLiteral(" "));

  tippen(feld(*form, "auslaufFeld"), QStringLiteral("7"));  // outlet wider than the silo
  EXPECT_EQ(programm.sitzung.meldung, Meldung::geometrie);
  EXPECT_TRUE(anzeige(*form, "silohoeheAnzeige")->text().isEmpty());
  EXPECT_TRUE(anzeige(*form, "schuettgutvolumenAnzeige")->text().isEmpty());
  EXPECT_EQ(anzeige(*form, "hoeheOhneKegelAnzeige")->text(), QStringLiteral("9"));
  tippen(feld(*form, "auslaufFeld"), QStringLiteral("1"));
  EXPECT_EQ(programm.sitzung.meldung, Meldung::keine);

  knopf(*form, "kFormelWahl")->click();
  EXPECT_EQ(anzeige(*form, "kAnzeige")->text(), QStringLiteral("0.42865487"));  // 1.2 (1 - sin 40)
  programm.sitzung.sprache = 1;
  knopf(*form, "entleerenWahl")->click();  // a 30-degree wedge with PHIX 30
  EXPECT_EQ(anzeige(*form, "fliessartAnzeige")->text(), QStringLiteral("FF"));
}

// ---------------------------------------------------------------- captions

TEST_F(Parameterform, GeaendertMarkeUndTitel) {
  programm.sitzung.parameterdatei = "/daten/silo.par";
  programm.sitzung.sprache = 1;
  zeigen();
  // With a file and nothing modified the caption carries no file name.
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Parameters"));
  // Clicks on choices alone are no modification.
  knopf(*form, "kreisWahl")->click();
  EXPECT_FALSE(programm.sitzung.geaendert);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Parameters"));
  // After a key press the next change marks the parameters.
  tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("8"));
  EXPECT_TRUE(programm.sitzung.geaendert);
  EXPECT_EQ(form->windowTitle(),
            QStringLiteral("Parameter      [Current parameter file: /daten/silo.par]    Data modified!"));
  programm.sitzung.sprache = 0;
  tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("9"));
  EXPECT_EQ(form->windowTitle(),
            QStringLiteral("Parameter      [Aktuelle Parameterdatei: /daten/silo.par]    Geändert!"));
}

// ---------------------------------------------------------------- OK, Cancel, close box

// A K of 0 typed into its field is checked at once, so OK refuses it with
// its message, one per press, and the state keeps the old K.
TEST_F(Parameterform, OkMitOffenemCodeZeigtEineMeldungUndBleibtOffen) {
  programm.sitzung.vorgaben_laden = true;
  zeigen();
  knopf(*form, "kWertWahl")->click();
  tippen(feld(*form, "kFeld"), QStringLiteral("0"));
  EXPECT_EQ(programm.sitzung.meldung, Meldung::k);
  antwort = QMessageBox::Cancel;
  knopf(*form, "okKnopf")->click();
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(meldungen[0], QStringLiteral("K muss größer Null sein."));
  EXPECT_EQ(form->focusWidget(), feld(*form, "kFeld"));  // the field to correct
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(programm.sitzung.vorgaben_laden);  // answered Cancel
  EXPECT_DOUBLE_EQ(z().parameter.lambda, 0.4);

  antwort = QMessageBox::Ok;
  knopf(*form, "okKnopf")->click();
  EXPECT_EQ(meldungen.size(), 2U);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(programm.sitzung.vorgaben_laden);

  // The close box is refused while the code is pending and the entries are
  // modified; Cancel always closes.
  form->close();
  EXPECT_TRUE(form->isVisible());
  knopf(*form, "abbrechenKnopf")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(programm.sitzung.geaendert);
  EXPECT_EQ(meldungen.size(), 2U);
}

// A refused OK names the rule with what it allows and puts the focus on the
// field to correct; the line under the sketch says the same while typing,
// in the program's language, and is empty once the entries pass.
TEST_F(Parameterform, AbgelehntesOkNenntRegelUndFeld) {
  programm.sitzung.sprache = 1;
  zeigen();
  auto* hinweis = form->findChild<QLabel*>(QStringLiteral("pruefhinweisBeschriftung"));
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->text().isEmpty());
  tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("12"));
  const QString regel = QStringLiteral("Filling height above the silo height: 0.01 m to 10.330127 m are allowed.");
  EXPECT_EQ(hinweis->text(), regel);
  feld(*form, "phieFeld")->setFocus();
  antwort = QMessageBox::Cancel;
  knopf(*form, "okKnopf")->click();
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(meldungen[0], QStringLiteral("Filling height > silo height.\n\n") + regel);
  EXPECT_EQ(form->focusWidget(), feld(*form, "fuellhoeheFeld"));
  EXPECT_TRUE(form->isVisible());

  tippen(feld(*form, "thetaFeld"), QStringLiteral("95"));  // the hopper angle
  EXPECT_EQ(hinweis->text(), QStringLiteral("Hopper angle must lie between 0° and 90°."));
  tippen(feld(*form, "thetaFeld"), QStringLiteral("30"));
  tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("9"));
  EXPECT_TRUE(hinweis->text().isEmpty());
}

// A curve fit leaves the density function's fields unused: RHOMAX below
// RHOMIN there passes the live check and the take-over alike, and OK closes.
TEST_F(Parameterform, UnbenutzteDichtefelderDerAnpassungHaltenOkNichtAuf) {
  z().parameter.dichtemodell = Dichtemodell::angepasst;  // curve fit with RHOMAX < RHOMIN in the fields
  z().parameter.rhomax = 1000.0;
  z().parameter.anpassung.anpassart = Anpassart::linear;
  z().parameter.anpassung.anzahl_wertepaare = 2;
  z().parameter.anpassung.werte_sigma[1] = 1000.0;
  z().parameter.anpassung.werte_rhob[1] = 1500.0;
  z().parameter.anpassung.werte_sigma[2] = 5000.0;
  z().parameter.anpassung.werte_rhob[2] = 1600.0;
  zeigen();
  EXPECT_EQ(z().arbeitskopie.anpassung.anzahl_wertepaare, 2);
  tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("8"));
  EXPECT_EQ(programm.sitzung.meldung, Meldung::keine);
  knopf(*form, "okKnopf")->click();
  EXPECT_TRUE(meldungen.empty());
  EXPECT_FALSE(form->isVisible());
  EXPECT_DOUBLE_EQ(z().parameter.fuellhoehe, 8.0);
  EXPECT_TRUE(programm.sitzung.geaendert);
}

// A second point typed (the filter lets points through) or text pasted after
// a number: the sketch shows the entries as bad data and OK names the field
// instead of taking the number in front.
TEST_F(Parameterform, FeldOhneZahlWirdBeimOkBenannt) {
  zeigen();
  tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("8.5.1"));
  EXPECT_EQ(feld(*form, "fuellhoeheFeld")->text(), QStringLiteral("8.5.1"));
  EXPECT_EQ(programm.sitzung.meldung, Meldung::zahl);
  antwort = QMessageBox::Cancel;
  knopf(*form, "okKnopf")->click();
  ASSERT_EQ(meldungen.size(), 1U);
  EXPECT_EQ(meldungen[0], QStringLiteral("Kein gültiger Zahlenwert im Feld Füllhöhe."));
  EXPECT_TRUE(form->isVisible());
  EXPECT_DOUBLE_EQ(z().parameter.fuellhoehe, 9.0);

  tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("8.5"));
  programm.sitzung.sprache = 1;
  knopf(*form, "kWertWahl")->click();
  feld(*form, "kFeld")->setText(QStringLiteral("0.5 (Janssen)"));  // as a paste leaves it
  knopf(*form, "okKnopf")->click();
  ASSERT_EQ(meldungen.size(), 2U);
  EXPECT_EQ(meldungen[1], QStringLiteral("K: not a valid number."));
  EXPECT_TRUE(form->isVisible());

  feld(*form, "kFeld")->setText(QStringLiteral(" 0.5 "));
  knopf(*form, "okKnopf")->click();
  EXPECT_EQ(meldungen.size(), 2U);
  EXPECT_FALSE(form->isVisible());
  EXPECT_DOUBLE_EQ(z().parameter.fuellhoehe, 8.5);
  EXPECT_DOUBLE_EQ(z().parameter.lambda, 0.5);
}

// Closing without take-over discards the edits of this showing: the mark
// returns to what it was. Viewing disables OK, takes no edit and ends with
// the flag cleared.
TEST_F(Parameterform, SchliessenOhneUebernahmeStelltDieMarkeWiederHer) {
  for (const bool vorher : {false, true}) {
    for (const bool schliessfeld : {false, true}) {
      SCOPED_TRACE(testing::Message() << "vorher " << vorher << ", Schliessfeld " << schliessfeld);
      programm.sitzung.geaendert = vorher;
      programm.sitzung.nur_ansehen = true;
      zeigen();
      EXPECT_FALSE(knopf(*form, "okKnopf")->isEnabled());
      // Viewing takes no edit: the field stays as shown, and so does the mark.
      tippen(feld(*form, "durchmesserFeld"), QStringLiteral("5"));
      EXPECT_EQ(feld(*form, "durchmesserFeld")->text(), QStringLiteral("6"));
      EXPECT_EQ(programm.sitzung.geaendert, vorher);
      if (schliessfeld) {
        form->close();
      } else {
        QTest::keyClick(form.get(), Qt::Key_Escape);
      }
      EXPECT_FALSE(form->isVisible());
      EXPECT_EQ(programm.sitzung.geaendert, vorher);
      EXPECT_FALSE(programm.sitzung.nur_ansehen);
      EXPECT_DOUBLE_EQ(z().parameter.durchmesser, 6.0);
    }
  }
}

// The value-pairs editor works on the working copy; when it closes the form
// checks again, and OK copies the pairs into the state.
TEST_F(Parameterform, WertepaareAusDemEditorWerdenUebernommen) {
  zeigen();
  knopf(*form, "dichteAnpassungWahl")->click();
  EXPECT_EQ(programm.sitzung.meldung, Meldung::wertepaare);  // no pairs yet
  bool bedient = false;
  QTimer::singleShot(0, form.get(), [&] {
    auto* editor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(editor, form.get());
    ASSERT_NE(editor, nullptr);
    z().arbeitskopie.anpassung.anzahl_wertepaare = 2;
    z().arbeitskopie.anpassung.werte_sigma[1] = 1000.0;
    z().arbeitskopie.anpassung.werte_rhob[1] = 1500.0;
    z().arbeitskopie.anpassung.werte_sigma[2] = 5000.0;
    z().arbeitskopie.anpassung.werte_rhob[2] = 1600.0;
    editor->accept();
    bedient = true;
  });
  knopf(*form, "wertepaareKnopf")->click();
  ASSERT_TRUE(bedient);
  EXPECT_FALSE(form->unberuehrt());
  EXPECT_EQ(programm.sitzung.meldung, Meldung::keine);
  knopf(*form, "okKnopf")->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(z().parameter.anpassung.anzahl_wertepaare, 2);
  EXPECT_DOUBLE_EQ(z().parameter.anpassung.werte_rhob[2], 1600.0);
  EXPECT_EQ(z().parameter.dichtemodell, Dichtemodell::angepasst);
}

// ---------------------------------------------------------------- main window

// The whole way: the menu item shows the form, the user types a new filling
// height with a comma, OK takes it over, and the main window recalculates
// once and shows the new profile.
TEST(ParameterformImHauptfenster, BearbeitenOkRechnetNeu) {
  Programmzustand programm;
  Hauptfenster fenster(programm);
  ASSERT_TRUE(testhilfe::gezeigt(fenster));
  auto* masse = fenster.findChild<QLineEdit*>("masseFeld");
  const QString masse_vorher = masse->text();
  const int laeufe = fenster.laeufe();

  auto* form = fenster.findChild<Parameterformular*>();
  ASSERT_NE(form, nullptr);
  bool bedient = false;
  QTimer::singleShot(0, form, [&] {
    ASSERT_TRUE(form->isVisible());
    ASSERT_TRUE(knopf(*form, "okKnopf")->isEnabled());
    tippen(feld(*form, "fuellhoeheFeld"), QStringLiteral("7,5"));
    knopf(*form, "okKnopf")->click();
    bedient = true;
  });
  fenster.findChild<QAction*>("parameterBearbeitenAktion")->trigger();
  ASSERT_TRUE(bedient);
  EXPECT_FALSE(form->isVisible());
  EXPECT_DOUBLE_EQ(programm.z().parameter.fuellhoehe, 7.5);
  EXPECT_TRUE(programm.sitzung.geaendert);
  QTest::qWait(50);
  EXPECT_EQ(fenster.laeufe(), laeufe + 1);
  EXPECT_NE(masse->text(), masse_vorher);
  EXPECT_EQ(testhilfe::tabellenspalte(fenster, QStringLiteral("z [m]")).value(0), QStringLiteral("7.5000"));
}

// Viewing: OK is disabled, Cancel ends, the flag is cleared, and the main
// window's menu carries both items in the current language.
TEST(ParameterformImHauptfenster, AnsehenUndMenuetexte) {
  Programmzustand programm;
  programm.sitzung.sprache = 1;
  Hauptfenster fenster(programm);
  fenster.an_bildschirm_anpassen();
  fenster.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.laeufe() > 0; }, 2000));
  EXPECT_EQ(fenster.findChild<QMenu*>("parameterMenue")->title(), QStringLiteral("&Parameters"));
  EXPECT_EQ(fenster.findChild<QAction*>("parameterBearbeitenAktion")->text(), QStringLiteral("&Edit"));
  EXPECT_EQ(fenster.findChild<QAction*>("parameterAnsehenAktion")->text(), QStringLiteral("&View"));

  auto* form = fenster.findChild<Parameterformular*>();
  bool gesehen = false;
  bool nur_lesbar = false;
  QTimer::singleShot(0, form, [&] {
    gesehen = programm.sitzung.nur_ansehen && !knopf(*form, "okKnopf")->isEnabled();
    // The values cannot be edited: a typed key and a click change nothing.
    auto* phie = form->findChild<QLineEdit*>("phieFeld");
    auto* kreis = form->findChild<QRadioButton*>("kreisWahl");
    const QString vorher = phie->text();
    const bool kreis_vorher = kreis != nullptr && kreis->isChecked();
    QTest::keyClicks(phie, "12");
    // On the indicator, which every style counts as a hit.
    if (kreis != nullptr) QTest::mouseClick(kreis, Qt::LeftButton, {}, QPoint(8, kreis->height() / 2));
    nur_lesbar =
        phie->isReadOnly() && phie->text() == vorher && (kreis == nullptr || kreis->isChecked() == kreis_vorher);
    if (!nur_lesbar) {
      ADD_FAILURE() << "read-only " << phie->isReadOnly() << ", text " << phie->text().toStdString() << " was "
                    << vorher.toStdString() << ", circle " << (kreis != nullptr && kreis->isChecked()) << " was "
                    << kreis_vorher;
    }
    // Return closes the view.
    QTest::keyClick(phie, Qt::Key_Return);
  });
  fenster.findChild<QAction*>("parameterAnsehenAktion")->trigger();
  EXPECT_TRUE(gesehen);
  EXPECT_TRUE(nur_lesbar);
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(programm.sitzung.nur_ansehen);
  EXPECT_FALSE(programm.sitzung.geaendert);

  // Editing again: the fields take input, and Return in a field is OK.
  QTimer::singleShot(0, form, [&] {
    auto* hoehe = form->findChild<QLineEdit*>("fuellhoeheFeld");
    EXPECT_FALSE(hoehe->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), knopf(*form, "okKnopf"));
    hoehe->setText(QStringLiteral("8"));
    QTest::keyClick(hoehe, Qt::Key_Return);
  });
  fenster.findChild<QAction*>("parameterBearbeitenAktion")->trigger();
  EXPECT_FALSE(form->isVisible());
  EXPECT_DOUBLE_EQ(programm.z().parameter.fuellhoehe, 8.0);
}

}  // namespace
}  // namespace quarvel
