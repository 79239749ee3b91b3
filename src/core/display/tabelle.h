// The reduced result table: of the 3 n_schicht slices, the rows that fit a
// column of the main window (or a printed page). Every section keeps the rows
// at its edges, so the stresses right at the transitions are always shown;
// between the edges each section gets rows every q-th slice, q chosen so that
// a section receives rows in proportion to its filled height.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "display/ergebnisspalten.h"
#include "engine/zustand.h"

namespace quarvel {

// Sections that get rows between their edge rows:
// s: the section above the hopper holds bulk solid below the heap;
// t: the hopper holds bulk solid below the heap; u: a section below exists.
struct Tabellenabschnitte {
  bool s = false, t = false, u = false;
  int anzahl() const { return int{s} + int{t} + int{u}; }
};
Tabellenabschnitte tabellenabschnitte(const Berechnungszustand& z);

// Row steps of the three sections; 0 means edge rows only (a section that
// gets no rows in between, or whose step is undefined).
struct Zeilenschritte {
  Tabellenabschnitte abschnitte;
  int qs = 0, qt = 0, qu = 0;
};

// Step for a section of `schichten` slices and filled height hf [m] in a
// filling of height fuellhoehe [m] when `freie_zeilen` rows are to be spread
// over the whole filling: Round(schichten * fuellhoehe / (freie_zeilen * hf)
// - 1), ties to even, at least 1 (a row at every slice); a rounded step above
// schichten / 2 becomes schichten / 3 (about three rows between the edges;
// 500 and 333 at 1000 slices). 0 when freie_zeilen, hf or fuellhoehe is not
// positive and finite: that section shows its edge rows only.
int zeilenschritt(double freie_zeilen, double hf, double fuellhoehe, int schichten);

// Steps for given free rows per section (the printed table uses fixed
// counts of its own).
Zeilenschritte zeilenschritte(const Berechnungszustand& z, double frei_schaft, double frei_trichter, double frei_unten);

// Steps for a column of `zeilen` text lines: the lines less 4 per section
// with rows and 2 for the heap and outlet rows are free. With no free lines
// every section shows its edge rows only. The rows of these steps may still
// exceed the lines (a step above 500 becomes 333 whatever the free lines);
// tabellenzeilen_fenster makes them fit.
Zeilenschritte zeilenschritte_fenster(const Berechnungszustand& z, int zeilen);

// Decimals of the z column: Round(5 - log10(fuellhoehe)), ties to even, so
// that z is shown to about 0.1 mm (12 m: 4, 150 m: 3, 0.5 m: 5). Held within
// 0..15; a filling height of 0 or less (or not finite) gets 3.
int z_nachkommastellen(double fuellhoehe);

// One row, every column already formatted: its label (empty for a row
// without one) and a text per result column (empty for an empty cell: the
// outlet's RHOB, the apex's SIGMAW).
struct Tabellenzeile {
  Zeilenart art = Zeilenart::schicht;
  int schicht = 0;  // slice index for art == schicht, else 0
  std::string position;
  std::array<std::string, anzahl_ergebnisspalten> werte;
};

// The headings of the table in the language `sprache`: the position, then
// the result columns.
std::array<std::string_view, 1 + anzahl_ergebnisspalten> tabellenkoepfe(int sprache);

// The rows for the given steps, in the language `sprache` (0 German,
// 1 English) with the decimal separator `dezimaltrenner`: the heap row when
// there is a heap, the chosen slice rows from the surface down, the outlet
// row. z of a slice row is the running height from the sum of all slice
// thicknesses down, computed here; the state (hoehe_z included) is only read.
// A state without computed slices (n_gesamt 0) gives the heap and outlet rows.
std::vector<Tabellenzeile> tabellenzeilen(const Berechnungszustand& z, const Zeilenschritte& q, int sprache,
                                          char dezimaltrenner);

// The rows of the window's table, a column of `zeilen` lines: never more
// rows than lines (one at the least), the outlet row always last. The rows in
// between give way first: the steps of zeilenschritte_fenster, with fewer
// free lines until the rows fit. Where even the edge rows do not fit, the
// labelled rows (surface, foot of the heap, section tops, outlet) stay and
// the other edge rows fill the lines left from the top down.
std::vector<Tabellenzeile> tabellenzeilen_fenster(const Berechnungszustand& z, int zeilen, int sprache,
                                                  char dezimaltrenner);

// Rows for a spreadsheet's paste: the headings (tabellenkoepfe), then one
// line per row, the fields separated by a tab, lines ended by "\n". The
// numbers keep the separator they were made with.
std::string tabellenzeilen_als_tabulatortext(std::span<const Tabellenzeile> zeilen, int sprache);

}  // namespace quarvel
