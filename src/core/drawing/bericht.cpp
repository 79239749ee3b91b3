#include "bericht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ausdruck.h"
#include "checks/eingaben.h"
#include "checks/parameterpruefung.h"
#include "diagramm.h"
#include "dichtediagramm.h"
#include "display/tabelle.h"
#include "engine/dichte.h"
#include "ergebnis/kennwerte.h"
#include "files/ergebnisdatei.h"
#include "schriftmass.h"
#include "siloskizze.h"
#include "text/rechenfehlertext.h"
#include "text/tkonst.h"
#include "text/zahlenformat.h"

namespace quarvel {
namespace {

namespace t = tkonst;
namespace seite = berichtseite;

constexpr int schrift_text = 35;      // 3.5 mm
constexpr int schrift_kopf = 45;      // section headings
constexpr int schrift_titel = 80;     // the report's title
constexpr int zeilenabstand = 46;     // body lines
constexpr int spalte_wert = 900;      // values of the label/value lines
constexpr int spalte_einheit = 1350;  // their units
constexpr int spaltenluecke = 20;     // the least room between a label and its value
constexpr int fuss_oben = seite::hoehe - seite::rand_unten + 60;
constexpr int textbreite = seite::breite - seite::rand_links - seite::rand_rechts;

// Canvas that draws nothing: the first pass only counts the pages.
class Leerleinwand final : public Leinwand {
 public:
  void rechteck_fuellen(const Rechteck&, Farbe) override {}
  void stift_setzen(const Stift&) override {}
  void pinsel_setzen(Farbe) override {}
  void schrift_setzen(const Schrift& s) override { hoehe_ = s.hoehe; }
  void bewege_zu(int, int) override {}
  void linie_zu(int, int) override {}
  void rechteck(const Rechteck&, std::optional<Farbe>) override {}
  void text_aus(int, int, std::string_view, Texthintergrund) override {}
  int text_breite(std::string_view text) override { return static_cast<int>(text.size()) * hoehe_ / 2; }
  int text_hoehe(std::string_view) override { return hoehe_; }

 private:
  int hoehe_ = 10;
};

class Zaehlziel final : public Seitenziel {
 public:
  Leinwand& seite_beginnen(int) override { return leer_; }

