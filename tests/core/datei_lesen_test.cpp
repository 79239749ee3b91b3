// Reading a small file whole: only a regular file within the limit is read,
// and nothing else is ever waited on.
#include "files/datei_lesen.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "dateihilfe.h"
#include "files/utf8pfad.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

// In bytes. Sixteen characters must still be read whole, while seventeen give zu_gross.
constexpr std::size_t grenze = 16;

struct Quelle {
  const char* name;
  // Prepares the folder and returns the path to read; empty: cannot be made here.
  std::function<fs::path(const fs::path&)> anlegen;
  // For a link this is the outcome for its target: a link to a file reads normally, one to a FIFO
  // gives keine_datei.
  Dateifehlerart art;
  // The errno value expected with the error. It stays 0 where no file is read because of its size
  // or kind.
  int code;
  // nullptr marks a case that must fail. The test then expects the caller's string to be
  // unchanged.
  const char* inhalt;  // what a successful read gives
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Quelle.
// Failures then show the case name.
void PrintTo(const Quelle& q, std::ostream* os) { *os << q.name; }

fs::path datei(const fs::path& o, const std::string& text) {
  schreiben(o / "satz.ini", text);
  return o / "satz.ini";
}

const Quelle quellen[] = {
    {"Datei", [](const fs::path& o) { return datei(o, "a=1\n"); }, Dateifehlerart::keiner, 0, "a=1\n"},
    {"Leer", [](const fs::path& o) { return datei(o, ""); }, Dateifehlerart::keiner, 0, ""},
    {"GenauDieGrenze", [](const fs::path& o) { return datei(o, std::string(grenze, 'x')); }, Dateifehlerart::keiner, 0,
     "xxxxxxxxxxxxxxxx"},
    {"UeberDerGrenze", [](const fs::path& o) { return datei(o, std::string(grenze + 1, 'x')); },
     Dateifehlerart::zu_gross, 0, nullptr},
    {"Fehlt", [](const fs::path& o) { return o / "fehlt.ini"; }, Dateifehlerart::oeffnen, ENOENT, nullptr},
    {"Ordner",
     [](const fs::path& o) {
       fs::create_directory(o / "d.ini");
       return o / "d.ini";
     },
     Dateifehlerart::lesen, EISDIR, nullptr},
#ifndef _WIN32
    {"VerweisAufDatei",
     [](const fs::path& o) {
       datei(o, "b=2\n");
       // The relative target is resolved from the link's own folder, not from the working
       // directory, so it reaches the satz.ini made above.
       fs::create_symlink("satz.ini", o / "verweis.ini");
       return o / "verweis.ini";
     },
     Dateifehlerart::keiner, 0, "b=2\n"},
    // Opening a FIFO for reading would wait for a writer: the test would hang.
    {"Fifo",
     [](const fs::path& o) {
       // EXPECT, not ASSERT: the lambda returns a path, and ASSERT needs a function returning
       // void.
       EXPECT_EQ(::mkfifo((o / "pipe").c_str(), 0600), 0);
       return o / "pipe";
     },
     Dateifehlerart::keine_datei, 0, nullptr},
    {"VerweisAufFifo",
     [](const fs::path& o) {
       EXPECT_EQ(::mkfifo((o / "pipe").c_str(), 0600), 0);
       fs::create_symlink("pipe", o / "verweis.ini");
       return o / "verweis.ini";
     },
     Dateifehlerart::keine_datei, 0, nullptr},
    // A device that never ends.
    {"Geraet", [](const fs::path&) { return fs::exists("/dev/zero") ? fs::path("/dev/zero") : fs::path(); },
     Dateifehlerart::keine_datei, 0, nullptr},
#endif
};

class GanzLesen : public testing::TestWithParam<Quelle> {
 protected:
  void SetUp() override {
    // One folder per case name keeps cases apart when they run in parallel.
    ordner = fs::temp_directory_path() / ("quarvel_lesen_" + std::string(GetParam().name));
    // Clears what an aborted run left behind, since mkfifo and create_symlink fail on a name that
    // exists.
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
  fs::path ordner;
};

TEST_P(GanzLesen, NurGewoehnlicheDateienInDerGrenze) {
  const Quelle& q = GetParam();
  const fs::path pfad = q.anlegen(ordner);
  if (pfad.empty()) GTEST_SKIP() << "cannot make this kind of file here";
  // Filled beforehand so that a failed read that touches the string shows up, and so that the
  // empty file has to replace it with "".
  std::string inhalt = "vorher";
  const Dateifehler f = datei_lesen(utf8_aus_pfad(pfad), grenze, inhalt);
  EXPECT_EQ(f.art, q.art) << fehlertext(f, 1);
  EXPECT_EQ(f.code, q.code);
  EXPECT_EQ(inhalt, q.inhalt != nullptr ? q.inhalt : "vorher");
  // An error names the path as it was passed in, so for a link the link itself and not its target.
  // On success it stays empty.
  EXPECT_EQ(f.datei, f.ok() ? "" : utf8_aus_pfad(pfad));
}

INSTANTIATE_TEST_SUITE_P(Quellen, GanzLesen, testing::ValuesIn(quellen),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvel
