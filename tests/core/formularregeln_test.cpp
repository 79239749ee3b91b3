#include "checks/formularregeln.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

namespace quarvel {

namespace {

template <class Fall>
std::string fallname(const testing::TestParamInfo<Fall>& i) {
  return i.param.name;
}

// ---------------------------------------------------------------- enabling

// The enabled controls by the table's names, fields that are always enabled
// left out; "wertepaare" and "vertunten" stand for the editor's button and
// the box of the section below.
using Namen = std::set<std::string>;

Namen freigegeben_namen(const Freigaben& f) {
  Namen r;
  for (const Eingabe& e : eingabefelder()) {
    if (e.freigabe != Freigabe::immer && f.feld(e.feld)) r.insert(std::string(e.name));
  }
  if (f.wertepaare) r.insert("wertepaare");
  if (f.vertunten) r.insert("vertunten");
  return r;
}

struct Freigabefall {
  const char* name;
  std::function<void(Formulareintraege&)> waehlen;  // from the design defaults
  Namen erwartet;
};

void PrintTo(const Freigabefall& f, std::ostream* os) { *os << f.name; }

class FreigabenDerWahl : public testing::TestWithParam<Freigabefall> {};

TEST_P(FreigabenDerWahl, NurDieZurWahlGehoerendenFelder) {
  Formulareintraege e;
  GetParam().waehlen(e);
  EXPECT_EQ(freigegeben_namen(freigaben(e)), GetParam().erwartet);
}

// The design defaults: constant density, no K chosen, rectangular, no
// surface load, neither vertical section nor hopper.
const Namen rechteckig{"rhomin", "laenge", "phix_stirnwand"};

INSTANTIATE_TEST_SUITE_P(
    Formular, FreigabenDerWahl,
    testing::Values(
        Freigabefall{"Entwurfsvorgaben", [](Formulareintraege&) {}, rechteckig},
        Freigabefall{"Dichtefunktion", [](Formulareintraege& e) { e.dichte = Dichtemodell::funktion; },
                     Namen{"rhomin", "rhomax", "sigma0", "laenge", "phix_stirnwand"}},
        Freigabefall{"DichteAusWertepaaren", [](Formulareintraege& e) { e.dichte = Dichtemodell::angepasst; },
                     Namen{"wertepaare", "laenge", "phix_stirnwand"}},
        Freigabefall{"KAusFormel", [](Formulareintraege& e) { e.k_wahl = k_formel; }, rechteckig},
        Freigabefall{"KSchaetzwert", [](Formulareintraege& e) { e.k_wahl = k_04; }, rechteckig},
        Freigabefall{"KEingegeben", [](Formulareintraege& e) { e.k_wahl = k_wert; },
                     Namen{"rhomin", "lambda", "laenge", "phix_stirnwand"}},
        Freigabefall{"Schuettkegel", [](Formulareintraege& e) { e.oberflaeche = oberflaeche_kegel; },
                     Namen{"rhomin", "boeschwinkel", "laenge", "phix_stirnwand"}},
        Freigabefall{"Auflast", [](Formulareintraege& e) { e.oberflaeche = oberflaeche_auflast; },
                     Namen{"rhomin", "auflast", "laenge", "phix_stirnwand"}},
        Freigabefall{"Kreis", [](Formulareintraege& e) { e.querschnitt = querschnitt_kreis; }, Namen{"rhomin"}},
        Freigabefall{"Schaft", [](Formulareintraege& e) { e.schaftja = true; },
                     Namen{"rhomin", "laenge", "phix_stirnwand", "h_schaft", "phix_schaft"}},
        Freigabefall{"Trichter", [](Formulareintraege& e) { e.trichterja = true; },
                     Namen{"rhomin", "laenge", "phix_stirnwand", "vertunten", "theta", "auslauf", "phix_trichter"}},
        Freigabefall{"KreisMitTrichterUndUnterteil",
                     [](Formulareintraege& e) {
                       e.querschnitt = querschnitt_kreis;
                       e.trichterja = e.vertunten = true;
                     },
                     Namen{"rhomin", "vertunten", "theta", "auslauf", "phix_trichter", "h_unten", "phix_unten"}},
        // A parameter file can hold the section below without a hopper: its
        // fields follow its own box, which cannot be changed there.
        Freigabefall{"UnterteilOhneTrichter", [](Formulareintraege& e) { e.vertunten = true; },
                     Namen{"rhomin", "laenge", "phix_stirnwand", "h_unten", "phix_unten"}}),
    fallname<Freigabefall>);

// ---------------------------------------------------------------- hopper and vertical section

struct Teile {
  bool schaft, trichter, unterteil;
};

struct Kopplungsfall {
  const char* name;
  Teile vorher;  // after the click
  Siloteil geklickt;
  Teile danach;
};

void PrintTo(const Kopplungsfall& f, std::ostream* os) { *os << f.name; }

class TeileKoppeln : public testing::TestWithParam<Kopplungsfall> {};

TEST_P(TeileKoppeln, SiloBehaeltTrichterOderSchaft) {
  const Kopplungsfall& f = GetParam();
  Formulareintraege e;
  e.schaftja = f.vorher.schaft;
  e.trichterja = f.vorher.trichter;
  e.vertunten = f.vorher.unterteil;
  const Formulareintraege k = teile_koppeln(e, f.geklickt);
  EXPECT_EQ(k.schaftja, f.danach.schaft);
  EXPECT_EQ(k.trichterja, f.danach.trichter);
  EXPECT_EQ(k.vertunten, f.danach.unterteil);
  // Nothing but the three boxes changes.
  Formulareintraege rest = k;
  rest.schaftja = e.schaftja;
  rest.trichterja = e.trichterja;
  rest.vertunten = e.vertunten;
  EXPECT_EQ(rest, e);
}

INSTANTIATE_TEST_SUITE_P(
    Formular, TeileKoppeln,
    testing::Values(
        Kopplungsfall{"TrichterWegUnterteilGehtMit", {true, false, true}, Siloteil::trichter, {true, false, false}},
        Kopplungsfall{"LetztenTrichterWegSchaftKommt", {false, false, false}, Siloteil::trichter, {true, false, false}},
        Kopplungsfall{"LetztenSchaftWegTrichterKommt", {false, false, false}, Siloteil::schaft, {false, true, false}},
        Kopplungsfall{
            "SchaftWegTrichterBleibtMitUnterteil", {false, true, true}, Siloteil::schaft, {false, true, true}},
        Kopplungsfall{"TrichterDazu", {true, true, false}, Siloteil::trichter, {true, true, false}},
        Kopplungsfall{"SchaftDazu", {true, true, true}, Siloteil::schaft, {true, true, true}}),
    fallname<Kopplungsfall>);

// ---------------------------------------------------------------- caption

struct Titelfall {
  const char* name;
  int sprache;
  const char* datei;
  bool geaendert;
  const char* titel;
};

void PrintTo(const Titelfall& f, std::ostream* os) { *os << f.name; }

class Formulartitel : public testing::TestWithParam<Titelfall> {};

TEST_P(Formulartitel, Text) {
  const Titelfall& f = GetParam();
  EXPECT_EQ(formulartitel(f.sprache, f.datei, f.geaendert), f.titel);
}

INSTANTIATE_TEST_SUITE_P(
    Formular, Formulartitel,
    // An edited set without a file is marked too: it is as much at risk.
    testing::Values(Titelfall{"OhneDateiDeutsch", 0, "", true, "Parameter    Geändert!"},
                    Titelfall{"OhneDateiEnglisch", 1, "", true, "Parameters    Data modified!"},
                    Titelfall{"OhneDateiUnveraendert", 0, "", false, "Parameter"},
                    Titelfall{"DateiUnveraendert", 1, "/daten/silo.par", false, "Parameters"},
                    Titelfall{"DateiGeaendertDeutsch", 0, "/daten/silo.par", true,
                              "Parameter      [Aktuelle Parameterdatei: /daten/silo.par]    Geändert!"},
                    Titelfall{"DateiGeaendertEnglisch", 1, "/daten/silo.par", true,
                              "Parameter      [Current parameter file: /daten/silo.par]    Data modified!"}),
    fallname<Titelfall>);

// ---------------------------------------------------------------- modified mark and closing

// One showing: the mark when shown, whether the user typed before the
// entries changed, whether a take-over stored them, then a close request
// with a code pending.
struct Sitzungsfall {
  const char* name;
  bool geaendert_beim_zeigen;
  bool getippt;
  bool uebernahme_gespeichert;
  Schliessweg weg;
  Meldung meldung;
  bool geaendert_vor_schliessen;
  bool schliesst;
  bool geaendert_danach;
};

void PrintTo(const Sitzungsfall& f, std::ostream* os) { *os << f.name; }

class Sitzung : public testing::TestWithParam<Sitzungsfall> {};

TEST_P(Sitzung, MarkeUndSchliessen) {
  const Sitzungsfall& f = GetParam();
  Formularsitzung s{.geaendert_beim_zeigen = f.geaendert_beim_zeigen};
  if (f.getippt) s.unberuehrt = false;
  const bool geaendert = geaendert_nach_aenderung(s, f.geaendert_beim_zeigen);
  EXPECT_EQ(geaendert, f.geaendert_vor_schliessen);
  s.uebernahme_gespeichert = f.uebernahme_gespeichert;
  const Schliessentscheid d = schliessen_anfragen(s, f.weg, f.meldung, geaendert);
  EXPECT_EQ(d.schliesst, f.schliesst);
  EXPECT_EQ(d.geaendert, f.geaendert_danach);
}

INSTANTIATE_TEST_SUITE_P(Formular, Sitzung,
                         testing::Values(
                             // While the form fills itself, changes are no modification.
                             Sitzungsfall{"FuellenOhneTippenMarkiertNicht", false, false, false, Schliessweg::verwerfen,
                                          Meldung::keine, false, true, false},
                             Sitzungsfall{"SchliessfeldVerwirftDieMarke", false, true, false, Schliessweg::verwerfen,
                                          Meldung::keine, true, true, false},
                             Sitzungsfall{"MarkeVonVorherBleibt", true, true, false, Schliessweg::verwerfen,
                                          Meldung::keine, true, true, true},
                             Sitzungsfall{"SchliessfeldMitCodeBleibtOffen", false, true, false, Schliessweg::verwerfen,
                                          Meldung::k, true, false, true},
                             Sitzungsfall{"AbbruchMitCodeSchliesst", false, true, false, Schliessweg::abbruch,
                                          Meldung::k, true, true, false},
                             // A code in an unmodified state (a file read as it is) never holds the form.
                             Sitzungsfall{"CodeOhneAenderungSchliesst", false, false, false, Schliessweg::verwerfen,
                                          Meldung::geometrie, false, true, false},
                             Sitzungsfall{"UebernahmeSchliesstMitMarke", false, true, false, Schliessweg::uebernahme,
                                          Meldung::keine, true, true, true},
                             Sitzungsfall{"CodeDerUebernahmeHaeltOffen", false, true, true, Schliessweg::uebernahme,
                                          Meldung::dichte, true, false, true},
                             Sitzungsfall{"AbbruchNachGespeicherterUebernahmeBehaeltMarke", false, true, true,
                                          Schliessweg::abbruch, Meldung::dichte, true, true, true},
                             Sitzungsfall{"UebernahmeOhneTippenLaesstMarke", false, false, false,
                                          Schliessweg::uebernahme, Meldung::keine, false, true, false}),
                         fallname<Sitzungsfall>);

}  // namespace
}  // namespace quarvel
