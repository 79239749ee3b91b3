#include "ordner.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "text/tkonst.h"
#include "utf8pfad.h"

namespace quarvel {

std::string ohne_backslash(std::string_view pfad, char trenner) {
  while (!pfad.empty() && (pfad.back() == trenner || pfad.back() == '/')) pfad.remove_suffix(1);
  return std::string(pfad);
}

namespace {

// The last separator of a path. Windows takes '/' as well as '\\', and its
// programs hand over either (Qt gives '/').
std::size_t letzter_trenner(std::string_view pfad, char trenner) {
  return trenner == '/' ? pfad.rfind('/') : pfad.find_last_of("\\/");
}

}  // namespace

std::optional<Arbeitsordner> ordner_festlegen(const Ordnerangaben& a) {
  Arbeitsordner o;
  const std::size_t letzter = letzter_trenner(a.programmdatei, a.trenner);
  o.programmordner = letzter == std::string::npos ? std::string() : a.programmdatei.substr(0, letzter + 1);

  o.datenordner = o.programmordner;
  if (a.folder_dat_vorhanden) {
    const std::string zeile = a.folder_dat_erste_zeile ? a.folder_dat_erste_zeile() : std::string();
    if (zeile != datenordnername) return std::nullopt;
    // An odd place (the file system's root, the current folder) would be
    // worse than none: the user would never find the files there.
    if (!a.dokumente_gueltig || (!a.gemeinsame_dokumente.empty() && !pfad_absolut(a.gemeinsame_dokumente, a.trenner))) {
      o.datenordner.clear();
      o.ohne_datenordner = true;
      return o;
    }
    if (!a.gemeinsame_dokumente.empty()) {
      o.datenordner = ohne_backslash(a.gemeinsame_dokumente, a.trenner) + a.trenner + zeile + a.trenner;
    }
  }
  o.ausgabeordner = o.datenordner + "Output" + a.trenner;
  o.parameterordner = o.datenordner + "Par" + a.trenner;
  o.flyerordner = o.datenordner + "Flyer" + a.trenner;
  return o;
}

std::optional<Arbeitsordner> ordner_festlegen(const std::string& programmdatei, const std::string& gemeinsame_dokumente,
                                              bool dokumente_gueltig) {
  Ordnerangaben a;
  a.dokumente_gueltig = dokumente_gueltig;
  a.programmdatei = programmdatei;
  const std::size_t letzter = letzter_trenner(programmdatei, pfadtrenner);
  const std::string programmordner =
      letzter == std::string::npos ? std::string() : programmdatei.substr(0, letzter + 1);
  a.folder_dat_vorhanden = datei_vorhanden(programmordner + std::string(folder_dat));
  a.folder_dat_erste_zeile = [&programmordner] { return folder_dat_lesen(programmordner); };
  a.gemeinsame_dokumente = gemeinsame_dokumente;
  return ordner_festlegen(a);
}

namespace {

namespace fs = std::filesystem;

// While the data folder is built, its parts carry a temporary name; a
// message names the place the user will look for, not that one.
struct Bau {
  fs::path vorlaeufig;     // the folder being built
  std::string endgueltig;  // its name once complete, with the separator

