#include "studie.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include "checks/eingaben.h"
#include "engine/radialfeld.h"
#include "engine/spannungen.h"
#include "ergebnis/kennwerte.h"
#include "files/ergebnisdatei.h"
#include "files/parameterdatei.h"
#include "text/rechenfehlertext.h"
#include "text/zahlenformat.h"

namespace quarvel {

namespace {

namespace t = tkonst;

// The sweepable inputs of the table of inputs, in the study's order.
const std::vector<Studieneingabe>& eingabeliste() {
  static const std::vector<Studieneingabe> liste = [] {
    std::vector<const Eingabe*> zeilen;
    for (const Eingabe& e : quarvel::eingaben()) {
      if (e.studienfolge > 0 && e.real != nullptr) zeilen.push_back(&e);
    }
    std::ranges::sort(zeilen, {}, &Eingabe::studienfolge);
    std::vector<Studieneingabe> r;
    for (const Eingabe* e : zeilen) {
      r.push_back({e->name, e->beschriftung, einheit_datei(e->art), e->art == Eingabeart::winkel, e->real});
    }
    return r;
  }();
  return liste;
}

// The number a parameter file holds for x: its 15-digit text read back.
double wie_in_datei(long double x) {
  const std::string s = real23(x);
  const char* a = s.data();
  while (*a == ' ') ++a;
  double v = 0.0;
  std::from_chars(a, s.data() + s.size(), v, std::chars_format::general);
  return v;
}

}  // namespace

std::span<const Studieneingabe> studieneingaben() { return eingabeliste(); }

const Studieneingabe* studieneingabe_finden(std::string_view name) {
  const auto& liste = eingabeliste();
  const auto it = std::ranges::find(liste, name, &Studieneingabe::name);
  return it == liste.end() ? nullptr : &*it;
}

double eingabewert(const Studieneingabe& e, const Parameter& p) {
  const double v = p.*e.feld;
  return e.winkel ? rad_zu_grad(v) : v;
}

std::pair<double, double> bereich_vorschlagen(const Studieneingabe& e, const Berechnungszustand& z) {
  if (e.feld == &Parameter::fuellhoehe) {
    const double silohoehe = masse_lesen(eintraege_aus_zustand(z)).h;
    if (silohoehe > 0.0 && std::isfinite(silohoehe)) {
      // Rounded down to four significant digits: bounds a user can read, and
      // the upper one never rounds above the silo in the form's 8 digits.
      const double stelle = std::pow(10.0, std::floor(std::log10(silohoehe)) - 3.0);
      const auto abrunden = [stelle](double x) { return std::floor(x / stelle) * stelle; };
      // Never below the least filling height the checks take (0.01 m): a
      // silo just under 0.1 m high would otherwise start one step below it.
      return {std::max(abrunden(0.1 * silohoehe), 0.01), abrunden(silohoehe)};
    }
  }
  const double wert = eingabewert(e, z.parameter);
  if (wert == 0.0 || !std::isfinite(wert)) return {0.0, e.winkel ? 45.0 : 1.0};
  return {wert * 0.5, wert * 1.5};
}

void eingabe_setzen(const Studieneingabe& e, Parameter& p, double wert) {
  // The writer turns radians into degrees in long double; a value entered in
  // degrees is stored as grad_zu_rad and written back the same way.
  if (e.winkel) {
    const long double grad = static_cast<long double>(grad_zu_rad(wert)) * 180.0L / std::numbers::pi_v<long double>;
    p.*e.feld = grad_zu_rad(wie_in_datei(grad));
  } else {
    p.*e.feld = wie_in_datei(wert);
  }
  if (e.feld == &Parameter::lambda) p.lambda_wahl = Kwahl::wert;
}

double planwert(const Studienplan& plan, int i) {
  if (plan.punkte < 2) return plan.von;
  // lerp is exact at both ends and monotonic in between.
  return std::lerp(plan.von, plan.bis, static_cast<double>(i) / (plan.punkte - 1));
}

std::variant<Studienplan, std::string> plan_lesen(std::string_view text) {
  const std::size_t gleich = text.find('=');
  if (gleich == std::string_view::npos)
    return std::string("expected NAME=FROM:TO:N, got \"") + std::string(text) + "\"";
  const std::string_view name = text.substr(0, gleich);
  Studienplan plan;
  plan.eingabe = studieneingabe_finden(name);
  if (plan.eingabe == nullptr) {
    return "unknown input \"" + std::string(name) + "\" (--sweep help lists the names)";
  }
  std::string_view rest = text.substr(gleich + 1);
  std::array<std::string_view, 3> teile;
  for (std::size_t k = 0; k < teile.size(); ++k) {
    const std::size_t doppelpunkt = rest.find(':');
    if ((k < 2) == (doppelpunkt == std::string_view::npos)) {
      return "expected FROM:TO:N after \"" + std::string(name) + "=\", got \"" + std::string(text.substr(gleich + 1)) +
             "\"";
    }
    teile[k] = rest.substr(0, doppelpunkt);
    if (k < 2) rest.remove_prefix(doppelpunkt + 1);
  }
  const auto grenze = [](std::string_view s, double& v) {
    const auto [ende, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    return !s.empty() && ec == std::errc{} && ende == s.data() + s.size() && std::isfinite(v);
  };
  if (!grenze(teile[0], plan.von)) return "FROM \"" + std::string(teile[0]) + "\" is not a finite number";
  if (!grenze(teile[1], plan.bis)) return "TO \"" + std::string(teile[1]) + "\" is not a finite number";
  const std::string_view n = teile[2];
  long long punkte = 0;
  const auto [ende, ec] = std::from_chars(n.data(), n.data() + n.size(), punkte);
  if (n.empty() || ec != std::errc{} || ende != n.data() + n.size() || punkte < studie_min_punkte ||
      punkte > studie_max_punkte) {
    return "N \"" + std::string(n) + "\" is not a whole number from 2 to 10000";
  }
  plan.punkte = static_cast<int>(punkte);
  return plan;
}

std::string punkt_grund(const Studienpunkt& p, int sprache) {
  if (!p.berechnet()) {
    return std::string(meldungstext(p.meldung, sprache)) + " (" + std::to_string(static_cast<int>(p.meldung)) + ")";
  }
  std::string g;
  if (p.kernfluss) g = text(t::meldung_kernfluss, sprache);
  if (!p.ergebnis_gueltig) {
    if (!g.empty()) g += ' ';
    g += rechenfehler_text(p.rechenfehler, sprache);
  }
  return g;
}

Studienpunkt punkt_rechnen(const Parameter& basis, const Studieneingabe& e, double wert, Berechnungszustand& z,
                           Radialfeldspeicher* feldspeicher) {
  Studienpunkt p;
  p.wert = wert;
  // The state as a freshly read file leaves it; the slice arrays are cleared
  // for the slices the calculation uses, so they need no reset here.
  z.parameter = basis;
  eingabe_setzen(e, z.parameter, wert);
  geometrie_ableiten(z);
  z.koeffizienten = {};
  z.ergebnis = {};
  z.arbeitskopie = {};

  p.meldung = bestaetigen(formular_oeffnen(z), z).meldung;
  if (p.meldung != Meldung::keine) return p;

  felder_loeschen(z);
  berechnung_vorbereiten(z, feldspeicher);
  spannungen_berechnen(z);

  // The point's numbers are the run's record; the study shows neither
  // method's F, so the radial field is not solved for it.
  const Kennwerte k = kennwerte_berechnen(z, {.beide_methoden = false});
  p.masse = k.masse;
  p.sigmav_auslauf = k.sigmav_auslauf;
  p.sigmaw_max = k.sigmaw_max;
  p.z_sigmaw_max = k.z_sigmaw_max;
  p.massenfluss = k.fliessmodus == Fliessmodus::massenfluss;
  p.kernfluss = k.kernfluss;
  p.sigma_zu_gross = k.sigma_zu_gross;
  p.rechenfehler = k.rechenfehler;
  p.ergebnis_gueltig = k.ergebnis_gueltig;
  return p;
}

Studienlauf::Studienlauf(const Parameter& basis, const Studienplan& plan, unsigned threads)
    : basis_(basis),
      plan_(plan),
      punkte_(static_cast<std::size_t>(std::max(plan.punkte, 0))),
      fertig_(punkte_.size(), 0) {
  if (threads == 0) threads = std::max(1U, std::thread::hardware_concurrency());
  threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max(plan.punkte, 1)));
  aktiv_.store(static_cast<int>(threads));
  arbeiter_.reserve(threads);
  for (unsigned k = 0; k < threads; ++k) arbeiter_.emplace_back([this] { arbeiten(); });
}

