#include "parameterdatei.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "checks/eingaben.h"
#include "datei_ersetzen.h"
#include "datei_lesen.h"

namespace quarvel {
namespace {

using Z = Parameter;
using K = Kodierung;

// The positional fields of one part of the file, in their order there.
std::vector<const Eingabe*> zeilen_des_teils(Dateiteil teil) {
  std::vector<const Eingabe*> r;
  for (const Eingabe& e : eingaben()) {
    if (e.teil == teil) r.push_back(&e);
  }
  std::ranges::sort(r, {}, &Eingabe::zeile);
  return r;
}

// Lines 1 to 6, in every file.
const std::vector<const Eingabe*>& kopfzeilen() {
  static const auto z = zeilen_des_teils(Dateiteil::kopf);
  return z;
}
// The fit lines, only when the density is fitted to value pairs (neither
// line 2 nor line 3 holds 1); the pair lines follow them.
const std::vector<const Eingabe*>& anpassungszeilen() {
  static const auto z = zeilen_des_teils(Dateiteil::anpassung);
  return z;
}
// Bulk solid friction, K, stress state, geometry, surface; in every file.
// The last field was added later; older files end before it.
const std::vector<const Eingabe*>& bodenzeilen() {
  static const auto z = zeilen_des_teils(Dateiteil::boden);
  return z;
}
// The keyed fields, in the table's order.
const std::vector<const Eingabe*>& schluesselfelder() {
  static const auto z = zeilen_des_teils(Dateiteil::schluessel);
  return z;
}

constexpr int fuellzeilen = 21;  // lines holding "1" after the last field; never read

// The keyed part after the filler lines: a version line, key = value lines,
// an end line. A reader of the positional lines alone stops before it.
constexpr std::string_view schluessel_anfang = "[Quarvel ";
constexpr std::string_view schluessel_kopf = "[Quarvel 1]";  // the version this program writes
constexpr std::string_view schluessel_ende = "[end]";

constexpr bool ist_ganzzahl(Kodierung k) { return k != K::real && k != K::grad; }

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

