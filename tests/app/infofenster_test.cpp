// Window tests of the information menu, headless: every page in both
// languages, what closing it reports to the caller, the about box, and the
// links of the book window, recorded instead of opened.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "buchfenster.h"
#include "hauptfenster.h"
#include "infofenster.h"
#include "programmzustand.h"
#include "qtext.h"
#include "text/tkonst.h"
#include "verweis.h"
#include "zeichenflaeche.h"

namespace quarvel {
namespace {

// The addresses the windows open, kept instead of handed to the desktop.
class MitAufgezeichnetenAdressen : public testing::Test {
 protected:
  void SetUp() override {
    bisher_ = adresse_oeffnen();
    adresse_oeffnen() = [this](const QUrl& url) {
      geoeffnet.push_back(url);
      return oeffnet;
    };
  }
  void TearDown() override { adresse_oeffnen() = bisher_; }

  // Shows the page modally and, once its window is up, does `aktion` on it;
  // returns what infofenster_zeigen returned. A window that the action left
  // open is closed with a code of its own, so a failing test cannot hang
  // and cannot pass as OK either.
  bool zeigen_und(Infoseite seite, const std::function<void(QDialog&)>& aktion) {
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      titel = d->windowTitle();
      aktion(*d);
      if (d->isVisible()) {
        ADD_FAILURE() << "window still open";
        d->done(-1);
      }
    });
    return infofenster_zeigen(seite, programm, nullptr);
  }

  // A key to the widget that has the focus, as the keyboard would send it.
  static void taste(QDialog& d, Qt::Key k) {
    QWidget* ziel = d.focusWidget() != nullptr ? d.focusWidget() : &d;
    QTest::keyClick(ziel, k);
  }

  static bool meldung_offen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible()) return true;
    }
    return false;
  }

  Programmzustand programm;
  std::vector<QUrl> geoeffnet;
  bool oeffnet = true;  // what the recorded desktop answers
  QString titel;

 private:
  std::function<bool(const QUrl&)> bisher_;
};

struct Hilfeseite {
  const char* name;
  Infoseite seite;
  const Text& titel;
  const Text& text;
  const Text* kopf;
};

const Hilfeseite hilfeseiten[] = {
    {"WasBerechnet", Infoseite::was_berechnet, tkonst::info_was_berechnet_titel, tkonst::info_was_berechnet_text,
     nullptr},
    {"Daten", Infoseite::daten, tkonst::info_daten_titel, tkonst::info_daten_text, nullptr},
    {"Schuettgut", Infoseite::vorgabewerte_schuettgut, tkonst::info_vorgabewerte_schuettgut_titel,
     tkonst::info_vorgabewerte_schuettgut_text, nullptr},
    {"Silo", Infoseite::vorgabewerte_silo, tkonst::info_vorgabewerte_silo_titel, tkonst::info_vorgabewerte_silo_text,
     nullptr},
    {"Methoden", Infoseite::berechnungsmethoden, tkonst::info_methoden_titel, tkonst::info_methoden_text, nullptr},
    {"Kennwerte", Infoseite::schuettgutkennwerte, tkonst::info_schuettgutkennwerte_titel,
     tkonst::info_schuettgutkennwerte_text, &tkonst::info_schuettgutkennwerte_kopf},
};

void PrintTo(const Hilfeseite& h, std::ostream* os) { *os << h.name; }

class Hilfeseiten : public MitAufgezeichnetenAdressen, public testing::WithParamInterface<Hilfeseite> {};

// In both languages, one after the other on the same session: the page shows
// the caption, heading and text of the language current when it opens. OK by
// Return reports true, from the text as well as from the button; Escape
// reports false.
TEST_P(Hilfeseiten, SpracheTextUndSchliessen) {
  const Hilfeseite& h = GetParam();
  for (int sprache : alle_sprachen()) {
    programm.sitzung.sprache = sprache;
    QString text, kopf;
    bool kopf_sichtbar = false;
    const auto lesen = [&](QDialog& d) {
      text = d.findChild<QPlainTextEdit*>("hilfeTextfeld")->toPlainText();
      auto* label = d.findChild<QLabel*>("ueberschriftBeschriftung");
      kopf = label->text();
      kopf_sichtbar = label->isVisible();
      EXPECT_TRUE(d.findChild<QPushButton*>("okKnopf")->isDefault());
    };
    EXPECT_TRUE(zeigen_und(h.seite, [&](QDialog& d) {
      lesen(d);
      taste(d, Qt::Key_Return);
    }));
    EXPECT_EQ(titel, qtext(h.titel, sprache));
    EXPECT_EQ(text, qtext(h.text, sprache));
    EXPECT_EQ(kopf_sichtbar, h.kopf != nullptr);
    if (h.kopf != nullptr) {
      EXPECT_EQ(kopf, qtext(*h.kopf, sprache));
    }

    EXPECT_FALSE(zeigen_und(h.seite, [&](QDialog& d) { taste(d, Qt::Key_Escape); }));
    EXPECT_TRUE(zeigen_und(h.seite, [&](QDialog& d) {
      QWidget* memo = d.findChild<QPlainTextEdit*>("hilfeTextfeld");
      memo->setFocus();
      taste(d, Qt::Key_Return);
    }));
  }
  EXPECT_TRUE(geoeffnet.empty());
}

