#include "svgleinwand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "schriftmass.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

// Appends the parts in order. Used instead of chains of operator+, which
// g++ 12 at -O3 warns about falsely (-Wrestrict) when a literal comes first.
template <typename... Teile>
void anhaengen(std::string& s, const Teile&... teile) {
  (s.append(std::string_view(teile)), ...);
}

// Arial's ascent and descent per em (those of its metric twin Liberation
// Sans): a text's box, and where its baseline lies in it.
constexpr double oberlaenge = 0.905;
constexpr double unterlaenge = 0.212;

std::string farbtext(Farbe f) {
  static constexpr char ziffern[] = "0123456789abcdef";
  std::string s = "#";
  for (const std::uint8_t k : {f.r, f.g, f.b}) {
    s += ziffern[k >> 4];
    s += ziffern[k & 0xF];
  }
  return s;
}

// A number rounded to `stellen` decimals, in the project's locale-free
// notation without trailing zeros (a coordinate is whole or half a unit).
std::string zahl(double v, int stellen = 1) {
  const double faktor = std::pow(10.0, stellen);
  return zahl_allgemein(std::nearbyint(v * faktor) / faktor);
}

// The dash pattern in pen widths, as the screen draws it.
std::vector<int> strichmuster(Linienart a) {
  switch (a) {
    case Linienart::gestrichelt: return {4, 2};
    case Linienart::gepunktet: return {1, 2};
    case Linienart::strich_punkt: return {4, 2, 1, 2};
    case Linienart::strich_punkt_punkt: return {4, 2, 1, 2, 1, 2};
    case Linienart::durchgezogen: break;
  }
  return {};
}

