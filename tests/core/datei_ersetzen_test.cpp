/*
 * Saves new bytes through datei_ersetzen onto many kinds of target and compares the returned error
 * and what the disk holds afterwards. A table row builds its target in a fresh folder; the
 * parameterized test saves to it once, hands the folder to the row's own check and then looks for
 * temporaries left behind. A second, POSIX-only fixture looks at mode, owner, a folder without
 * write access and the removal of old temporaries. The last tests compare message texts in two
 * languages and check that a path leading to the parameter file in use is recognised under other
 * names.
 */
#include "files/datei_ersetzen.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "dateihilfe.h"
#include "files/utf8pfad.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// Shorter than the old text, 11 bytes against 25, so writing over the old file without cutting it
// would leave a tail that the comparison finds. The explicit \r\n shows up any newline translation
// on the way to the disk.
constexpr std::string_view neu = "new bytes\r\n";
const std::string alt = "old bytes, more of them\r\n";

// Names in the folder other than the ones a case made itself: a temporary
// left behind shows up here.
std::size_t eintraege(const fs::path& ordner) {
  std::size_t n = 0;
  // Recursive, because a link's real file may lie in a subfolder and a temporary beside it would
  // be missed in the top folder alone. The prefix test adds 0 or 1 for each entry.
  for (const auto& e : fs::recursive_directory_iterator(ordner)) n += e.path().filename().string().starts_with(".q");
  return n;
}