  std::string name_fuer(const fs::path& p) const {
    const std::string v = utf8_aus_pfad(vorlaeufig);
    const std::string s = utf8_aus_pfad(p);
    if (!s.starts_with(v)) return s;
    std::string rest = s.substr(v.size());
    while (!rest.empty() && (rest.front() == '/' || rest.front() == pfadtrenner)) rest.erase(0, 1);
    return endgueltig + rest;
  }
};

bool fehlschlag(Einrichtung& e, std::string wo, std::error_code ec) {
  e.fehler = std::move(wo);
  e.ursache = ec;
  return false;
}

// Copies the regular files of von into nach. A missing source is no fault:
// a build without flyers still starts. The copies are the user's files: a
// set-user-ID or set-group-ID bit of the installed file is not passed on.
bool kopieren(const fs::path& von, const fs::path& nach, const Bau& bau, Einrichtung& e) {
  std::error_code ec;
  if (!fs::is_directory(von, ec)) return true;
  for (const fs::directory_entry& d : fs::directory_iterator(von, ec)) {
    if (!d.is_regular_file(ec)) continue;
    const fs::path ziel = nach / d.path().filename();
    fs::copy_file(d.path(), ziel, fs::copy_options::skip_existing, ec);
    if (!ec) fs::permissions(ziel, fs::perms::set_uid | fs::perms::set_gid, fs::perm_options::remove, ec);
    if (ec) return fehlschlag(e, bau.name_fuer(ziel), ec);
  }
  if (ec) return fehlschlag(e, utf8_aus_pfad(von), ec);
  return true;
}

// Six random letters and digits: the part of a temporary name that keeps
// two starts at once apart.
std::string zufallsteil() {
  static constexpr char zeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device zufall;
  std::uniform_int_distribution<std::size_t> wahl(0, sizeof zeichen - 2);
  std::string teil;
  for (int i = 0; i < 6; ++i) teil += zeichen[wahl(zufall)];
  return teil;
}

// Makes a new, empty folder named praefix + "-" + six random characters in
// ordner; mkdir either makes it or finds the name taken, so no two starts
// ever share one.
bool vorlaeufig_anlegen(const fs::path& ordner, const std::string& praefix, fs::path& vorlaeufig, std::error_code& ec) {
  for (int versuch = 0; versuch < 100; ++versuch) {
    vorlaeufig = ordner / pfad_aus_utf8(praefix + "-" + zufallsteil());
    if (fs::create_directory(vorlaeufig, ec)) return true;
    if (ec && ec != std::errc::file_exists) return false;
  }
  ec = std::make_error_code(std::errc::file_exists);
  return false;
}

// Removes what killed set-ups left in ordner: folders named praefix (as
// older versions named the one temporary) or praefix + "-" + anything,
// untouched for an hour. A start still under way fills its folder within
// seconds and removes it itself when it loses; clearing it under its feet
// would race with its copies (on Windows, a file deleted while open stays
// listed, and removing the folder can then go on forever). A link of such a
// name is left, never followed.
void reste_entfernen(const fs::path& ordner, const std::string& praefix) {
  std::error_code ec;
  const auto grenze = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const fs::directory_entry& d : fs::directory_iterator(ordner, ec)) {
    const std::string name = utf8_aus_pfad(d.path().filename());
    if (name != praefix && !name.starts_with(praefix + "-")) continue;
    std::error_code egal;
    if (!d.is_directory(egal) || d.is_symlink(egal)) continue;
    const fs::file_time_type zuletzt = d.last_write_time(egal);
    if (!egal && zuletzt < grenze) fs::remove_all(d.path(), egal);
  }
}

}  // namespace