  // The text after the current line, and that line's number.
  std::string_view rest() const { return text_.substr(pos_); }
  int zeile() const { return zeile_; }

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
  std::vector<double> kopf = std::vector<double>(kopfzeilen().size());
  std::vector<double> anpassung = std::vector<double>(anpassungszeilen().size());
  std::vector<double> boden = std::vector<double>(bodenzeilen().size());
  std::vector<std::optional<double>> schluessel = std::vector<std::optional<double>>(schluesselfelder().size());
  Paarfeld sigma{}, rhob{};
  Dichtemodell modell = Dichtemodell::angepasst;
  int paare = 0;
  bool stirnwand_fehlt = false;  // the file ends after the filling height
  Parameterzusatz zusatz;
};

Dateifehler feld_lesen(Leser& l, const Eingabe& f, double& wert) {
  if (!ist_ganzzahl(f.kodierung)) {
    if (Dateifehlerart a = real_feld(l, wert); a != Dateifehlerart::keiner) return l.fehler(a, f.dateiname);
    if (f.kodierung == K::grad) {
      wert = grad_zu_rad(wert);
      if (!std::isfinite(wert)) return l.fehler(Dateifehlerart::nicht_endlich, f.dateiname);
    }
    return {};
  }
  std::int64_t v = 0;
  if (!ganz_lesen(l.token(), v)) return l.fehler(Dateifehlerart::zahl_ungueltig, f.dateiname);
  if (f.kodierung == K::paarzahl && v > max_wertepaare) return l.fehler(Dateifehlerart::zu_viele_paare, f.dateiname);
  if (!ist_int32(v)) return l.fehler(Dateifehlerart::zahl_ungueltig, f.dateiname);
  if (f.kodierung == K::schichtzahl && !schichtzahl_gueltig(static_cast<std::int32_t>(v))) {
    return l.fehler(Dateifehlerart::schichtzahl_ungueltig, f.dateiname);
  }
  if (f.kodierung == K::anpassart && (v < 0 || v > f.hoechstwert)) {
    return l.fehler(Dateifehlerart::code_unbekannt, f.dateiname);
  }
  if ((f.kodierung == K::code || f.kodierung == K::flag || f.kodierung == K::dichteflag) &&
      (v < 0 || v > f.hoechstwert)) {
    Dateifehler e = l.fehler(Dateifehlerart::wert_unzulaessig, f.dateiname);
    e.hoechstwert = f.hoechstwert;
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
Dateifehler zeilen_lesen(Leser& l, const std::vector<const Eingabe*>& felder, std::vector<double>& werte,
                         std::size_t& gelesen, std::size_t pflicht) {
  const std::size_t n = felder.size();
  for (gelesen = 0; gelesen < n; ++gelesen) {
    const std::string_view name = felder[gelesen]->dateiname;
    const Anfang a = l.feld_suchen();
    if (a == Anfang::ende && gelesen >= pflicht) {
      // An older file ends after its last line; one whose optional field's
      // line was begun and not ended was cut there.
      if (l.zeile_abgeschnitten()) return l.fehler(Dateifehlerart::abgeschnitten, name);
      return {};
    }
    if (Dateifehler e = feld_da(l, a, name); !e.ok()) return e;
    const Dateifehler e = feld_lesen(l, *felder[gelesen], werte[gelesen]);
    if (l.am_textende()) return l.fehler(Dateifehlerart::abgeschnitten, name);
    if (!e.ok()) return e;
    l.zeile_beenden();
  }
  return {};
}
Dateifehler zeilen_lesen(Leser& l, const std::vector<const Eingabe*>& felder, std::vector<double>& werte) {
  std::size_t gelesen = 0;
  return zeilen_lesen(l, felder, werte, gelesen, felder.size());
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

std::string_view ohne_rand(std::string_view t) {
  const std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

bool ist_schluesselname(std::string_view t) {
  return !t.empty() && std::ranges::all_of(t, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
  });
}

// The keyed part, from the line after the last positional field to the end
// of the text. Lines before its version line are the filler, never read.
// Every line of the part up to its end line is a key = value line or blank;
// the end line makes a part cut at a line end known.
Dateifehler schluesselteil_lesen(std::string_view rest, int zeile, const std::string& datei, Rohsatz& r) {
  const auto fehler = [&](Dateifehlerart art, int z, std::string_view feld = {}) {
    Dateifehler f;
    f.art = art;
    f.datei = datei;
    f.zeile = z;
    f.feld = std::string(feld);
    return f;
  };
  bool im_teil = false, beendet = false;
  int letzte_zeile = zeile;
  std::vector<int> gesehen(schluesselfelder().size(), 0);  // the line of each known key
  while (!rest.empty()) {
    const std::size_t ende = rest.find_first_of("\r\n");
    const std::string_view roh = rest.substr(0, ende);
    const bool mit_zeilenende = ende != std::string_view::npos;
    if (mit_zeilenende) {
      rest.remove_prefix(ende + (rest[ende] == '\r' && ende + 1 < rest.size() && rest[ende + 1] == '\n' ? 2 : 1));
    } else {
      rest = {};
    }
    const std::string_view t = ohne_rand(roh);
    if (!t.empty()) letzte_zeile = zeile;
    if (!im_teil) {
      if (t.starts_with(schluessel_anfang)) {
        if (!mit_zeilenende) return fehler(Dateifehlerart::abgeschnitten, zeile);
        const std::string_view nummer = t.substr(schluessel_anfang.size());
        int version = 0;
        const auto [e, ec] = std::from_chars(nummer.data(), nummer.data() + nummer.size(), version);
        if (ec != std::errc{} || version < 1 || e == nummer.data() + nummer.size() ||
            std::string_view(e, static_cast<std::size_t>(nummer.data() + nummer.size() - e)) != "]") {
          return fehler(Dateifehlerart::zeile_ungueltig, zeile);
        }
        r.zusatz.version = version;
        im_teil = true;
      }
    } else if (beendet) {
      if (!t.empty()) return fehler(Dateifehlerart::zeile_ungueltig, zeile);
    } else if (t == schluessel_ende) {
      beendet = true;
    } else if (!t.empty()) {
      if (!mit_zeilenende) return fehler(Dateifehlerart::abgeschnitten, zeile);
      const std::size_t gleich = t.find('=');
      const std::string_view name = gleich == std::string_view::npos ? t : ohne_rand(t.substr(0, gleich));
      if (gleich == std::string_view::npos || !ist_schluesselname(name)) {
        return fehler(Dateifehlerart::zeile_ungueltig, zeile);
      }
      const std::string_view wert = ohne_rand(t.substr(gleich + 1));
      const auto& felder = schluesselfelder();
      const auto it = std::ranges::find(felder, name, &Eingabe::schluessel);
      if (it == felder.end()) {
        for (const Fremdschluessel& u : r.zusatz.unbekannt) {
          if (u.schluessel == name) {
            Dateifehler f = fehler(Dateifehlerart::schluessel_doppelt, zeile, name);
            f.hoechstwert = u.zeile;
            return f;
          }
        }
        r.zusatz.unbekannt.push_back({std::string(name), std::string(wert), zeile});
      } else {
        const auto k = static_cast<std::size_t>(it - felder.begin());
        if (gesehen[k] != 0) {
          Dateifehler f = fehler(Dateifehlerart::schluessel_doppelt, zeile, name);
          f.hoechstwert = gesehen[k];
          return f;
        }
        gesehen[k] = zeile;
        const Eingabe& f = **it;
        if (f.kodierung == K::real || f.kodierung == K::grad) {
          // A number, in any ordinary syntax, with the point whatever the locale.
          double v = 0.0;
          Zahl z = Zahl::ok;
          const char* e = wert.data() + wert.size();
          if (wert.empty() || real_praefix(wert.data(), e, v, z) != e || z == Zahl::ungueltig) {
            return fehler(Dateifehlerart::zahl_ungueltig, zeile, name);
          }
          if (f.kodierung == K::grad) v = grad_zu_rad(v);
          if (z == Zahl::nicht_endlich || !std::isfinite(v)) return fehler(Dateifehlerart::nicht_endlich, zeile, name);
          r.schluessel[k] = v;
          if (mit_zeilenende) ++zeile;
          continue;
        }
        const auto wort = std::ranges::find(f.woerter, wert);
        if (wert.empty() || wort == f.woerter.end()) {
          Dateifehler e = fehler(Dateifehlerart::wort_unbekannt, zeile, name);
          for (const std::string_view w : f.woerter) {
            if (w.empty()) continue;
            if (!e.ordner.empty()) e.ordner += ", ";
            e.ordner += w;
          }
          return e;
        }
        r.schluessel[k] = static_cast<double>(wort - f.woerter.begin());
      }
    }
    if (mit_zeilenende) ++zeile;
  }
  if (im_teil && !beendet) return fehler(Dateifehlerart::schluesselteil_offen, letzte_zeile);
  return {};
}

Dateifehler rohsatz_lesen(std::string_view inhalt, const std::string& datei, Rohsatz& r) {
  Leser l(inhalt, datei);
  l.anfang_suchen();
  if (Dateifehler e = zeilen_lesen(l, kopfzeilen(), r.kopf); !e.ok()) return e;
  const auto flag = [&](Dichtemodell m) {
    for (std::size_t i = 0; i < kopfzeilen().size(); ++i) {
      if (kopfzeilen()[i]->kodierung == K::dichteflag && kopfzeilen()[i]->modell == m) return r.kopf[i] == 1.0;
    }
    return false;
  };
  r.modell = dichtemodell_aus(flag(Dichtemodell::konstant), flag(Dichtemodell::funktion));
  if (r.modell == Dichtemodell::angepasst) {
    if (Dateifehler e = zeilen_lesen(l, anpassungszeilen(), r.anpassung); !e.ok()) return e;
    for (std::size_t i = 0; i < anpassungszeilen().size(); ++i) {
      if (anpassungszeilen()[i]->kodierung == K::paarzahl) r.paare = std::max(0, static_cast<int>(r.anpassung[i]));
    }
    if (Dateifehler e = paare_lesen(l, r); !e.ok()) return e;
  }
  // Only the end-wall angle, the last field, may be missing.
  std::size_t gelesen = 0;
  Dateifehler e = zeilen_lesen(l, bodenzeilen(), r.boden, gelesen, bodenzeilen().size() - 1);
  r.stirnwand_fehlt = gelesen < bodenzeilen().size();
  if (!e.ok() || r.stirnwand_fehlt) return e;
  return schluesselteil_lesen(l.rest(), l.zeile(), datei, r);
}

void uebernehmen(Z& z, const std::vector<const Eingabe*>& felder, const std::vector<double>& werte) {
  for (std::size_t i = 0; i < felder.size(); ++i) {
    const Eingabe& f = *felder[i];
    const double w = werte[i];
    switch (f.kodierung) {
      case K::paarzahl: wert_setzen(f, z, std::max(0.0, w)); break;
      case K::flag: wert_setzen(f, z, w == 1.0 ? 1.0 : 0.0); break;
      case K::dichteflag: break;  // the pair of lines is read as one, into Rohsatz::modell
      default: wert_setzen(f, z, w); break;
    }
  }
}

void uebernehmen(Z& z, const Rohsatz& r) {
  uebernehmen(z, kopfzeilen(), r.kopf);
  z.dichtemodell = r.modell;
  z.rho_lin = 0.0;  // not stored in the file; the density function has no linear term
  if (r.modell == Dichtemodell::angepasst) {
    uebernehmen(z, anpassungszeilen(), r.anpassung);
    // The slots behind the last pair are 0, as every user of the pairs expects.
    z.anpassung.werte_sigma = r.sigma;
    z.anpassung.werte_rhob = r.rhob;
  }
  uebernehmen(z, bodenzeilen(), r.boden);
  // A key the file does not hold takes the default set's value: a file
  // written before the keyed part computes as it always did.
  for (std::size_t i = 0; i < schluesselfelder().size(); ++i) {
    wert_setzen(*schluesselfelder()[i], z, r.schluessel[i].value_or(0.0));
  }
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

void zeilen_schreiben(Schreiber& s, const Z& z, const std::vector<const Eingabe*>& felder) {
  for (const Eingabe* f : felder) {
    const double w = wert_holen(*f, z);
    switch (f->kodierung) {
      case K::paarzahl:
        s.ganz(std::clamp(static_cast<std::int64_t>(w), std::int64_t{0}, std::int64_t{max_wertepaare}));
        break;
      case K::flag: s.ganz(w != 0.0 ? 1 : 0); break;
      case K::real: s.real(w, f->dateiname); break;
      case K::grad: s.real(in_grad(w), f->dateiname); break;
      default: s.ganz(static_cast<std::int64_t>(w)); break;
    }
    s.zeile_beenden();
  }
}

Schreiber schreiben(const Z& z, const Parameterzusatz* zusatz) {
  Schreiber s;
  s.text.reserve(2048);
  zeilen_schreiben(s, z, kopfzeilen());
  if (z.dichtemodell == Dichtemodell::angepasst) {
    const Dichteanpassung& a = z.anpassung;
    zeilen_schreiben(s, z, anpassungszeilen());
    for (int i = 1; i <= a.paarzahl(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!s.real(a.werte_sigma[k])) s.nicht_endlich_merken(s.zeile, paarname(i, "SIGMA"));
      if (!s.real(a.werte_rhob[k])) s.nicht_endlich_merken(s.zeile, paarname(i, "RHOB"));
      s.zeile_beenden();
    }
  }
  zeilen_schreiben(s, z, bodenzeilen());
  for (int i = 0; i < fuellzeilen; ++i) {
    s.text += '1';
    s.zeile_beenden();
  }
  // The keyed part: every key this version knows, then those it kept.
  s.text += schluessel_kopf;
  s.zeile_beenden();
  for (const Eingabe* f : schluesselfelder()) {
    const double w = wert_holen(*f, z);
    s.text.append(f->schluessel).append(" = ");
    if (f->kodierung == K::real || f->kodierung == K::grad) {
      // The shortest text that reads back as the same number.
      const double v = f->kodierung == K::grad ? static_cast<double>(in_grad(w)) : w;
      char puffer[32];
      const auto [ende, ec] = std::to_chars(std::begin(puffer), std::end(puffer), v);
      s.text.append(puffer, ende);
      if (!std::isfinite(v)) s.nicht_endlich_merken(s.zeile, f->schluessel);
    } else {
      s.text.append(f->woerter.at(static_cast<std::size_t>(w)));
    }
    s.zeile_beenden();
  }
  if (zusatz != nullptr) {
    for (const Fremdschluessel& u : zusatz->unbekannt) {
      s.text.append(u.schluessel).append(" = ").append(u.wert);
      s.zeile_beenden();
    }
  }
  s.text += schluessel_ende;
  s.zeile_beenden();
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

Dateifehler parameter_aus_text(Berechnungszustand& z, std::string_view inhalt, const std::string& dateiname,
                               Parameterzusatz* zusatz) {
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
  if (zusatz != nullptr) *zusatz = std::move(r.zusatz);
  return {};
}

Dateifehler parameter_lesen(Berechnungszustand& z, const std::string& pfad, Parameterzusatz* zusatz) {
  std::string inhalt;
  if (Dateifehler f = datei_lesen(pfad, parameterdatei_hoechstgroesse, inhalt); !f.ok()) return f;
  return parameter_aus_text(z, inhalt, pfad, zusatz);
}

std::string parameter_als_text(const Berechnungszustand& z, const Parameterzusatz* zusatz) {
  return schreiben(z.parameter, zusatz).text;
}

Dateifehler parameter_schreiben(const Berechnungszustand& z, const std::string& pfad, const Parameterzusatz* zusatz) {
  return speichern(schreiben(z.parameter, zusatz), pfad);
}

}  // namespace quarvel
