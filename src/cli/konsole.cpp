#include "konsole.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>
#endif

namespace quarvel {

#ifdef _WIN32
namespace {

// A byte that is no UTF-8 becomes U+FFFD.
std::wstring utf16(std::string_view text) {
  if (text.empty()) return {};
  const int n = static_cast<int>(text.size());
  const int laenge = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), n, nullptr, 0);
  std::wstring w(static_cast<std::size_t>(std::max(laenge, 0)), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), n, w.data(), laenge);
  return w;
}

// Consoles before Windows 8 refuse a single write of more than about 64 KiB,
// and a result file is larger: the text goes in pieces of whole lines (a
// longer line as a piece of its own), so that no piece ends inside a
// character.
bool an_konsole(HANDLE konsole, std::wstring_view w) {
  constexpr std::size_t stueck_hoechstens = 8192;
  while (!w.empty()) {
    std::size_t stueck = w.size();
    if (stueck > stueck_hoechstens) {
      std::size_t zeilenende = w.rfind(L'\n', stueck_hoechstens - 1);
      if (zeilenende == std::wstring_view::npos) zeilenende = std::min(w.find(L'\n'), w.size() - 1);
      stueck = zeilenende + 1;
    }
    DWORD geschrieben = 0;
    if (!::WriteConsoleW(konsole, w.data(), static_cast<DWORD>(stueck), &geschrieben, nullptr) || geschrieben == 0) {
      return false;
    }
    w.remove_prefix(geschrieben);
  }
  return true;
}

}  // namespace
#endif

Geschrieben schreiben(std::FILE* strom, std::string_view text) {
#ifdef _WIN32
  // A console is what GetConsoleMode accepts; a file, a pipe or NUL is not.
  const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(strom)));
  DWORD modus = 0;
  if (h != INVALID_HANDLE_VALUE && ::GetConsoleMode(h, &modus)) {
    // Whatever the C library still holds goes first.
    if (std::fflush(strom) != 0) return Geschrieben::fehler;
    return an_konsole(h, utf16(text)) ? Geschrieben::ja : Geschrieben::fehler;
  }
#endif
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), strom) == text.size() && std::fflush(strom) == 0) {
    return Geschrieben::ja;
  }
  // Windows' C library reports a closed pipe as one of several errors (EINVAL,
  // EBADF under wine) that a real failure can give as well: there it keeps
  // its message.
  return errno == EPIPE ? Geschrieben::leser_weg : Geschrieben::fehler;
}

}  // namespace quarvel
