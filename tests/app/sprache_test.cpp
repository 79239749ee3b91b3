// One language at a time: Qt's own buttons follow the program's language,
// the Language menu marks the language shown, every menu's keys are unique in
// both languages, and the English windows carry no German text of their own.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <map>
#include <optional>
#include <vector>

#include "buchfenster.h"
#include "hauptfenster.h"
#include "programmzustand.h"
#include "qtext.h"
#include "qtuebersetzung.h"
#include "startdialog.h"
#include "text/tkonst.h"
#include "ueberfenster.h"
#include "wertepaareditor.h"

namespace quarvel {
namespace {

// The text Qt gives its standard Cancel button now.
QString qt_abbrechen() {
  QDialogButtonBox knoepfe(QDialogButtonBox::Cancel);
  return knoepfe.button(QDialogButtonBox::Cancel)->text();
}

class Sprachwahl : public testing::Test {
 protected:
  void SetUp() override {
    // Without the translations installed Qt cannot speak German; the rest
    // of the program must still run, which the other tests show.
    if (!qt_sprache_setzen(0)) GTEST_SKIP() << "qtbase_de.qm not installed (scripts/install-deps)";
    qt_sprache_setzen(1);
  }
  void TearDown() override { qt_sprache_setzen(1); }

  void zeigen() {
    fenster = std::make_unique<Hauptfenster>(programm);
    fenster->an_bildschirm_anpassen();
    fenster->resize(1200, 800);
    fenster->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->laeufe() > 0; }, 2000));
  }
  QAction* aktion(const char* name) const { return fenster->findChild<QAction*>(QString::fromLatin1(name)); }

  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
};

// Every way the language is chosen switches Qt's texts with it.
TEST_F(Sprachwahl, QtKnoepfeFolgenDerSprache) {
  EXPECT_EQ(qt_abbrechen(), QStringLiteral("Cancel"));
  {
    Startdialog start(programm);
    start.show();
    QTest::mouseClick(start.findChild<QPushButton*>(QStringLiteral("sprachwahlKnopf_de")), Qt::LeftButton);
    EXPECT_EQ(qt_abbrechen(), QStringLiteral("Abbrechen"));
  }
  {
    Startdialog start(programm);
    start.show();
    QTest::mouseClick(start.findChild<QPushButton*>(QStringLiteral("sprachwahlKnopf_en")), Qt::LeftButton);
    EXPECT_EQ(qt_abbrechen(), QStringLiteral("Cancel"));
  }
  zeigen();
  for (int runde = 0; runde < 2; ++runde) {  // back and forth, German twice
    aktion("spracheAktion_de")->trigger();
    EXPECT_EQ(qt_abbrechen(), QStringLiteral("Abbrechen"));
    aktion("spracheAktion_de")->trigger();
    EXPECT_EQ(qt_abbrechen(), QStringLiteral("Abbrechen"));
    aktion("spracheAktion_en")->trigger();
    EXPECT_EQ(qt_abbrechen(), QStringLiteral("Cancel"));
  }
}

TEST_F(Sprachwahl, HakenAufDerGezeigtenSprache) {
  zeigen();
  QAction* deutsch = aktion("spracheAktion_de");
  QAction* englisch = aktion("spracheAktion_en");
  EXPECT_TRUE(deutsch->isChecked());
  EXPECT_FALSE(englisch->isChecked());
  englisch->trigger();
  EXPECT_EQ(programm.sitzung.sprache, 1);
  EXPECT_FALSE(deutsch->isChecked());
  EXPECT_TRUE(englisch->isChecked());
  englisch->trigger();  // the shown language again keeps its mark
  EXPECT_TRUE(englisch->isChecked());
  deutsch->trigger();
  EXPECT_TRUE(deutsch->isChecked());
  EXPECT_FALSE(englisch->isChecked());
}

// The key after a single "&", lower case; none when there is no mark.
std::optional<QString> taste(const QString& t) {
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != QLatin1Char('&')) continue;
    if (t[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return QString(t[i + 1]).toLower();
  }
  return std::nullopt;
}

