// The two printed pages: the result table and the stress diagram, each on one
// page. They are drawn on a Leinwand whose unit is 0.1 mm, x to the right and
// y downwards from the top-left corner of the printable area, so every
// position below is a length on paper, whatever the printer.
#pragma once

#include <string>
#include <string_view>

#include "diagramm.h"
#include "engine/zustand.h"
#include "leinwand.h"

namespace quarvel {

// What a page shows besides the calculation state: the session's file and
// language, and the main window's status fields as the user saw them there.
struct Ausdruckangaben {
  std::string parameterdatei;   // the current parameter file (UTF-8); empty for none
  bool geaendert = false;       // changed since loaded or saved: the file no longer describes the results
  int sprache = 0;              // 0 German, 1 English
  char dezimaltrenner = '.';    // the user's decimal separator, for the table's numbers
  std::string zustand;          // state field: filling or discharging
  std::string fuellmenge;       // contents field: mass of the bulk solid [kg], formatted
  std::string auslaufspannung;  // SIGMAV at the outlet [Pa], formatted
  // The diagram page only: the same silo in the other stress state, drawn
  // dashed beside the chosen one as on the screen (Diagrammvorgaben::zweiter).
  const Berechnungszustand* zweiter = nullptr;
};

inline constexpr std::string_view produktname = "QUARVEL";

// Layout of the table page [0.1 mm].
namespace tabellenseite {
inline constexpr int links = 150;  // left margin L
inline constexpr int oben = 150;   // top margin T
inline constexpr int zeilenabstand = 33;
inline constexpr int schrifthoehe = 30;
inline constexpr std::string_view schriftname = "Courier New";
// The result columns are right-aligned, each its width
// (Ergebnisspalte::breite_seite) right of the one before; the first counts
// from the column base: the left margin plus the width of eight digits.
// Rows per filled height spread over the whole filling (the hopper, whose
// stresses change faster, a few more); about 40 to 45 rows in all keep the
// table on one page.
inline constexpr double zeilen_schaft = 40.0;
inline constexpr double zeilen_trichter = 45.0;
inline constexpr double zeilen_unten = 40.0;
// Top of text line n.
constexpr int zeile(int n) { return oben + zeilenabstand * n; }
}  // namespace tabellenseite

// Layout of the diagram page [0.1 mm].
namespace diagrammseite {
inline constexpr int links = 150;  // plot origin L
inline constexpr int oben = 250;   // plot origin T
inline constexpr int breite = 1600;
inline constexpr int hoehe = 2500;
inline constexpr int kopf_oben = 150;  // header line, 1 cm above the plot
inline constexpr int schrifthoehe = 50;
inline constexpr std::string_view schriftname = "Arial";
}  // namespace diagrammseite

// The table page: the header (product and copyright, or the parameter file
// once it describes the results; state, contents, outlet stress), the column
// headings, the rows of the screen table's rule with fixed row steps, the
// outlet row and, in the discharge state with funnel flow, the warning in
// bold two lines below. The columns and headings are those of the screen
// table (tabellenkoepfe), the same in both languages.
// Reads the state only.
void tabellenseite_zeichnen(Leinwand& l, const Berechnungszustand& z, const Ausdruckangaben& a);

// The diagram page: the screen diagram's mapping, grid step rule, marks and
// curves on a plot of 160 x 250 mm, with its own grid (stress steps from the
// stress range alone, whole-metre height steps from the filling height),
// dash-dotted marks from the stress range down to 0, a legend with sample
// lines, a frame and the warning in bold. With a second state (a.zweiter)
// its curves are dashed, the stress range covers both, and the legend gets
// a second column for them, each entry naming its state. Returns the mapping
// it used.
// Degenerate states draw the header, axes, frame and marks on the screen
// diagram's nominal range (1 Pa, 1 m) and leave out what has no scale:
// no height grid for a filling height that is not positive and finite.
Diagrammskala diagrammseite_zeichnen(Leinwand& l, const Berechnungszustand& z, const Ausdruckangaben& a);

}  // namespace quarvel
