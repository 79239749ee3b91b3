// Measured (SIGMA, RHOB) pairs pasted from a spreadsheet or a text file into
// the value-pairs grid. A spreadsheet copies a row as its cells separated by
// tabs; a CSV file of a German-speaking office uses ";" with a decimal comma.
// Both arrive here as text, one pair a line.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace quarvel {

struct Paareinfuegung {
  std::vector<std::pair<double, double>> paare;  // SIGMA [Pa], RHOB [kg/m3], in the order of the lines
  // The first line (1-based) that is no pair: one value only, a third one,
  // text where a number belongs, or a number below 0 or not finite. 0 when
  // every line was read.
  int fehlerzeile = 0;
};

// Reads pairs from text. Cells are separated by a tab or ";"; a line with
// neither may separate them by blanks. The decimal separator is "." or ","
// (no thousands separators: a spreadsheet copies the cell's value). Empty
// lines are skipped, and so is a first line in which no cell is a number
// (the column headings of a spreadsheet).
Paareinfuegung paare_aus_text(std::string_view text);

}  // namespace quarvel
