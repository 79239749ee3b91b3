// The working folders: where parameter files, result files and the flyers
// live. Worked out once at start from the platform's answers, which are
// passed in, so that the rules can be tested without a file system.
//
// The data folder is the program's own folder, or, when a file FOLDER.DAT
// lies beside the program whose first line is exactly "Quarvel", the folder
// "Quarvel" in the documents folder. An installed program has that file: its
// own folder is not the user's to write in, so the data go to the user's
// documents folder (on Linux the XDG one, ~/Documents or its localised name;
// Linux has no documents folder shared by all users that they may write to).
// Every folder path ends with the path separator. Working the folders out
// creates nothing on disk; datenordner_einrichten() does that.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quarvel {

#ifdef _WIN32
inline constexpr char pfadtrenner = '\\';
#else
inline constexpr char pfadtrenner = '/';
#endif

inline constexpr std::string_view datenordnername = "Quarvel";
inline constexpr std::string_view folder_dat = "FOLDER.DAT";

struct Arbeitsordner {
  std::string programmordner;
  std::string datenordner;
  std::string ausgabeordner;    // result files
  std::string parameterordner;  // parameter files
  std::string flyerordner;      // the PDF flyers
  // FOLDER.DAT asks for the documents folder, but the platform's answer is
  // no usable place (no HOME, a relative path): no data folder is used, the
  // four data paths are empty and the dialogs start where the platform
  // likes. The caller says so (kein_datenordner_meldung).
  bool ohne_datenordner = false;
};

// What the platform answers at start.
struct Ordnerangaben {
  std::string programmdatei;  // full path of the running program file
  bool folder_dat_vorhanden = false;
  // The first line of FOLDER.DAT, without its line end; asked only when the
  // file is there. Empty when it cannot be read.
  std::function<std::string()> folder_dat_erste_zeile;
  // The documents folder; empty when the platform cannot tell, and then the
  // data stay in the program folder.
  std::string gemeinsame_dokumente;
  // False when the answer above cannot be trusted: on Unix, HOME is unset,
  // empty or relative, so that the platform builds "/Documents" or a path
  // below the current folder. A relative answer is never trusted either.
  bool dokumente_gueltig = true;
  char trenner = pfadtrenner;
};

// The five folders, or nothing when FOLDER.DAT is there but its first line is
// not "Quarvel": the caller then shows folder_dat_meldung() and ends.
std::optional<Arbeitsordner> ordner_festlegen(const Ordnerangaben& a);

// The same with the answers taken from this machine's file system.
std::optional<Arbeitsordner> ordner_festlegen(const std::string& programmdatei, const std::string& gemeinsame_dokumente,
                                              bool dokumente_gueltig = true);

// The message for a program that uses no data folder (ohne_datenordner).
std::string kein_datenordner_meldung(int sprache);

// True for an absolute path: "/..." with '/' as separator; "X:\...",
// "X:/..." or "\\server\..." with '\'.
bool pfad_absolut(std::string_view pfad, char trenner = pfadtrenner);

// The message for a FOLDER.DAT with a wrong first line: "Geändert!" /
// "Data modified!" followed by " (FOLDER.DAT)".
std::string folder_dat_meldung(int sprache);

// What setting up the data folder did.
struct Einrichtung {
  bool angelegt = false;  // the data folder was created now
  std::string fehler;     // the path that could not be created or copied, empty when all went well
  std::error_code ursache;
};

// Sets up the data folder at the first start of an installed program, as an
// installer does elsewhere: when it is not the program folder and does not
// exist yet, it is created with Par/ (the program folder's examples copied
// in), Output/ and Flyer/ (the flyers copied in). A data folder that exists is
// left as it is, and no file is ever replaced; a file (or anything else but a
// folder) in its place is left too, and reported (fehler names the data
// folder). Starts that set up at the same time each build their own copy:
// one of them puts it in place (angelegt), the others report nothing.
Einrichtung datenordner_einrichten(const Arbeitsordner& o);

// The message for a data folder that could not be set up.
std::string einrichtung_meldung(const Einrichtung& e, int sprache);

// The path without its trailing separators (trenner, and '/' which every
// platform takes as one). A path without one is returned unchanged.
std::string ohne_backslash(std::string_view pfad, char trenner = pfadtrenner);

// True when pfad names a file that can be opened for reading; false for an
// empty path, a folder, or a file that cannot be opened.
bool datei_vorhanden(const std::string& pfad);

// The first line of programmordner + "FOLDER.DAT" without its line end (LF or
// CR LF); empty when the file cannot be opened or read.
std::string folder_dat_lesen(const std::string& programmordner);

}  // namespace quarvel
