#include "aufzeichnung.h"

#include <algorithm>
#include <cmath>

namespace quarvel {

namespace {

// UTF-8 code points: every byte that is not a continuation byte starts one.
int zeichenzahl(std::string_view s) {
  return static_cast<int>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

}  // namespace

Zeichnung AufzeichnendeLeinwand::neu(Zeichenart art) const {
  Zeichnung z;
  z.art = art;
  z.stift = stift_;
  z.schrift = schrift_;
  z.pinsel = pinsel_;
  return z;
}

void AufzeichnendeLeinwand::flaeche(Zeichenart art, const Rechteck& r, std::optional<Farbe> f) {
  Zeichnung z = neu(art);
  z.x1 = r.links;
  z.y1 = r.oben;
  z.x2 = r.links + r.breite;
  z.y2 = r.oben + r.hoehe;
  z.fuellung = f;
  zeichnungen_.push_back(std::move(z));
}

void AufzeichnendeLeinwand::strecke(Zeichenart art, int x, int y) {
  Zeichnung z = neu(art);
  z.x1 = x_;
  z.y1 = y_;
  z.x2 = x_ = x;
  z.y2 = y_ = y;
  zeichnungen_.push_back(std::move(z));
}

void AufzeichnendeLeinwand::text_aus(int x, int y, std::string_view text, Texthintergrund hintergrund) {
  Zeichnung z = neu(Zeichenart::text);
  z.x1 = x;
  z.y1 = y;
  z.x2 = x + text_breite(text);
  z.y2 = y + text_hoehe(text);
  z.text = std::string(text);
  z.hintergrund = hintergrund;
  zeichnungen_.push_back(std::move(z));
}

int AufzeichnendeLeinwand::text_breite(std::string_view text) {
  return static_cast<int>(std::nearbyint(0.6 * schrift_.hoehe * zeichenzahl(text)));
}

int AufzeichnendeLeinwand::text_hoehe(std::string_view) { return schrift_.hoehe; }

std::vector<Zeichnung> AufzeichnendeLeinwand::nur(Zeichenart art) const {
  std::vector<Zeichnung> auswahl;
  std::copy_if(zeichnungen_.begin(), zeichnungen_.end(), std::back_inserter(auswahl),
               [art](const Zeichnung& z) { return z.art == art; });
  return auswahl;
}

std::vector<Zeichnung> AufzeichnendeLeinwand::linien(Farbe farbe) const {
  std::vector<Zeichnung> auswahl;
  std::copy_if(zeichnungen_.begin(), zeichnungen_.end(), std::back_inserter(auswahl),
               [farbe](const Zeichnung& z) { return z.art == Zeichenart::linie && z.stift.farbe == farbe; });
  return auswahl;
}

std::vector<std::string> AufzeichnendeLeinwand::ueberlappende_texte() const {
  const std::vector<Zeichnung> texte = nur(Zeichenart::text);
  const auto kasten = [](const Zeichnung& t) { return Rechteck{t.x1, t.y1, t.x2 - t.x1, t.y2 - t.y1}; };
  std::vector<std::string> r;
  for (std::size_t i = 0; i < texte.size(); ++i) {
    for (std::size_t j = i + 1; j < texte.size(); ++j) {
      if (ueberlappt(kasten(texte[i]), kasten(texte[j])))
        r.push_back('"' + texte[i].text + "\" / \"" + texte[j].text + '"');
    }
  }
  return r;
}

std::optional<Zeichnung> AufzeichnendeLeinwand::text(std::string_view inhalt) const {
  auto it = std::find_if(zeichnungen_.begin(), zeichnungen_.end(),
                         [inhalt](const Zeichnung& z) { return z.art == Zeichenart::text && z.text == inhalt; });
  if (it == zeichnungen_.end()) return std::nullopt;
  return *it;
}

}  // namespace quarvel
