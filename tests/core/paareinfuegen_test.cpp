/*
 * Feeds small two-column texts to paare_aus_text and checks both the number pairs it returns and
 * the line it reports as faulty, with one table row per separator, number style or kind of error.
 */
#include "checks/paareinfuegen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quarvel {
namespace {

struct Einfuegefall {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  std::string text;
  std::vector<std::pair<double, double>> paare;
  // Counted from 1; 0 means the whole text was accepted, which includes an empty text.
  int fehlerzeile;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the case name instead of raw bytes.
void PrintTo(const Einfuegefall& f, std::ostream* os) { *os << f.name; }

class Einfuegen : public testing::TestWithParam<Einfuegefall> {};

TEST_P(Einfuegen, Paare) {
  const Einfuegefall& f = GetParam();
  const Paareinfuegung r = paare_aus_text(f.text);
  EXPECT_EQ(r.fehlerzeile, f.fehlerzeile);
  // Compares doubles exactly, so expected values must be what the text converts to, such as
  // 1290.25 for "1290,25".
  EXPECT_EQ(r.paare, f.paare);
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, Einfuegen,
    testing::Values(
        Einfuegefall{"TabulatorPunkt", "1000\t1200\n5000\t1290.5\n", {{1000, 1200}, {5000, 1290.5}}, 0},
        Einfuegefall{"TabulatorKomma", "1000,5\t1200\r\n5000\t1290,25\r\n", {{1000.5, 1200}, {5000, 1290.25}}, 0},
        Einfuegefall{"SemikolonKomma", "1000;1200,5\n2000;1300\n", {{1000, 1200.5}, {2000, 1300}}, 0},
        Einfuegefall{"Leerzeichen", "  1000   1200\n2e3 1.3e3\n", {{1000, 1200}, {2000, 1300}}, 0},
        Einfuegefall{"UeberschriftUndLeerzeilen", "SIGMA [Pa]\tRHOB [kg/m3]\n\n1000\t1200\n\n", {{1000, 1200}}, 0},
        Einfuegefall{"TabulatorAmZeilenende", "1000\t1200\t\n", {{1000, 1200}}, 0},
        // A half-filled row is named, never dropped; what came before it is kept.
        Einfuegefall{"HalbeZeile", "1000\t1200\n5000\t\n9000\t1400\n", {{1000, 1200}}, 2},
        Einfuegefall{"DritterWert", "1000;1200;7\n", {}, 1},
        Einfuegefall{"TextStattZahl", "1000\t1200\nabc\t1300\n", {{1000, 1200}}, 2},
        Einfuegefall{"Negativ", "-5\t1200\n", {}, 1}, Einfuegefall{"ZweiPunkte", "1.2.3\t1200\n", {}, 1},
        Einfuegefall{"KommaMitLeerzeichen", "1000,5 1200\n", {{1000.5, 1200}}, 0}, Einfuegefall{"Leer", "", {}, 0}),
    [](const testing::TestParamInfo<Einfuegefall>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace quarvel