Studienlauf::~Studienlauf() {
  abbrechen();
  warten();
}

void Studienlauf::warten() {
  for (std::jthread& t : arbeiter_) {
    if (t.joinable()) t.join();
  }
}

void Studienlauf::arbeiten() {
  // Each worker computes in a state of its own, allocated once: the slice
  // arrays are several hundred KB and need no copy per point.
  const auto z = std::make_unique<Berechnungszustand>();
  Radialfeldspeicher feldspeicher;
  for (;;) {
    if (abbruch_.load(std::memory_order_relaxed)) break;
    const int i = naechster_.fetch_add(1, std::memory_order_relaxed);
    if (i >= plan_.punkte) break;
    const auto k = static_cast<std::size_t>(i);
    punkte_[k] = punkt_rechnen(basis_, *plan_.eingabe, planwert(plan_, i), *z, &feldspeicher);
    fertig_[k] = 1;
    erledigt_.fetch_add(1, std::memory_order_relaxed);
  }
  aktiv_.fetch_sub(1, std::memory_order_release);
}

std::vector<Studienpunkt> Studienlauf::ergebnis() {
  warten();
  std::vector<Studienpunkt> r;
  r.reserve(punkte_.size());
  for (std::size_t k = 0; k < punkte_.size(); ++k) {
    if (fertig_[k] != 0) r.push_back(punkte_[k]);
  }
  return r;
}