// The items of a menu (or the bar) with their keys: each has one, and no
// two share it; submenus are walked as well.
void tasten_pruefen(const QString& wo, const QList<QAction*>& punkte) {
  std::map<QString, QString> vergeben;
  for (QAction* a : punkte) {
    if (a->isSeparator() || !a->isVisible()) continue;
    const auto k = taste(a->text());
    EXPECT_TRUE(k.has_value()) << wo.toStdString() << ": no key in " << a->text().toStdString();
    if (k) {
      const auto [stelle, neu] = vergeben.emplace(*k, a->text());
      EXPECT_TRUE(neu) << wo.toStdString() << ": \"" << k->toStdString() << "\" in " << a->text().toStdString()
                       << " and " << stelle->second.toStdString();
    }
    if (a->menu() != nullptr) tasten_pruefen(a->text(), a->menu()->actions());
  }
}

TEST_F(Sprachwahl, MenuetastenJeMenueEindeutig) {
  zeigen();
  for (const char* sprache : {"spracheAktion_de", "spracheAktion_en"}) {
    SCOPED_TRACE(sprache);
    aktion(sprache)->trigger();
    tasten_pruefen(QStringLiteral("menu bar"), fenster->menuBar()->actions());
  }
  // The walk sees the clashes it is there for.
  EXPECT_EQ(taste(QStringLiteral("Sch&üttgut")), QStringLiteral("ü"));
  EXPECT_EQ(taste(QStringLiteral("&Über")), QStringLiteral("ü"));
  EXPECT_EQ(taste(QStringLiteral("A && B")), std::nullopt);
}

// The texts that were German in the English program: each from the
// catalogue in the language shown, and the English one is not the German.
TEST_F(Sprachwahl, FensterTexteInDerGezeigtenSprache) {
  zeigen();
  std::vector<Dateiwahl> gefragt;
  fenster->dateidialog_setzen([&](QWidget*, const Dateiwahl& w) {
    gefragt.push_back(w);
    return std::optional<QString>();
  });
  for (const int s : alle_sprachen()) {
    SCOPED_TRACE(s);
    aktion(s == 0 ? "spracheAktion_de" : "spracheAktion_en")->trigger();
    programm.sitzung.sprache = s;
    gefragt.clear();
    aktion("parameterdateiSpeichernUnterAktion")->trigger();
    aktion("ergebnisdateiSpeichernUnterAktion")->trigger();
    aktion("diagrammExportierenAktion")->trigger();
    ASSERT_EQ(gefragt.size(), 3U);
    EXPECT_EQ(gefragt[0].filter,
              (QStringList{qtext(tkonst::filter_parameterdatei, s), qtext(tkonst::filter_alle_dateien, s)}));
    EXPECT_EQ(gefragt[1].filter,
              (QStringList{qtext(tkonst::filter_ergebnisdatei, s), qtext(tkonst::filter_alle_dateien, s)}));
    EXPECT_EQ(gefragt[2].vorschlag, qtext(tkonst::zeichnung_name_diagramm, s));

    Wertepaareditor editor(programm);
    Buchfenster buch(programm);
    Ueberfenster ueber(programm);
    const std::pair<QString, const Text*> texte[] = {
        {editor.findChild<QWidget*>(QStringLiteral("wertepaareTabelle"))->toolTip(), &tkonst::dichte_hinweis_tabelle},
        {editor.findChild<QPushButton*>(QStringLiteral("testenKnopf"))->toolTip(), &tkonst::dichte_hinweis_testen},
        {buch.findChild<QPushButton*>(QStringLiteral("schliessenKnopf"))->text(), &tkonst::buch_schliessen},
        {ueber.findChild<QLabel*>(QStringLiteral("anklickenBeschriftung"))->text(), &tkonst::ueber_anklicken}};
    for (const auto& [gezeigt, eintrag] : texte) {
      EXPECT_EQ(gezeigt, qtext(*eintrag, s));
      if (s == 1) {
        EXPECT_NE(gezeigt, qtext(*eintrag, 0));
      }
    }
  }
}

}  // namespace
}  // namespace quarvel