// One row of the table: how to build the target, which error the save must return and what must be
// on disk afterwards. An empty path from anlegen means the system cannot make this kind of file,
// and the test is skipped.
struct Ziel {
  const char* name;
  // Prepares the folder and returns the path to save to; may skip.
  std::function<fs::path(const fs::path&)> anlegen;
  Dateifehlerart art;
  // Compared only when art is ziel_keine_datei; in the rows that expect success the value is a
  // filler.
  Dateiart dateiart;
  // Checks what the folder holds afterwards.
  std::function<void(const fs::path&, const fs::path&)> pruefen;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Ziel.
// Without it a failing case would be printed as a dump of the struct's bytes.
void PrintTo(const Ziel& z, std::ostream* os) { *os << z.name; }

void ist_neu(const fs::path& p) { EXPECT_EQ(lesen(p), neu) << p; }

// A symbolic link, where the system lets this process make one (Windows
// needs a privilege or developer mode; wine has none).
bool verweis(const fs::path& ziel, const fs::path& name) {
  // The error_code overload reports a refusal as a value instead of throwing, which lets the
  // caller turn it into a skip.
  std::error_code ec;
  fs::create_symlink(ziel, name, ec);
  return !ec;
}

const Ziel ziele[] = {
    {"NeueDatei", [](const fs::path& o) { return o / "neu.par"; }, Dateifehlerart::keiner, Dateiart::ordner,
     [](const fs::path&, const fs::path& p) { ist_neu(p); }},
    {"VorhandeneDatei",
     [](const fs::path& o) {
       schreiben(o / "alt.par", alt);
       return o / "alt.par";
     },
     Dateifehlerart::keiner, Dateiart::ordner, [](const fs::path&, const fs::path& p) { ist_neu(p); }},
    // The longest name a folder entry may have: the temporary must not be
    // named after it.
    {"Name255Zeichen", [](const fs::path& o) { return o / std::string(255, 'n'); }, Dateifehlerart::keiner,
     Dateiart::ordner, [](const fs::path&, const fs::path& p) { ist_neu(p); }},
    // Outside every ANSI code page at once: Cyrillic and a German umlaut.
    {"NameNichtAscii",
     [](const fs::path& o) {
       fs::create_directory(o / pfad_aus_utf8("Jürgen"));
       schreiben(o / pfad_aus_utf8("Jürgen") / pfad_aus_utf8("Силос.par"), alt);
       return o / pfad_aus_utf8("Jürgen") / pfad_aus_utf8("Силос.par");
     },
     Dateifehlerart::keiner, Dateiart::ordner, [](const fs::path&, const fs::path& p) { ist_neu(p); }},
    {"VerweisAufDateiInAnderemOrdner",
     [](const fs::path& o) {
       fs::create_directory(o / "echt");
       schreiben(o / "echt" / "satz.par", alt);
       // A relative link target counts from the link's own folder, not from the working directory,
       // so it is given without the folder o.
       return verweis("echt/satz.par", o / "verweis.par") ? o / "verweis.par" : fs::path();
     },
     Dateifehlerart::keiner, Dateiart::ordner,
     [](const fs::path& o, const fs::path& p) {
       // Both halves matter: a save that renamed over the link would give the right bytes under p,
       // but the link would be gone and the real file still old.
       EXPECT_TRUE(fs::is_symlink(p));
       ist_neu(o / "echt" / "satz.par");
     }},
    {"VerweisKette",
     [](const fs::path& o) {
       schreiben(o / "satz.par", alt);
       // a leads to b and b to satz.par, one link relative and the other made from the full path,
       // so following a single step is not enough to reach the file.
       return verweis(o / "satz.par", o / "b") && verweis("b", o / "a") ? o / "a" : fs::path();
     },
     Dateifehlerart::keiner, Dateiart::ordner,
     [](const fs::path& o, const fs::path& p) {
       EXPECT_TRUE(fs::is_symlink(p));
       EXPECT_TRUE(fs::is_symlink(o / "b"));
       ist_neu(o / "satz.par");
     }},
    {"VerweisInsLeere",
     [](const fs::path& o) { return verweis("spaeter.par", o / "verweis.par") ? o / "verweis.par" : fs::path(); },
     Dateifehlerart::keiner, Dateiart::ordner,
     [](const fs::path& o, const fs::path& p) {
       // The link's target does not exist before the save. The save has to create it where the
       // link points and keep the link itself.
       EXPECT_TRUE(fs::is_symlink(p));
       ist_neu(o / "spaeter.par");
     }},
    // The other name keeps the old bytes, as with any rename.
    {"HarterLink",
     [](const fs::path& o) {
       schreiben(o / "satz.par", alt);
       std::error_code ec;
       fs::create_hard_link(o / "satz.par", o / "zweiter.par", ec);
       return ec ? fs::path() : o / "satz.par";
     },
     Dateifehlerart::keiner, Dateiart::ordner,
     [](const fs::path& o, const fs::path& p) {
       ist_neu(p);
       EXPECT_EQ(lesen(o / "zweiter.par"), alt);
     }},
    {"Ordner",
     [](const fs::path& o) {
       fs::create_directory(o / "d.par");
       return o / "d.par";
     },
     Dateifehlerart::ziel_keine_datei, Dateiart::ordner,
     [](const fs::path&, const fs::path& p) { EXPECT_TRUE(fs::is_directory(p)); }},
#ifndef _WIN32
    // Opening a FIFO for writing would wait for a reader: the test would hang.
    {"Fifo",
     [](const fs::path& o) {
       EXPECT_EQ(::mkfifo((o / "pipe").c_str(), 0600), 0);
       return o / "pipe";
     },
     Dateifehlerart::ziel_keine_datei, Dateiart::fifo,
     [](const fs::path&, const fs::path& p) { EXPECT_TRUE(fs::is_fifo(p)); }},
    {"Geraet",
     [](const fs::path& o) {
       // The null device, made here: a failing writer must not hit /dev/null.
       if (::mknod((o / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return fs::path();
       return o / "null";
     },
     Dateifehlerart::ziel_keine_datei, Dateiart::geraet,
     [](const fs::path&, const fs::path& p) { EXPECT_TRUE(fs::is_character_file(p)); }},
    {"VerweisAufFifo",
     [](const fs::path& o) {
       EXPECT_EQ(::mkfifo((o / "pipe").c_str(), 0600), 0);
       fs::create_symlink("pipe", o / "verweis");
       return o / "verweis";
     },
     Dateifehlerart::ziel_keine_datei, Dateiart::fifo,
     [](const fs::path& o, const fs::path& p) {
       EXPECT_TRUE(fs::is_symlink(p));
       EXPECT_TRUE(fs::is_fifo(o / "pipe"));
     }},
    {"Socket",
     [](const fs::path& o) {
       const fs::path p = o / "sock";
       sockaddr_un a{};
       a.sun_family = AF_UNIX;
       // sun_path is a small fixed array and strcpy also writes the closing zero, so a path of
       // exactly its size is already too long. A long temporary folder therefore skips the case.
       if (p.string().size() >= sizeof a.sun_path) return fs::path();
       std::strcpy(a.sun_path, p.c_str());
       const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
       // bind is what creates the socket's entry in the folder; the entry outlives the close that
       // follows, so the save meets a socket nobody listens on.
       EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0);
       ::close(s);
       return p;
     },
     Dateifehlerart::ziel_keine_datei, Dateiart::socket,
     [](const fs::path&, const fs::path& p) { EXPECT_TRUE(fs::is_socket(p)); }},
#endif
};

class Ersetzen : public testing::TestWithParam<Ziel> {
 protected:
  void SetUp() override {
    // The case name keeps the folders of different cases apart. Clearing the folder first matters
    // after an aborted run, since mkfifo or bind would fail on an entry that is still there.
    ordner = fs::temp_directory_path() / ("quarvel_ersetzen_" + std::string(GetParam().name));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
  fs::path ordner;
};

TEST_P(Ersetzen, NurGewoehnlicheDateien) {
  const Ziel& c = GetParam();
  const fs::path pfad = c.anlegen(ordner);
  if (pfad.empty()) GTEST_SKIP() << "cannot make this kind of file here";
  const Dateifehler f = datei_ersetzen(utf8_aus_pfad(pfad), neu);
  EXPECT_EQ(f.art, c.art) << fehlertext(f, 1);
  // The error names the path the caller passed, even when a link leads elsewhere: VerweisAufFifo
  // expects the link's path, not that of the pipe. Success leaves the field empty.
  EXPECT_EQ(f.datei, f.ok() ? "" : utf8_aus_pfad(pfad));
  if (c.art == Dateifehlerart::ziel_keine_datei) {
    EXPECT_EQ(f.dateiart, c.dateiart);
  }
  // Runs after a refused save too, where it proves that the folder, pipe, device or socket still
  // is what it was.
  c.pruefen(ordner, pfad);
  EXPECT_EQ(eintraege(ordner), 0u);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ziele, Ersetzen, testing::ValuesIn(ziele),
                         [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32
// Owner and mode bits: POSIX only.
class Rechte : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() /
             ("quarvel_rechte_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override {
    // OrdnerOhneSchreibrecht takes the write permission away, and without it the files inside
    // could not be removed. Restoring it here also covers a test that stopped at a failed
    // assertion.
    fs::permissions(ordner, fs::perms::owner_all);
    fs::remove_all(ordner);
  }
  fs::path ordner;
};

// The word struct is needed because a function named stat hides the type. Links are followed, and
// a failed call is reported with EXPECT since ASSERT cannot be used in a function that returns a
// value.
struct stat dateistatus(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st;
}

// The target's mode carries over without set-id and sticky bits; a new file
// gets what the umask allows.
TEST_F(Rechte, ModusDesZielsOhneSonderbits) {
  const fs::path alt_pfad = ordner / "alt.par";
  schreiben(alt_pfad, alt);
  // 06750 is set-user-id and set-group-id on top of 0750, so only 0750 may remain after the save.
  ASSERT_EQ(::chmod(alt_pfad.c_str(), 06750), 0);
  ASSERT_TRUE(datei_ersetzen(alt_pfad.string(), neu).ok());
  EXPECT_EQ(dateistatus(alt_pfad).st_mode & 07777, 0750u);

  // With umask 027 a new file asked for with 0666 ends as 0640. The umask belongs to the whole
  // process, so it is put back before the assertion that could leave the test.
  const mode_t vorher = ::umask(027);
  const Dateifehler f = datei_ersetzen((ordner / "neu.par").string(), neu);
  ::umask(vorher);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(dateistatus(ordner / "neu.par").st_mode & 07777, 0640u);
}

// Root saving a user's file leaves it that user's.
TEST_F(Rechte, BesitzerBleibt) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  const fs::path pfad = ordner / "fremd.par";
  schreiben(pfad, alt);
  // User and group get different numbers, so a mix-up of the two would be noticed.
  ASSERT_EQ(::chown(pfad.c_str(), 4321, 4322), 0);
  ASSERT_TRUE(datei_ersetzen(pfad.string(), neu).ok());
  EXPECT_EQ(dateistatus(pfad).st_uid, 4321u);
  EXPECT_EQ(dateistatus(pfad).st_gid, 4322u);
  EXPECT_EQ(lesen(pfad), neu);
}

TEST_F(Rechte, OrdnerOhneSchreibrecht) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may create files in any folder";
  const fs::path pfad = ordner / "satz.par";
  schreiben(pfad, alt);
  // Read and search permission stay, so the file can still be found and read; only creating an
  // entry beside it is refused. The old bytes must survive this.
  fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
  const Dateifehler f = datei_ersetzen(pfad.string(), neu);
  EXPECT_EQ(f.art, Dateifehlerart::ordner_gesperrt);
  EXPECT_EQ(f.code, EACCES);
  EXPECT_EQ(f.ordner, ordner.string());
  EXPECT_EQ(lesen(pfad), alt);
}

// Temporaries that killed saves left beside their target go at a later save
// into the same folder: only regular files of exactly the writer's name
// pattern, owned by the user and untouched for a day. Anything else stays,
// and a link is never followed.
TEST_F(Rechte, AlteTemporaereGehen) {
  enum class Art { datei, verweis, ordner };
  struct Rest {
    const char* name;
    Art art;
    bool alt;
    bool geht;
  };
  // The names that go have exactly six letters or digits after ".q". The others break one
  // condition each: too recent, five or seven characters, a dash, a capital Q, something before
  // the dot, a link, a folder.
  const Rest reste[] = {
      {".qAb3x9Z", Art::datei, true, true},   {".q000000", Art::datei, true, true},
      {".qAb3x9Y", Art::datei, false, false},  // a save still under way
      {".qAb3x9", Art::datei, true, false},   {".qAb3x9Z1", Art::datei, true, false},
      {".q-b3x9Z", Art::datei, true, false},  {".QAb3x9Z", Art::datei, true, false},
      {"x.qAb3x9", Art::datei, true, false},  {".qVerw01", Art::verweis, true, false},
      {".qOrdn01", Art::ordner, true, false},
  };
  // Two days lie clearly beyond the one-day limit. The flag sets the time of a link itself rather
  // than that of its target. Call it after writing, since writing would make the file recent
  // again.
  const auto alt_machen = [](const fs::path& p) {
    const timespec vor_zwei_tagen{std::time(nullptr) - 2 * 24 * 60 * 60, 0};
    const timespec zeiten[2] = {vor_zwei_tagen, vor_zwei_tagen};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), zeiten, AT_SYMLINK_NOFOLLOW), 0) << p;
  };
  schreiben(ordner / "ziel.txt", alt);
  // The link's target is aged as well, so its age would not protect it if the cleanup followed the
  // link.
  alt_machen(ordner / "ziel.txt");
  for (const Rest& r : reste) {
    const fs::path p = ordner / r.name;
    if (r.art == Art::datei) schreiben(p, "left");
    if (r.art == Art::verweis) fs::create_symlink("ziel.txt", p);
    if (r.art == Art::ordner) fs::create_directory(p);
    if (r.alt) alt_machen(p);
  }
  // Left by another user: not ours to remove.
  const bool fremd = ::geteuid() == 0;
  // Only root can give the file to another user. Otherwise it is never made, which is why the
  // later check expects it to exist exactly when fremd is true.
  if (fremd) {
    schreiben(ordner / ".qFremd1", "left");
    ASSERT_EQ(::chown((ordner / ".qFremd1").c_str(), 4321, 4321), 0);
    alt_machen(ordner / ".qFremd1");
  }

