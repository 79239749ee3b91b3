#include "diagramm.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "text/tkonst.h"
#include "text/zahlenformat.h"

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
  if (zweiter == nullptr) {
    return {{&z, Linienart::durchgezogen, text(tkonst::spalte_sigmav, sprache), text(tkonst::spalte_sigmaw, sprache)}};
  }
  auto satz = [sprache](const Berechnungszustand& zz, Linienart art) {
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
  auto schriftfarbe = [&](Farbe f) {
    schrift.farbe = f;
    l.schrift_setzen(schrift);
  };
  auto stift = [&](Farbe f, int breite = 1, Linienart art = Linienart::durchgezogen) {
    l.stift_setzen(Stift{f, breite, art});
  };
  auto text_aus = [&](int x, int y, std::string_view t) { l.text_aus(x, y, t, Texthintergrund::deckend); };

  Diagrammskala s = skala_berechnen(ziel, xmin, xmax, h);
  auto linie = [&](double s1, double z1, double s2, double z2) {
    l.bewege_zu(s.x(s1), s.y(z1));
    l.linie_zu(s.x(s2), s.y(z2));
  };

  // Stress grid: a whole number of Pa, at least 1 so the loop advances.
  double p = 0.0;
  const Teilung ts = teilung(1400.0 / v.fensterbreite * xmax);
  if (ts.gueltig()) p = std::max(1.0, std::nearbyint(ts.schritt()));
  stift(farbe::silber);
  for (int k = 1; p > 0.0 && k <= max_gitterlinien && k * p < xmax; ++k) linie(k * p, 0.0, k * p, h);

  // Height grid: a whole number of centimetres; none when that rounds to 0.
  double w = 0.0;
  const Teilung th = teilung(1800.0 / v.fensterbreite * h);
  if (th.gueltig()) w = std::nearbyint(th.ziffer * 100.0 * th.potenz / 10.0) / 100.0;
  for (int k = 1; w > 0.0 && k <= max_gitterlinien && k * w < h; ++k) linie(0.0, k * w, xmax, k * w);

  stift(farbe::grau);
  linie(xmax, 0.0, xmin, 0.0);
  linie(0.0, 0.0, 0.0, h);

  // Marks across the whole width, labels right-aligned one unit below them.
  for (const Markierung& m : markierungen(z, v.sprache)) {
    if (m.mit_linie) {
      stift(m.farbe);
      linie(xmax, m.z, xmin, m.z);
    }
    schriftfarbe(m.farbe);
    text_aus(rechts - l.text_breite(m.text), s.y(m.z) + 1, m.text);
  }

  schriftfarbe(farbe::grau);
  for (int k = 1; p > 0.0 && k <= max_gitterlinien && k * p < xmax - p; ++k) {
    const std::string t = ganze_zahl(k * p);
    text_aus(s.x(k * p) - koordinate(0.5 * l.text_breite(t)), s.y(0.0) + 1, t);
  }
  const int null_hoehe = l.text_hoehe("0");
  for (int k = 1; w > 0.0 && k <= max_gitterlinien && k * w < h - w; ++k) {
    const std::string t = zahl_allgemein(k * w, v.dezimaltrenner);
    text_aus(s.x(0.0) - l.text_breite(t + "0"), s.y(k * w) - koordinate(0.5 * null_hoehe), t);
  }
  text_aus(s.x(0.0) - koordinate(0.5 * l.text_breite("0")), s.y(0.0) + 1, "0");
  text_aus(s.x(0.0) - l.text_breite("00"), s.y(0.0) - koordinate(0.5 * null_hoehe), "0");
  const std::string_view z_titel = text(tkonst::spalte_z, v.sprache);
  text_aus(s.x(0.0) - l.text_breite(std::string(z_titel) + "000"), s.y(h) + koordinate(1.2 * null_hoehe), z_titel);

  // Legend, ending at 90 % of the width: SIGMAW (blue), two blanks, SIGMAV.
  const int legende_rechts = ziel.links + koordinate(0.9 * ziel.breite);
  const int legende_oben = ziel.oben + koordinate(0.965 * ziel.hoehe);
  const std::vector<Kurvensatz> saetze = kurvensaetze(z, v.zweiter, v.sprache);
  const Stift kegelstift{farbe::schwarz, v.kurvenbreite, Linienart::gepunktet};
  if (saetze.size() == 1) {
    const std::string_view titel_v = saetze.front().name_v;
    const std::string_view titel_w = saetze.front().name_w;
    kurve_zeichnen(l, s, z, Kurve::sigmav, Stift{farbe::schwarz, v.kurvenbreite}, kegelstift);
    stift(farbe::schwarz);
    schriftfarbe(farbe::schwarz);
    text_aus(legende_rechts - l.text_breite(titel_v), legende_oben, titel_v);

    const Stift blau{farbe::blau, v.kurvenbreite};
    kurve_zeichnen(l, s, z, Kurve::sigmaw, blau, blau);
    stift(farbe::blau);
    schriftfarbe(farbe::blau);
    const std::string legende = std::string(titel_v) + "  " + std::string(titel_w);
    text_aus(legende_rechts - l.text_breite(legende), legende_oben, titel_w);
  } else {
    // One line of entries, each a short sample of its curve's line before
    // its name: the chosen state's SIGMAV and SIGMAW, then the other's.
    struct Eintrag {
      std::string_view name;
      Farbe farbe;
      Linienart art;
    };
    // The other state first, so that the chosen one lies on top where the
    // two coincide.
    for (auto k = saetze.rbegin(); k != saetze.rend(); ++k) {
      const Stift blau{farbe::blau, v.kurvenbreite, k->art};
      kurve_zeichnen(l, s, *k->zustand, Kurve::sigmav, Stift{farbe::schwarz, v.kurvenbreite, k->art}, kegelstift);
      kurve_zeichnen(l, s, *k->zustand, Kurve::sigmaw, blau, blau);
    }
    std::vector<Eintrag> eintraege;
    for (const Kurvensatz& k : saetze) {
      eintraege.push_back({k.name_v, farbe::schwarz, k.art});
      eintraege.push_back({k.name_w, farbe::blau, k.art});
    }
    const int muster = l.text_breite("000");
    const int luecke = l.text_breite(" ");
    const int abstand = l.text_breite("  ");
    int breite = -abstand;
    for (const Eintrag& e : eintraege) breite += muster + luecke + l.text_breite(e.name) + abstand;
    // Where the line is wider than the room left of 90 %, it starts at the
    // left edge and uses the whole width.
    int x = std::max(ziel.links, legende_rechts - breite);
    for (const Eintrag& e : eintraege) {
      const int mitte = legende_oben + koordinate(0.5 * l.text_hoehe(e.name));
      l.stift_setzen(Stift{e.farbe, v.kurvenbreite, e.art});
      l.bewege_zu(x, mitte);
      l.linie_zu(x + muster, mitte);
      schriftfarbe(e.farbe);
      text_aus(x + muster + luecke, legende_oben, e.name);
      x += muster + luecke + l.text_breite(e.name) + abstand;
    }
  }

  // Warnings from the middle of the height downwards, one and a half lines apart.
  int warnung_y = ziel.oben + koordinate(0.5 * ziel.hoehe);
  for (const std::string_view w : diagrammwarnungen(z, v.zweiter, v.sprache)) {
    schriftfarbe(farbe::rot);
    text_aus(ziel.links + koordinate(0.3 * ziel.breite), warnung_y, w);
    warnung_y += koordinate(1.5 * l.text_hoehe(w));
  }
  return s;
}

}  // namespace quarvel
