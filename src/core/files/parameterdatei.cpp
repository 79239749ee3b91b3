#include "parameterdatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>

#include "datei_ersetzen.h"
#include "datei_lesen.h"

namespace quarvel {
namespace {

using Z = Parameter;

// How a field is written and read. Integers and the numbers of the codes are
// written in decimal; the flags as 1/0. A code or flag holds only the numbers
// it names: a cross-section of 7 is no circle, and a flag of 2 is a typing
// error, not "yes". winkel is a real held in radians and stored in degrees.
enum class Art : std::uint8_t {
  schichtzahl,  // integer 1..n_schicht_max
  paarzahl,     // integer, at most max_wertepaare; 0 or less: no pairs
  anpassart,    // the fit type, 0..Feld::code_hoechst
  code,         // the number of an enum, 0..Feld::code_hoechst
  flag,         // 0 or 1
  dichteflag,   // 1 when the density model is Feld::modell, else 0 (dichtemodell_aus reads the pair)
  real,
  winkel,
};

// A field of the record R: the parameters, or the fitted density inside them.
template <class R>
struct Feld {
  std::string_view name;  // as Dateifehler::feld names it
  Art art;
  std::int32_t R::*ganz = nullptr;
  // A code field passes its number through these.
  void (*code_setzen)(R&, std::int64_t) = nullptr;
  std::int64_t (*code_holen)(const R&) = nullptr;
  bool R::*flag = nullptr;
  double R::*real = nullptr;
  std::int64_t code_hoechst = 1;  // the largest number a code or flag may hold
};

template <class R>
constexpr Feld<R> ganz(std::string_view n, std::int32_t R::*m, Art a) {
  Feld<R> f{n, a};
  f.ganz = m;
  return f;
}
// The record R and the type E of a member pointer E R::*.
template <class>
struct Mitglied;
template <class R, class E>
struct Mitglied<E R::*> {
  using Satz = R;
  using Typ = E;
};
template <auto M>
constexpr auto code(std::string_view n, Art a, std::int64_t hoechst) {
  using R = typename Mitglied<decltype(M)>::Satz;
  using E = typename Mitglied<decltype(M)>::Typ;
  Feld<R> f{n, a};
  f.code_hoechst = hoechst;
  f.code_setzen = [](R& z, std::int64_t v) { z.*M = static_cast<E>(v); };
  f.code_holen = [](const R& z) { return static_cast<std::int64_t>(z.*M); };
  return f;
}
template <class R>
constexpr Feld<R> flag(std::string_view n, bool R::*m) {
  Feld<R> f{n, Art::flag};
  f.flag = m;
  return f;
}
template <class R>
constexpr Feld<R> real(std::string_view n, double R::*m, Art a = Art::real) {
  Feld<R> f{n, a};
  f.real = m;
  return f;
}
// One of the two lines that hold the density model: 1 for the model M.
template <Dichtemodell M>
constexpr Feld<Z> dichteflag(std::string_view n) {
  Feld<Z> f{n, Art::dichteflag};
  f.code_holen = [](const Z& z) -> std::int64_t { return z.dichtemodell == M ? 1 : 0; };
  return f;
}

// Lines 1 to 6, in every file.
constexpr std::array kopfzeilen{
    ganz("slices per section", &Z::n_schicht, Art::schichtzahl),
    dichteflag<Dichtemodell::konstant>("constant density"),
    dichteflag<Dichtemodell::funktion>("density function"),
    real("RHOMIN", &Z::rhomin),
    real("RHOMAX", &Z::rhomax),
    real("SIGMA0", &Z::sigma0),
};

// The fit lines, only when the density is fitted to value pairs (neither
// line 2 nor line 3 holds 1); the pair lines follow them.
constexpr std::array anpassungszeilen{
    // The density has no curve for any other number.
    code<&Dichteanpassung::anpassart>("fit type", Art::anpassart, static_cast<std::int64_t>(Anpassart::interpolation)),
    ganz("number of value pairs", &Dichteanpassung::anzahl_wertepaare, Art::paarzahl),
    real("RHO0", &Dichteanpassung::fit_b),
    real("RHO1", &Dichteanpassung::fit_m),
    real("fitted RHOMIN", &Dichteanpassung::fit_rhomin),
    real("fitted RHOMAX", &Dichteanpassung::fit_rhomax),
    real("fitted SIGMA0", &Dichteanpassung::fit_sigma0),
};

// Bulk solid friction, K, stress state, geometry, surface; in every file.
// The last field was added later; older files end before it.
constexpr std::array bodenzeilen{
    real("PHIE", &Z::phie, Art::winkel),
    real("PHIX vertical section", &Z::phix_schaft, Art::winkel),
    real("PHIX hopper", &Z::phix_trichter, Art::winkel),
    real("PHIX section below hopper", &Z::phix_unten, Art::winkel),
    code<&Z::lambda_wahl>("choice of K", Art::code, static_cast<std::int64_t>(Kwahl::wert)),
    real("K", &Z::lambda),
    flag("stress state", &Z::fuellen),
    code<&Z::querschnitt>("cross-section", Art::code, static_cast<std::int64_t>(Querschnitt::kreis)),
    real("diameter/width", &Z::durchmesser),
    real("length", &Z::laenge),
    flag("hopper", &Z::trichterja),
    real("hopper angle", &Z::theta, Art::winkel),
    real("outlet", &Z::auslauf),
    flag("vertical section", &Z::schaftja),
    real("height of vertical section", &Z::h_schaft),
    flag("section below hopper", &Z::vertunten),
    real("height of section below hopper", &Z::h_unten),
    flag("heap", &Z::kegelja),
    real("angle of repose", &Z::boeschwinkel, Art::winkel),
    real("surcharge", &Z::auflast),
    real("filling height", &Z::fuellhoehe),
    real("PHIX end walls", &Z::phix_stirnwand, Art::winkel),
};

constexpr int fuellzeilen = 21;  // lines holding "1" after the last field; never read

constexpr bool ist_ganzzahl(Art a) { return a != Art::real && a != Art::winkel; }

// ---------------------------------------------------------------- reading

enum class Zahl { ok, ungueltig, nicht_endlich };

// For a number out of range in [a, e): true when its magnitude is at least
// 1, i.e. it overflowed rather than underflowed.
bool zu_gross(const char* a, const char* e) {
  const char* p = a;
  if (p != e && (*p == '+' || *p == '-')) ++p;
  std::int64_t stelle = 0;  // decimal exponent of the first non-zero digit, plus one
  bool ziffer_gesehen = false, nach_punkt = false;
  for (; p != e && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      nach_punkt = true;
    } else if (ziffer_gesehen) {
      if (!nach_punkt) ++stelle;
    } else if (*p != '0') {
      ziffer_gesehen = true;
      if (!nach_punkt) ++stelle;
    } else if (nach_punkt) {
      --stelle;
    }
  }
  std::int64_t exponent = 0;
  if (p != e) {
    ++p;
    const bool negativ = p != e && *p == '-';
    if (p != e && (*p == '+' || *p == '-')) ++p;
    for (; p != e && exponent < 1'000'000'000; ++p) exponent = exponent * 10 + (*p - '0');
    if (negativ) exponent = -exponent;
  }
  return stelle + exponent > 0;
}

// Parses a decimal real at the start of [a, e): optional sign ('+' is
// accepted too), digits, point, exponent. Returns the end of the number, or
// a when there is none. std::from_chars ignores the locale.
const char* real_praefix(const char* a, const char* e, double& v, Zahl& s) {
  const char* p = a;
  if (p != e && *p == '+' && p + 1 != e && p[1] != '-' && p[1] != '+') ++p;
  auto [ende, ec] = std::from_chars(p, e, v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Either an overflow or a value below the smallest subnormal: the wider
    // type tells which; an underflow reads as the nearest double (0). Beyond
    // even the wider type, the decimal exponent of the first digit decides.
    long double w = 0.0L;
    auto [ende_l, ec_l] = std::from_chars(p, e, w, std::chars_format::general);
    if (ec_l == std::errc::result_out_of_range && ende_l != p && !zu_gross(p, ende_l)) {
      w = 0.0L;
    } else if (ec_l != std::errc{}) {
      w = HUGE_VALL;
    }
    v = static_cast<double>(w);
    s = std::isfinite(v) ? Zahl::ok : Zahl::nicht_endlich;
    return ende_l;
  }
  if (ec != std::errc{}) {
    s = Zahl::ungueltig;
    return a;
  }
  s = std::isfinite(v) ? Zahl::ok : Zahl::nicht_endlich;  // "inf", "nan"
  return ende;
}

// Reads any 64-bit integer; the field decides what range it accepts, so a
// pair count of 2^31 is "too many pairs", not "no number".
bool ganz_lesen(std::string_view t, std::int64_t& v) {
  const char* p = t.data();
  const char* e = p + t.size();
  if (p != e && *p == '+' && p + 1 != e && p[1] != '-') ++p;
  auto [ende, ec] = std::from_chars(p, e, v);
  return ec == std::errc{} && ende == e;
}

bool ist_int32(std::int64_t v) {
  return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// What the rest of the current line holds where a field is expected.
enum class Anfang {
  wert,  // a token
  ende,  // nothing, and nothing but blanks and line ends follows: the file ends here
  leer,  // nothing, but the file goes on: the field's value is missing
};

// Walks the text token by token. Blanks and tabs separate tokens on a line;
// a field line's remainder is discarded after its last field. CR LF, LF and
// a lone CR (files from old Mac systems) each end one line. A field must
// stand on its own line: skipping an empty line would take the next field's
// value and shift every field after it.
class Leser {
 public:
  Leser(std::string_view text, const std::string& datei) : text_(text), datei_(datei) {}

  // Steps over blank lines before the first field; a leading empty line
  // takes no field's place.
  void anfang_suchen() {
    while (pos_ < text_.size() && trenner(text_[pos_])) {
      if (!zeilenende_ueberspringen()) ++pos_;
    }
  }

  // Steps over blanks and tabs to the next field on the current line.
  Anfang feld_suchen() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    tokenzeile_ = zeile_;
    if (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n') return Anfang::wert;
    return text_.find_first_not_of(" \t\r\n", pos_) == std::string_view::npos ? Anfang::ende : Anfang::leer;
  }

  // The token at the position feld_suchen found.
  std::string_view token() {
    letzte_zeile_ = zeile_;
    const std::size_t anfang = pos_;
    while (pos_ < text_.size() && !trenner(text_[pos_])) ++pos_;
    return text_.substr(anfang, pos_ - anfang);
  }

  // The text ended before a field it must hold: the error names the last
  // line that held anything.
  Dateifehler zu_frueh_zu_ende() const {
    Dateifehler f = fehler(Dateifehlerart::endet_frueh, {});
    f.zeile = letzte_zeile_;
    return f;
  }

  // True when the last token runs to the end of the text: a file ends with a
  // line end, so its last value was cut off (a filling height of 14 cut to
  // 1.4 still reads as a number).
  bool am_textende() const { return pos_ == text_.size(); }

  // True when the text ends on the current line, without a line end: the
  // line was begun and cut off.
  bool zeile_abgeschnitten() const {
    return text_.find_first_of("\r\n", pos_) == std::string_view::npos && !text_.empty() && text_.back() != '\r' &&
           text_.back() != '\n';
  }

  // Continue reading at p, a position inside the last token.
  void zurueck_auf(const char* p) { pos_ = static_cast<std::size_t>(p - text_.data()); }

  void zeile_beenden() {
    while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    zeilenende_ueberspringen();
  }

  Dateifehler fehler(Dateifehlerart art, std::string_view feld) const {
    Dateifehler f;
    f.art = art;
    f.datei = datei_;
    f.zeile = tokenzeile_;
    f.feld = std::string(feld);
    return f;
  }

 private:
  static bool trenner(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

  // Steps over a line end at pos_ (CR LF, LF or CR) and counts it.
  bool zeilenende_ueberspringen() {
    if (pos_ == text_.size() || (text_[pos_] != '\r' && text_[pos_] != '\n')) return false;
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++zeile_;
    return true;
  }

  std::string_view text_;
  const std::string& datei_;
  std::size_t pos_ = 0;
  int zeile_ = 1;
  int tokenzeile_ = 1;
  int letzte_zeile_ = 0;
};

// One real token. With naechster_darf_folgen a second number may follow
// without a blank ("1.5E+0004-1.2E+0003", the writer's pair line with a
// negative second value); reading then goes on at its sign. Returns what is
// wrong with the token, if anything.
Dateifehlerart real_feld(Leser& l, double& v, bool naechster_darf_folgen = false) {
  v = 0.0;
  const std::string_view t = l.token();
  const char* e = t.data() + t.size();
  Zahl s = Zahl::ok;
  const char* ende = real_praefix(t.data(), e, v, s);
  if (s == Zahl::nicht_endlich) return Dateifehlerart::nicht_endlich;
  if (s == Zahl::ok && ende == e) return Dateifehlerart::keiner;
  if (s == Zahl::ok && naechster_darf_folgen && (*ende == '-' || *ende == '+')) {
    l.zurueck_auf(ende);
    return Dateifehlerart::keiner;
  }
  return Dateifehlerart::zahl_ungueltig;
}

std::string paarname(int i, std::string_view groesse) {
  return "value pair " + std::to_string(i) + " " + std::string(groesse);
}

// Values as read, before they go into the state. Integers are exact in a
// double; angles are already in radians.
struct Rohsatz {
  std::array<double, kopfzeilen.size()> kopf{};
  std::array<double, anpassungszeilen.size()> anpassung{};
  std::array<double, bodenzeilen.size()> boden{};
  Paarfeld sigma{}, rhob{};
  Dichtemodell modell = Dichtemodell::angepasst;
  int paare = 0;
  bool stirnwand_fehlt = false;  // the file ends after the filling height
};

template <class R>
Dateifehler feld_lesen(Leser& l, const Feld<R>& f, double& wert) {
  if (!ist_ganzzahl(f.art)) {
    if (Dateifehlerart a = real_feld(l, wert); a != Dateifehlerart::keiner) return l.fehler(a, f.name);
    if (f.art == Art::winkel) {
      wert = grad_zu_rad(wert);
      if (!std::isfinite(wert)) return l.fehler(Dateifehlerart::nicht_endlich, f.name);
    }
    return {};
  }
  std::int64_t v = 0;
  if (!ganz_lesen(l.token(), v)) return l.fehler(Dateifehlerart::zahl_ungueltig, f.name);
  if (f.art == Art::paarzahl && v > max_wertepaare) return l.fehler(Dateifehlerart::zu_viele_paare, f.name);
  if (!ist_int32(v)) return l.fehler(Dateifehlerart::zahl_ungueltig, f.name);
  if (f.art == Art::schichtzahl && !schichtzahl_gueltig(static_cast<std::int32_t>(v))) {
    return l.fehler(Dateifehlerart::schichtzahl_ungueltig, f.name);
  }
  if (f.art == Art::anpassart && (v < 0 || v > f.code_hoechst)) {
    return l.fehler(Dateifehlerart::code_unbekannt, f.name);
  }
  if ((f.art == Art::code || f.art == Art::flag || f.art == Art::dichteflag) && (v < 0 || v > f.code_hoechst)) {
    Dateifehler e = l.fehler(Dateifehlerart::wert_unzulaessig, f.name);
    e.hoechstwert = f.code_hoechst;
    return e;
  }
  wert = static_cast<double>(v);
  return {};
}

// A field's value where feld_suchen leaves the reader: an empty line is an
// error naming it and the field, the end of the text one naming the last
// line read.
Dateifehler feld_da(Leser& l, Anfang a, std::string_view feld) {
  if (a == Anfang::ende) return l.zu_frueh_zu_ende();
  if (a == Anfang::leer) return l.fehler(Dateifehlerart::wert_fehlt, feld);
  return {};
}

// Reads the fields in order, one a line. Fields from index pflicht on may be
// missing at the end of the file (older files end before them); gelesen
// counts the fields read.
template <class R, std::size_t N>
Dateifehler zeilen_lesen(Leser& l, const std::array<Feld<R>, N>& felder, std::array<double, N>& werte,
                         std::size_t& gelesen, std::size_t pflicht = N) {
  for (gelesen = 0; gelesen < N; ++gelesen) {
    const std::string_view name = felder[gelesen].name;
    const Anfang a = l.feld_suchen();
    if (a == Anfang::ende && gelesen >= pflicht) {
      // An older file ends after its last line; one whose optional field's
      // line was begun and not ended was cut there.
      if (l.zeile_abgeschnitten()) return l.fehler(Dateifehlerart::abgeschnitten, name);
      return {};
    }
    if (Dateifehler e = feld_da(l, a, name); !e.ok()) return e;
    const Dateifehler e = feld_lesen(l, felder[gelesen], werte[gelesen]);
    if (l.am_textende()) return l.fehler(Dateifehlerart::abgeschnitten, name);
    if (!e.ok()) return e;
    l.zeile_beenden();
  }
  return {};
}

// One pair a line: SIGMA, then RHOB on the same line.
Dateifehler paare_lesen(Leser& l, Rohsatz& r) {
  for (int i = 1; i <= r.paare; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string sigma = paarname(i, "SIGMA");
    if (Dateifehler e = feld_da(l, l.feld_suchen(), sigma); !e.ok()) return e;
    Dateifehlerart a = real_feld(l, r.sigma[k], true);
    if (l.am_textende()) return l.fehler(Dateifehlerart::abgeschnitten, sigma);
    if (a != Dateifehlerart::keiner) return l.fehler(a, sigma);
    const std::string rhob = paarname(i, "RHOB");
    if (Dateifehler e = feld_da(l, l.feld_suchen(), rhob); !e.ok()) return e;
    a = real_feld(l, r.rhob[k]);
    if (l.am_textende()) return l.fehler(Dateifehlerart::abgeschnitten, rhob);
    if (a != Dateifehlerart::keiner) return l.fehler(a, rhob);
    l.zeile_beenden();
  }
  return {};
}

Dateifehler rohsatz_lesen(std::string_view inhalt, const std::string& datei, Rohsatz& r) {
  Leser l(inhalt, datei);
  l.anfang_suchen();
  std::size_t gelesen = 0;
  if (Dateifehler e = zeilen_lesen(l, kopfzeilen, r.kopf, gelesen); !e.ok()) return e;
  r.modell = dichtemodell_aus(r.kopf[1] == 1.0, r.kopf[2] == 1.0);
  if (r.modell == Dichtemodell::angepasst) {
    if (Dateifehler e = zeilen_lesen(l, anpassungszeilen, r.anpassung, gelesen); !e.ok()) return e;
    r.paare = std::max(0, static_cast<int>(r.anpassung[1]));
    if (Dateifehler e = paare_lesen(l, r); !e.ok()) return e;
  }
  // Only the end-wall angle, the last field, may be missing.
  Dateifehler e = zeilen_lesen(l, bodenzeilen, r.boden, gelesen, bodenzeilen.size() - 1);
  r.stirnwand_fehlt = gelesen < bodenzeilen.size();
  return e;
}

template <class R, std::size_t N>
void uebernehmen(R& z, const std::array<Feld<R>, N>& felder, const std::array<double, N>& werte) {
  for (std::size_t i = 0; i < N; ++i) {
    const Feld<R>& f = felder[i];
    const double w = werte[i];
    switch (f.art) {
      case Art::schichtzahl: z.*f.ganz = static_cast<std::int32_t>(w); break;
      case Art::paarzahl: z.*f.ganz = std::max(0, static_cast<std::int32_t>(w)); break;
      case Art::anpassart:
      case Art::code: f.code_setzen(z, static_cast<std::int64_t>(w)); break;
      case Art::flag: z.*f.flag = w == 1.0; break;
      case Art::dichteflag: break;  // the pair of lines is read as one, into Rohsatz::modell
      case Art::real:
      case Art::winkel: z.*f.real = w; break;
    }
  }
}

void uebernehmen(Z& z, const Rohsatz& r) {
  uebernehmen(z, kopfzeilen, r.kopf);
  z.dichtemodell = r.modell;
  z.rho_lin = 0.0;  // not stored in the file; the density function has no linear term
  if (r.modell == Dichtemodell::angepasst) {
    uebernehmen(z.anpassung, anpassungszeilen, r.anpassung);
    // The slots behind the last pair are 0, as every user of the pairs expects.
    z.anpassung.werte_sigma = r.sigma;
    z.anpassung.werte_rhob = r.rhob;
  }
  uebernehmen(z, bodenzeilen, r.boden);
  z.phix_stirnwand_fehlt = r.stirnwand_fehlt;
  z.entleeren = !z.fuellen;
  if (!z.trichterja) z.theta = 0.0;  // whatever the file holds
}

// ---------------------------------------------------------------- writing

constexpr std::string_view zeilenende = "\r\n";

struct Schreiber : Dateitext {
  int zeile = 1;

  // False for a value the reader would refuse: not finite, or (a degree
  // value) beyond the range of double.
  bool real(long double x) {
    text += real23(x);
    return std::isfinite(static_cast<double>(x));
  }
  void real(long double x, std::string_view feld) {
    if (!real(x)) nicht_endlich_merken(zeile, feld);
  }
  void ganz(std::int64_t v) {
    char puffer[24];
    auto [ende, ec] = std::to_chars(std::begin(puffer), std::end(puffer), v);
    text.append(puffer, ende);
  }
  void zeile_beenden() {
    text += zeilenende;
    ++zeile;
  }
};

long double in_grad(double rad) { return static_cast<long double>(rad) * 180.0L / std::numbers::pi_v<long double>; }

template <class R, std::size_t N>
void zeilen_schreiben(Schreiber& s, const R& z, const std::array<Feld<R>, N>& felder) {
  for (const Feld<R>& f : felder) {
    switch (f.art) {
      case Art::schichtzahl: s.ganz(z.*f.ganz); break;
      case Art::paarzahl: s.ganz(std::clamp(z.*f.ganz, 0, max_wertepaare)); break;
      case Art::anpassart:
      case Art::code:
      case Art::dichteflag: s.ganz(f.code_holen(z)); break;
      case Art::flag: s.ganz(z.*f.flag ? 1 : 0); break;
      case Art::real: s.real(z.*f.real, f.name); break;
      case Art::winkel: s.real(in_grad(z.*f.real), f.name); break;
    }
    s.zeile_beenden();
  }
}

Schreiber schreiben(const Z& z) {
  Schreiber s;
  s.text.reserve(2048);
  zeilen_schreiben(s, z, kopfzeilen);
  if (z.dichtemodell == Dichtemodell::angepasst) {
    const Dichteanpassung& a = z.anpassung;
    zeilen_schreiben(s, a, anpassungszeilen);
    for (int i = 1; i <= a.paarzahl(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!s.real(a.werte_sigma[k])) s.nicht_endlich_merken(s.zeile, paarname(i, "SIGMA"));
      if (!s.real(a.werte_rhob[k])) s.nicht_endlich_merken(s.zeile, paarname(i, "RHOB"));
      s.zeile_beenden();
    }
  }
  zeilen_schreiben(s, z, bodenzeilen);
  for (int i = 0; i < fuellzeilen; ++i) {
    s.text += '1';
    s.zeile_beenden();
  }
  return s;
}

}  // namespace

std::string real23(long double x) {
  if (x == 0.0L) x = 0.0L;  // no "-0"
  char puffer[64];
  auto [ende, ec] = std::to_chars(std::begin(puffer), std::end(puffer), x, std::chars_format::scientific, 14);
  const std::string_view s(puffer, static_cast<std::size_t>(ende - puffer));
  const std::size_t e = s.find('e');
  if (e == std::string_view::npos) return std::string(s);  // inf or nan: refused by the writer
  std::string_view mantisse = s.substr(0, e);
  std::string r;
  r.reserve(23);
  if (mantisse.front() == '-') {
    r += '-';
    mantisse.remove_prefix(1);
  } else {
    r += ' ';
  }
  r += mantisse;
  r += 'E';
  r += s[e + 1];  // exponent sign, always present in to_chars output
  const std::string_view ziffern = s.substr(e + 2);
  r.append(ziffern.size() < 4 ? 4 - ziffern.size() : 0, '0');
  r += ziffern;
  return r;
}

Dateifehler parameter_aus_text(Berechnungszustand& z, std::string_view inhalt, const std::string& dateiname) {
  // Editors on Windows (Notepad's "UTF-8 with BOM") put a byte-order mark
  // before the first line; it is no part of the first field.
  if (constexpr std::string_view bom = "\xEF\xBB\xBF"; inhalt.starts_with(bom)) inhalt.remove_prefix(bom.size());
  if (inhalt.size() > parameterdatei_hoechstgroesse) {
    Dateifehler f;
    f.art = Dateifehlerart::zu_gross;
    f.datei = dateiname;
    return f;
  }
  if (inhalt.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    Dateifehler f;
    f.art = Dateifehlerart::leer;
    f.datei = dateiname;
    return f;
  }
  Rohsatz r;
  if (Dateifehler e = rohsatz_lesen(inhalt, dateiname, r); !e.ok()) return e;
  uebernehmen(z.parameter, r);
  geometrie_ableiten(z);
  return {};
}

Dateifehler parameter_lesen(Berechnungszustand& z, const std::string& pfad) {
  std::string inhalt;
  if (Dateifehler f = datei_lesen(pfad, parameterdatei_hoechstgroesse, inhalt); !f.ok()) return f;
  return parameter_aus_text(z, inhalt, pfad);
}

std::string parameter_als_text(const Berechnungszustand& z) { return schreiben(z.parameter).text; }

Dateifehler parameter_schreiben(const Berechnungszustand& z, const std::string& pfad) {
  return speichern(schreiben(z.parameter), pfad);
}

}  // namespace quarvel
