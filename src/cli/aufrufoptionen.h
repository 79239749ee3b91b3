// The command-line options the batch command (quarvel-calc) and the window
// program's report route (quarvel --report) share, defined once: both take
// the same spellings (--lang de, --lang=de; the last of a repeated option
// counts) and refuse a bad value with the same message and status.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/zustand.h"
#include "text/sprachen.h"

namespace quarvel {

inline constexpr int status_aufruf = 64;  // EX_USAGE: bad usage

// What a calculation takes from the command line besides its files.
struct Rechenoptionen {
  int sprache = quellsprache;                      // --lang: messages, warnings, the report
  std::optional<Trichtermethode> trichtermethode;  // --hopper: overrides the parameter set's method
};

// The rules both command lines follow: no help option of the library's own
// (each program has its help text); "/x" is a file, not an option, on
// Windows too; a repeated option overrides the earlier one, as for scripts
// that append to a command line; a flag takes no value (--json=false is an
// error).
void aufruf_einrichten(CLI::App& app);

// --lang LANG and --hopper approximation|radial, written into o as they are
// parsed. Call after aufruf_einrichten, whose rules they take.
void rechenoptionen_anmelden(CLI::App& app, Rechenoptionen& o);

// The check of an option or argument that names a file: an empty name is
// refused ("needs a file name").
CLI::Validator dateiname();

// Parses the arguments that follow the program's name, as UTF-8 (on Windows
// from the UTF-16 command line). Returns the message of a usage error, or
// nothing when the line is usable.
std::optional<std::string> aufruf_lesen(CLI::App& app, std::vector<std::string> argumente);

}  // namespace quarvel
