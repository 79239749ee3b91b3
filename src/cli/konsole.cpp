#include "konsole.h"

#include <cerrno>

namespace quarvel {

Geschrieben schreiben(std::FILE* strom, std::string_view text) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), strom) == text.size() && std::fflush(strom) == 0) {
    return Geschrieben::ja;
  }
  return errno == EPIPE ? Geschrieben::leser_weg : Geschrieben::fehler;
}

}  // namespace quarvel
