// The languages of the program. A language is a row of `sprachen` plus its
// catalogue po/<kuerzel>.po; the source texts (English) need no catalogue.
// A language is addressed by its index in this list everywhere.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel {

struct Sprache {
  std::string_view kuerzel;     // ISO 639-1: the catalogue's file name, --lang, the settings
  std::string_view name;        // in the language itself, as the language choices show it
  std::string_view menuepunkt;  // the Language menu's item: the name with its accelerator
  char dezimaltrenner;          // numbers on screen and paper; files always use '.'
  std::string_view buchseite;   // the book's page in the HTML documentation
  std::string_view flyer;       // the flyer's PDF in the Flyer folder
};

inline constexpr std::array sprachen{
    Sprache{"de", "Deutsch", "&Deutsch", ',', "buch.html", "FlyerQuarvelPulver.pdf"},
    Sprache{"en", "English", "&English", '.', "buche.html", "FlyerQuarvelPowders.pdf"},
    Sprache{"es", "Español", "E&spañol", ',', "buch_es.html", "FlyerQuarvelPolvos.pdf"},
};

// English: the catalogue's msgids are the texts of this language.
inline constexpr int quellsprache = 1;

inline constexpr int anzahl_sprachen = static_cast<int>(sprachen.size());

// The indices of all languages, for loops over them.
inline constexpr auto alle_sprachen() {
  std::array<int, sprachen.size()> a{};
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<int>(i);
  return a;
}

inline constexpr bool sprache_gueltig(int sprache) { return sprache >= 0 && sprache < anzahl_sprachen; }

// The language's decimal separator; '.' for an index outside the list.
inline constexpr char dezimaltrenner_der_sprache(int sprache) {
  return sprache_gueltig(sprache) ? sprachen[static_cast<std::size_t>(sprache)].dezimaltrenner : '.';
}

// The index of the language with this code.
inline std::optional<int> sprache_zu(std::string_view kuerzel) {
  for (int i = 0; i < anzahl_sprachen; ++i) {
    if (sprachen[static_cast<std::size_t>(i)].kuerzel == kuerzel) return i;
  }
  return std::nullopt;
}

// The codes of all languages, joined by `trenner`: "de|en|...".
inline std::string sprachkuerzel(std::string_view trenner) {
  std::string r;
  for (const Sprache& s : sprachen) {
    if (!r.empty()) r += trenner;
    r += s.kuerzel;
  }
  return r;
}

}  // namespace quarvel
