#include "diagramm.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "legende.h"
#include "text/tkonst.h"
#include "text/zahlenformat.h"
#include "zeichenstil.h"

namespace quarvel {

namespace {

// A grid has this many lines at the most. The step rule gives about 9 lines
// per 1400 pixels of window width, so the bound only cuts in for absurd
// widths; it guarantees that every grid loop ends.
constexpr int max_gitterlinien = 1000;

// Largest stresses below this are no stress at all (all 0, or a scale of
// 1e300 pixels per Pa).
constexpr double kleinste_spannung = 1e-6;  // [Pa]
constexpr double nominale_spannung = 1.0;   // [Pa]
constexpr double groesste_darstellbar = 1e300;

double zehnerpotenz(int k) { return std::pow(10.0, k); }

bool indizes_gueltig(const Berechnungszustand& z) {
  return z.schichten.i_anfang >= 1 && z.schichten.i_anfang <= z.schichten.i_ende && z.schichten.i_ende < feldlaenge;
}

// A segment of a curve or mark line, with its pen width.
struct Strecke {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, breite = 1;
};

// Passes every call on and keeps the segments drawn through it.
class Streckenmerker final : public Leinwand {
 public:
  Streckenmerker(Leinwand& l, std::vector<Strecke>& strecken) : l_(l), strecken_(strecken) {}
  void rechteck_fuellen(const Rechteck& r, Farbe f) override { l_.rechteck_fuellen(r, f); }
  void stift_setzen(const Stift& s) override {
    breite_ = s.breite;
    l_.stift_setzen(s);
  }
  void pinsel_setzen(Farbe f) override { l_.pinsel_setzen(f); }
  void schrift_setzen(const Schrift& s) override { l_.schrift_setzen(s); }
  void bewege_zu(int x, int y) override {
    x_ = x;
    y_ = y;
    l_.bewege_zu(x, y);
  }
  void linie_zu(int x, int y) override {
    strecken_.push_back({x_, y_, x, y, breite_});
    x_ = x;
    y_ = y;
    l_.linie_zu(x, y);
  }
  void rechteck(const Rechteck& r, std::optional<Farbe> f) override { l_.rechteck(r, f); }
  void text_aus(int x, int y, std::string_view t, Texthintergrund h) override { l_.text_aus(x, y, t, h); }
  int text_breite(std::string_view t) override { return l_.text_breite(t); }
  int text_hoehe(std::string_view t) override { return l_.text_hoehe(t); }

