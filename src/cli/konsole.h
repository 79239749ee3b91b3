// Standard output and standard error of the batch command. Its texts are
// UTF-8. A file or a pipe gets those bytes unchanged, so that a result file
// is the same on every system. A Windows console would show them in its own
// code page ("geÃ¶ffnet" for "geöffnet"), so it gets them as UTF-16 instead.
#pragma once

#include <cstdio>
#include <string_view>

namespace quarvel {

enum class Geschrieben {
  ja,
  fehler,     // a disk full, a device gone: worth a message
  leser_weg,  // the reading end of a pipe is closed (`| head`): the reader wanted no more
};

// Writes text (UTF-8) to strom (stdout or stderr) as a whole and flushes it.
Geschrieben schreiben(std::FILE* strom, std::string_view text);

}  // namespace quarvel