 private:
  Leerleinwand leer_;
};

Schrift schrift(int hoehe, bool fett = false, Farbe f = farbe::schwarz) {
  Schrift s;
  s.name = "Arial";
  s.hoehe = hoehe;
  s.fett = fett;
  s.farbe = f;
  return s;
}

// Derived values: five significant digits are more than the inputs carry.
constexpr int stellen = 5;

// An entry of the form as the user typed it, with the report's separator.
std::string eingabe(std::string_view e, char tr) {
  std::string t(e);
  std::replace(t.begin(), t.end(), '.', tr);
  return t;
}

// "Silohöhe [m]" as name and unit, for the unit column; a label without a
// unit in brackets stays whole.
std::pair<std::string_view, std::string_view> name_und_einheit(std::string_view beschriftung) {
  const std::size_t auf = beschriftung.rfind(" [");
  if (auf == std::string_view::npos || beschriftung.back() != ']') return {beschriftung, {}};
  return {beschriftung.substr(0, auf), beschriftung.substr(auf + 2, beschriftung.size() - auf - 3)};
}

// The validity of the result in one sentence, and whether it is valid.
std::pair<std::string, bool> gueltigkeitssatz(const Berechnungszustand& z, int sprache) {
  const bool kernfluss = kernfluss_gemeldet(z);
  if (z.ergebnis.ergebnis_gueltig && !kernfluss) return {std::string(text(tkonst::bericht_gueltig, sprache)), true};
  std::string grund(text(tkonst::bericht_ungueltig, sprache));
  grund += ' ';
  grund += text(kernfluss ? tkonst::meldung_kernfluss : ungueltig_meldung(z.ergebnis.rechenfehler), sprache);
  return {grund, false};
}

// Words of a text on lines no wider than `breite` as `messen` measures them.
// The measure never asks the canvas: both passes must break alike, whatever
// the canvas measures, or they would count different pages.
template <class Messen>
std::vector<std::string> umbrechen(std::string_view text, int breite, const Messen& messen) {
  std::vector<std::string> zeilen;
  std::string zeile;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t ende = std::min(text.find(' ', i), text.size());
    if (ende == i) break;
    const std::string_view wort = text.substr(i, ende - i);
    if (!zeile.empty() && messen(zeile + ' ' + std::string(wort)) > breite) {
      zeilen.push_back(zeile);
      zeile.clear();
    }
    if (!zeile.empty()) zeile += ' ';
    zeile += wort;
    i = ende;
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

// The paragraphs' measure: 0.6 of the height per byte, on the wide side of
// Arial, which leaves their right edge ragged well inside the margin.
int grob_geschaetzt(std::string_view zeile) { return static_cast<int>(zeile.size()) * schrift_text * 60 / 100; }

// Lays the report out from the top of a page down, starting a new page where
// the next block would run into the bottom margin.
class Schreiber {
 public:
  Schreiber(Seitenziel& ziel, const Berichtangaben& a, int gesamt) : ziel_(ziel), a_(a), gesamt_(gesamt) {}

  int seiten() const { return seite_; }
  Leinwand& l() { return *l_; }
  int y() const { return y_; }
  std::string_view tx(const Text& p) const { return text(p, a_.sprache); }

  // A page with the running header and the page number.
  void neue_seite(bool mit_kopf = true) {
    l_ = &ziel_.seite_beginnen(++seite_);
    if (mit_kopf) {
      l_->schrift_setzen(schrift(28, false, farbe::grau));
      std::string kopf = std::string(produktname) + "  " + std::string(tx(t::bericht_titel));
      if (!a_.parameterdatei.empty()) kopf += "  [" + a_.parameterdatei + "]";
      l_->text_aus(seite::rand_links, 120, kopf, Texthintergrund::durchsichtig);
    }
    fuss();
    y_ = seite::rand_oben;
  }

  // The page number at the foot, and the reminder what the results are.
  void fuss() {
    l_->schrift_setzen(schrift(28, false, farbe::grau));
    const std::string nummer = std::string(tx(t::bericht_seite)) + " " + std::to_string(seite_) + " " +
                               std::string(tx(t::bericht_von)) + " " +
                               (gesamt_ > 0 ? std::to_string(gesamt_) : std::string("?"));
    l_->text_aus(seite::breite - seite::rand_rechts - l_->text_breite(nummer), fuss_oben, nummer,
                 Texthintergrund::durchsichtig);
    l_->text_aus(seite::rand_links, fuss_oben, tx(t::bericht_abschaetzung_kurz), Texthintergrund::durchsichtig);
  }

  void platz(int hoehe) {
    if (l_ == nullptr || y_ + hoehe > seite::hoehe - seite::rand_unten) neue_seite();
  }

  void ueberschrift(std::string_view text) {
    platz(3 * zeilenabstand);
    y_ += zeilenabstand / 2;
    l_->schrift_setzen(schrift(schrift_kopf, true, farbe::dunkelblau));
    l_->text_aus(seite::rand_links, y_, text, Texthintergrund::durchsichtig);
    y_ += zeilenabstand + 15;
  }

  void untertitel(std::string_view text) {
    platz(2 * zeilenabstand);
    l_->schrift_setzen(schrift(schrift_text, true));
    l_->text_aus(seite::rand_links, y_, text, Texthintergrund::durchsichtig);
    y_ += zeilenabstand;
  }

  // A group of the form whose one value stands beside its title.
  void gruppe(std::string_view titel, std::string_view wert) { beschriftet(seite::rand_links, titel, true, wert, {}); }

  // Label, value and unit in three columns.
  void wert(std::string_view name, std::string_view wert, std::string_view einheit = {}) {
    beschriftet(seite::rand_links + 40, name, false, wert, einheit);
  }

  // A label that carries its unit in brackets ("Silohöhe [m]"): the unit
  // goes into the unit column like every other.
  void wert_mit_einheit(std::string_view beschriftung, std::string_view wert) {
    const auto [name, einheit] = name_und_einheit(beschriftung);
    this->wert(name, wert, einheit);
  }

  // A label that would run into the value column breaks between its words;
  // the value and unit stand on its first line. The width comes from the
  // font's metrics, not the canvas, so that the counting pass breaks alike.
  void beschriftet(int x, std::string_view name, bool fett, std::string_view wert, std::string_view einheit) {
    const int raum = spalte_wert - spaltenluecke - x;
    const auto breite = [fett](std::string_view t) { return arial_textbreite(t, schrift_text, fett); };
    const std::vector<std::string> zeilen =
        breite(name) <= raum ? std::vector<std::string>{std::string(name)} : umbrechen(name, raum, breite);
    platz(zeilenabstand * static_cast<int>(zeilen.size()));
    l_->schrift_setzen(schrift(schrift_text, fett));
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      l_->text_aus(x, y_ + zeilenabstand * static_cast<int>(i), zeilen[i], Texthintergrund::durchsichtig);
    }
    l_->schrift_setzen(schrift(schrift_text));
    l_->text_aus(spalte_wert, y_, wert, Texthintergrund::durchsichtig);
    if (!einheit.empty()) l_->text_aus(spalte_einheit, y_, einheit, Texthintergrund::durchsichtig);
    y_ += zeilenabstand * static_cast<int>(zeilen.size());
  }

  void absatz(std::string_view text, bool fett = false, Farbe f = farbe::schwarz) {
    for (const std::string& zeile : umbrechen(text, textbreite, grob_geschaetzt)) {
      platz(zeilenabstand);
      l_->schrift_setzen(schrift(schrift_text, fett, f));
      l_->text_aus(seite::rand_links, y_, zeile, Texthintergrund::durchsichtig);
      y_ += zeilenabstand;
    }
  }

  // A row of a table: the first column left-aligned, the others ending at
  // their right edges; a heading row in bold with a rule below.
  void tabellenzeile(std::span<const std::string_view> spalten, std::span<const int> rechts, bool kopf = false) {
    platz(zeilenabstand);
    l_->schrift_setzen(schrift(schrift_text, kopf));
    for (std::size_t k = 0; k < spalten.size(); ++k) {
      const int x = k == 0 ? seite::rand_links + 40 : rechts[k] - l_->text_breite(spalten[k]);
      l_->text_aus(x, y_, spalten[k], Texthintergrund::durchsichtig);
    }
    y_ += zeilenabstand;
    if (kopf) {
      l_->stift_setzen(Stift{farbe::grau, 3});
      l_->bewege_zu(seite::rand_links + 40, y_ - 6);
      l_->linie_zu(rechts.back(), y_ - 6);
    }
  }

  void abstand(int h) { y_ += h; }

  // A drawing of the given height below the current line; returns its place.
  Rechteck bereich(int links, int breite, int hoehe) {
    platz(hoehe);
    const Rechteck r{links, y_, breite, hoehe};
    y_ += hoehe;
    return r;
  }

 private:
  Seitenziel& ziel_;
  const Berichtangaben& a_;
  int gesamt_;
  Leinwand* l_ = nullptr;
  int seite_ = 0;
  int y_ = seite::rand_oben;
};

void titelblock(Schreiber& s, const Berichtangaben& a) {
  s.neue_seite(false);
  s.l().schrift_setzen(schrift(schrift_titel, true, farbe::dunkelblau));
  s.l().text_aus(seite::rand_links, s.y(), "Quarvel", Texthintergrund::durchsichtig);
  s.abstand(110);
  s.l().schrift_setzen(schrift(55, true));
  s.l().text_aus(seite::rand_links, s.y(), s.tx(t::bericht_titel), Texthintergrund::durchsichtig);
  s.abstand(100);
  s.wert(s.tx(t::bericht_version), a.version);
  s.wert(s.tx(t::bericht_zeitpunkt), a.zeitpunkt);
  std::string datei = a.parameterdatei.empty() ? std::string(s.tx(t::bericht_keine_datei)) : a.parameterdatei;
  s.wert(s.tx(t::ausdruck_parameterdatei), datei);
  if (!a.parameterdatei.empty() && a.geaendert) s.wert("", s.tx(t::bericht_seither_geaendert));
  s.wert(s.tx(t::bericht_sprache), sprachen.at(static_cast<std::size_t>(a.sprache)).name);
}

// The edit fields of a group that are in use, in the table's order: each
// with its label (in words, or its symbol) and its unit.
void gruppenfelder(Schreiber& s, const Formulareintraege& e, char tr, Gruppe g) {
  const bool kreis = e.querschnitt == querschnitt_kreis;
  for (const Eingabe& f : eingabefelder()) {
    if (f.gruppe != g || !freigegeben(f.freigabe, e)) continue;
    const Text* name = kreis || f.bericht_rechteck == nullptr ? f.bericht : f.bericht_rechteck;
    s.wert(name != nullptr ? s.tx(*name) : f.symbol, eingabe(e.*f.eintrag, tr), einheit_anzeige(f.art));
  }
}

void eingaben(Schreiber& s, const Formulareintraege& e, char tr) {
  s.ueberschrift(s.tx(t::bericht_eingaben));
  const Text& art = e.dichte == Dichtemodell::konstant   ? t::parameter_rho_konstant
                    : e.dichte == Dichtemodell::funktion ? t::parameter_rho_funktion
                                                         : t::parameter_rho_anpassung;
  s.gruppe(s.tx(t::dichte_titel), s.tx(art));
  gruppenfelder(s, e, tr, Gruppe::dichte);
  s.gruppe(s.tx(t::parameter_innere_reibung), "");
  gruppenfelder(s, e, tr, Gruppe::reibung);
  s.untertitel(s.tx(t::parameter_k_lambda));
  const std::string k_wahl = e.k_wahl == k_formel ? eingabe("1.2(1-sin PHIE)", tr)
                             : e.k_wahl == k_04   ? eingabe("0.4", tr)
                                                  : std::string(s.tx(t::bericht_k_eingegeben));
  s.wert(s.tx(t::bericht_k_wahl), k_wahl);
  gruppenfelder(s, e, tr, Gruppe::k);
  s.gruppe(s.tx(t::parameter_spannungszustand),
           s.tx(e.spannungszustand == zustand_fuellen ? t::status_fuellzustand : t::status_entleerungszustand));
  const bool kreis = e.querschnitt == querschnitt_kreis;
  s.gruppe(s.tx(t::parameter_siloquerschnitt), s.tx(kreis ? t::parameter_kreis : t::parameter_rechteck));
  gruppenfelder(s, e, tr, Gruppe::querschnitt);
  if (e.oberflaeche == oberflaeche_kegel) {
    s.gruppe(s.tx(t::parameter_auflast_oberflaeche), s.tx(t::parameter_schuettkegel));
  } else if (e.oberflaeche == oberflaeche_auflast) {
    s.gruppe(s.tx(t::parameter_auflast_oberflaeche), "");
  } else {
    s.gruppe(s.tx(t::parameter_auflast_oberflaeche), s.tx(t::bericht_waagerecht));
  }
  gruppenfelder(s, e, tr, Gruppe::oberflaeche);
  s.untertitel(s.tx(t::parameter_fuellhoehe));
  gruppenfelder(s, e, tr, Gruppe::fuellhoehe);
  const std::string_view ja = s.tx(t::bericht_ja);
  const std::string_view nein = s.tx(t::bericht_nein);
  s.gruppe(s.tx(t::parameter_siloschaft), e.schaftja ? ja : nein);
  gruppenfelder(s, e, tr, Gruppe::schaft);
  s.gruppe(s.tx(t::parameter_trichter), e.trichterja ? ja : nein);
  if (e.trichterja) gruppenfelder(s, e, tr, Gruppe::trichter);
  s.gruppe(s.tx(t::parameter_unter_trichter), e.vertunten ? ja : nein);
  gruppenfelder(s, e, tr, Gruppe::unten);
}

void abgeleitet(Schreiber& s, const Berechnungszustand& z, const Kennwerte& k, const Berichtangaben& a) {
  const char tr = a.dezimaltrenner;
  auto zahl = [tr](double v) { return zahl_stellen(v, stellen, tr); };
  s.ueberschrift(s.tx(t::bericht_abgeleitet));
  s.wert_mit_einheit(s.tx(t::parameter_silohoehe), zahl(k.silohoehe));
  s.wert_mit_einheit(s.tx(t::parameter_trichterhoehe), zahl(k.trichterhoehe));
  s.wert_mit_einheit(s.tx(t::parameter_schuettgutvolumen), zahl(k.volumen_schuettgut));
  s.wert_mit_einheit(s.tx(t::parameter_silovolumen), zahl(k.volumen_silo));
  const Parameter& p = z.parameter;
  s.wert("K", zahl(p.lambda));
  if (p.trichterja) {
    s.wert(s.tx(t::bericht_trichter_n), zahl(z.koeffizienten.trichter_n));
    if (!ist_kreis(p.querschnitt)) s.wert(s.tx(t::bericht_stirnwand_k), zahl(z.koeffizienten.stirnwand_k));
    s.wert(s.tx(t::bericht_trichter_koeff), zahl(z.koeffizienten.trichter_koeff));
    if (k.theta_grenz) {
      // The flow mode the hopper gives on discharge, in either state.
      s.wert(s.tx(t::bericht_theta_grenz), zahl(*k.theta_grenz), "°");
      s.wert(s.tx(t::bericht_fliessart),
             s.tx(k.massenfluss_beim_entleeren ? t::bericht_massenfluss : t::bericht_kernfluss));
    } else {
      s.wert(s.tx(t::bericht_theta_grenz), s.tx(t::bericht_nicht_definiert));
    }
  }
  // The result with its validity, so that a reader of the first page alone
  // does not take an invalid result for one.
  s.ueberschrift(s.tx(t::bericht_ergebnis));
  s.wert(s.tx(t::ausdruck_zustand), zustandstext(z, a.sprache));
  s.wert(s.tx(t::bericht_fuellhoehe_ohne_kegel), zahl(k.fuellhoehe_ohne_kegel), "m");
  s.wert(s.tx(t::ausdruck_fuellmenge), masse_text(k.masse, tr), "kg");
  s.wert(s.tx(t::ausdruck_vertikalspannung_auslauf), zahl_fest(k.sigmav_auslauf, 0, tr), "Pa");
  s.wert(s.tx(t::bericht_groesste_sigmaw), zahl_fest(k.sigmaw_max, 0, tr), "Pa");
  s.wert(s.tx(t::bericht_hoehe_sigmaw), zahl_fest(k.z_sigmaw_max, 3, tr), "m");
  const auto [satz, gueltig] = gueltigkeitssatz(z, a.sprache);
  s.absatz(satz, true, gueltig ? farbe::schwarz : farbe::dunkelrot);
}

// The discharge state's hopper by both methods, beside the density model:
// page 1 keeps the result whole.
void trichtermethoden(Schreiber& s, const Berechnungszustand& z, const Kennwerte& k, const Berichtangaben& a) {
  if (!k.F_naeherung) return;  // only the discharge state's hopper has both
  const char tr = a.dezimaltrenner;
  auto zahl = [tr](double v) { return zahl_stellen(v, stellen, tr); };
  s.ueberschrift(s.tx(t::bericht_trichtermethode));
  const bool radial = z.parameter.trichtermethode == Trichtermethode::radialfeld;
  s.wert(s.tx(t::bericht_methode), s.tx(radial ? t::bericht_radialfeld : t::bericht_naeherung));
  // Both methods side by side: F sets the wall stress at a given distance
  // from the apex, so their ratio is the difference of the wall normal
  // stress there.
  s.wert(s.tx(t::bericht_f_naeherung), zahl(*k.F_naeherung));
  if (k.F_radialfeld) {
    s.wert(s.tx(t::bericht_f_radialfeld), zahl(*k.F_radialfeld));
    const double prozent = (*k.F_radialfeld / *k.F_naeherung - 1.0) * 100.0;
    std::string unterschied = zahl_fest(prozent, 1, tr);
    if (prozent > 0.0) unterschied.insert(0, 1, '+');
    s.wert(s.tx(t::bericht_f_unterschied), unterschied, "%");
  } else {
    s.wert(s.tx(t::bericht_f_radialfeld), s.tx(t::bericht_radialfeld_fehlt));
  }
}

void bilder(Schreiber& s, const Berechnungszustand& z, Berechnungszustand& kopie, const Formulareintraege& e,
            const Berichtangaben& a) {
  s.neue_seite();
  s.ueberschrift(s.tx(t::bericht_silo_und_spannungen));
  const int oben = s.y();
  const int hoehe = seite::hoehe - seite::rand_unten - oben - 60;
  // The sketch on the left, the stress diagram beside it, both to the foot.
  Skizzenvorgaben sv;
  sv.ziel = Rechteck{seite::rand_links, oben, 560, std::min(hoehe, 1500)};
  sv.schrift = schrift(schrift_text, false, farbe::rot);
  silo_zeichnen(s.l(), e, kopie, sv);
  Diagrammvorgaben dv;
  dv.ziel = Rechteck{seite::rand_links + 600, oben, textbreite - 600, hoehe};
  // The screen's grid: every line is labelled, so a reader can take values
  // off the printed curves.
  dv.fensterbreite = 1400;
  dv.schrift = schrift(30);
  dv.kurvenbreite = 5;
  dv.sprache = a.sprache;
  dv.dezimaltrenner = a.dezimaltrenner;
  dv.zweiter = a.anderer_zustand;
  diagramm_zeichnen(s.l(), z, dv);
  s.abstand(hoehe);
}

void tabelle(Schreiber& s, const Berechnungszustand& z, const Berichtangaben& a) {
  // The rows of the table printout, in the report's own type and layout.
  s.neue_seite();
  s.ueberschrift(s.tx(t::bericht_tabelle));
  // The position column is 400 wide; each result column ends its width
  // (Ergebnisspalte::breite_bericht) right of the one before.
  std::array<int, 1 + anzahl_ergebnisspalten> rechts{};
  int x = seite::rand_links + 400;
  for (std::size_t k = 0; k < anzahl_ergebnisspalten; ++k) rechts[k + 1] = x += ergebnisspalten[k].breite_bericht;
  s.tabellenzeile(tabellenkoepfe(a.sprache), rechts, true);
  namespace ts = tabellenseite;
  const Zeilenschritte q = zeilenschritte(z, ts::zeilen_schaft, ts::zeilen_trichter, ts::zeilen_unten);
  for (const Tabellenzeile& r : tabellenzeilen(z, q, a.sprache, a.dezimaltrenner)) {
    std::array<std::string_view, 1 + anzahl_ergebnisspalten> zeile{r.position};
    std::copy(r.werte.begin(), r.werte.end(), zeile.begin() + 1);
    s.tabellenzeile(zeile, rechts);
  }
  if (kernfluss_gemeldet(z)) {
    s.abstand(zeilenabstand / 2);
    s.absatz(s.tx(t::meldung_kernfluss), true, farbe::dunkelrot);
  }
}

void dichtemodell(Schreiber& s, const Berechnungszustand& z, const Berichtangaben& angaben) {
  const Parameter& p = z.parameter;
  const char tr = angaben.dezimaltrenner;
  s.neue_seite();
  s.ueberschrift(s.tx(t::bericht_dichtemodell));
  switch (p.dichtemodell) {
    case Dichtemodell::konstant: s.absatz("RHOB = RHOMIN = " + zahl_allgemein(p.rhomin, tr) + " kg/m3"); return;
    case Dichtemodell::funktion:
      s.absatz("RHOB = RHOMIN + (RHOMAX - RHOMIN) * (1 - EXP(-SIGMA/SIGMA0))");
      s.wert("RHOMIN", zahl_allgemein(p.rhomin, tr), "kg/m3");
      s.wert("RHOMAX", zahl_allgemein(p.rhomax, tr), "kg/m3");
      s.wert("SIGMA0", zahl_allgemein(p.sigma0, tr), "Pa");
      return;
    case Dichtemodell::angepasst: break;
  }
  const Dichteanpassung& f = p.anpassung;
  switch (f.anpassart) {
    case Anpassart::linear:
      s.absatz(s.tx(t::dichte_anpassung_linear));
      s.wert("m", zahl_stellen(f.fit_m, stellen, tr), "kg/m3/Pa");
      s.wert("b", zahl_stellen(f.fit_b, stellen, tr), "kg/m3");
      break;
    case Anpassart::logarithmisch:
      s.absatz(s.tx(t::dichte_anpassung_logarithmisch));
      s.wert("RHO1", zahl_stellen(f.fit_m, stellen, tr), "kg/m3");
      s.wert("RHO0", zahl_stellen(f.fit_b, stellen, tr), "kg/m3");
      break;
    case Anpassart::exponentiell:
      s.absatz(s.tx(t::dichte_anpassung_exponentiell));
      s.wert("RHOMIN", zahl_stellen(f.fit_rhomin, stellen, tr), "kg/m3");
      s.wert("RHOMAX", zahl_stellen(f.fit_rhomax, stellen, tr), "kg/m3");
      s.wert("SIGMA0", zahl_stellen(f.fit_sigma0, stellen, tr), "Pa");
      break;
    case Anpassart::interpolation: s.absatz(s.tx(t::dichte_anpassung_interpolation)); break;
  }
  // How well the fitted curve follows the pairs; an interpolation passes
  // through them.
  if (f.anpassart != Anpassart::interpolation) {
    if (const auto r2 = bestimmtheitsmass(f)) s.wert("R²", zahl_fest(*r2, 4, tr), "");
  }
  s.untertitel(s.tx(t::bericht_wertepaare));
  // As a table with the units in its headings, like the result table.
  constexpr std::array<int, 3> rechts = {0, seite::rand_links + 750, seite::rand_links + 1100};
  const std::array<std::string_view, 3> kopf = {"", "SIGMA [Pa]", "RHOB [kg/m3]"};
  s.tabellenzeile(kopf, rechts, true);
  const int n = f.paarzahl();
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const std::string nummer = std::to_string(i), sigma = zahl_allgemein(f.werte_sigma[k], tr),
                      rhob = zahl_allgemein(f.werte_rhob[k], tr);
    const std::array<std::string_view, 3> zeile = {nummer, sigma, rhob};
    s.tabellenzeile(zeile, rechts);
  }
  if (n >= 2) {
    const Rechteck r = s.bereich(seite::rand_links, textbreite, 1000);
    dichtediagramm_zeichnen(s.l(), f, Rechteck{r.links, r.oben + 40, r.breite, r.hoehe - 40}, schrift(30));
  }
}

void gueltigkeit(Schreiber& s, const Berechnungszustand& z, int sprache) {
  s.ueberschrift(s.tx(t::bericht_warnungen));
  bool warnung = false;
  for (const Text* w : ergebnis_warnungen(z)) {
    s.absatz(s.tx(*w), true, farbe::dunkelrot);
    warnung = true;
  }
  if (kernfluss_gemeldet(z)) {
    s.absatz(s.tx(t::meldung_kernfluss), true, farbe::dunkelrot);
    warnung = true;
  }
  if (!warnung) s.absatz(s.tx(t::bericht_keine_warnung));
  const auto [satz, gueltig] = gueltigkeitssatz(z, sprache);
  s.absatz(satz, true, gueltig ? farbe::schwarz : farbe::dunkelrot);
  s.abstand(zeilenabstand);
  s.absatz(s.tx(t::bericht_abschaetzung));
}

int zeichnen(Seitenziel& ziel, const Berechnungszustand& z, const Kennwerte& k, const Berichtangaben& a, int gesamt) {
  // The sketch draws the entries the form would show; it writes the
  // flow-mode result, so it runs on a copy.
  auto kopie = std::make_unique<Berechnungszustand>(z);
  const Formulareintraege e = formular_oeffnen(*kopie);

  Schreiber s(ziel, a, gesamt);
  titelblock(s, a);
  eingaben(s, e, a.dezimaltrenner);
  abgeleitet(s, z, k, a);
  bilder(s, z, *kopie, e, a);
  tabelle(s, z, a);
  dichtemodell(s, z, a);
  trichtermethoden(s, z, k, a);
  gueltigkeit(s, z, a.sprache);
  return s.seiten();
}

}  // namespace

int bericht_zeichnen(Seitenziel& ziel, const Berechnungszustand& z, const Berichtangaben& a) {
  const Kennwerte k = kennwerte_berechnen(z);
  Zaehlziel zaehler;
  const int gesamt = zeichnen(zaehler, z, k, a, 0);
  return zeichnen(ziel, z, k, a, gesamt);
}

}  // namespace quarvel
