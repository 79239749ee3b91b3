/*
 * Turns curve sets into legend entries and draws them in one of three arrangements. Each set
 * yields two neighbouring entries, and the form spalten finds a set's pair again by index, so the
 * order must stay as built. The width sum in legendenbreite and the advance in legende_zeichnen
 * follow the same pattern; a change to the gaps of the form zeile has to reach both. All widths
 * are those of the canvas's current font.
 */
#include "legende.h"

#include <algorithm>
#include <string>

namespace quarvel {
namespace {

// The sample line and the gaps of the form zeile, in widths of the font.
struct Legendenmass {
  int muster, luecke, abstand;
};
Legendenmass legendenmass(Leinwand& l) { return {l.text_breite("000"), l.text_breite(" "), l.text_breite("  ")}; }

// The names of entries 0..n-1, two blanks apart.
std::string namen(std::span<const Legendeneintrag> eintraege, std::size_t n) {
  std::string t;
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0) t += "  ";
    t += eintraege[k].name;
  }
  return t;
}

}  // namespace

// The entries hold the names as views, so the characters behind them must outlive the entries.
std::vector<Legendeneintrag> legendeneintraege(const std::vector<Kurvensatz>& saetze, int breite_v, int breite_w) {
  std::vector<Legendeneintrag> e;
  for (const Kurvensatz& k : saetze) {
    e.push_back({k.name_v, Stift{farbe::schwarz, breite_v, k.art}});
    e.push_back({k.name_w, Stift{farbe::blau, breite_w, k.art}});
  }
  return e;
}

int legendenbreite(Leinwand& l, std::span<const Legendeneintrag> eintraege, Legendenform form) {
  if (form != Legendenform::zeile) return l.text_breite(namen(eintraege, eintraege.size()));
  const Legendenmass m = legendenmass(l);
  // Starts one gap below zero because the loop adds a gap after every entry, including the last.
  // With sample 18, blank 3, gap 6 and two names of 36 the result is -6 + 2 * 63 = 120.
  int breite = -m.abstand;
  for (const Legendeneintrag& e : eintraege) breite += m.muster + m.luecke + l.text_breite(e.name) + m.abstand;
  return breite;
}

std::vector<Rechteck> legende_zeichnen(Zeichenstil& stil, std::span<const Legendeneintrag> eintraege,
                                       const Legendenlage& lage) {
  Leinwand& l = stil.leinwand();
  std::vector<Rechteck> kaesten;
  auto name = [&](const Legendeneintrag& e, int x, int y) {
    stil.schriftfarbe(e.stift.farbe);
    l.text_aus(x, y, e.name, Texthintergrund::deckend);
    kaesten.push_back({x, y, l.text_breite(e.name), l.text_hoehe(e.name)});
  };
  auto muster = [&](const Legendeneintrag& e, int x1, int x2, int y) {
    l.stift_setzen(e.stift);
    l.bewege_zu(x1, y);
    l.linie_zu(x2, y);
  };

  switch (lage.form) {
    case Legendenform::text:
      for (std::size_t k = 0; k < eintraege.size(); ++k) {
        // Measures the joined names up to this one, so the first name ends at x and later ones lie
        // further left. At 10 units per character, "A" starts at x - 10 and "B" at x - 40, which
        // leaves two blanks between them.
        name(eintraege[k], lage.x - l.text_breite(namen(eintraege, k + 1)), lage.oben);
      }
      break;
    case Legendenform::zeile: {
      const Legendenmass m = legendenmass(l);
      int x = lage.x;
      for (const Legendeneintrag& e : eintraege) {
        const int mitte = lage.oben + koordinate(0.5 * l.text_hoehe(e.name));
        muster(e, x, x + m.muster, mitte);
        name(e, x + m.muster + m.luecke, lage.oben);
        x += m.muster + m.luecke + l.text_breite(e.name) + m.abstand;
      }
      break;
    }
    case Legendenform::spalten:
      // Limits the loop to columns that have a complete pair of entries. The test compares before
      // it decrements, so the unsigned index runs down to 0 and stops there.
      for (std::size_t i = std::min(lage.spalten.size(), eintraege.size() / 2); i-- > 0;) {
        const Legendenspalte& s = lage.spalten[i];
        const Legendeneintrag& v = eintraege[2 * i];
        const Legendeneintrag& w = eintraege[2 * i + 1];
        name(w, s.text, lage.oben);
        name(v, s.text, lage.oben + lage.zeilenabstand);
        muster(v, s.text - lage.muster_luecke, s.muster, lage.oben + lage.muster_tiefe + lage.zeilenabstand);
        muster(w, s.text - lage.muster_luecke, s.muster, lage.oben + lage.muster_tiefe);
      }
      break;
  }
  return kaesten;
}

}  // namespace quarvel
