#include "text/zahlenformat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace quarvel {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct FestFall {
  double wert;
  int nachkommastellen;
  char trenner;
  const char* erwartet;
};

// Reference cases of the fixed format: rounding to 8 significant digits, the
// padding, the switch to scientific notation and the sign of zero.
constexpr FestFall fest_faelle[] = {
    {123456.789, 3, '.', "123456.790"},  // 8 digits, then padded
    {123456.789, 1, '.', "123456.8"},    // fewer decimals than the 8 digits allow
    {0.4, 2, '.', "0.40"},
    {1.5, 2, ',', "1,50"},
    {-12.345, 1, ',', "-12,3"},  // 12.345 is 12.34499... in binary
    {2.5, 0, '.', "2"},          // exact ties go to the even digit
    {3.5, 0, '.', "4"},
    {0.125, 2, '.', "0.12"},
    {0.375, 2, '.', "0.38"},
    {1234567.25, 3, '.', "1234567.200"},  // tie at the eighth digit
    {0.00012345678912, 12, '.', "0.000123456790"},
    {9.9999999999, 3, '.', "10.000"},     // the carry adds an integer digit
    {12345678.9, 2, '.', "12345679.00"},  // 8 integer digits: still fixed
    {99999999.4, 1, '.', "99999999.0"},
    {99999999.6, 1, '.', "1E+8"},  // rounds to 9 integer digits
    {12345678901.0, 2, '.', "1.2345679E+10"},
    {-12345678901.0, 0, ',', "-1,2345679E+10"},
    {1e300, 2, '.', "1E+300"},
    {1e-7, 3, '.', "0.000"},  // small values stay fixed
    {0.0, 0, '.', "0"},
    {-0.0, 2, '.', "0.00"},  // never "-0"
    {-0.0001, 3, '.', "0.000"},
    {-0.4, 0, '.', "0"},
    {-0.0006, 3, '.', "-0.001"},
    {5.0, -1, '.', "5"},  // a negative count means no decimals
    {nan, 2, '.', "-"},
    {inf, 2, '.', "-"},
    {-inf, 0, '.', "-"},
};

TEST(ZahlFest, Referenzfaelle) {
  for (const FestFall& f : fest_faelle) {
    SCOPED_TRACE(testing::Message() << "wert " << f.wert << ", " << f.nachkommastellen << " decimals");
    EXPECT_EQ(zahl_fest(f.wert, f.nachkommastellen, f.trenner), f.erwartet);
  }
}

struct AllgemeinFall {
  double wert;
  char trenner;
  const char* erwartet;
};

constexpr AllgemeinFall allgemein_faelle[] = {
    {0.4, '.', "0.4"},
    {2400.0, '.', "2400"},
    {100.0, '.', "100"},
    {-3.25, ',', "-3,25"},
    {0.1 + 0.2, '.', "0.3"},  // binary noise is below the 8 digits
    {1.23456789, '.', "1.2345679"},
    {12345.678949, '.', "12345.679"},
    {12345678.0, '.', "12345678"},  // 8 integer digits: still fixed
    {123456789.0, '.', "1.2345679E+8"},
    {1e8, '.', "1E+8"},
    {99999999.6, '.', "1E+8"},  // rounds to 9 integer digits
    {0.000123, '.', "0.000123"},
    {0.00001, '.', "0.00001"},  // the smallest fixed magnitude
    {0.0000099999, '.', "9.9999E-6"},
    {0.00000999999999, '.', "0.00001"},  // rounds up into the fixed range
    {1.5e-7, '.', "1.5E-7"},
    {-1.5e-7, ',', "-1,5E-7"},
    {4.9406564584124654e-324, '.', "4.9406565E-324"},  // smallest subnormal
    {DBL_MAX, '.', "1.7976931E+308"},
    {0.0, '.', "0"},
    {-0.0, '.', "0"},
    {nan, '.', "-"},
    {-inf, '.', "-"},
};

TEST(ZahlAllgemein, Referenzfaelle) {
  for (const AllgemeinFall& f : allgemein_faelle) {
    SCOPED_TRACE(testing::Message() << "wert " << f.wert);
    EXPECT_EQ(zahl_allgemein(f.wert, f.trenner), f.erwartet);
  }
}

// Derived values to five significant digits: rounded on the fifth digit,
// trailing zeros dropped, never a stray binary digit after the rounding.
TEST(ZahlStellen, FuenfSignifikanteStellen) {
  struct Fall {
    double wert;
    char trenner;
    const char* erwartet;
  };
  for (const Fall& f : {Fall{10.330127018922193, '.', "10.33"}, Fall{10.330127018922193, ',', "10,33"},
                        Fall{123456.7, '.', "123460"}, Fall{0.4, '.', "0.4"}, Fall{2.0 / 3.0, ',', "0,66667"},
                        Fall{1.23456e-7, '.', "1.2346E-7"}, Fall{-0.0000012345678, '.', "-1.2346E-6"},
                        Fall{99999.5, '.', "100000"}, Fall{0.0, '.', "0"}, Fall{std::nan(""), '.', "-"}}) {
    SCOPED_TRACE(testing::Message() << "wert " << f.wert);
    EXPECT_EQ(zahl_stellen(f.wert, 5, f.trenner), f.erwartet);
  }
}

// The files' numbers read back exactly; below 1e15 they are std::to_chars'
// shortest form, from 1e15 on its exponent form instead of up to 309 digits.
TEST(Kurzzahl, KuerzesteFormUndExponentAbEins15) {
  const struct {
    double wert;
    const char* erwartet;
  } faelle[] = {
      {0.0, "0"},
      {2400.4, "2400.4"},
      {691359.25, "691359.25"},
      {-0.025, "-0.025"},
      {1e-7, "1e-07"},
      {123456789012.0, "123456789012"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1e+15"},
      {1.2345678901234568e17, "1.2345678901234568e+17"},  // once "123456789012345680"
      {-1.2345678901234568e20, "-1.2345678901234568e+20"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
  };
  for (const auto& f : faelle) EXPECT_EQ(kurzzahl(f.wert), f.erwartet) << f.wert;
  EXPECT_EQ(kurzzahl(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(kurzzahl(std::numeric_limits<double>::quiet_NaN()), "");
}

}  // namespace
}  // namespace quarvel