  ASSERT_TRUE(datei_ersetzen((ordner / "satz.par").string(), neu).ok());
  // symlink_status looks at the link itself, so the link counts as present whatever has become of
  // its target.
  for (const Rest& r : reste) EXPECT_EQ(fs::exists(fs::symlink_status(ordner / r.name)), !r.geht) << r.name;
  EXPECT_EQ(fs::exists(ordner / ".qFremd1"), fremd);
  EXPECT_EQ(lesen(ordner / "ziel.txt"), alt);
  EXPECT_EQ(lesen(ordner / "satz.par"), neu);
}

#endif

TEST(Ersetzen, Meldungen) {
  // The errors are filled in by hand, so the texts are checked without touching the disk. Language
  // 1 is English and 0 German.
  Dateifehler f;
  f.art = Dateifehlerart::ziel_keine_datei;
  f.datei = "/tmp/pipe";
  f.dateiart = Dateiart::fifo;
  EXPECT_EQ(fehlertext(f, 1), "File \"/tmp/pipe\": is a named pipe (FIFO), not a regular file, and is not replaced.");
  EXPECT_EQ(fehlertext(f, 0),
            "Datei \"/tmp/pipe\": ist eine benannte Pipe (FIFO), keine gewöhnliche Datei, und wird nicht ersetzt.");
  f.dateiart = Dateiart::ordner;
  EXPECT_EQ(fehlertext(f, 1), "File \"/tmp/pipe\": is a folder, not a regular file, and is not replaced.");

  Dateifehler g;
  g.art = Dateifehlerart::ordner_gesperrt;
  g.code = EACCES;
  g.datei = "/srv/a/satz.par";
  g.ordner = "/srv/a";
  EXPECT_EQ(fehlertext(g, 1),
            "File \"/srv/a/satz.par\": cannot be saved: no write access to the folder \"/srv/a\" (Permission denied, "
            "errno 13).");
  EXPECT_EQ(fehlertext(g, 0),
            "Datei \"/srv/a/satz.par\": kann nicht gespeichert werden: keine Schreibrechte im Ordner \"/srv/a\" "
            "(Permission denied, errno 13).");
}

