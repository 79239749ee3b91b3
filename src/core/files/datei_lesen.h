// Reading a small file whole, without ever waiting on something that is no
// file.
#pragma once

#include <cstddef>
#include <string>

#include "dateifehler.h"

namespace quarvel {

// Reads the regular file pfad (UTF-8; a symbolic link is followed) into
// inhalt. Anything else is refused before a byte is read: a folder gives art
// lesen with EISDIR, a FIFO, device or socket art keine_datei. Its type is
// asked before the file is opened and again of the opened file, and the open
// does not block, so that a FIFO put in its place meanwhile cannot stop the
// program. More than hoechstens bytes give art zu_gross (a file that grows
// while it is read, too). A file that cannot be opened gives art oeffnen, a
// failing read art lesen, each with the errno. inhalt is changed only on
// success.
Dateifehler datei_lesen(const std::string& pfad, std::size_t hoechstens, std::string& inhalt);

}  // namespace quarvel
