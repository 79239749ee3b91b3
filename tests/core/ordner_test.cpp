#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dateihilfe.h"
#include "files/ordner.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// Ends the whole run when its scope is not left in time: a hang fails with
// what `melden` prints (on stderr) instead of stalling CI. Leaving the scope
// in any way, an exception too, calls it off.
class Waechter {
 public:
  Waechter(std::chrono::seconds frist, std::function<void()> melden)
      : faden_([this, frist, melden = std::move(melden)] {
          std::unique_lock<std::mutex> sperre(m_);
          if (signal_.wait_for(sperre, frist, [this] { return fertig_; })) return;
          melden();
          std::fflush(stderr);
          std::_Exit(1);
        }) {}
  ~Waechter() {
    {
      const std::lock_guard<std::mutex> sperre(m_);
      fertig_ = true;
    }
    signal_.notify_one();
    faden_.join();
  }
  Waechter(const Waechter&) = delete;
  Waechter& operator=(const Waechter&) = delete;

 private:
  std::mutex m_;
  std::condition_variable signal_;
  bool fertig_ = false;
  std::thread faden_;  // last: it starts once the members it uses are made
};

TEST(Ordner, OhneFolderDatIstProgrammordnerDatenordner) {
  Ordnerangaben a;
  a.programmdatei = "/opt/quarvel/bin/quarvel";
  a.trenner = '/';
  a.gemeinsame_dokumente = "/home/u/Documents";
  a.folder_dat_erste_zeile = [] {
    ADD_FAILURE() << "an absent FOLDER.DAT is not read";
    return std::string("Quarvel");
  };
  const std::optional<Arbeitsordner> o = ordner_festlegen(a);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->programmordner, "/opt/quarvel/bin/");
  EXPECT_EQ(o->datenordner, "/opt/quarvel/bin/");
  EXPECT_EQ(o->ausgabeordner, "/opt/quarvel/bin/Output/");
  EXPECT_EQ(o->parameterordner, "/opt/quarvel/bin/Par/");
  EXPECT_EQ(o->flyerordner, "/opt/quarvel/bin/Flyer/");
}

TEST(Ordner, WindowsTrennerUndUnbekannterGemeinsamerOrdner) {
  Ordnerangaben a;
  a.programmdatei = "C:\\Programme\\Quarvel\\QUARVEL.EXE";
  a.trenner = '\\';
  a.folder_dat_vorhanden = true;
  a.folder_dat_erste_zeile = [] { return std::string("Quarvel"); };
  a.gemeinsame_dokumente = "C:\\Users\\Public\\Documents\\";
  EXPECT_EQ(ordner_festlegen(a)->parameterordner, "C:\\Users\\Public\\Documents\\Quarvel\\Par\\");
  // The platform cannot tell the common folder: the data stay beside the program.
  a.gemeinsame_dokumente.clear();
  EXPECT_EQ(ordner_festlegen(a)->datenordner, "C:\\Programme\\Quarvel\\");
}

// FOLDER.DAT on disk, through datei_vorhanden and folder_dat_lesen.
struct FolderDat {
  const char* name;
  std::optional<std::string> inhalt;  // nullopt: no file
  // Below the documents folder; empty: the program folder; nullopt: the
  // program must stop.
  std::optional<std::string> datenordner;
  friend void PrintTo(const FolderDat& f, std::ostream* os) { *os << f.name; }
};

class FolderDatAufPlatte : public testing::TestWithParam<FolderDat> {};

