// The result file (*.txt): the stress profile of the last calculation for
// spreadsheets. A header line, then one row per slice boundary with the
// result columns (z [m], RHOB [kg/m3], SIGMAV [Pa], SIGMAW [Pa]) in
// fixed-width fields separated by ";", CR LF line ends, the point as decimal
// separator in every locale.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "dateifehler.h"
#include "display/ergebnisspalten.h"
#include "engine/zustand.h"

namespace quarvel {

// The header line: each result column as name[unit], separated by ";".
std::string ergebnis_kopfzeile();

// One row of the result: a value per result column (ergebnisspalten).
using Ergebniszeile = std::array<long double, anzahl_ergebnisspalten>;

// The points of the result file's rows from the top of the filling down to
// the outlet: one per slice boundary, without those at the section
// transitions (there the boundary belongs to two cross-sections), and the
// outlet last.
void profilpunkte_durchlaufen(const Berechnungszustand& z, const std::function<void(const Profilpunkt&)>& punkt);
// The values of the result columns at p; a column without a value there is
// NaN, which the writers refuse.
Ergebniszeile ergebniszeile(const Berechnungszustand& z, const Profilpunkt& p);
// The rows of the result file, top down.
std::vector<Ergebniszeile> ergebniszeilen(const Berechnungszustand& z);

// The largest SIGMAW among the result rows, the first from the top on a tie,
// with its height: the peak a reader finds in the result file.
struct Wandspannungsspitze {
  double sigmaw = 0.0;  // [Pa]
  double z = 0.0;       // height above the outlet [m]
};
Wandspannungsspitze groesste_wandspannung(const Berechnungszustand& z);

// Writes the result file through a temporary file (an existing file keeps its
// bytes when the save fails). A value that is not finite is refused (art
// nicht_endlich, naming the row and column) before anything is written.
Dateifehler ergebnisse_schreiben(const Berechnungszustand& z, const std::string& pfad);
// The file's text for z, byte for byte.
std::string ergebnisse_als_text(const Berechnungszustand& z);
// The same rows for a spreadsheet's paste: the header, then one line per row
// of the file, the fields separated by a tab and without padding, each number
// with the file's decimals and dezimaltrenner ('.' or ',') as its decimal
// separator, lines ended by "\n". A value that is not finite is written as
// the file's number routine spells it ("inf", "nan").
std::string ergebnisse_als_tabulatortext(const Berechnungszustand& z, char dezimaltrenner);

// x rounded to nachkomma decimals (ties to even on the exact binary value),
// right-aligned in breite characters; a longer number widens the field.
// A value that rounds to zero has no "-".
std::string festkomma(long double x, int nachkomma, int breite);

}  // namespace quarvel
