#include "ordner.h"

#include <filesystem>
#include <fstream>

#include "text/tkonst.h"

namespace quarvel {

std::string ohne_backslash(std::string_view pfad, char trenner) {
  while (!pfad.empty() && (pfad.back() == trenner || pfad.back() == '/')) pfad.remove_suffix(1);
  return std::string(pfad);
}

std::optional<Arbeitsordner> ordner_festlegen(const Ordnerangaben& a) {
  Arbeitsordner o;
  const std::size_t letzter = a.programmdatei.rfind(a.trenner);
  o.programmordner = letzter == std::string::npos ? std::string() : a.programmdatei.substr(0, letzter + 1);

  o.datenordner = o.programmordner;
  if (a.folder_dat_vorhanden) {
    const std::string zeile = a.folder_dat_erste_zeile ? a.folder_dat_erste_zeile() : std::string();
    if (zeile != datenordnername) return std::nullopt;
    if (!a.gemeinsame_dokumente.empty()) {
      o.datenordner = ohne_backslash(a.gemeinsame_dokumente, a.trenner) + a.trenner + zeile + a.trenner;
    }
  }
  o.ausgabeordner = o.datenordner + "Output" + a.trenner;
  o.parameterordner = o.datenordner + "Par" + a.trenner;
  o.flyerordner = o.datenordner + "Flyer" + a.trenner;
  return o;
}

std::optional<Arbeitsordner> ordner_festlegen(const std::string& programmdatei,
                                              const std::string& gemeinsame_dokumente) {
  Ordnerangaben a;
  a.programmdatei = programmdatei;
  const std::string programmordner = programmdatei.substr(0, programmdatei.rfind(pfadtrenner) + 1);
  a.folder_dat_vorhanden = datei_vorhanden(programmordner + std::string(folder_dat));
  a.folder_dat_erste_zeile = [&programmordner] { return folder_dat_lesen(programmordner); };
  a.gemeinsame_dokumente = gemeinsame_dokumente;
  return ordner_festlegen(a);
}

namespace {

namespace fs = std::filesystem;

// Copies the regular files of von into nach, keeping any file nach holds.
// A missing source is no fault: a build without flyers still starts.
bool kopieren(const fs::path& von, const fs::path& nach, Einrichtung& e) {
  std::error_code ec;
  if (!fs::is_directory(von, ec)) return true;
  for (const fs::directory_entry& d : fs::directory_iterator(von, ec)) {
    if (!d.is_regular_file(ec)) continue;
    const fs::path ziel = nach / d.path().filename();
    fs::copy_file(d.path(), ziel, fs::copy_options::skip_existing, ec);
    if (ec) {
      e.fehler = ziel.string();
      e.ursache = ec;
      return false;
    }
  }
  if (ec) {
    e.fehler = von.string();
    e.ursache = ec;
    return false;
  }
  return true;
}

}  // namespace

Einrichtung datenordner_einrichten(const Arbeitsordner& o) {
  Einrichtung e;
  if (o.datenordner.empty() || o.datenordner == o.programmordner) return e;
  std::error_code ec;
  const fs::path daten(o.datenordner);
  if (fs::exists(daten, ec) || ec) {
    // There already, or not to be asked: the user's folder is left alone.
    if (ec) {
      e.fehler = daten.string();
      e.ursache = ec;
    }
    return e;
  }
  for (const std::string& ordner : {o.parameterordner, o.ausgabeordner, o.flyerordner}) {
    fs::create_directories(ordner, ec);
    if (ec) {
      e.fehler = ordner;
      e.ursache = ec;
      return e;
    }
  }
  e.angelegt = true;
  const fs::path programm(o.programmordner);
  if (kopieren(programm / "Par", o.parameterordner, e)) kopieren(programm / "Flyer", o.flyerordner, e);
  return e;
}

std::string einrichtung_meldung(const Einrichtung& e, int sprache) {
  if (e.fehler.empty()) return {};
  return std::string(text(tkonst::meldung_datenordner, sprache)) + " \"" + e.fehler + "\" (" + e.ursache.message() +
         ", errno " + std::to_string(e.ursache.value()) + "). " +
         std::string(text(tkonst::meldung_datenordner_folge, sprache));
}

std::string folder_dat_meldung(int sprache) {
  return std::string(text(tkonst::caption_geaendert, sprache)) + " (" + std::string(folder_dat) + ")";
}

bool datei_vorhanden(const std::string& pfad) {
  if (pfad.empty()) return false;
  // Asked before opening: opening a FIFO would block the program's start.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(pfad, ec)) return false;
  std::ifstream f(pfad);
  return f.is_open();
}

std::string folder_dat_lesen(const std::string& programmordner) {
  const std::string pfad = programmordner + std::string(folder_dat);
  if (!datei_vorhanden(pfad)) return {};
  std::ifstream f(pfad, std::ios::binary);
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
