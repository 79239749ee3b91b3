#include "datei_lesen.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "utf8pfad.h"

namespace quarvel {

#ifdef _WIN32

// Windows has no FIFOs in the file system, and its device names are no
// regular files: asking the type before the open is enough.
Dateifehler datei_lesen(const std::string& pfad, std::size_t hoechstens, std::string& inhalt) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status st = fs::status(pfad_aus_utf8(pfad), ec);
  if (fs::is_directory(st)) return dateifehler(Dateifehlerart::lesen, pfad, EISDIR);
  if (fs::exists(st) && !fs::is_regular_file(st)) return dateifehler(Dateifehlerart::keine_datei, pfad, 0);
  errno = 0;
  std::FILE* ein = zum_lesen_oeffnen(pfad);
  if (ein == nullptr) return dateifehler(Dateifehlerart::oeffnen, pfad, errno != 0 ? errno : ENOENT);
  std::string gelesen;
  char puffer[4096];
  std::size_t n = 0;
  while (gelesen.size() <= hoechstens && (n = std::fread(puffer, 1, sizeof puffer, ein)) > 0) gelesen.append(puffer, n);
  const bool ok = std::ferror(ein) == 0;
  const int code = errno;
  std::fclose(ein);
  if (!ok) return dateifehler(Dateifehlerart::lesen, pfad, code != 0 ? code : EIO);
  if (gelesen.size() > hoechstens) return dateifehler(Dateifehlerart::zu_gross, pfad, 0);
  inhalt = std::move(gelesen);
  return {};
}

#else

namespace {

// The error for a file of that type, or ok for a regular file.
Dateifehler art_pruefen(const struct stat& st, const std::string& pfad) {
  if (S_ISREG(st.st_mode)) return {};
  if (S_ISDIR(st.st_mode)) return dateifehler(Dateifehlerart::lesen, pfad, EISDIR);
  return dateifehler(Dateifehlerart::keine_datei, pfad, 0);
}

}  // namespace

Dateifehler datei_lesen(const std::string& pfad, std::size_t hoechstens, std::string& inhalt) {
  const std::filesystem::path p = pfad_aus_utf8(pfad);
  // Asked first, so that a device is never opened at all: opening some
  // (a tape, a modem line) already acts.
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return dateifehler(Dateifehlerart::oeffnen, pfad, errno);
  if (Dateifehler f = art_pruefen(st, pfad); !f.ok()) return f;
  // O_NONBLOCK: should a FIFO have taken the file's place since, the open
  // returns at once instead of waiting for a writer; the second look at the
  // opened file then refuses it.
  const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return dateifehler(Dateifehlerart::oeffnen, pfad, errno);
  Dateifehler f;
  if (::fstat(fd, &st) != 0) {
    f = dateifehler(Dateifehlerart::lesen, pfad, errno);
  } else {
    f = art_pruefen(st, pfad);
  }
  std::string gelesen;
  char puffer[4096];
  // One byte past the limit is enough to refuse; the size of the file is not
  // trusted, it can grow or be unknown (0 for the files of /proc).
  while (f.ok() && gelesen.size() <= hoechstens) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) f = dateifehler(Dateifehlerart::lesen, pfad, errno);
    if (n <= 0) break;
    gelesen.append(puffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!f.ok()) return f;
  if (gelesen.size() > hoechstens) return dateifehler(Dateifehlerart::zu_gross, pfad, 0);
  inhalt = std::move(gelesen);
  return {};
}

#endif

}  // namespace quarvel