 private:
  Leinwand& l_;
  std::vector<Strecke>& strecken_;
  int breite_ = 1, x_ = 0, y_ = 0;
};

}  // namespace

Teilung teilung(double r) {
  if (!(r >= 1e-300 && r <= 1e300)) return {};
  // 10^k <= r < 10^(k+1); log10 may land one off next to a power of ten.
  int k = static_cast<int>(std::floor(std::log10(r)));
  // m = 10 r / 10^k, multiplied by the exact 10^-k for negative k so that
  // 0.0016 gives 16 and not 15.99...
  auto m_von = [r](int kk) { return kk >= 0 ? 10.0 * r / zehnerpotenz(kk) : 10.0 * r * zehnerpotenz(-kk); };
  double m = m_von(k);
  if (m < 10.0) m = m_von(--k);
  if (m >= 100.0) m = m_von(++k);
  // The decimal of r / potenz is truncated; the tiny allowance keeps a range
  // like 0.086, stored as 0.0859999..., on the digit its decimal text says.
  const int mi = std::clamp(static_cast<int>(m * (1.0 + 1e-12)), 10, 99);
  Teilung t;
  t.potenz = zehnerpotenz(k);
  t.ziffer = mi <= 15 ? 2 : mi <= 45 ? 5 : mi <= 85 ? 10 : 20;
  return t;
}

int Diagrammskala::pixel_x(double sigma) const { return koordinate(sigma * diag_sx + diag_x0); }
int Diagrammskala::pixel_y(double z) const { return koordinate(diag_y0 - z * diag_sz); }
int Diagrammskala::x(double sigma) const { return links + pixel_x(sigma); }
int Diagrammskala::y(double z) const { return oben + pixel_y(z); }

double groesste_spannung(const Berechnungszustand& z) {
  double s = 0.0;
  const int n = std::min(z.schichten.n_gesamt, feldlaenge - 1);
  for (int i = 1; i <= n; ++i) {
    s = std::max({s, static_cast<double>(z.schichten.sigmav[i]), static_cast<double>(z.schichten.sigmaw[i])});
  }
  return s;
}

double diagramm_spannung(const Berechnungszustand& z) {
  const double s = groesste_spannung(z);
  if (!(s >= kleinste_spannung)) return nominale_spannung;
  return std::min(s, groesste_darstellbar);
}

double diagramm_spannung(const Berechnungszustand& z, const Berechnungszustand* zweiter) {
  const double s = diagramm_spannung(z);
  return zweiter == nullptr ? s : std::max(s, diagramm_spannung(*zweiter));
}

std::vector<Kurvensatz> kurvensaetze(const Berechnungszustand& z, const Berechnungszustand* zweiter, int sprache) {
  const auto nach_methode = [sprache](const Berechnungszustand& zz, Linienart art) {
    const bool r = zz.parameter.trichtermethode == Trichtermethode::radialfeld;
    return Kurvensatz{&zz, art,
                      text(r ? tkonst::diagramm_sigmav_radialfeld : tkonst::diagramm_sigmav_naeherung, sprache),
                      text(r ? tkonst::diagramm_sigmaw_radialfeld : tkonst::diagramm_sigmaw_naeherung, sprache)};
  };
  if (zweiter == nullptr) {
    // The legend says how a discharge hopper was computed: the two methods
    // give different curves for the same file.
    if (trichtermethode_wirkt(z.parameter)) return {nach_methode(z, Linienart::durchgezogen)};
    return {{&z, Linienart::durchgezogen, text(tkonst::spalte_sigmav, sprache), text(tkonst::spalte_sigmaw, sprache)}};
  }
  // The second state is the other stress state, or the same one with the
  // hopper's other method: the legend names what differs.
  const bool methoden = zweiter->parameter.fuellen == z.parameter.fuellen;
  auto satz = [sprache, methoden, &nach_methode](const Berechnungszustand& zz, Linienart art) {
    if (methoden) return nach_methode(zz, art);
    const bool f = zz.parameter.fuellen;
    return Kurvensatz{&zz, art, text(f ? tkonst::diagramm_sigmav_fuellen : tkonst::diagramm_sigmav_entleeren, sprache),
                      text(f ? tkonst::diagramm_sigmaw_fuellen : tkonst::diagramm_sigmaw_entleeren, sprache)};
  };
  return {satz(z, Linienart::durchgezogen), satz(*zweiter, Linienart::gestrichelt)};
}

std::vector<std::string_view> diagrammwarnungen(const Berechnungszustand& z, const Berechnungszustand* zweiter,
                                                int sprache) {
  std::vector<std::string_view> w;
  if (zweiter == nullptr) {
    if (kernfluss_gemeldet(z)) w.push_back(text(tkonst::meldung_kernfluss, sprache));
    return w;
  }
  if (kernfluss_gemeldet(z) || kernfluss_gemeldet(*zweiter)) {
    w.push_back(text(tkonst::diagramm_kernfluss_entleeren, sprache));
  }
  if (!zweiter->ergebnis.ergebnis_gueltig) w.push_back(text(tkonst::diagramm_gestrichelt_ungueltig, sprache));
  return w;
}

std::string ganze_zahl(double wert) {
  if (!std::isfinite(wert)) return "-";
  // Room for a sign and the 309 digits of the largest double.
  std::array<char, 320> puffer{};
  const auto [ende, fehler] =
      std::to_chars(puffer.data(), puffer.data() + puffer.size(), std::nearbyint(wert), std::chars_format::fixed, 0);
  (void)fehler;  // cannot fail: the buffer holds the longest number
  std::string t(puffer.data(), ende);
  return t == "-0" ? "0" : t;
}

double silohoehe(const Berechnungszustand& z) {
  return z.parameter.h_schaft + z.geometrie.h_trichter + z.parameter.h_unten;
}

Diagrammskala skala_berechnen(const Rechteck& ziel, double xmin, double xmax, double silohoehe) {
  const double breite = ziel.breite;
  Diagrammskala s;
  s.links = ziel.links;
  s.oben = ziel.oben;
  auto waagerecht = [&](double lo, double hi) {
    s.diag_x0 = -lo / (hi - lo) * breite;
    s.diag_sx = (breite - s.diag_x0) / hi;
  };
  waagerecht(xmin, xmax);
  if (!(xmin <= 0.0 && xmax > 0.0) || !std::isfinite(s.diag_x0) || !std::isfinite(s.diag_sx)) {
    waagerecht(-1.0 / 9.0, 1.1);
  }
  s.diag_y0 = ziel.hoehe * 0.93;
  s.diag_sz = s.diag_y0 / silohoehe;
  if (!(silohoehe > 0.0) || !std::isfinite(s.diag_sz)) s.diag_sz = s.diag_y0;
  return s;
}

std::vector<Markierung> markierungen(const Berechnungszustand& z, int sprache) {
  std::vector<Markierung> m;
  if (z.parameter.vertunten)
    m.push_back({z.parameter.h_unten, text(tkonst::diagramm_uk_trichter, sprache), farbe::grau});
  if (z.parameter.trichterja) {
    m.push_back(
        {z.parameter.h_unten + z.geometrie.h_trichter, text(tkonst::diagramm_ok_trichter, sprache), farbe::grau});
  }
  if (z.parameter.schaftja) m.push_back({silohoehe(z), text(tkonst::diagramm_ok_silo, sprache), farbe::grau});
  m.push_back({z.parameter.fuellhoehe, text(tkonst::diagramm_ok_fuellung, sprache), farbe::rot});
  if (z.parameter.kegelja) {
    m.push_back(
        {z.parameter.fuellhoehe - z.geometrie.h_kegel, text(tkonst::diagramm_uk_schuettkegel, sprache), farbe::gruen});
  }
  m.push_back({0.0, text(tkonst::position_auslauf, sprache), m.back().farbe, false});
  return m;
}

void kurve_zeichnen(Leinwand& l, const Diagrammskala& s, const Berechnungszustand& z, Kurve k, const Stift& stift,
                    const Stift& kegelstift) {
  if (!indizes_gueltig(z)) return;
  const Schichtfeld& feld = k == Kurve::sigmav ? z.schichten.sigmav : z.schichten.sigmaw;
  auto wert = [&feld](int i) { return static_cast<double>(feld[static_cast<std::size_t>(i)]); };
  l.stift_setzen(stift);
  double hoehe = 0.0;
  l.bewege_zu(s.x(wert(z.schichten.i_ende)), s.y(hoehe));
  for (int j = z.schichten.i_ende - 1; j >= z.schichten.i_anfang - 1; --j) {
    hoehe += static_cast<double>(z.schichten.dz[static_cast<std::size_t>(j + 1)]);
    l.linie_zu(s.x(wert(j)), s.y(hoehe));
  }
  if (!z.parameter.kegelja) return;
  if (k == Kurve::sigmav) {
    // On to the apex: the heap's stress falls to 0 at its top.
    l.stift_setzen(kegelstift);
    l.linie_zu(s.x(0.0), s.y(z.parameter.fuellhoehe));
    l.stift_setzen(stift);
  } else {
    // The wall stress ends at the foot of the heap; show that as a stroke to 0.
    l.linie_zu(s.x(0.0), s.y(hoehe));
  }
}

Diagrammskala diagramm_zeichnen(Leinwand& l, const Berechnungszustand& z, const Diagrammvorgaben& v) {
  const Rechteck& ziel = v.ziel;
  const int rechts = ziel.links + ziel.breite;

  const double smax = diagramm_spannung(z, v.zweiter);
  const double xmin = -smax / 9.0;
  const double xmax = 1.1 * smax;
  const double h = silohoehe(z);

  l.rechteck_fuellen(ziel, farbe::weiss);
  l.pinsel_setzen(farbe::weiss);
  Schrift schrift = v.schrift;
  schrift.fett = false;
  Zeichenstil stil(l, schrift);
  auto text_aus = [&](int x, int y, std::string_view t) { l.text_aus(x, y, t, Texthintergrund::deckend); };

  // Below the base line go the stress labels and the row of the stress
  // axis's title and the legend (two rows where they do not fit side by
  // side); a target too low for them at 93 % gets its base line raised.
  stil.schriftfarbe(farbe::grau);
  const int zh = l.text_hoehe("0");
  const int luecke = std::max(1, koordinate(0.5 * l.text_breite("0")));
  const std::string_view achse = text(tkonst::diagramm_achse_spannung, v.sprache);
  const std::vector<Kurvensatz> saetze = kurvensaetze(z, v.zweiter, v.sprache);
  // One state's legend names its two curves; with two states each name
  // follows a sample of its line.
  const std::vector<Legendeneintrag> legende = legendeneintraege(saetze, v.kurvenbreite, v.kurvenbreite);
  const Legendenform form = saetze.size() == 1 ? Legendenform::text : Legendenform::zeile;
  const int legende_breite = legendenbreite(l, legende, form);
  Diagrammskala s = skala_berechnen(ziel, xmin, xmax, h);
  const int zeilen = s.x(0.0) + l.text_breite(achse) + 2 * luecke + legende_breite <= rechts ? 2 : 3;
  const int band = 1 + zeilen * (zh + luecke);
  if (ziel.hoehe - s.diag_y0 < band) {
    s.diag_y0 = std::max(0, ziel.hoehe - band);
    s.diag_sz = h > 0.0 && std::isfinite(s.diag_y0 / h) ? s.diag_y0 / h : s.diag_y0;
  }
  auto linie = [&](double s1, double z1, double s2, double z2) {
    l.bewege_zu(s.x(s1), s.y(z1));
    l.linie_zu(s.x(s2), s.y(z2));
  };

  // Stress grid: a whole number of Pa, at least 1 so the loop advances.
  double p = 0.0;
  const Teilung ts = teilung(1400.0 / v.fensterbreite * xmax);
  if (ts.gueltig()) p = std::max(1.0, std::nearbyint(ts.schritt()));
  stil.stift(farbe::silber);
  for (int k = 1; p > 0.0 && k <= max_gitterlinien && k * p < xmax; ++k) linie(k * p, 0.0, k * p, h);

  // Height grid: a whole number of centimetres; none when that rounds to 0.
  double w = 0.0;
  const Teilung th = teilung(1800.0 / v.fensterbreite * h);
  if (th.gueltig()) w = std::nearbyint(th.ziffer * 100.0 * th.potenz / 10.0) / 100.0;
  for (int k = 1; w > 0.0 && k <= max_gitterlinien && k * w < h; ++k) linie(0.0, k * w, xmax, k * w);

  stil.stift(farbe::grau);
  linie(xmax, 0.0, xmin, 0.0);
  linie(0.0, 0.0, 0.0, h);

  // Mark lines across the whole width, then the curves over them, before
  // any text: the texts are opaque and go where they cover no curve. The
  // curves are drawn through a canvas that keeps their segments.
  const std::vector<Markierung> marken = markierungen(z, v.sprache);
  std::vector<Strecke> markenlinien, kurvenstrecken;
  for (const Markierung& m : marken) {
    if (!m.mit_linie) continue;
    stil.stift(m.farbe);
    linie(xmax, m.z, xmin, m.z);
    markenlinien.push_back({s.x(xmin), s.y(m.z), s.x(xmax), s.y(m.z), 1});
  }
  {
    Streckenmerker kurven(l, kurvenstrecken);
    const Stift kegelstift{farbe::schwarz, v.kurvenbreite, Linienart::gepunktet};
    // The other state first, so that the chosen one lies on top where the
    // two coincide.
    for (auto k = saetze.rbegin(); k != saetze.rend(); ++k) {
      const Stift blau{farbe::blau, v.kurvenbreite, k->art};
      kurve_zeichnen(kurven, s, *k->zustand, Kurve::sigmav, Stift{farbe::schwarz, v.kurvenbreite, k->art}, kegelstift);
      kurve_zeichnen(kurven, s, *k->zustand, Kurve::sigmaw, blau, blau);
    }
  }
  auto trifft = [&](const Rechteck& r, const std::vector<Strecke>& strecken, int abstand) {
    return std::any_of(strecken.begin(), strecken.end(), [&](const Strecke& k) {
      const int d = (k.breite + 1) / 2 + abstand;
      return std::max(k.x1, k.x2) + d > r.links && std::min(k.x1, k.x2) - d < r.links + r.breite &&
             std::max(k.y1, k.y2) + d > r.oben && std::min(k.y1, k.y2) - d < r.oben + r.hoehe;
    });
  };

  // Every text box is kept, so that a later text can go where it overlaps
  // none; `luecke` keeps neighbours in a row half a digit apart.
  stil.schriftfarbe(farbe::grau);
  std::vector<Rechteck> belegt;
  // Rows may touch: a text box holds the font's leading above and below.
  auto frei = [&](const Rechteck& r) {
    const Rechteck weit{r.links - luecke, r.oben, r.breite + 2 * luecke, r.hoehe};
    return std::none_of(belegt.begin(), belegt.end(), [&](const Rechteck& b) { return ueberlappt(weit, b); });
  };
  auto kasten = [&](int x, int y, std::string_view t) { return Rechteck{x, y, l.text_breite(t), l.text_hoehe(t)}; };
  auto setzen = [&](const Rechteck& r, std::string_view t) {
    belegt.push_back(r);
    text_aus(r.links, r.oben, t);
  };

  // Stress labels on every grid line from 0, centred below it; the last one
  // kept inside the right edge.
  const int zeile_unten = s.y(0.0) + 1;
  for (int k = 0; k == 0 || (p > 0.0 && k <= max_gitterlinien && k * p < xmax); ++k) {
    const std::string t = ganze_zahl(k * p);
    Rechteck r = kasten(s.x(k * p) - koordinate(0.5 * l.text_breite(t)), zeile_unten, t);
    r.links = std::min(r.links, rechts - r.breite);
    setzen(r, t);
  }
  // Height labels on every grid line from 0, right-aligned one digit short
  // of the zero axis and centred on their line; none reaches down into the
  // row of the stress labels, so the height 0 stands above the stress 0.
  const int spalte_rechts = s.x(0.0) - l.text_breite("0");
  for (int k = 0; k == 0 || (w > 0.0 && k <= max_gitterlinien && k * w < h); ++k) {
    const std::string t = zahl_allgemein(k * w, v.dezimaltrenner);
    const int y = std::clamp(s.y(k * w) - koordinate(0.5 * zh), ziel.oben, s.y(0.0) - zh);
    setzen(kasten(spalte_rechts - l.text_breite(t), y, t), t);
  }
  // The height axis's title at the top of its label column, or just right
  // of the axis, or at the left edge, or lower down where a label stands
  // there; never over a curve.
  {
    const std::string_view t = text(tkonst::spalte_z, v.sprache);
    const int b = l.text_breite(t);
    const int x = std::max(ziel.links, spalte_rechts - b);
    std::vector<Rechteck> orte{kasten(x, ziel.oben, t), kasten(s.x(0.0) + luecke, ziel.oben, t),
                               kasten(ziel.links, ziel.oben, t)};
    for (const Rechteck& r : belegt) orte.push_back(kasten(x, r.oben + r.hoehe + luecke, t));
    const auto ort = std::find_if(orte.begin(), orte.end(),
                                  [&](const Rechteck& r) { return frei(r) && !trifft(r, kurvenstrecken, 0); });
    setzen(ort != orte.end() ? *ort : orte.front(), t);
  }

  // Mark labels right-aligned one unit below their lines; the outlet's
  // above the base line, so that the stress labels keep their row. Where a
  // curve or a text is in the way the label goes to the other side of its
  // line, or as far left as it must.
  for (const Markierung& m : marken) {
    stil.schriftfarbe(m.farbe);
    const int b = l.text_breite(m.text);
    const int unter = s.y(m.z) + 1, ueber = s.y(m.z) - zh - 1;
    const int y1 = m.mit_linie ? unter : ueber, y2 = m.mit_linie ? ueber : unter;
    std::optional<Rechteck> ort;
    for (int x = rechts - b; !ort && x >= s.x(0.0) + luecke; x -= luecke) {
      for (const int y : {y1, y2}) {
        const Rechteck r = kasten(x, y, m.text);
        if (y >= ziel.oben && frei(r) && !trifft(r, kurvenstrecken, 0)) {
          ort = r;
          break;
        }
      }
    }
    if (!ort) {
      // Nowhere free of the curves: clear of the texts at least.
      Rechteck r = kasten(rechts - b, y1, m.text);
      for (std::size_t versuch = 0; versuch <= belegt.size() && !frei(r) && r.links > ziel.links; ++versuch) {
        const Rechteck weit{r.links - luecke, r.oben, r.breite + 2 * luecke, r.hoehe};
        for (const Rechteck& o : belegt) {
          if (ueberlappt(weit, o)) r.links = std::min(r.links, o.links - luecke - r.breite);
        }
      }
      ort = r;
    }
    setzen(*ort, m.text);
  }

  // Legend, ending at 90 % of the width, in the row below the stress labels:
  // SIGMAW (blue), two blanks, SIGMAV. The stress axis's title starts the
  // row at the zero axis and pushes the legend right where they would meet.
  const int legende_oben = std::min(std::max(ziel.oben + koordinate(0.965 * ziel.hoehe), zeile_unten + zh + luecke),
                                    ziel.oben + ziel.hoehe - zh - (zeilen - 2) * (zh + luecke));
  stil.schriftfarbe(farbe::grau);
  const Rechteck achse_ort = kasten(s.x(0.0), legende_oben, achse);
  const int legende_links_min = achse_ort.links + achse_ort.breite + 2 * luecke;
  const int legende_rechts = ziel.links + koordinate(0.9 * ziel.breite);
  bool achse_gesetzt = false;
  auto achse_setzen = [&](int legende_links) {
    if (legende_links < legende_links_min || achse_gesetzt) return;
    stil.schriftfarbe(farbe::grau);
    setzen(achse_ort, achse);
    achse_gesetzt = true;
  };
  Legendenlage lage;
  lage.form = form;
  lage.oben = legende_oben;
  if (form == Legendenform::text) {
    // Ending at 90 %, or further right where the title needs the room.
    lage.x = std::min(rechts, std::max(legende_rechts, legende_links_min + legende_breite));
    achse_setzen(lage.x - legende_breite);
  } else {
    // Where the line is wider than the room left of 90 %, it ends at the
    // right edge, or starts at the left edge and uses the whole width.
    lage.x = std::max(legende_links_min, legende_rechts - legende_breite);
    if (lage.x + legende_breite > rechts) lage.x = std::max(ziel.links, rechts - legende_breite);
    achse_setzen(lage.x);
  }
  for (const Rechteck& r : legende_zeichnen(stil, legende, lage)) belegt.push_back(r);
  // No room beside the legend: the title goes below it.
  if (!achse_gesetzt) {
    stil.schriftfarbe(farbe::grau);
    setzen(kasten(achse_ort.links, legende_oben + zh + luecke, achse), achse);
  }

  // Warnings in the plot where neither a text, a curve nor a mark line is:
  // the first free place from the top, right-aligned, centred or beside the
  // zero axis; where there is none, below the legend.
  int unten = legende_oben + zh + luecke;
  if (!achse_gesetzt) unten += zh + luecke;
  for (const std::string_view wtext : diagrammwarnungen(z, v.zweiter, v.sprache)) {
    stil.schriftfarbe(farbe::rot);
    const int b = l.text_breite(wtext);
    const int links_frei = s.x(0.0) + 2 * luecke;
    const int rechts_frei = rechts - luecke - b;
    std::optional<Rechteck> ort;
    const int schritt = std::max(1, zh / 2);
    for (int y = ziel.oben + luecke; !ort && y + zh < s.y(0.0) - luecke; y += schritt) {
      for (const int x : {rechts_frei, (links_frei + rechts_frei) / 2, links_frei}) {
        const Rechteck r = kasten(x, y, wtext);
        if (x >= links_frei && frei(r) && !trifft(r, kurvenstrecken, luecke) && !trifft(r, markenlinien, luecke)) {
          ort = r;
          break;
        }
      }
    }
    if (!ort) {
      ort = kasten(std::max(ziel.links, rechts - b), unten, wtext);
      unten += zh + luecke;
    }
    setzen(*ort, wtext);
  }
  return s;
}

}  // namespace quarvel
