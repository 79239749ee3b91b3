// The text catalogue: every text the user reads in both languages, as constant
// pairs read through the language index (0 German, 1 English). UTF-8.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarvel {

struct Textpaar {
  std::string_view de;
  std::string_view en;
};

// The text of an entry for the language index. Only 0 and 1 exist; any other
// index is a programming error.
inline std::string_view text(const Textpaar& t, int sprache) {
  if (sprache == 0) return t.de;
  if (sprache == 1) return t.en;
  throw std::out_of_range("language index " + std::to_string(sprache));
}

namespace tkonst {

// Messages of the parameter checks, by code.
inline constexpr Textpaar meldung_3{"Füllhöhe höher als Silooberkante.", "Filling height > silo height."};
inline constexpr Textpaar meldung_6{"Ungültige Parameter zur Berechnung der Schüttgutdichte rhob!",
                                    "Invalid parameters for calculation of bulk density rhob"};
inline constexpr Textpaar meldung_9{"Ungültige Siloform!", "Invalid silo gemetry"};
inline constexpr Textpaar meldung_10{"Ungültige Werte von PHIX und/oder PHIE.", "Invalid values of PHIX and/or PHIE"};
inline constexpr Textpaar meldung_13{"K muss größer Null sein.", "K must be greater than zero."};
inline constexpr Textpaar meldung_20{"Ungültiger Wert für Böschungswinkel.", "Invalid value of the angle of repose."};
inline constexpr Textpaar meldung_21{"Fehlende Wertepaare für Dichte-Spannungs-Funktion.",
                                     "Missing data for density-stress-function."};

}  // namespace tkonst
}  // namespace quarvel