std::vector<Studienpunkt> studie_rechnen(const Parameter& basis, const Studienplan& plan, unsigned threads) {
  Studienlauf lauf(basis, plan, threads);
  return lauf.ergebnis();
}

std::string studie_csv(const Studieneingabe& e, std::span<const Studienpunkt> punkte, int sprache) {
  // A field is quoted only when it must be: a comma, a quote or a line end.
  const auto feld = [](std::string& r, std::string_view s, bool immer) {
    const bool quoten = immer || s.find_first_of(",\"\r\n") != std::string_view::npos;
    if (quoten) r += '"';
    for (const char c : s) {
      if (c == '"') r += '"';  // doubled inside a quoted field
      r += c;
    }
    if (quoten) r += '"';
  };
  std::string eingabe(text(*e.beschriftung, sprache));
  if (!e.einheit.empty()) {
    eingabe += " [";
    eingabe += e.einheit;
    eingabe += ']';
  }
  std::string r;
  feld(r, eingabe, false);
  for (const Text* kopf : {&t::studie_spalte_masse, &t::studie_legende_sigmav, &t::studie_legende_sigmaw,
                           &t::studie_spalte_z_sigmaw, &t::studie_spalte_massenfluss, &t::studie_legende_messbereich,
                           &t::studie_spalte_gueltig, &t::studie_spalte_code, &t::studie_spalte_grund}) {
    r += ',';
    feld(r, text(*kopf, sprache), false);
  }
  r += '\n';
  const auto flag = [](bool b) { return b ? "true" : "false"; };
  for (const Studienpunkt& p : punkte) {
    r += kurzzahl(p.wert);
    if (p.berechnet()) {
      for (const double v : {p.masse, p.sigmav_auslauf, p.sigmaw_max, p.z_sigmaw_max}) {
        r += ',';
        r += kurzzahl(v);
      }
      r += ',';
      r += flag(p.massenfluss);
      r += ',';
      r += flag(p.sigma_zu_gross);
    } else {
      r += ",,,,,,";
    }
    r += ',';
    r += flag(p.gueltig());
    r += ',';
    r += std::to_string(static_cast<int>(p.meldung));
    r += ',';
    feld(r, punkt_grund(p, sprache), true);
    r += '\n';
  }
  return r;
}

}  // namespace quarvel
