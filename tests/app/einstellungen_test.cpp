// What the program remembers between runs: the settings file read back by a
// new object, broken and unreadable files, FIFOs, devices and links in its
// place, two runs writing at once, the list of recent files in the
// settings and in the File menu, the folders of the file dialogs, the
// start-up dialog's language, and the keys F1 and Ctrl+P.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "dateihilfe.h"
#include "einstellungen.h"
#include "files/parameterdatei.h"
#include "hauptfenster.h"
#include "parameterformular.h"
#include "programmzustand.h"
#include "qpfad.h"
#include "qtext.h"
#include "startdialog.h"
#include "text/tkonst.h"
#include "wertepaareditor.h"

namespace fs = std::filesystem;

namespace quarvel {
namespace {

class MitOrdner : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quarvel_einstellungen_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
  QString datei() const { return datei_text(ordner / "quarvel.ini"); }
  static QString datei_text(const fs::path& p) { return QString::fromStdString(p.string()); }
  std::string parameterdatei(const std::string& name) {
    const fs::path p = ordner / name;
    schreiben(p, "");
    return p.string();
  }

  fs::path ordner;
};

using EinstellungenDatei = MitOrdner;

// Everything written is what a new object on the same file reads, paths
// whose bytes are not UTF-8 included.
TEST_F(EinstellungenDatei, NeuesObjektLiestDasGeschriebene) {
  const std::string fremd = (ordner / "s\xe4ule.par").string();  // Latin-1, not UTF-8
  const QByteArray geometrie("\x01\x02geometrie\xff", 12);
  {
    Einstellungen e(datei());
    e.sprache_setzen(1);
    e.beide_zustaende_setzen(true);
    e.massenfluss_offen_setzen(true);
    e.ordner_merken(Einstellungen::Ordnerart::parameter, (ordner / "a.par").string());
    e.ordner_merken(Einstellungen::Ordnerart::ergebnisse, "/tmp/ergebnis.txt");
    e.ordner_merken(Einstellungen::Ordnerart::export_, fremd);
    e.geometrie_setzen(QStringLiteral("parameterformular"), geometrie);
    e.fensterzustand_setzen(QStringLiteral("hauptfenster"), "zustand");
    e.zuletzt_aufnehmen(fremd);
  }
  const Einstellungen e(datei());
  EXPECT_TRUE(e.gelesen());
  EXPECT_EQ(e.sprache(), 1);
  EXPECT_TRUE(e.beide_zustaende());
  EXPECT_TRUE(e.massenfluss_offen());
  EXPECT_EQ(QString::fromStdString(e.ordner(Einstellungen::Ordnerart::parameter)), testhilfe::qpfad(ordner));
  EXPECT_EQ(QString::fromStdString(e.ordner(Einstellungen::Ordnerart::ergebnisse)),
            QFileInfo(QStringLiteral("/tmp")).absoluteFilePath());
  EXPECT_EQ(QString::fromStdString(e.ordner(Einstellungen::Ordnerart::export_)), testhilfe::qpfad(ordner));
  EXPECT_EQ(e.geometrie(QStringLiteral("parameterformular")), geometrie);
  EXPECT_EQ(e.fensterzustand(QStringLiteral("hauptfenster")), QByteArray("zustand"));
  EXPECT_EQ(e.zuletzt(), std::vector<std::string>{fremd});
}

// A settings file that is garbage, holds values of the wrong kind, or
// cannot be read at all (a folder in its place) gives the defaults, and
// writing to it never throws; a garbage file is replaced by sound settings.
TEST_F(EinstellungenDatei, KaputteOderUnlesbareDateiGibtVorgaben) {
  struct Fall {
    const char* name;
    std::string inhalt;
    bool ordner_statt_datei;
  };
  const Fall faelle[] = {
      {"garbage", std::string("\x00\x01\xff[[[\n=\n@Variant(\xff\xfe)\n[zuletzt]\nsize=zwei\n", 38), false},
      {"wrong kinds", "[General]\nsprache=7\n[anzeige]\nbeide_zustaende=vielleicht\n[zuletzt]\nsize=-3\n", false},
      {"folder", "", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove_all(ordner / "quarvel.ini");
    if (f.ordner_statt_datei) {
      fs::create_directories(ordner / "quarvel.ini");
    } else {
      schreiben(ordner / "quarvel.ini", f.inhalt);
    }
    Einstellungen e(datei());
    EXPECT_EQ(e.sprache(), std::nullopt);
    EXPECT_FALSE(e.beide_zustaende());
    EXPECT_FALSE(e.massenfluss_offen());
    EXPECT_TRUE(e.zuletzt().empty());
    EXPECT_TRUE(e.geometrie(QStringLiteral("hauptfenster")).isEmpty());
    EXPECT_NO_THROW(e.sprache_setzen(0));
    EXPECT_NO_THROW(e.zuletzt_aufnehmen("/tmp/x.par"));
    if (!f.ordner_statt_datei) {
      EXPECT_EQ(Einstellungen(datei()).sprache(), 0);
    }
  }
}

// FIFOs, device nodes, POSIX links and the file size limit: what the
// settings file must survive on Linux. Windows has none of them in this form.
#ifndef _WIN32
// Runs arbeit on a thread and gives it five seconds. An open of the FIFO
// that fifo leads to, waiting for its other end, is then released (the test
// fails rather than hangs), and false is returned.
bool ohne_warten(const fs::path& fifo, const std::function<void()>& arbeit) {
  std::atomic<bool> fertig = false;
  std::thread faden([&] {
    arbeit();
    fertig = true;
  });
  for (int i = 0; i < 500 && !fertig; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const bool rechtzeitig = fertig;
  while (!fertig) {
    for (const int art : {O_WRONLY, O_RDONLY}) {
      const int fd = ::open(fifo.c_str(), art | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  faden.join();
  return rechtzeitig;
}

// The settings file is read only when it is a regular file and written only
// onto one, as every file of the program: a FIFO is never waited on, a
// device never turned into a file, a link stays a link. When the settings
// cannot be written, the program says so once and goes on without them.
TEST_F(EinstellungenDatei, NurGewoehnlicheDateienDurchVerweiseHindurch) {
  struct Fall {
    const char* name;
    // Makes quarvel.ini (or what it leads to); false: not possible here.
    std::function<bool(const fs::path&)> anlegen;
    bool schreibbar;
    std::function<void(const fs::path&)> pruefen;
  };
  const auto fifo = [](const fs::path& o, const char* name) { return ::mkfifo((o / name).c_str(), 0600) == 0; };
  const auto geraet = [](const fs::path& o) {
    // The null device, made here: a wrong write must not hit /dev/null.
    return ::mknod((o / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  };
  const Fall faelle[] = {
      {"link to a regular file elsewhere",
       [](const fs::path& o) {
         fs::create_directories(o / "echt");
         schreiben(o / "echt" / "q.ini", "[General]\nsprache=1\n");
         fs::create_symlink("echt/q.ini", o / "quarvel.ini");
         return true;
       },
       true,
       [](const fs::path& o) {
         EXPECT_TRUE(fs::is_symlink(o / "quarvel.ini"));
         EXPECT_NE(lesen(o / "echt" / "q.ini").find("sprache=0"), std::string::npos);
       }},
      {"fifo", [&](const fs::path& o) { return fifo(o, "quarvel.ini"); }, false,
       [](const fs::path& o) { EXPECT_TRUE(fs::is_fifo(o / "quarvel.ini")); }},
      {"link to a fifo",
       [&](const fs::path& o) {
         fs::create_symlink("pipe", o / "quarvel.ini");
         return fifo(o, "pipe");
       },
       false,
       [](const fs::path& o) {
         EXPECT_TRUE(fs::is_symlink(o / "quarvel.ini"));
         EXPECT_TRUE(fs::is_fifo(o / "pipe"));
       }},
      {"link to a device",
       [&](const fs::path& o) {
         fs::create_symlink("null", o / "quarvel.ini");
         return geraet(o);
       },
       false,
       [](const fs::path& o) {
         EXPECT_TRUE(fs::is_symlink(o / "quarvel.ini"));
         EXPECT_TRUE(fs::is_character_file(o / "null"));
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (const auto& e : fs::directory_iterator(ordner)) fs::remove_all(e.path());
    if (!f.anlegen(ordner)) {
      std::printf("skipped: %s cannot be made here\n", f.name);
      continue;
    }
    const bool aus_datei = f.schreibbar;
    bool gelesen = false;
    std::optional<int> sprache;
    bool schreibfehler = false;
    testing::internal::CaptureStderr();
    const bool rechtzeitig = ohne_warten(ordner / "quarvel.ini", [&] {
      Einstellungen e(datei());
      gelesen = e.gelesen();
      sprache = e.sprache();
      e.sprache_setzen(0);
      e.zuletzt_aufnehmen("/tmp/x.par");
      e.beide_zustaende_setzen(true);
      schreibfehler = e.schreibfehler();
    });
    const std::string fehlerausgabe = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(rechtzeitig);
    EXPECT_EQ(gelesen, aus_datei);
    EXPECT_EQ(sprache, aus_datei ? std::optional<int>(1) : std::nullopt);
    EXPECT_EQ(schreibfehler, !f.schreibbar);
    const std::string meldung = "the settings cannot be written";
    const auto erste = fehlerausgabe.find(meldung);
    EXPECT_EQ(erste != std::string::npos, !f.schreibbar) << fehlerausgabe;
    if (erste != std::string::npos) {
      EXPECT_EQ(fehlerausgabe.find(meldung, erste + 1), std::string::npos) << "said more than once: " << fehlerausgabe;
    }
    f.pruefen(ordner);
    if (f.schreibbar) {
      const Einstellungen wieder(datei());
      EXPECT_EQ(wieder.sprache(), 0);
      EXPECT_TRUE(wieder.beide_zustaende());
      EXPECT_EQ(wieder.zuletzt(), std::vector<std::string>{"/tmp/x.par"});
    }
  }
}

// The user's file is where QSettings kept it (QSettings itself cannot be
// asked here: it settles its folders once per process), and finding it
// touches nothing: a FIFO there does not stop the start.
TEST_F(EinstellungenDatei, BenutzerdateiOhneSieZuOeffnen) {
  const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
  const QByteArray heim = qgetenv("HOME");
  const auto zuruecksetzen = [](const char* name, const QByteArray& wert) {
    if (wert.isNull()) {
      qunsetenv(name);
    } else {
      qputenv(name, wert);
    }
  };
  qunsetenv("XDG_CONFIG_HOME");
  qputenv("HOME", QFile::encodeName(QString::fromStdString(ordner.string())));
  EXPECT_EQ(Einstellungen::benutzerdatei(), datei_text(ordner / ".config" / "quarvel" / "quarvel.ini"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(datei_text(ordner / "xdg")));
  EXPECT_EQ(Einstellungen::benutzerdatei(), datei_text(ordner / "xdg" / "quarvel" / "quarvel.ini"));

  fs::create_directories(ordner / "xdg" / "quarvel");
  ASSERT_EQ(::mkfifo((ordner / "xdg" / "quarvel" / "quarvel.ini").c_str(), 0600), 0);
  EXPECT_TRUE(ohne_warten(ordner / "xdg" / "quarvel" / "quarvel.ini", [] {
    const Einstellungen e(Einstellungen::benutzerdatei());
    EXPECT_FALSE(e.gelesen());
  }));
  zuruecksetzen("XDG_CONFIG_HOME", xdg);
  zuruecksetzen("HOME", heim);
}

// A write that fails (here at the process's file size limit, which binds
// root too) leaves the file as it was; the run keeps what was set, and the
// next write puts it into the file.
TEST_F(EinstellungenDatei, FehlgeschlagenesSchreibenBehaeltDenLauf) {
  schreiben(ordner / "quarvel.ini", "[General]\nsprache=1\n");
  Einstellungen e(datei());
  rlimit vorher{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
  rlimit klein = vorher;
  klein.rlim_cur = 4;
  const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  e.sprache_setzen(0);
  e.zuletzt_aufnehmen("/tmp/x.par");
  ::setrlimit(RLIMIT_FSIZE, &vorher);
  std::signal(SIGXFSZ, signal_vorher);
  EXPECT_TRUE(e.schreibfehler());
  EXPECT_EQ(e.sprache(), 0);
  EXPECT_EQ(e.zuletzt(), std::vector<std::string>{"/tmp/x.par"});
  EXPECT_EQ(Einstellungen(datei()).sprache(), 1);

  // The next write that succeeds carries the earlier changes.
  e.beide_zustaende_setzen(true);
  const Einstellungen wieder(datei());
  EXPECT_EQ(wieder.sprache(), 0);
  EXPECT_EQ(wieder.zuletzt(), std::vector<std::string>{"/tmp/x.par"});
  EXPECT_TRUE(wieder.beide_zustaende());
}

#endif  // _WIN32

// Two running copies of the program: each write keeps what the other wrote
// meanwhile, and the folder of a new file is made.
TEST_F(EinstellungenDatei, ZweiLaeufeBehaltenBeider) {
  const QString neu = QString::fromStdString((ordner / "neu" / "quarvel.ini").string());
  Einstellungen a(neu);
  Einstellungen b(neu);
  a.sprache_setzen(1);
  b.beide_zustaende_setzen(true);
  a.zuletzt_aufnehmen("/tmp/a.par");
  const Einstellungen c(neu);
  EXPECT_EQ(c.sprache(), 1);
  EXPECT_TRUE(c.beide_zustaende());
  EXPECT_EQ(c.zuletzt(), std::vector<std::string>{"/tmp/a.par"});
}

// Without a file nothing is kept: what the tests of the other windows and
// the windowless report rely on.
TEST(Einstellungen, OhneDateiBleibtNichts) {
  Einstellungen e;
  e.sprache_setzen(1);
  e.zuletzt_aufnehmen("/tmp/x.par");
  EXPECT_EQ(e.sprache(), std::nullopt);
  EXPECT_TRUE(e.zuletzt().empty());
}

using ZuletztListe = MitOrdner;

// The most recent first, each file once (also under another name of it),
// at most eight; removing one keeps the order of the rest.
TEST_F(ZuletztListe, ReihenfolgeGrenzeUndDoppelte) {
  Einstellungen e(datei());
  std::vector<std::string> dateien;
  for (int i = 0; i < 10; ++i) {
    // Appended: g++ 12 at -O3 warns falsely (-Wrestrict) on a literal + string.
    std::string name = "d";
    dateien.push_back(parameterdatei(name.append(std::to_string(i)).append(".par")));
  }
  for (const std::string& d : dateien) e.zuletzt_aufnehmen(d);
  ASSERT_EQ(e.zuletzt().size(), 8u);
  EXPECT_EQ(e.zuletzt().front(), dateien[9]);
  EXPECT_EQ(e.zuletzt().back(), dateien[2]);

  // Again, by the same path, a symbolic link and another spelling: moved to
  // the front, not doubled.
  e.zuletzt_aufnehmen(dateien[5]);
  EXPECT_EQ(e.zuletzt().front(), dateien[5]);
  std::error_code ec;
  fs::create_symlink(dateien[6], ordner / "verweis.par", ec);
  if (ec) GTEST_SKIP() << "no symbolic links here (Windows gives them to administrators only): " << ec.message();
  e.zuletzt_aufnehmen((ordner / "verweis.par").string());
  e.zuletzt_aufnehmen((ordner / "." / "d7.par").string());
  const auto liste = e.zuletzt();
  ASSERT_EQ(liste.size(), 8u);
  EXPECT_EQ(liste[0], (ordner / "." / "d7.par").string());
  EXPECT_EQ(liste[1], (ordner / "verweis.par").string());
  EXPECT_EQ(liste[2], dateien[5]);
  for (const std::string& weg : {dateien[5], dateien[6], dateien[7]}) {
    EXPECT_EQ(std::count(liste.begin(), liste.end(), weg), weg == dateien[5] ? 1 : 0) << weg;
  }

  e.zuletzt_entfernen(liste[1]);
  auto rest = liste;
  rest.erase(rest.begin() + 1);
  EXPECT_EQ(e.zuletzt(), rest);
  e.zuletzt_leeren();
  EXPECT_TRUE(Einstellungen(datei()).zuletzt().empty());
}

// A window's geometry is given back to a new window of the same name.
TEST_F(EinstellungenDatei, FenstergeometrieKommtWieder) {
  Einstellungen e(datei());
  {
    QDialog d;
    fenster_merken(d, e, QStringLiteral("probe"));
    d.resize(333, 222);
    d.show();
    d.hide();
  }
  QDialog neu;
  neu.resize(100, 100);
  fenster_merken(neu, e, QStringLiteral("probe"));
  EXPECT_EQ(neu.size(), QSize(333, 222));
}

// The main window with a settings file: the File menu's recent files, the
// folders of the dialogs, and what the next run gets back.
class ZuletztMenue : public MitOrdner {
 protected:
  void SetUp() override {
    MitOrdner::SetUp();
    fs::create_directories(ordner / "Par");
    fs::create_directories(ordner / "Output");
    fs::create_directories(ordner / "anderswo");
    programm.ordner.parameterordner = (ordner / "Par").string() + "/";
    programm.ordner.ausgabeordner = (ordner / "Output").string() + "/";
    fenster_machen();
  }
  void TearDown() override {
    fenster.reset();
    MitOrdner::TearDown();
  }
  void fenster_machen() {
    fenster.reset();
    programm.einstellungen = Einstellungen(datei());
    fenster = std::make_unique<Hauptfenster>(programm);
    fenster->an_bildschirm_anpassen();
    fenster->resize(1200, 800);
    fenster->dateidialog_setzen([this](QWidget*, const Dateiwahl& wahl) -> std::optional<QString> {
      gefragt.push_back(wahl);
      if (antworten.empty()) return std::nullopt;
      auto a = antworten.front();
      antworten.pop_front();
      return a;
    });
    fenster->meldungsfenster_setzen(
        [this](QMessageBox::Icon, const QString&, const QString& text, QMessageBox::StandardButtons knoepfe) {
          if (knoepfe.testFlag(QMessageBox::Discard)) {
            fragen << text;
            return QMessageBox::Discard;
          }
          meldungen << text;
          return QMessageBox::Ok;
        });
    fenster->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->laeufe() > 0; }, 2000));
  }
  // Opens as the menu does and closes the form with Cancel.
  void mit_formular(const std::function<void()>& befehl) {
    auto* form = fenster->findChild<Parameterformular*>();
    QTimer::singleShot(0, form, [form] { form->findChild<QPushButton*>("abbrechenKnopf")->click(); });
    befehl();
  }
  std::string beispiel(const fs::path& ziel) {
    fs::copy_file(fs::path(QUARVEL_BEISPIELE) / "default_set.par", ziel);
    return ziel.string();
  }
  QStringList eintraege() {
    QStringList texte;
    for (QAction* a : fenster->findChild<QMenu*>("ZuletztGeoeffnet")->actions()) {
      if (a->objectName().startsWith(QStringLiteral("Zuletzt")) && a->objectName() != QStringLiteral("ZuletztLeeren")) {
        texte << a->text();
      }
    }
    return texte;
  }
  QAction* aktion(const QString& name) {
    for (QAction* a : fenster->findChild<QMenu*>("ZuletztGeoeffnet")->actions()) {
      if (a->objectName() == name) return a;
    }
    return nullptr;
  }

  Programmzustand programm;
  std::unique_ptr<Hauptfenster> fenster;
  std::deque<std::optional<QString>> antworten;
  std::vector<Dateiwahl> gefragt;
  QStringList meldungen;
  QStringList fragen;
};

// Opened and saved files enter the menu, the most recent first; an entry
// opens its file (asking first about modified parameters); a file gone
// since leaves the list with a message naming it; Clear empties it; and the
// next run finds the list and the parameter folder again.
TEST_F(ZuletztMenue, OeffnenSpeichernFehlendeDateiUndLeeren) {
  ASSERT_TRUE(eintraege().isEmpty());
  ASSERT_NE(aktion(QStringLiteral("ZuletztLeeren")), nullptr);
  EXPECT_FALSE(aktion(QStringLiteral("ZuletztLeeren"))->isEnabled());

  const std::string a = beispiel(ordner / "anderswo" / "a&b.par");
  mit_formular([&] { fenster->parameterdatei_laden(QString::fromStdString(a)); });
  const std::string b = (ordner / "Par" / "b.par").string();
  antworten.push_back(QString::fromStdString(b));
  fenster->findChild<QAction*>("parameterdateiSpeichernUnterAktion")->trigger();
  ASSERT_EQ(eintraege().size(), 2);
  EXPECT_TRUE(eintraege()[0].endsWith(QStringLiteral("b.par"))) << eintraege()[0].toStdString();
  // An "&" of the name is shown, not taken as the key.
  EXPECT_TRUE(eintraege()[1].endsWith(QStringLiteral("a&&b.par"))) << eintraege()[1].toStdString();

  // The entry opens its file, after the question about modified parameters.
  programm.sitzung.geaendert = true;
  mit_formular([&] { aktion(QStringLiteral("Zuletzt2"))->trigger(); });
  EXPECT_EQ(fragen.size(), 1);
  EXPECT_EQ(programm.sitzung.parameterdatei, a);
  ASSERT_EQ(eintraege().size(), 2);
  EXPECT_TRUE(eintraege()[0].endsWith(QStringLiteral("a&&b.par")));

  // The next run: the same list, and the open dialog starts where the last
  // file was.
  fenster_machen();
  ASSERT_EQ(eintraege().size(), 2);
  fenster->findChild<QAction*>("parameterdateiOeffnenAktion")->trigger();
  ASSERT_EQ(gefragt.size(), 2u);
  EXPECT_EQ(gefragt.back().ordner, testhilfe::qpfad(ordner / "anderswo"));

  fs::remove(b);
  const int laeufe = fenster->laeufe();
  aktion(QStringLiteral("Zuletzt2"))->trigger();
  ASSERT_EQ(meldungen.size(), 1);
  EXPECT_TRUE(meldungen[0].contains(QString::fromStdString(b))) << meldungen[0].toStdString();
  EXPECT_EQ(eintraege().size(), 1);
  EXPECT_EQ(fenster->laeufe(), laeufe);

  ASSERT_TRUE(aktion(QStringLiteral("ZuletztLeeren"))->isEnabled());
  aktion(QStringLiteral("ZuletztLeeren"))->trigger();
  EXPECT_TRUE(eintraege().isEmpty());
  EXPECT_TRUE(Einstellungen(datei()).zuletzt().empty());
}

// The result dialog starts in the folder of the last result file, also in
// the next run; a remembered folder that is gone gives the working folder.
TEST_F(ZuletztMenue, ErgebnisordnerWirdGemerkt) {
  antworten.push_back(QString::fromStdString((ordner / "anderswo" / "r.txt").string()));
  fenster->findChild<QAction*>("ergebnisdateiSpeichernUnterAktion")->trigger();
  ASSERT_TRUE(fs::exists(ordner / "anderswo" / "r.txt"));
  fenster_machen();
  fenster->findChild<QAction*>("ergebnisdateiSpeichernUnterAktion")->trigger();
  EXPECT_EQ(gefragt.back().ordner, testhilfe::qpfad(ordner / "anderswo"));
  fs::remove_all(ordner / "anderswo");
  fenster->findChild<QAction*>("ergebnisdateiSpeichernUnterAktion")->trigger();
  EXPECT_EQ(gefragt.back().ordner, QString::fromStdString(programm.ordner.ausgabeordner));
}

// "Show both states" and the open mass-flow chart come back in the next
// run, and so does the main window's size.
TEST_F(ZuletztMenue, AnzeigeUndFensterKommenWieder) {
  fenster->findChild<QAction*>("beideZustaendeAktion")->setChecked(true);
  fenster->massenflussdiagramm_zeigen();
  fenster->showNormal();
  fenster->resize(1150, 760);
  // As the window took it: with larger fonts its minimum may be wider.
  const QSize groesse = fenster->size();
  fenster->close();
  programm.sitzung.beide_zustaende = false;
  fenster_machen();
  EXPECT_TRUE(fenster->findChild<QAction*>("beideZustaendeAktion")->isChecked());
  EXPECT_TRUE(programm.sitzung.beide_zustaende);
  fenster->hide();
  fenster->wie_zuletzt_zeigen();
  EXPECT_EQ(fenster->size(), groesse);
  auto* chart = fenster->findChild<QDialog*>("Massenflussfenster");
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->isVisible());
}

// The new entries' keys clash with no other item of the File menu, in
// either language.
TEST_F(ZuletztMenue, MnemonicsDerNeuenEintraegeEindeutig) {
  auto kuerzel = [](const QString& t) {
    const qsizetype i = t.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < t.size() ? t.at(i + 1).toLower() : QChar();
  };
  for (const int sprache : alle_sprachen()) {
    fenster->sprache_waehlen(sprache);
    const QChar neu = kuerzel(qtext(tkonst::menue_zuletzt, sprache));
    ASSERT_FALSE(neu.isNull());
    int gleich = 0;
    for (QAction* a : fenster->findChild<QMenu*>("dateiMenue")->actions()) gleich += kuerzel(a->text()) == neu ? 1 : 0;
    EXPECT_EQ(gleich, 1) << sprache;
  }
}

// F1 shows the page that fits the window in front; Ctrl+P prints the table.
TEST_F(ZuletztMenue, F1ZeigtDiePassendeSeiteUndStrgPDruckt) {
  EXPECT_EQ(fenster->findChild<QAction*>("tabelleDruckenAktion")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  struct Fall {
    const char* fenster;
    QWidget* ziel;
    const Text& titel;
  };
  Wertepaareditor editor(programm);
  const Fall faelle[] = {{"main window", fenster.get(), tkonst::info_was_berechnet_titel},
                         {"parameter form", &fenster->parameterform(), tkonst::info_vorgabewerte_schuettgut_titel},
                         {"value pairs", &editor, tkonst::info_schuettgutkennwerte_titel}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.fenster);
    f.ziel->show();
    f.ziel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.ziel));
    QString titel;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (d == nullptr) return;
      titel = d->windowTitle();
      d->reject();
    });
    QWidget* fokus = f.ziel->focusWidget() != nullptr ? f.ziel->focusWidget() : f.ziel;
    QTest::keyClick(fokus, Qt::Key_F1);
    EXPECT_EQ(titel, qtext(f.titel, programm.sitzung.sprache));
    if (f.ziel != fenster.get()) f.ziel->hide();
  }
}

// The start-up dialog preselects the session's language, which the program
// takes from the last run: Return chooses it.
TEST(Startdialog, SpracheDesLetztenLaufsIstVorgewaehlt) {
  for (const int sprache : alle_sprachen()) {
    Programmzustand programm;
    programm.sitzung.sprache = sprache;
    Startdialog start(programm);
    start.show();
    for (const int andere : alle_sprachen()) {
      const auto* knopf = start.findChild<QPushButton*>(QStringLiteral("sprachwahlKnopf_") +
                                                        qtext(sprachen[static_cast<std::size_t>(andere)].kuerzel));
      ASSERT_NE(knopf, nullptr) << andere;
      EXPECT_EQ(knopf->isDefault(), andere == sprache) << sprache << ", button " << andere;
    }
    programm.sitzung.sprache = (sprache + 1) % anzahl_sprachen;
    QTest::keyClick(&start, Qt::Key_Return);
    EXPECT_EQ(programm.sitzung.sprache, sprache);
    // On the conditions' page Return accepts them.
    QTest::keyClick(&start, Qt::Key_Return);
    EXPECT_TRUE(programm.sitzung.zugestimmt) << sprache;
  }
}

// The icon is built into the program in the sizes of the package.
TEST(Programmsymbol, IstEingebaut) {
  const QIcon symbol = programmsymbol();
  ASSERT_FALSE(symbol.isNull());
  EXPECT_EQ(symbol.availableSizes().size(), 7);
  EXPECT_FALSE(symbol.pixmap(48, 48).isNull());
}

}  // namespace
}  // namespace quarvel