TEST_P(FolderDatAufPlatte, Datenordner) {
  const FolderDat& c = GetParam();
  const fs::path prog = fs::temp_directory_path() / ("quarvel_ordner_" + std::string(c.name));
  fs::remove_all(prog);
  fs::create_directories(prog);
  if (c.inhalt) std::ofstream(prog / "FOLDER.DAT", std::ios::binary) << *c.inhalt;

  // An absolute documents folder on this platform ("/srv", "C:\\srv").
  const std::string srv = (fs::temp_directory_path().root_path() / "srv").string();
  const std::string t(1, pfadtrenner);
  const std::optional<Arbeitsordner> o = ordner_festlegen((prog / "quarvel").string(), srv);
  const std::string programmordner = prog.string() + t;
  ASSERT_EQ(o.has_value(), c.datenordner.has_value());
  if (o) {
    EXPECT_EQ(o->programmordner, programmordner);
    EXPECT_EQ(o->datenordner, c.datenordner->empty() ? programmordner : srv + t + *c.datenordner + t);
    EXPECT_EQ(o->ausgabeordner, o->datenordner + "Output" + t);
  }
  fs::remove_all(prog);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FolderDatAufPlatte,
    testing::Values(FolderDat{"Fehlt", std::nullopt, ""},
                    FolderDat{"QuarvelMitWeiterenZeilen", "Quarvel\nanything\n", "Quarvel"},
                    FolderDat{"QuarvelCrLf", "Quarvel\r\nmore\r\n", "Quarvel"},
                    FolderDat{"QuarvelOhneZeilenende", "Quarvel", "Quarvel"},
                    FolderDat{"Kleinbuchstaben", "quarvel\n", std::nullopt},
                    FolderDat{"BlankDahinter", "Quarvel \n", std::nullopt},
                    FolderDat{"BlankDavor", " Quarvel\n", std::nullopt}, FolderDat{"Leer", "", std::nullopt},
                    FolderDat{"ErsteZeileLeer", "\nQuarvel\n", std::nullopt},
                    FolderDat{"LangeErsteZeile", "Quarvel" + std::string(100000, 'x'), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The first start of an installed program: the data folder is made with the
// examples and flyers copied in; later starts change nothing in it.
TEST(Datenordner, ErsterStartLegtAnUndKopiert) {
  const fs::path wurzel = fs::temp_directory_path() / "quarvel_datenordner_test";
  fs::remove_all(wurzel);
  const fs::path prog = wurzel / "lib" / "quarvel";
  fs::create_directories(prog / "Par");
  fs::create_directories(prog / "Flyer");
  schreiben(prog / "Par" / "a.par", "a");
  schreiben(prog / "Par" / "b.par", "b");
  schreiben(prog / "Flyer" / "f.pdf", "f");
  Ordnerangaben angaben;
  angaben.programmdatei = (prog / "quarvel").string();
  angaben.folder_dat_vorhanden = true;
  angaben.folder_dat_erste_zeile = [] { return std::string("Quarvel"); };
  angaben.gemeinsame_dokumente = (wurzel / "home" / "Documents").string();
  const Arbeitsordner o = *ordner_festlegen(angaben);
  const fs::path daten = wurzel / "home" / "Documents" / "Quarvel";
  ASSERT_EQ(o.datenordner, daten.string() + pfadtrenner);

  Einrichtung e = datenordner_einrichten(o);
  EXPECT_TRUE(e.angelegt);
  EXPECT_EQ(e.fehler, "");
  EXPECT_EQ(lesen(daten / "Par" / "a.par"), "a");
  EXPECT_EQ(lesen(daten / "Par" / "b.par"), "b");
  EXPECT_EQ(lesen(daten / "Flyer" / "f.pdf"), "f");
  EXPECT_TRUE(fs::is_directory(daten / "Output"));

  // The user's own changes survive every later start.
  schreiben(daten / "Par" / "a.par", "mine");
  fs::remove(daten / "Par" / "b.par");
  e = datenordner_einrichten(o);
  EXPECT_FALSE(e.angelegt);
  EXPECT_EQ(lesen(daten / "Par" / "a.par"), "mine");
  EXPECT_FALSE(fs::exists(daten / "Par" / "b.par"));

  // A build tree keeps its data beside the program and creates nothing.
  Arbeitsordner baum = o;
  baum.datenordner = baum.programmordner;
  baum.parameterordner = (wurzel / "nie" / "Par/").string();
  EXPECT_FALSE(datenordner_einrichten(baum).angelegt);
  EXPECT_FALSE(fs::exists(wurzel / "nie"));

  // A data folder whose parent is a file cannot be made: the message names
  // the folder and the reason.
  schreiben(wurzel / "datei", "");
  Arbeitsordner gesperrt = o;
  gesperrt.datenordner = (wurzel / "datei" / "Quarvel/").string();
  gesperrt.parameterordner = gesperrt.datenordner + "Par/";
  e = datenordner_einrichten(gesperrt);
  EXPECT_FALSE(e.angelegt);
  EXPECT_EQ(e.fehler, gesperrt.datenordner);
  const std::string m = einrichtung_meldung(e, 1);
  EXPECT_TRUE(m.starts_with("The data folder cannot be set up: \"" + gesperrt.datenordner + "\" (")) << m;
  EXPECT_EQ(einrichtung_meldung(Einrichtung{}, 0), "");
  fs::remove_all(wurzel);
}

// An installed program's folders with the documents folder given.
Arbeitsordner installiert(const fs::path& prog, const fs::path& dokumente) {
  Ordnerangaben angaben;
  angaben.programmdatei = (prog / "quarvel").string();
  angaben.folder_dat_vorhanden = true;
  angaben.folder_dat_erste_zeile = [] { return std::string("Quarvel"); };
  angaben.gemeinsame_dokumente = dokumente.string();
  return *ordner_festlegen(angaben);
}

// Several first starts at once: exactly one builds the folder, the others
// find it complete and report nothing, and no temporary folder stays. With
// one temporary name for all, one start's clean-up deleted another's work,
// leaving an incomplete folder or a false alarm.
TEST(Datenordner, GleichzeitigeErsteStarts) {
  const fs::path wurzel = fs::temp_directory_path() / "quarvel_datenordner_gleichzeitig";
  fs::remove_all(wurzel);
  const fs::path prog = wurzel / "lib" / "quarvel";
  fs::create_directories(prog / "Par");
  fs::create_directories(prog / "Flyer");
  constexpr int beispiele = 40;
  for (int i = 0; i < beispiele; ++i) schreiben(prog / "Par" / (std::to_string(i) + ".par"), std::string(2000, 'a'));
  schreiben(prog / "Flyer" / "f.pdf", "f");
  const fs::path dokumente = wurzel / "Documents";
  const Arbeitsordner o = installiert(prog, dokumente);

  // A start that never returns is the fault this test is there for (a
  // folder removed under another start's open files cannot be removed on
  // Windows): after a minute it names the round and what the documents
  // folder holds, and ends the run instead of stalling it.
  std::atomic<int> runde_jetzt{0};
  const Waechter waechter(std::chrono::minutes(1), [&] {
    std::fprintf(stderr, "Datenordner.GleichzeitigeErsteStarts: round %d has not ended after a minute; in %s:\n",
                 runde_jetzt.load(), dokumente.string().c_str());
    std::error_code ec;
    for (auto i = fs::recursive_directory_iterator(dokumente, ec); !ec && i != fs::recursive_directory_iterator();
         i.increment(ec)) {
      std::fprintf(stderr, "  %s\n", i->path().string().c_str());
    }
  });

  constexpr int starts = 4;
  for (int runde = 0; runde < 25 && !testing::Test::HasFailure(); ++runde) {
    SCOPED_TRACE("round " + std::to_string(runde));
    runde_jetzt = runde;
    fs::remove_all(dokumente);
    std::vector<Einrichtung> ergebnisse(starts);
    std::latch los(starts);
    std::vector<std::thread> faeden;
    for (int i = 0; i < starts; ++i) {
      faeden.emplace_back([&, i] {
        los.arrive_and_wait();
        ergebnisse[static_cast<std::size_t>(i)] = datenordner_einrichten(o);
      });
    }
    for (std::thread& t : faeden) t.join();
    int angelegt = 0;
    for (const Einrichtung& e : ergebnisse) {
      EXPECT_EQ(e.fehler, "") << e.ursache.message();
      angelegt += e.angelegt ? 1 : 0;
    }
    EXPECT_EQ(angelegt, 1);
    int kopiert = 0;
    for (const auto& d : fs::directory_iterator(dokumente / "Quarvel" / "Par")) {
      EXPECT_EQ(fs::file_size(d.path()), 2000u) << d.path();
      ++kopiert;
    }
    EXPECT_EQ(kopiert, beispiele);
    EXPECT_EQ(lesen(dokumente / "Quarvel" / "Flyer" / "f.pdf"), "f");
    EXPECT_TRUE(fs::is_directory(dokumente / "Quarvel" / "Output"));
    for (const auto& d : fs::directory_iterator(dokumente)) {
      EXPECT_EQ(d.path().filename(), "Quarvel") << "left behind";
    }
  }
  fs::remove_all(wurzel);
}

// Something other than a folder where the data folder belongs is reported
// as for a file in place of the documents folder, and left alone; a link to
// a folder is a data folder.
TEST(Datenordner, KeinOrdnerAnSeinerStelle) {
  const fs::path wurzel = fs::temp_directory_path() / "quarvel_datenordner_keinordner";
  struct Fall {
    const char* name;
    // Puts something at daten; false: not possible here.
    std::function<bool(const fs::path&)> anlegen;
    bool gemeldet;
  };
  const Fall faelle[] = {
      {"file",
       [](const fs::path& d) {
         schreiben(d, "mine");
         return true;
       },
       true},
      {"link to a folder",
       [](const fs::path& d) {
         fs::create_directories(d.parent_path().parent_path() / "woanders");
         std::error_code ec;
         fs::create_directory_symlink(fs::path("..") / "woanders", d, ec);
         return !ec;
       },
       false},
      {"link into nothing",
       [](const fs::path& d) {
         std::error_code ec;
         fs::create_directory_symlink("fehlt", d, ec);
         return !ec;
       },
       true},
#ifndef _WIN32
      {"fifo", [](const fs::path& d) { return ::mkfifo(d.c_str(), 0600) == 0; }, true},
#endif
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove_all(wurzel);
    fs::create_directories(wurzel / "lib" / "quarvel" / "Par");
    fs::create_directories(wurzel / "Documents");
    const fs::path daten = wurzel / "Documents" / "Quarvel";
    if (!f.anlegen(daten)) continue;
    const fs::file_type vorher = fs::symlink_status(daten).type();
    const Arbeitsordner o = installiert(wurzel / "lib" / "quarvel", wurzel / "Documents");
    const Einrichtung e = datenordner_einrichten(o);
    EXPECT_FALSE(e.angelegt);
    EXPECT_EQ(e.fehler, f.gemeldet ? o.datenordner : "");
    if (f.gemeldet) {
      const std::string m = einrichtung_meldung(e, 1);
      EXPECT_TRUE(m.starts_with("The data folder cannot be set up: \"" + o.datenordner + "\" (")) << m;
    }
    EXPECT_EQ(fs::symlink_status(daten).type(), vorher);
    for (const auto& d : fs::directory_iterator(wurzel / "Documents")) {
      EXPECT_EQ(d.path().filename(), "Quarvel") << "left behind";
    }
  }
  fs::remove_all(wurzel);
}

TEST(Ordner, OhneBackslash) {
  EXPECT_EQ(ohne_backslash("/srv/Quarvel/Par//"), "/srv/Quarvel/Par");
  EXPECT_EQ(ohne_backslash("/srv/Quarvel/Par"), "/srv/Quarvel/Par");
  EXPECT_EQ(ohne_backslash("C:\\Q\\Par\\\\", '\\'), "C:\\Q\\Par");
  EXPECT_EQ(ohne_backslash("a\\", '/'), "a\\");  // a backslash is a name character on Linux
  EXPECT_EQ(ohne_backslash(""), "");
}

TEST(Ordner, DateiVorhanden) {
  const fs::path d = fs::temp_directory_path() / "quarvel_datei_vorhanden";
  fs::create_directories(d);
  std::ofstream(d / "da.txt") << "x";
  EXPECT_TRUE(datei_vorhanden((d / "da.txt").string()));
  EXPECT_FALSE(datei_vorhanden((d / "fehlt.txt").string()));
  EXPECT_FALSE(datei_vorhanden(d.string()));
  EXPECT_FALSE(datei_vorhanden(""));
#ifndef _WIN32
  // A FIFO named FOLDER.DAT: opening it would wait for a writer forever.
  ASSERT_EQ(::mkfifo((d / "FOLDER.DAT").c_str(), 0600), 0);
  EXPECT_FALSE(datei_vorhanden((d / "FOLDER.DAT").string()));
  EXPECT_EQ(folder_dat_lesen(d.string() + "/"), "");
  EXPECT_FALSE(datei_vorhanden("/dev/zero"));
#endif
  fs::remove_all(d);
}

TEST(Ordner, Meldung) {
  EXPECT_EQ(folder_dat_meldung(0), "Geändert! (FOLDER.DAT)");
  EXPECT_EQ(folder_dat_meldung(1), "Data modified! (FOLDER.DAT)");
}

#ifndef _WIN32  // POSIX path lengths and set-id bits
// The data folder appears whole or not at all: what a failed or killed
// set-up leaves is cleared, so the next start tries again and warns again;
// copies lose the set-user-ID and set-group-ID bits of the installed files.
TEST(Datenordner, EinrichtungGanzOderGarNicht) {
  const fs::path wurzel = fs::temp_directory_path() / "quarvel_datenordner_ganz";
  fs::remove_all(wurzel);
  const fs::path prog = wurzel / "lib" / "quarvel";
  fs::create_directories(prog / "Par");
  schreiben(prog / "Par" / "a.par", "a");
  fs::permissions(prog / "Par" / "a.par", fs::perms::set_uid | fs::perms::set_gid, fs::perm_options::add);

  // Kills left half-built folders (under the one name of older versions,
  // and under a start's own): the next start builds and clears them once
  // they are an hour old. A fresh one may be another start's, still filling.
  const fs::path dokumente = wurzel / "Documents";
  for (const char* rest : {".Quarvel.einrichtung", ".Quarvel.einrichtung-k1ll3d"}) {
    fs::create_directories(dokumente / rest / "Par");
    schreiben(dokumente / rest / "Par" / "a.par", "");
    fs::last_write_time(dokumente / rest, fs::file_time_type::clock::now() - std::chrono::hours(2));
  }
  fs::create_directories(dokumente / ".Quarvel.einrichtung-frisch");
  const Einrichtung e = datenordner_einrichten(installiert(prog, dokumente));
  EXPECT_TRUE(e.angelegt) << e.fehler;
  EXPECT_EQ(lesen(dokumente / "Quarvel" / "Par" / "a.par"), "a");
  const fs::perms rechte = fs::status(dokumente / "Quarvel" / "Par" / "a.par").permissions();
  EXPECT_EQ(rechte & (fs::perms::set_uid | fs::perms::set_gid), fs::perms::none);
  EXPECT_FALSE(fs::exists(dokumente / ".Quarvel.einrichtung"));
  EXPECT_FALSE(fs::exists(dokumente / ".Quarvel.einrichtung-k1ll3d"));
  EXPECT_TRUE(fs::exists(dokumente / ".Quarvel.einrichtung-frisch"));

  // A copy that fails part-way (here: the temporary path grows beyond the
  // system's limit, where the final one would not) leaves nothing behind,
  // names the file where the user would have found it, and fails again at
  // the next start instead of passing for set up.
  const std::string name(200, 'b');
  schreiben(prog / "Par" / (name + ".par"), "b");
  fs::path tief = wurzel;
  while (tief.string().size() + 8 + 5 + name.size() + 4 < 4090) {
    const std::size_t rest = 4090 - (tief.string().size() + 8 + 5 + name.size() + 4);
    tief /= std::string(std::min<std::size_t>(rest, 200) - 1, 'd');
  }
  ASSERT_TRUE(fs::create_directories(tief));
  const Arbeitsordner o = installiert(prog, tief);
  for (int start = 0; start < 2; ++start) {
    const Einrichtung f = datenordner_einrichten(o);
    EXPECT_FALSE(f.angelegt);
    EXPECT_EQ(f.fehler, o.parameterordner + name + ".par") << start;
    for (const auto& d : fs::directory_iterator(tief)) ADD_FAILURE() << "left behind: " << d.path();
  }
  fs::remove_all(wurzel);
}

// The documents folder of a user without HOME ("/Documents") or of a
// relative XDG entry is no place for the data: no data folder, and the
// caller says so.
#endif

TEST(Ordner, UnbrauchbarerDokumentenordner) {
  struct Fall {
    const char* dokumente;
    bool gueltig;
    char trenner;
    bool ohne;
  };
  const Fall faelle[] = {{"/home/u/Documents", true, '/', false},
                         {"/Documents", false, '/', true},
                         {"Documents", true, '/', true},
                         {"./Dokumente", true, '/', true},
                         {"C:\\Users\\u\\Documents", true, '\\', false},
                         {"Users\\u", true, '\\', true},
                         {"\\\\server\\docs", true, '\\', false}};
  for (const Fall& f : faelle) {
    Ordnerangaben a;
    a.programmdatei = f.trenner == '/' ? "/usr/lib/quarvel/quarvel" : "C:\\Programme\\Quarvel\\QUARVEL.EXE";
    a.trenner = f.trenner;
    a.folder_dat_vorhanden = true;
    a.folder_dat_erste_zeile = [] { return std::string("Quarvel"); };
    a.gemeinsame_dokumente = f.dokumente;
    a.dokumente_gueltig = f.gueltig;
    const Arbeitsordner o = *ordner_festlegen(a);
    EXPECT_EQ(o.ohne_datenordner, f.ohne) << f.dokumente;
    if (f.ohne) {
      for (const std::string* p : {&o.datenordner, &o.parameterordner, &o.ausgabeordner, &o.flyerordner}) {
        EXPECT_EQ(*p, "") << f.dokumente;
      }
      EXPECT_FALSE(datenordner_einrichten(o).angelegt);
    } else {
      EXPECT_TRUE(o.datenordner.starts_with(ohne_backslash(f.dokumente, f.trenner))) << f.dokumente;
    }
  }
  EXPECT_TRUE(kein_datenordner_meldung(1).starts_with("There is no usable documents folder"));
}

}  // namespace
}  // namespace quarvel
