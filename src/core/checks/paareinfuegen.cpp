/*
 * Text is cut into lines, each line into trimmed cells, and a line becomes a pair only if it has
 * exactly two cells that both parse as numbers. Line and cell views point into the caller's text;
 * only the number parser copies a cell. Reading stops at the first bad line, and the pairs before
 * it stay in the result.
 */
#include "paareinfuegen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace quarvel {
namespace {

std::string_view ohne_rand(std::string_view t) {
  const auto erster = t.find_first_not_of(" \t\r");
  if (erster == std::string_view::npos) return {};
  const auto letzter = t.find_last_not_of(" \t\r");
  return t.substr(erster, letzter - erster + 1);
}

// One cell as a number of at least 0, with "." or "," as decimal point.
bool zelle_lesen(std::string_view zelle, double& wert) {
  std::string t(ohne_rand(zelle));
  if (t.empty()) return false;
  // "1.000,5" becomes "1.000.5"; parsing stops at the second point, so the end test refuses it.
  std::replace(t.begin(), t.end(), ',', '.');
  const char* ende = t.data() + t.size();
  const auto [p, fehler] = std::from_chars(t.data(), ende, wert);
  // from_chars also accepts "inf" and "nan", hence the finite test.
  return fehler == std::errc() && p == ende && std::isfinite(wert) && wert >= 0.0;
}

std::vector<std::string_view> zellen(std::string_view zeile) {
  std::vector<std::string_view> z;
  // Chosen per line, tab before ";" before blank: "1 000;5" gives "1 000" and "5", and the first
  // is then no number.
  const char trenner = zeile.find('\t') != std::string_view::npos  ? '\t'
                       : zeile.find(';') != std::string_view::npos ? ';'
                                                                   : ' ';
  std::size_t anfang = 0;
  while (anfang <= zeile.size()) {
    // Without a further separator find gives npos; the clamp makes the rest the last cell.
    const std::size_t ende = std::min(zeile.find(trenner, anfang), zeile.size());
    const std::string_view zelle = ohne_rand(zeile.substr(anfang, ende - anfang));
    // Blanks as separator: runs of them are one; a trailing tab or ";" of a
    // spreadsheet row adds an empty cell, which is no value either.
    if (!zelle.empty()) z.push_back(zelle);
    anfang = ende + 1;
  }
  return z;
}

}  // namespace

Paareinfuegung paare_aus_text(std::string_view text) {
  Paareinfuegung r;
  int nummer = 0;
  std::size_t anfang = 0;
  while (anfang < text.size()) {
    const std::size_t ende = std::min(text.find('\n', anfang), text.size());
    const std::string_view zeile = ohne_rand(text.substr(anfang, ende - anfang));
    anfang = ende + 1;
    ++nummer;
    if (zeile.empty()) continue;
    const std::vector<std::string_view> z = zellen(zeile);
    double sigma = 0.0;
    double rhob = 0.0;
    const bool ueberschrift = std::none_of(z.begin(), z.end(), [](std::string_view zelle) {
      double w = 0.0;
      return zelle_lesen(zelle, w);
    });
    if (nummer == 1 && ueberschrift) continue;
    if (z.size() != 2 || !zelle_lesen(z[0], sigma) || !zelle_lesen(z[1], rhob)) {
      r.fehlerzeile = nummer;
      return r;
    }
    r.paare.emplace_back(sigma, rhob);
  }
  return r;
}

}  // namespace quarvel
