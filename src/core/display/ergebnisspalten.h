// The result columns: every output of a stress profile (the result file, its
// tab text, the JSON of quarvel-calc, the window's table, the printed table
// and the report) shows these columns in this order, each with its heading,
// unit, decimals and the value it reads from a point of the profile. A new
// column is one row here and the function that reads its value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/zustand.h"
#include "text/tkonst.h"

namespace quarvel {

enum class Zeilenart : std::uint8_t {
  kegelspitze,  // apex of the heap: z = fuellhoehe, SIGMAV 0
  schicht,      // the upper boundary of a slice
  auslauf,      // the outlet, z = 0
};

// A point of the stress profile that a row shows: its height, and the
// slices whose density and stresses belong to it. At a slice boundary the
// density is that of the slice below and the stresses those at its top.
struct Profilpunkt {
  Zeilenart art = Zeilenart::schicht;
  long double z = 0.0L;  // height above the outlet [m]
  int dichte = 0;        // slice of RHOB; -1: the row shows no density
  int spannung = 0;      // slice of SIGMAV and SIGMAW
};

// A value of a column at a profile point; none for a cell left empty.
using Spaltenwert = std::optional<long double> (*)(const Berechnungszustand&, const Profilpunkt&);

// The table shows z with the decimals of the filling height
// (z_nachkommastellen), every other column with fixed ones.
inline constexpr int nachkomma_nach_fuellhoehe = -1;

struct Ergebnisspalte {
  std::string_view name;     // in the result file's header and its messages: "SIGMAW"
  std::string_view einheit;  // in brackets after the name: "Pa"
  std::string_view json;     // key in the JSON's "spalten"
  const Text* kopf;          // heading of the window's and the printed tables
  const Text* hinweis;       // what the column means, as the window's tooltip says it
  int nachkomma_datei;       // decimals in the result file, its tab text and the JSON rows
  int breite_datei;          // characters of the result file's field
  int nachkomma_tabelle;     // decimals in the tables (or nachkomma_nach_fuellhoehe)
  std::string_view muster;   // the widest usual entry of the window's column
  int breite_seite;          // [0.1 mm] from the right edge of the column before, on the printed table page
  int breite_bericht;        // [0.1 mm] the same in the report's table
  Spaltenwert wert;
};

std::optional<long double> wert_z(const Berechnungszustand& z, const Profilpunkt& p);
std::optional<long double> wert_rhob(const Berechnungszustand& z, const Profilpunkt& p);
std::optional<long double> wert_sigmav(const Berechnungszustand& z, const Profilpunkt& p);
std::optional<long double> wert_sigmaw(const Berechnungszustand& z, const Profilpunkt& p);

inline constexpr std::array ergebnisspalten = {
    Ergebnisspalte{"z", "m", "z", &tkonst::spalte_z, &tkonst::hinweis_z, 3, 10, nachkomma_nach_fuellhoehe, "9999.99999",
                   300, 350, &wert_z},
    Ergebnisspalte{"RHOB", "kg/m3", "rhob", &tkonst::spalte_rhob, &tkonst::hinweis_rhob, 1, 8, 0, "-99999999", 300, 350,
                   &wert_rhob},
    Ergebnisspalte{"SIGMAV", "Pa", "sigmav", &tkonst::spalte_sigmav, &tkonst::hinweis_sigmav, 0, 10, 0, "-99999999",
                   300, 350, &wert_sigmav},
    Ergebnisspalte{"SIGMAW", "Pa", "sigmaw", &tkonst::spalte_sigmaw, &tkonst::hinweis_sigmaw, 0, 10, 0, "-99999999",
                   300, 300, &wert_sigmaw},
};
inline constexpr std::size_t anzahl_ergebnisspalten = ergebnisspalten.size();

}  // namespace quarvel