INSTANTIATE_TEST_SUITE_P(Alle, Hilfeseiten, testing::ValuesIn(hilfeseiten),
                         [](const testing::TestParamInfo<Hilfeseite>& i) { return std::string(i.param.name); });

// However it is closed, the about box reports no OK, so the caller never
// calculates after it. It shows the version the build was given and opens
// the documentation address it shows.
TEST_F(MitAufgezeichnetenAdressen, UeberfensterMeldetNieOk) {
  for (int sprache : alle_sprachen()) {
    programm.sitzung.sprache = sprache;
    QString version, adresse, hinweis;
    EXPECT_FALSE(zeigen_und(Infoseite::ueber, [&](QDialog& d) {
      version = d.findChild<QLabel*>("versionBeschriftung")->text();
      adresse = d.findChild<QLabel*>("adresseVerweis")->text();
      hinweis = d.findChild<QLabel*>("anklickenBeschriftung")->text();
      QTest::mouseClick(d.findChild<Verweis*>("adresseVerweis"), Qt::LeftButton);
      EXPECT_TRUE(d.isVisible());  // the link opens, the box stays
      // From the keyboard: Return on the focused link opens it, not OK.
      d.findChild<Verweis*>("adresseVerweis")->setFocus();
      taste(d, Qt::Key_Return);
      EXPECT_TRUE(d.isVisible());
      QTest::mouseClick(d.findChild<QPushButton*>("okKnopf"), Qt::LeftButton);
    }));
    EXPECT_EQ(titel, QStringLiteral("Info"));
    EXPECT_EQ(version, QStringLiteral("Version " QUARVEL_VERSION));
    EXPECT_EQ(hinweis, qtext(tkonst::ueber_anklicken, sprache));
    EXPECT_EQ(adresse, dokumentationsadresse(programm.ordner.programmordner) + "/index.html");
    EXPECT_EQ(geoeffnet, std::vector<QUrl>(2, QUrl(adresse)));
    geoeffnet.clear();

    EXPECT_FALSE(zeigen_und(Infoseite::ueber, [&](QDialog& d) { taste(d, Qt::Key_Return); }));
    EXPECT_FALSE(zeigen_und(Infoseite::ueber, [&](QDialog& d) { taste(d, Qt::Key_Escape); }));
  }
}

// The default address is the folder doc/ beside the program, as a file URL
// that still names the right files when a page name is appended, also where
// the folder's path holds characters that mean something in a URL.
TEST(Dokumentationsadresse, OrdnerDocNebenDemProgramm) {
  const QString web = QStringLiteral(QUARVEL_WEBADRESSE);
  if (!web.isEmpty()) {
    // Built with a web address: that one, without a trailing "/".
    const QString adresse = dokumentationsadresse("/opt/quarvel/");
    EXPECT_FALSE(adresse.endsWith('/'));
    EXPECT_TRUE(web.startsWith(adresse) && web.mid(adresse.size()).count('/') == web.size() - adresse.size());
    return;
  }
  for (const char* ordner : {"/opt/quarvel/", "/tmp/mein quarvel #2/100%/"}) {
    const QString adresse = dokumentationsadresse(ordner);
    EXPECT_TRUE(adresse.startsWith("file:///")) << adresse.toStdString();
    EXPECT_FALSE(adresse.endsWith('/'));
    EXPECT_EQ(QUrl(adresse + "/buch.html").toLocalFile(), QString::fromUtf8(ordner) + "doc/buch.html");
  }
  EXPECT_EQ(dokumentationsadresse(""), QUrl::fromLocalFile(QApplication::applicationDirPath() + "/doc").toString());
}