// An output is never written over the parameter file in use, whatever name
// leads to it; names of other files, or of files not there yet, are free.
TEST(Eingabe, DieselbeDateiUnterJedemNamen) {
  const fs::path ordner = fs::temp_directory_path() / "quarvel_eingabe";
  fs::remove_all(ordner);
  fs::create_directories(ordner / "sub");
  const fs::path par = ordner / "X.par";
  schreiben(par, "parameters");
  // Same content as X.par but a different file: the comparison must go by the file's identity, not
  // by its bytes.
  schreiben(ordner / "anders.par", "parameters");
  const bool mit_verweis = verweis(par, ordner / "verweis.pdf");
  std::error_code ec;
  fs::create_hard_link(par, ordner / "hart.txt", ec);
  const bool mit_hartem_link = !ec;

  struct Fall {
    fs::path ziel;
    bool dieselbe;
  };
  const Fall faelle[] = {{par, true},
                         {ordner / "." / "X.par", true},
                         {ordner / "sub" / ".." / "X.par", true},
                         {ordner / "verweis.pdf", true},
                         {ordner / "hart.txt", true},
                         {ordner / "anders.par", false},
                         {ordner / "neu.pdf", false},
                         {ordner / "fehlt" / "neu.pdf", false}};
  for (const Fall& f : faelle) {
    // Where a link could not be made its name leads to no file, and expecting true for it would be
    // wrong.
    if ((f.ziel.filename() == "verweis.pdf" && !mit_verweis) || (f.ziel.filename() == "hart.txt" && !mit_hartem_link))
      continue;
    EXPECT_EQ(dieselbe_datei(f.ziel.string(), par.string()), f.dieselbe) << f.ziel;
    const Dateifehler e = eingabe_schuetzen(f.ziel.string(), par.string());
    EXPECT_EQ(e.art, f.dieselbe ? Dateifehlerart::ziel_ist_eingabe : Dateifehlerart::keiner) << f.ziel;
    if (f.dieselbe) {
      // The error names the output path as given, so the user sees the name they chose and not the
      // parameter file's.
      EXPECT_EQ(e.datei, f.ziel.string());
      EXPECT_EQ(fehlertext(e, 1),
                "File \"" + f.ziel.string() + "\": is the open parameter file; it is not written over.");
    }
  }
  // No parameter file: nothing to protect.
  EXPECT_TRUE(eingabe_schuetzen(par.string(), "").ok());
  EXPECT_EQ(lesen(par), "parameters");
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace quarvel
