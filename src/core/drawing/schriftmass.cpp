#include "schriftmass.h"

#include <array>
#include <cstdint>

namespace quarvel {

namespace {

// Advance widths in thousandths of the em for the printable ASCII characters
// 32 (space) to 126 (~), as in the font's metrics.
constexpr std::array<std::uint16_t, 95> normal{
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-9 :;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P-Z [\]^_
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `a-o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,       // p-z {|}~
};

constexpr std::array<std::uint16_t, 95> fett_{
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,  // 0-9 :;<=>?
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,  // @A-O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,  // P-Z [\]^_
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,  // `a-o
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584,       // p-z {|}~
};

// The Latin-1 letters U+00C0 to U+00FF by their base letter; '*' marks the
// few with a width of their own (see eigene_breite).
constexpr std::string_view basis = "AAAAAA*CEEEEIIII*NOOOOO*OUUUUY**aaaaaa*ceeee*****nooooo*ouuuuy*y";
static_assert(basis.size() == 0x40);

// Characters outside the tables above.
int eigene_breite(char32_t c, bool fett) {
  switch (c) {
    case U'\u00A0': return 278;  // no-break space
    case U'\u00A1': return 333;  // ¡
    case U'\u00A7': return 556;  // §
    case U'\u00A9':
    case U'\u00AE': return 737;  // © ®
    case U'\u00AB':
    case U'\u00BB': return 556;  // « »
    case U'\u00B0': return 400;  // °
    case U'\u00B1': return 584;  // ±
    case U'\u00B4': return 333;  // ´
    case U'\u00B2':
    case U'\u00B3': return 333;               // ² ³
    case U'\u00B5': return fett ? 611 : 556;  // µ
    case U'\u00B7': return 278;               // ·
    case U'\u00BF': return 611;               // ¿
    case U'\u00C6': return 1000;              // Æ
    case U'\u00D0': return 722;               // Ð
    case U'\u00D7':
    case U'\u00F7': return 584;  // × ÷
    case U'\u00DE': return 667;  // Þ
    case U'\u00DF': return 611;  // ß
    case U'\u00E6': return 889;  // æ
    case U'\u00EC':
    case U'\u00ED':
    case U'\u00EE':
    case U'\u00EF': return 278;               // ì í î ï: wider than i
    case U'\u00F0': return fett ? 611 : 556;  // ð
    case U'\u00FE': return fett ? 611 : 556;  // þ
    case U'\u2013': return 556;               // en dash
    case U'\u2014':
    case U'\u2026': return 1000;  // em dash, ellipsis
    case U'\u2018':
    case U'\u2019': return fett ? 278 : 222;  // ‘ ’
    case U'\u201C':
    case U'\u201D':
    case U'\u201E': return fett ? 500 : 333;  // “ ” „
    case U'\u2212': return 584;               // minus
    default: return 667;                      // a wide letter: rather too wide than too narrow
  }
}

int breite_von(char32_t c, bool fett) {
  const auto& tabelle = fett ? fett_ : normal;
  if (c >= 32 && c <= 126) return tabelle[c - 32];
  if (c >= 0xC0 && c <= 0xFF) {
    const char b = basis[c - 0xC0];
    if (b != '*') return tabelle[static_cast<unsigned char>(b) - 32];
  }
  return eigene_breite(c, fett);
}

}  // namespace

int arial_textbreite(std::string_view text, int hoehe, bool fett) {
  long long tausendstel = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The length of the UTF-8 sequence; a stray byte counts as one character.
    const std::size_t laenge = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    char32_t c = laenge == 1 ? b : b & (0x7F >> laenge);
    std::size_t j = 1;
    for (; j < laenge && i + j < text.size(); ++j) {
      const auto f = static_cast<unsigned char>(text[i + j]);
      if ((f & 0xC0) != 0x80) break;
      c = (c << 6) | (f & 0x3F);
    }
    if (j < laenge) c = 0xFFFD;  // a truncated sequence
    tausendstel += breite_von(c, fett);
    i += j;
  }
  return static_cast<int>((tausendstel * hoehe + 999) / 1000);
}

}  // namespace quarvel