// The book window: texts of the language, its pictures drawn, the literature
// page of the language behind the address, each flyer behind its link,
// whatever the language and whether or not the file is there (no message of
// the program either way), and Close reports OK.
TEST_F(MitAufgezeichnetenAdressen, BuchfensterVerweise) {
  programm.ordner.flyerordner = "/nirgends/Quarvel/Flyer/";
  for (int sprache : alle_sprachen()) {
    programm.sitzung.sprache = sprache;
    geoeffnet.clear();
    QString adresse, flyertext, weitere;
    QStringList flyernamen, tabfolge;
    bool bilder = false, meldung = false;
    EXPECT_TRUE(zeigen_und(Infoseite::buch, [&](QDialog& d) {
      adresse = d.findChild<QLabel*>("adresseVerweis")->text();
      flyertext = d.findChild<QLabel*>("flyerBeschriftung")->text();
      weitere = d.findChild<QLabel*>("weitereInformationenBeschriftung")->text();
      bilder = !d.findChild<Zeichenflaeche*>("skizzeBild")->bild().isNull() &&
               !d.findChild<Zeichenflaeche*>("diagrammBild")->bild().isNull();
      QTest::mouseClick(d.findChild<Verweis*>("adresseVerweis"), Qt::LeftButton);
      for (const Sprache& l : sprachen) {
        auto* verweis = d.findChild<Verweis*>(QStringLiteral("flyerVerweis_") + qtext(l.kuerzel));
        flyernamen << verweis->text();
        QTest::mouseClick(verweis, Qt::LeftButton);
      }
      QTest::qWait(50);
      meldung = meldung_offen();
      // Tab from the first flyer link passes every link, then the address
      // and Close.
      QWidget* w = d.findChild<Verweis*>(QStringLiteral("flyerVerweis_") + qtext(sprachen[0].kuerzel));
      for (std::size_t i = 0; i < sprachen.size() + 2; ++i, w = w->nextInFocusChain()) {
        while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
        tabfolge << w->objectName();
      }
      EXPECT_TRUE(d.findChild<QPushButton*>("schliessenKnopf")->isDefault());
      taste(d, Qt::Key_Return);
    }));
    EXPECT_EQ(titel, qtext(tkonst::info_buch_titel, sprache));
    EXPECT_EQ(flyertext, qtext(tkonst::info_buch_flyer, sprache));
    EXPECT_EQ(weitere, qtext(tkonst::info_buch_weitere_informationen, sprache));
    EXPECT_TRUE(adresse.endsWith(QLatin1Char('/') + qtext(sprachen[static_cast<std::size_t>(sprache)].buchseite)))
        << adresse.toStdString();
    EXPECT_TRUE(bilder);
    EXPECT_FALSE(meldung);
    std::vector<QUrl> erwartet = {QUrl(adresse)};
    QStringList namen, folge;
    for (const Sprache& l : sprachen) {
      erwartet.push_back(QUrl::fromLocalFile("/nirgends/Quarvel/Flyer/" + qtext(l.flyer)));
      namen << qtext(l.name);
      folge << QStringLiteral("flyerVerweis_") + qtext(l.kuerzel);
    }
    EXPECT_EQ(geoeffnet, erwartet);
    // Each flyer is named in its own language, whatever the window's.
    EXPECT_EQ(flyernamen, namen);
    EXPECT_EQ(tabfolge, folge << "adresseVerweis"
                              << "schliessenKnopf");
  }
  EXPECT_FALSE(zeigen_und(Infoseite::buch, [&](QDialog& d) { taste(d, Qt::Key_Escape); }));

  // No program opens the flyer: the program says so, naming the file.
  oeffnet = false;
  programm.sitzung.sprache = 1;
  QString meldungstext;
  zeigen_und(Infoseite::buch, [&](QDialog& d) {
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* m = qobject_cast<QMessageBox*>(w); m != nullptr && m->isVisible()) {
          meldungstext = m->text();
          m->accept();
        }
      }
    });
    QTest::mouseClick(d.findChild<Verweis*>("flyerVerweis_de"), Qt::LeftButton);
    taste(d, Qt::Key_Return);
  });
  // The file as the system spells it (backslashes on Windows).
  EXPECT_EQ(meldungstext,
            QStringLiteral("No program could open %1.")
                .arg(QDir::toNativeSeparators(QStringLiteral("/nirgends/Quarvel/Flyer/FlyerQuarvelPulver.pdf"))))
      << meldungstext.toStdString();
}

// From the main window's menu: a page closed with OK runs the cycle, one
// closed with Escape does not, and the about box never does.
TEST_F(MitAufgezeichnetenAdressen, AusDemMenueRechnetNurNachOk) {
  Hauptfenster fenster(programm);
  fenster.an_bildschirm_anpassen();
  fenster.resize(1200, 800);
  fenster.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.laeufe() > 0; }, 2000));
  const struct {
    const char* aktion;
    Qt::Key taste;
    int laeufe_dazu;
  } faelle[] = {
      {"datenAktion", Qt::Key_Return, 1}, {"datenAktion", Qt::Key_Escape, 0},
      {"buchAktion", Qt::Key_Return, 1},  {"ueberAktion", Qt::Key_Return, 0},
      {"ueberAktion", Qt::Key_Escape, 0}, {"schuettgutkennwerteAktion", Qt::Key_Return, 1},
  };
  for (const auto& c : faelle) {
    const int laeufe = fenster.laeufe();
    bool gezeigt = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      gezeigt = true;
      taste(*d, c.taste);
      if (d->isVisible()) d->done(-1);
    });
    fenster.findChild<QAction*>(c.aktion)->trigger();
    QTest::qWait(30);
    EXPECT_TRUE(gezeigt) << c.aktion;
    EXPECT_EQ(fenster.laeufe(), laeufe + c.laeufe_dazu) << c.aktion << " " << c.taste;
  }
}

}  // namespace
}  // namespace quarvel
