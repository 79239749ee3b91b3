// Replacing a file without ever leaving it half written.
#pragma once

#include <string>
#include <string_view>

#include "dateifehler.h"

namespace quarvel {

// Writes inhalt to pfad, creating or replacing the file. The bytes go to a
// new temporary file (".q" and six random characters) in the target's
// folder, which gets the target's owner and mode before any byte is
// written, is synced and closed, and only then renamed over the target; the
// folder is synced after the rename. On any failure the temporary is removed
// and an existing file keeps its bytes.
//
// A symbolic link is followed: the file it finally names is replaced and the
// link stays. A file with further hard links is replaced under this name
// only; the other names keep the old bytes, as with any rename. Only a
// regular file is replaced: a folder, device, FIFO or socket is refused with
// art ziel_keine_datei before it is opened. An existing file that the process may
// not write (read-only, locked) is not replaced (art schreiben); a folder in
// which no file may be created gives art ordner_gesperrt. Otherwise the error
// has art schreiben and the errno of the failing step.
//
// A writer killed part-way leaves its temporary behind. After a successful
// write, such temporaries in the same folder go: regular files named ".q"
// and exactly six letters or digits, owned by the user, untouched for a day;
// links are not followed.
//
// On Windows the same promises hold with the system's calls: the temporary
// is made with CREATE_NEW, flushed with FlushFileBuffers and moved over the
// target with MoveFileExW (MOVEFILE_REPLACE_EXISTING | WRITE_THROUGH); the
// new file takes its folder's permissions. Left temporaries stay there: the
// owner of a file is no simple question on Windows. pfad is UTF-8 on every
// platform.
Dateifehler datei_ersetzen(const std::string& pfad, std::string_view inhalt);

// Whether two names lead to the same existing file: another spelling of the
// path, a symbolic link or a hard link all count. A name that does not exist
// yet (or cannot be looked at) is no clash.
bool dieselbe_datei(const std::string& a, const std::string& b);

// The check every writer of an output makes before it writes: an output
// written over the parameter file in use would destroy it. Gives art
// ziel_ist_eingabe naming ziel when both names lead to one file, else ok.
// An empty eingabe (no parameter file) protects nothing.
Dateifehler eingabe_schuetzen(const std::string& ziel, const std::string& eingabe);

// A file's text being composed, with the first value in it that is not
// finite: such a file could not be read back, so it is never written.
struct Dateitext {
  std::string text;
  Dateifehler nicht_endlich;

  void nicht_endlich_merken(int zeile, std::string_view feld) {
    if (!nicht_endlich.ok()) return;
    nicht_endlich.art = Dateifehlerart::nicht_endlich;
    nicht_endlich.zeile = zeile;
    nicht_endlich.feld = std::string(feld);
  }
};

// Writes t.text to pfad with datei_ersetzen, or returns the nicht_endlich
// error (naming pfad) without touching the file.
Dateifehler speichern(const Dateitext& t, const std::string& pfad);

}  // namespace quarvel
