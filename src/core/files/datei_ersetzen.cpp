#include "datei_ersetzen.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#endif

#include "utf8pfad.h"

namespace quarvel {
namespace {

namespace fs = std::filesystem;

Dateifehler schreibfehler(const std::string& pfad, int code) {
  return dateifehler(Dateifehlerart::schreiben, pfad, code != 0 ? code : EIO);
}

// A temporary name ".q" plus six random characters: short however long the
// target's name is, and never read as data.
std::string temporaerer_name() {
  static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device zufall;
  std::uniform_int_distribution<std::size_t> wahl(0, sizeof zeichen - 2);
  std::string name = ".q";
  for (int i = 0; i < 6; ++i) name += zeichen[wahl(zufall)];
  return name;
}

#ifdef _WIN32

// The error of the last Windows call as the errno the messages know.
int letzter_fehler() {
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    default: return EIO;
  }
}

// Follows symbolic links (and junctions) to the file they finally name, as
// on POSIX: the link stays and its target is replaced.
int ziel_aufloesen(const std::string& pfad, fs::path& ziel, fs::file_status& st, bool& vorhanden) {
  ziel = pfad_aus_utf8(pfad);
  vorhanden = false;
  for (int schritt = 0; schritt < 40; ++schritt) {
    std::error_code ec;
    st = fs::symlink_status(ziel, ec);
    if (ec || !fs::exists(st)) return 0;
    if (!fs::is_symlink(st)) {
      vorhanden = true;
      return 0;
    }
    const fs::path weiter = fs::read_symlink(ziel, ec);
    if (ec) return ec.value();
    ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
  }
  return ELOOP;
}

bool alles_schreiben(HANDLE h, std::string_view inhalt) {
  while (!inhalt.empty()) {
    const DWORD stueck = static_cast<DWORD>(std::min<std::size_t>(inhalt.size(), 1U << 30));
    DWORD n = 0;
    if (!::WriteFile(h, inhalt.data(), stueck, &n, nullptr)) return false;
    inhalt.remove_prefix(n);
  }
  return true;
}

}  // namespace

Dateifehler datei_ersetzen(const std::string& pfad, std::string_view inhalt) {
  fs::path ziel;
  fs::file_status st;
  bool vorhanden = false;
  if (const int code = ziel_aufloesen(pfad, ziel, st, vorhanden); code != 0) return schreibfehler(pfad, code);

  if (vorhanden) {
    // Only a regular file is replaced: a folder, or a device name, never.
    if (!fs::is_regular_file(st)) {
      Dateifehler f = dateifehler(Dateifehlerart::ziel_keine_datei, pfad, 0);
      f.dateiart = fs::is_directory(st) ? Dateiart::ordner : Dateiart::geraet;
      return f;
    }
    // A read-only or locked file is not replaced behind the user's back:
    // opening it for writing (which changes nothing) tells whether we may.
    const HANDLE probe =
        ::CreateFileW(ziel.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) return schreibfehler(pfad, letzter_fehler());
    ::CloseHandle(probe);
  }

  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  fs::path temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  int code = 0;
  for (int versuch = 0; versuch < 100 && h == INVALID_HANDLE_VALUE; ++versuch) {
    temp = ordner / temporaerer_name();
    // CREATE_NEW: an existing name, also a planted link, makes it fail.
    h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      code = letzter_fehler();
      if (code != EEXIST) break;
    }
  }
  if (h == INVALID_HANDLE_VALUE) {
    if (code == EACCES) {
      Dateifehler f = dateifehler(Dateifehlerart::ordner_gesperrt, pfad, code);
      f.ordner = utf8_aus_pfad(ordner);
      return f;
    }
    return schreibfehler(pfad, code);
  }
  bool ok = alles_schreiben(h, inhalt) && ::FlushFileBuffers(h);
  code = ok ? 0 : letzter_fehler();
  if (!::CloseHandle(h) && ok) {
    ok = false;
    code = letzter_fehler();
  }
  // One rename in place of the old file, written through before it returns.
  // ReplaceFileW would carry the old file's security over, but it renames in
  // several steps, and a failure half-way can leave the target under
  // another name; the file gets its folder's permissions instead.
  if (ok && !::MoveFileExW(temp.c_str(), ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ok = false;
    code = letzter_fehler();
  }
  if (!ok) {
    ::DeleteFileW(temp.c_str());
    return schreibfehler(pfad, code);
  }
  return {};
}

#else

