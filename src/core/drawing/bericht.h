// The calculation report: a multi-page A4 document of one calculation for a
// colleague or a client. Title block, every input as the parameter form
// groups it, the derived quantities, the silo sketch, the stress diagram, the
// table of the table printout, the density model, the warnings and the
// validity of the result, each page with its number "n of m".
//
// Drawn on the canvas in tenths of a millimetre like the printouts, page by
// page through a Seitenziel, so that the program writes it as PDF and the
// tests record it.
#pragma once

#include <string>

#include "engine/zustand.h"
#include "leinwand.h"
#include "text/sprachen.h"

namespace quarvel {

// Where the pages go: every page starts blank and is drawn on the canvas
// returned for it.
class Seitenziel {
 public:
  virtual ~Seitenziel() = default;
  // Begins page n (1-based) and returns its canvas.
  virtual Leinwand& seite_beginnen(int n) = 0;
};

struct Berichtangaben {
  std::string version;         // of the program
  std::string zeitpunkt;       // date and time of the report, as the caller writes it
  std::string parameterdatei;  // empty for none
  bool geaendert = false;      // the parameters differ from the file's
  int sprache = 0;             // 0 German, 1 English
  // For every number of the report; bericht_dezimaltrenner gives the one of
  // its language.
  char dezimaltrenner = '.';
  // The other stress state, computed on a copy, drawn dashed in the diagram;
  // none when only the chosen state is shown.
  const Berechnungszustand* anderer_zustand = nullptr;
};

// A4 in tenths of a millimetre.
namespace berichtseite {
inline constexpr int breite = 2100;
inline constexpr int hoehe = 2970;
inline constexpr int rand_links = 200;
inline constexpr int rand_rechts = 150;
inline constexpr int rand_oben = 200;
inline constexpr int rand_unten = 200;
}  // namespace berichtseite

// The decimal separator of the report's language, whatever the desktop's
// locale, so that a report reads as one text.
constexpr char bericht_dezimaltrenner(int sprache) { return dezimaltrenner_der_sprache(sprache); }

// Draws the report of the calculated state z and returns the number of
// pages. z is read only; the sketch is drawn from a copy.
int bericht_zeichnen(Seitenziel& ziel, const Berechnungszustand& z, const Berichtangaben& a);

}  // namespace quarvel
