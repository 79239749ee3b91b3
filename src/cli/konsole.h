// Standard output and standard error of the batch command.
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