// Follows symbolic links to the file they finally name, so that the link
// stays and its target is replaced. A link into nothing names the file to
// create. Returns 0 or the errno; st is that file's status when it exists.
int ziel_aufloesen(const std::string& pfad, fs::path& ziel, struct stat& st, bool& vorhanden) {
  ziel = pfad_aus_utf8(pfad);
  vorhanden = false;
  for (int schritt = 0; schritt < 40; ++schritt) {
    if (::lstat(ziel.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(st.st_mode)) {
      vorhanden = true;
      return 0;
    }
    std::error_code ec;
    const fs::path weiter = fs::read_symlink(ziel, ec);
    if (ec) return ec.value();
    ziel = weiter.is_absolute() ? weiter : ziel.parent_path() / weiter;
  }
  return ELOOP;
}

// The mode a file created by open(..., 0666) would get, read without
// keeping the process umask changed.
mode_t neuer_modus() {
  const mode_t maske = ::umask(0);
  ::umask(maske);
  return 0666 & ~maske;
}

// Creates ".q" plus six random characters in ordner with O_EXCL and mode
// 0600: an existing name or a planted link makes the open fail instead of
// being written through, and the name stays short however long the
// target's name is. Nothing reads ".q*" files, so one left by a killed
// process is never taken for data; a later write clears it (reste_entfernen).
int temporaer_anlegen(const fs::path& ordner, fs::path& temp, int& code) {
  for (int versuch = 0; versuch < 100; ++versuch) {
    temp = ordner / temporaerer_name();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    code = errno;
    if (code != EEXIST) break;
  }
  return -1;
}

bool alles_schreiben(int fd, std::string_view inhalt) {
  while (!inhalt.empty()) {
    const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    inhalt.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Whether name is one temporaerer_name() makes: ".q" and six letters or
// digits, nothing else.
bool temporaerer_name_p(std::string_view name) {
  if (name.size() != 8 || !name.starts_with(".q")) return false;
  return std::all_of(name.begin() + 2, name.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Removes the temporaries that writers killed part-way (kill -9, a crash, a
// power cut) left in ordner; nothing reads them, but they pile up. Only
// regular files of exactly that name, owned by this user and untouched for a
// day: a write still under way is never that old, and what another user or
// something else left is not ours. Looked at and removed relative to the
// opened folder, without following links: unlinking removes a name, never
// what a link points to. Errors change nothing and are not reported.
void reste_entfernen(const fs::path& ordner) {
  DIR* d = ::opendir(ordner.c_str());
  if (d == nullptr) return;
  const int fd = ::dirfd(d);
  const std::time_t alt = std::time(nullptr) - 24 * 60 * 60;
  while (const dirent* e = ::readdir(d)) {
    if (!temporaerer_name_p(e->d_name)) continue;
    struct stat st {};
    if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime < alt) ::unlinkat(fd, e->d_name, 0);
  }
  ::closedir(d);
}

// Makes the rename itself durable. A file system that cannot sync a folder
// says EINVAL; there is nothing more to do then.
int ordner_sichern(const fs::path& ordner) {
  const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int code = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return code == EINVAL ? 0 : code;
}

}  // namespace

Dateifehler datei_ersetzen(const std::string& pfad, std::string_view inhalt) {
  fs::path ziel;
  struct stat st {};
  bool vorhanden = false;
  if (const int code = ziel_aufloesen(pfad, ziel, st, vorhanden); code != 0) return schreibfehler(pfad, code);

  if (vorhanden) {
    // Checked before any open: opening a FIFO for writing would block, and
    // a rename would put a plain file in place of a device or folder.
    if (!S_ISREG(st.st_mode)) {
      Dateifehler f = dateifehler(Dateifehlerart::ziel_keine_datei, pfad, 0);
      f.dateiart = S_ISDIR(st.st_mode)    ? Dateiart::ordner
                   : S_ISFIFO(st.st_mode) ? Dateiart::fifo
                   : S_ISSOCK(st.st_mode) ? Dateiart::socket
                                          : Dateiart::geraet;
      return f;
    }
    // A rename would replace a read-only or locked file without asking; open
    // it for appending (which changes nothing) to learn whether we may write it.
    const int probe = ::open(ziel.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (probe < 0) return schreibfehler(pfad, errno);
    ::close(probe);
  }

  const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
  fs::path temp;
  int code = 0;
  const int fd = temporaer_anlegen(ordner, temp, code);
  if (fd < 0) {
    if (code == EACCES || code == EPERM) {
      Dateifehler f = dateifehler(Dateifehlerart::ordner_gesperrt, pfad, code);
      f.ordner = utf8_aus_pfad(ordner);
      return f;
    }
    return schreibfehler(pfad, code);
  }

  // Owner and mode are settled while the file is still empty, so its
  // content is never open to more users than the target allows. Set-id
  // and sticky bits are not carried over.
  bool ok = true;
  if (vorhanden && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) ok = false;
  }
  const mode_t modus = vorhanden ? (st.st_mode & 0777) : neuer_modus();
  ok = ok && ::fchmod(fd, modus) == 0 && alles_schreiben(fd, inhalt) && ::fsync(fd) == 0;
  code = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (ok && ::rename(temp.c_str(), ziel.c_str()) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return schreibfehler(pfad, code);
  }
  if (const int c = ordner_sichern(ordner); c != 0) return schreibfehler(pfad, c);
  reste_entfernen(ordner);
  return {};
}

#endif

Dateifehler speichern(const Dateitext& t, const std::string& pfad) {
  if (!t.nicht_endlich.ok()) {
    Dateifehler f = t.nicht_endlich;
    f.datei = pfad;
    return f;
  }
  return datei_ersetzen(pfad, t.text);
}

bool dieselbe_datei(const std::string& a, const std::string& b) {
  // By the file's identity (device and inode, or volume and file index), not
  // by its name; equivalent() follows links on both sides.
  std::error_code ursache;
  const bool gleich = fs::equivalent(pfad_aus_utf8(a), pfad_aus_utf8(b), ursache);
  return !ursache && gleich;
}

Dateifehler eingabe_schuetzen(const std::string& ziel, const std::string& eingabe) {
  if (eingabe.empty() || !dieselbe_datei(ziel, eingabe)) return {};
  return dateifehler(Dateifehlerart::ziel_ist_eingabe, ziel, 0);
}

}  // namespace quarvel