Einrichtung datenordner_einrichten(const Arbeitsordner& o) {
  Einrichtung e;
  if (o.datenordner.empty() || o.datenordner == o.programmordner) return e;
  std::error_code ec;
  const fs::path daten = pfad_aus_utf8(ohne_backslash(o.datenordner));
  if (fs::exists(daten, ec) || ec) {
    // There already, or not to be asked: the user's folder is left alone.
    // A file (or a FIFO, a device) in its place is no data folder: the
    // dialogs would find no Par/ or Output/ in it, so the user hears why.
    if (ec) {
      fehlschlag(e, o.datenordner, ec);
    } else if (!fs::is_directory(daten, ec)) {
      fehlschlag(e, o.datenordner, ec ? ec : std::make_error_code(std::errc::not_a_directory));
    }
    return e;
  }
  // The folder is built under a temporary name beside it and renamed into
  // place only when complete. A full disk or a kill part-way then leaves no
  // folder that later starts would take as set up, with a 0-byte example or
  // a missing flyer in it; what a failure leaves is removed, so the next
  // start tries again and warns again. Each start builds under a name of its
  // own, so two first starts at once never work in or clear each other's
  // folder: one rename wins, and the other start finds that complete folder
  // and says nothing. The winner clears what killed starts left long ago.
  fs::create_directories(daten.parent_path(), ec);
  if (ec) {
    fehlschlag(e, o.datenordner, ec);
    return e;
  }
  // Appended, not "." + name: g++ 12 at -O3 warns falsely (-Wrestrict) on
  // operator+ with a literal first.
  std::string praefix = ".";
  praefix.append(utf8_aus_pfad(daten.filename())).append(".einrichtung");
  fs::path vorlaeufig;
  if (!vorlaeufig_anlegen(daten.parent_path(), praefix, vorlaeufig, ec)) {
    fehlschlag(e, o.datenordner, ec);
    return e;
  }
  const Bau bau{vorlaeufig, o.datenordner};
  const fs::path programm = pfad_aus_utf8(o.programmordner);
  const auto bauen = [&]() -> bool {
    for (const char* teil : {"Par", "Output", "Flyer"}) {
      fs::create_directories(bau.vorlaeufig / teil, ec);
      if (ec) return fehlschlag(e, bau.name_fuer(bau.vorlaeufig / teil) + pfadtrenner, ec);
    }
    if (!kopieren(programm / "Par", bau.vorlaeufig / "Par", bau, e)) return false;
    if (!kopieren(programm / "Flyer", bau.vorlaeufig / "Flyer", bau, e)) return false;
    // A complete folder that is there by now (another start's) is never
    // replaced: rename refuses a folder that is not empty.
    fs::rename(bau.vorlaeufig, daten, ec);
    if (ec) return fehlschlag(e, o.datenordner, ec);
    return true;
  };
  e.angelegt = bauen();
  if (e.angelegt) {
    reste_entfernen(daten.parent_path(), praefix);
    return e;
  }
  std::error_code egal;
  fs::remove_all(bau.vorlaeufig, egal);
  // Lost to another start: the folder that start put in place is complete,
  // and whatever failed here no longer matters.
  if (fs::is_directory(daten, egal)) e = Einrichtung{};
  return e;
}

std::string einrichtung_meldung(const Einrichtung& e, int sprache) {
  if (e.fehler.empty()) return {};
  return std::string(text(tkonst::meldung_datenordner, sprache)) + " \"" + e.fehler + "\" (" + e.ursache.message() +
         ", errno " + std::to_string(e.ursache.value()) + "). " +
         std::string(text(tkonst::meldung_datenordner_folge, sprache));
}

std::string kein_datenordner_meldung(int sprache) {
  return std::string(text(tkonst::meldung_kein_datenordner, sprache));
}

bool pfad_absolut(std::string_view pfad, char trenner) {
  if (trenner == '/') return pfad.starts_with('/');
  const bool laufwerk = pfad.size() >= 3 && pfad[1] == ':' && (pfad[2] == '\\' || pfad[2] == '/');
  return laufwerk || pfad.starts_with("\\\\") || pfad.starts_with("//");
}

std::string folder_dat_meldung(int sprache) {
  return std::string(text(tkonst::caption_geaendert, sprache)) + " (" + std::string(folder_dat) + ")";
}

bool datei_vorhanden(const std::string& pfad) {
  if (pfad.empty()) return false;
  // Asked before opening: opening a FIFO would block the program's start.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad_aus_utf8(pfad), ec)) return false;
  std::ifstream f(pfad_aus_utf8(pfad));
  return f.is_open();
}

std::string folder_dat_lesen(const std::string& programmordner) {
  const std::string pfad = programmordner + std::string(folder_dat);
  if (!datei_vorhanden(pfad)) return {};
  std::ifstream f(pfad_aus_utf8(pfad), std::ios::binary);
  if (!f) return {};
  // Only the first line matters and it must be "Quarvel"; a few hundred
  // characters decide that, however large the file is.
  constexpr std::streamsize grenze = 256;
  std::string zeile;
  char c = 0;
  while (zeile.size() < static_cast<std::size_t>(grenze) && f.get(c) && c != '\n') zeile += c;
  if (f.bad()) return {};
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return zeile;
}

}  // namespace quarvel