// Text for an XML attribute or element: the five special characters
// escaped, control characters XML does not allow dropped, and every byte
// that is not part of a valid UTF-8 sequence replaced by U+FFFD.
std::string xml_text(std::string_view t) {
  std::string aus;
  aus.reserve(t.size());
  for (std::size_t i = 0; i < t.size();) {
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x80) {
      switch (b) {
        case '&': aus += "&amp;"; break;
        case '<': aus += "&lt;"; break;
        case '>': aus += "&gt;"; break;
        case '"': aus += "&quot;"; break;
        case '\'': aus += "&apos;"; break;
        default:
          if (b >= 0x20 || b == '\t' || b == '\n') aus += static_cast<char>(b);
      }
      ++i;
      continue;
    }
    // Lead byte, the sequence's length and the smallest code point it may
    // carry (no overlong forms), up to U+10FFFF and no surrogates.
    const std::size_t laenge = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    char32_t c = laenge == 2 ? b & 0x1F : laenge == 3 ? b & 0x0F : b & 0x07;
    bool gut = laenge != 0 && i + laenge <= t.size();
    for (std::size_t j = 1; gut && j < laenge; ++j) {
      const auto f = static_cast<unsigned char>(t[i + j]);
      gut = (f & 0xC0) == 0x80;
      c = (c << 6) | (f & 0x3F);
    }
    const char32_t kleinst = laenge == 3 ? 0x800 : laenge == 4 ? 0x10000 : 0x80;
    gut = gut && c >= kleinst && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
    if (gut) {
      aus.append(t.substr(i, laenge));
      i += laenge;
    } else {
      aus += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return aus;
}

class SvgLeinwand final : public Leinwand {
 public:
  explicit SvgLeinwand(std::string& aus) : aus_(aus) {}
  ~SvgLeinwand() override { pfad_schliessen(); }
  SvgLeinwand(const SvgLeinwand&) = delete;
  SvgLeinwand& operator=(const SvgLeinwand&) = delete;

  void rechteck_fuellen(const Rechteck& r, Farbe f) override {
    pfad_schliessen();
    if (r.breite <= 0 || r.hoehe <= 0) return;
    anhaengen(aus_, "<rect x=\"", std::to_string(r.links), "\" y=\"", std::to_string(r.oben), "\" width=\"",
              std::to_string(r.breite), "\" height=\"", std::to_string(r.hoehe), "\" fill=\"", farbtext(f), "\"/>\n");
  }

  void stift_setzen(const Stift& s) override {
    pfad_schliessen();
    stift_ = s;
  }
  void pinsel_setzen(Farbe f) override { pinsel_ = f; }
  void schrift_setzen(const Schrift& s) override { schrift_ = s; }

  void bewege_zu(int x, int y) override {
    pfad_schliessen();
    x_ = x;
    y_ = y;
  }

  // The segments of one run from bewege_zu go into one path, so that a
  // dashed curve of many short segments keeps its pattern along it.
  void linie_zu(int x, int y) override {
    if (pfad_.empty()) anhaengen(pfad_, "M", punkt(x_, y_));
    anhaengen(pfad_, " L", punkt(x, y));
    x_ = x;
    y_ = y;
  }

  void rechteck(const Rechteck& r, std::optional<Farbe> fuellung) override {
    pfad_schliessen();
    if (fuellung) rechteck_fuellen(r, *fuellung);
    if (r.breite <= 0 || r.hoehe <= 0) return;
    // The outline's centre runs half a pen inside the rectangle's edge, as
    // on the screen: the frame covers the rectangle's outer pixels.
    const double h = versatz();
    anhaengen(aus_, "<rect x=\"", zahl(r.links + h), "\" y=\"", zahl(r.oben + h), "\" width=\"", zahl(r.breite - 2 * h),
              "\" height=\"", zahl(r.hoehe - 2 * h), "\" fill=\"none\"", strich(), "/>\n");
  }

  void text_aus(int x, int y, std::string_view text, Texthintergrund hintergrund) override {
    pfad_schliessen();
    if (hintergrund == Texthintergrund::deckend) {
      rechteck_fuellen(Rechteck{x, y, text_breite(text), text_hoehe(text)}, pinsel_);
    }
    anhaengen(aus_, "<text x=\"", std::to_string(x), "\" y=\"", zahl(y + oberlaenge * schrift_.hoehe),
              "\" font-family=\"", xml_text(schrift_.name), ", Liberation Sans, sans-serif\" font-size=\"",
              std::to_string(schrift_.hoehe), "\"", schrift_.fett ? " font-weight=\"bold\"" : "", " fill=\"",
              farbtext(schrift_.farbe), "\" xml:space=\"preserve\">", xml_text(text), "</text>\n");
  }

  int text_breite(std::string_view text) override { return arial_textbreite(text, schrift_.hoehe, schrift_.fett); }
  int text_hoehe(std::string_view) override {
    return koordinate(std::ceil((oberlaenge + unterlaenge) * schrift_.hoehe));
  }

 private:
  // Half a unit for a line of odd width, as the screen draws it: lines along
  // the grid then cover whole pixels when a viewer shows the file at 100 %.
  double versatz() const { return stift_.breite % 2 == 1 ? 0.5 : 0.0; }

  std::string punkt(int x, int y) const {
    std::string p = zahl(x + versatz());
    anhaengen(p, " ", zahl(y + versatz()));
    return p;
  }

  std::string strich() const {
    std::string s;
    anhaengen(s, " stroke=\"", farbtext(stift_.farbe), "\" stroke-width=\"", std::to_string(stift_.breite), "\"");
    const std::vector<int> muster = strichmuster(stift_.art);
    if (!muster.empty()) {
      // In units: SVG's dashes do not grow with the line's width.
      std::string m;
      for (const int teil : muster) {
        if (!m.empty()) m += ' ';
        m += std::to_string(teil * std::max(1, stift_.breite));
      }
      anhaengen(s, " stroke-dasharray=\"", m, "\"");
    }
    return s;
  }

  void pfad_schliessen() {
    if (pfad_.empty()) return;
    anhaengen(aus_, "<path d=\"", pfad_, "\" fill=\"none\"", strich(),
              " stroke-linecap=\"butt\" stroke-linejoin=\"round\"/>\n");
    pfad_.clear();
  }

  std::string& aus_;
  Stift stift_;
  Farbe pinsel_ = farbe::weiss;
  Schrift schrift_;
  int x_ = 0, y_ = 0;
  std::string pfad_;
};

}  // namespace

std::string svg_zeichnen(const std::function<void(Leinwand&, const Rechteck&)>& zeichnen, int breite, int hoehe,
                         std::string_view titel) {
  // The physical size at 96 units per inch, in millimetres.
  const auto mm = [](int einheiten) { return zahl(einheiten * 25.4 / 96.0, 2); };
  const std::string b = std::to_string(breite), h = std::to_string(hoehe);
  std::string aus;
  anhaengen(aus,
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"",
            mm(breite), "mm\" height=\"", mm(hoehe), "mm\" viewBox=\"0 0 ", b, " ", h, "\">\n<title>", xml_text(titel),
            "</title>\n<rect width=\"", b, "\" height=\"", h, "\" fill=\"#ffffff\"/>\n");
  {
    SvgLeinwand leinwand(aus);
    zeichnen(leinwand, Rechteck{0, 0, breite, hoehe});
  }
  aus += "</svg>\n";
  return aus;
}

}  // namespace quarvel
