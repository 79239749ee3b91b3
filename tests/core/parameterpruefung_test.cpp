#include "checks/parameterpruefung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "engine/spannungen.h"
#include "engine/trichter.h"
#include "engine/zustand.h"
#include "files/parameterdatei.h"

// g++ 12 at -O3 reports a false overlap (-Wrestrict) inside std::string when
// a short literal is assigned in the inlined case lambdas below.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace quarvel {
namespace {

// Every quantity the checks and the take-over may write, except the
// flow-mode result.
testing::AssertionResult parameter_gleich(const Berechnungszustand& a, const Berechnungszustand& b) {
  std::string abweichend;
#define QV_FELD(teil, name) \
  if (!(a.teil.name == b.teil.name)) abweichend += " " #name
  QV_FELD(parameter, dichtemodell);
  QV_FELD(parameter, rhomin);
  QV_FELD(parameter, rhomax);
  QV_FELD(parameter, rho_lin);
  QV_FELD(parameter, sigma0);
  QV_FELD(parameter, anpassung);
  QV_FELD(parameter, phie);
  QV_FELD(parameter, phix_schaft);
  QV_FELD(parameter, phix_trichter);
  QV_FELD(parameter, phix_stirnwand);
  QV_FELD(parameter, phix_unten);
  QV_FELD(parameter, lambda_wahl);
  QV_FELD(parameter, lambda);
  QV_FELD(parameter, querschnitt);
  QV_FELD(parameter, durchmesser);
  QV_FELD(parameter, laenge);
  QV_FELD(parameter, schaftja);
  QV_FELD(parameter, h_schaft);
  QV_FELD(parameter, trichterja);
  QV_FELD(parameter, theta);
  QV_FELD(parameter, auslauf);
  QV_FELD(parameter, vertunten);
  QV_FELD(parameter, h_unten);
  QV_FELD(parameter, kegelja);
  QV_FELD(parameter, boeschwinkel);
  QV_FELD(parameter, auflast);
  QV_FELD(parameter, fuellhoehe);
  QV_FELD(parameter, fuellen);
  QV_FELD(parameter, entleeren);
  QV_FELD(parameter, n_schicht);
  QV_FELD(geometrie, flaeche);
  QV_FELD(geometrie, umfang);
  QV_FELD(geometrie, tan_theta);
  QV_FELD(geometrie, h_spitze_auslauf);
  QV_FELD(geometrie, h_spitze_oben);
  QV_FELD(geometrie, flaeche_unten);
  QV_FELD(geometrie, umfang_unten);
  QV_FELD(geometrie, h_kegel);
  QV_FELD(geometrie, d_oberflaeche);
  QV_FELD(geometrie, fuellhoehe_uk);
  QV_FELD(geometrie, hf_schaft);
  QV_FELD(geometrie, hf_trichter);
  QV_FELD(geometrie, hf_unten);
#undef QV_FELD
  if (abweichend.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "differ:" << abweichend;
}

std::unique_ptr<Berechnungszustand> vorgabezustand() {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  return z;
}

// The default silo: rectangular 6 m x 6 m, 6 m section above a 30 degree
// wedge hopper with a 1 m outlet, filled to 9 m; density function, K = 0.4.
Formulareintraege vorgabe_eintraege() { return eintraege_aus_zustand(*vorgabezustand()); }

// A rectangular 6 m x 6 m silo of a 6 m vertical section only: its height is
// exactly 6 m.
void nur_schaft(Formulareintraege& e) {
  e.trichterja = false;
  e.schaftja = true;
  e.h_schaft = "6";
}

void heap(Formulareintraege& e, const char* grad) {
  e.oberflaeche = oberflaeche_kegel;
  e.boeschwinkel = grad;
}

void zwei_paare(Berechnungszustand& z) {
  z.arbeitskopie.anpassung.anzahl_wertepaare = 2;
  z.arbeitskopie.anpassung.werte_sigma[1] = 1000;
  z.arbeitskopie.anpassung.werte_rhob[1] = 1200;
  z.arbeitskopie.anpassung.werte_sigma[2] = 5000;
  z.arbeitskopie.anpassung.werte_rhob[2] = 1300;
}

struct Pruefcase {
  const char* name;
  void (*aendern)(Formulareintraege&);
  int paare;         // value pairs in the working copy
  int live;          // code of the live check
  bool bad_data;     // the sketch shows "Bad Data"
  int uebernahme;    // code of the take-over
  bool uebernommen;  // the take-over stored the entries
};

class Pruefung : public testing::TestWithParam<Pruefcase> {};

TEST_P(Pruefung, LiveUndUebernahme) {
  const Pruefcase& c = GetParam();
  Formulareintraege e = vorgabe_eintraege();
  c.aendern(e);
  auto z = vorgabezustand();
  z->arbeitskopie.anpassung.anzahl_wertepaare = c.paare;
  if (c.paare == 2) zwei_paare(*z);
  z->parameter.n_schicht = 1234;  // as a parameter file may hold
  const auto vorher = std::make_unique<Berechnungszustand>(*z);

  const Liveergebnis l = live_pruefen(e, *z);
  EXPECT_EQ(static_cast<int>(l.meldung), c.live);
  EXPECT_EQ(l.bad_data, c.bad_data);
  EXPECT_EQ(l.berechnet.has_value(), !c.bad_data && c.live != 3);
  EXPECT_TRUE(parameter_gleich(*z, *vorher)) << "the live check stores no parameter";

  const Uebernahme u = neue_par_uebernehmen(e, *z);
  EXPECT_EQ(static_cast<int>(u.meldung), c.uebernahme);
  EXPECT_EQ(u.uebernommen, c.uebernommen);
  if (c.uebernommen) {
    EXPECT_EQ(z->parameter.n_schicht, 1000);
    EXPECT_EQ(z->parameter.entleeren, !z->parameter.fuellen);
  } else {
    // A refused take-over leaves every parameter as it was.
    EXPECT_TRUE(parameter_gleich(*z, *vorher));
  }
}

// clang-format off
const Pruefcase pruefcases[] = {
  {"Vorgabe", [](Formulareintraege&) {}, 0, 0, false, 0, true},
  {"Theta90", [](Formulareintraege& e) { e.theta = "90"; }, 0, 9, true, 3, false},
  {"Theta0", [](Formulareintraege& e) { e.theta = "0"; }, 0, 9, true, 9, false},
  {"Theta1e_6", [](Formulareintraege& e) { e.theta = "1e-6"; }, 0, 9, true, 9, false},
  {"Theta1e_13", [](Formulareintraege& e) { e.theta = "1e-13"; }, 0, 9, true, 9, false},
  {"Theta1e_16", [](Formulareintraege& e) { e.theta = "1e-16"; }, 0, 9, true, 9, false},
  {"AuslaufGleichD", [](Formulareintraege& e) { e.auslauf = "6"; }, 0, 9, true, 9, false},
  {"LaengeNull", [](Formulareintraege& e) { e.laenge = "0"; }, 0, 9, true, 9, false},
  // Negative dimensions come only from a file or a paste; each is refused
  // like an impossible one, even where no section uses it.
  {"AuslaufNegativ", [](Formulareintraege& e) { e.auslauf = "-1"; }, 0, 9, true, 9, false},
  {"AuslaufNegativOhneTrichter", [](Formulareintraege& e) { nur_schaft(e); e.auslauf = "-1"; }, 0, 9, true, 9, false},
  {"LaengeNegativKreis", [](Formulareintraege& e) { e.querschnitt = querschnitt_kreis; e.laenge = "-6"; }, 0, 9, true, 9, false},
  {"SchaftNegativ", [](Formulareintraege& e) { e.h_schaft = "-1"; e.fuellhoehe = "4"; }, 0, 9, true, 9, false},
  {"UntenNegativ", [](Formulareintraege& e) { e.vertunten = true; e.h_unten = "-1"; e.fuellhoehe = "7"; }, 0, 9, true, 9, false},
  // The take-over does not repeat the 1 cm minimum of the filling height.
  {"Fuellhoehe5mm", [](Formulareintraege& e) { e.fuellhoehe = "0.005"; }, 0, 9, true, 0, true},
  {"FuellhoeheGleichSilohoehe", [](Formulareintraege& e) { nur_schaft(e); e.fuellhoehe = "6"; }, 0, 0, false, 0, true},
  {"Fuellhoehe1mmHoeher", [](Formulareintraege& e) { nur_schaft(e); e.fuellhoehe = "6.001"; }, 0, 3, true, 3, false},
  {"SilohoeheNull", [](Formulareintraege& e) { nur_schaft(e); e.h_schaft = "0"; }, 0, 9, true, 3, false},
  {"WederSchaftNochTrichter", [](Formulareintraege& e) { e.trichterja = false; e.schaftja = false; e.vertunten = true; e.h_unten = "5"; e.fuellhoehe = "4"; }, 0, 9, true, 9, false},
  // z0 < 0 is found before f > H.
  {"KegelHoeherAlsFuellung", [](Formulareintraege& e) { nur_schaft(e); e.h_schaft = "0.2"; e.fuellhoehe = "0.5"; heap(e, "60"); }, 0, 9, true, 9, false},
  {"Boeschwinkel89", [](Formulareintraege& e) { e.auslauf = "0.1"; heap(e, "89"); }, 0, 0, false, 0, true},
  {"Boeschwinkel89_5", [](Formulareintraege& e) { heap(e, "89.5"); }, 0, 20, true, 20, false},
  {"BoeschwinkelNegativ", [](Formulareintraege& e) { heap(e, "-1"); }, 0, 20, true, 20, false},
  {"KNull", [](Formulareintraege& e) { e.k_wahl = k_wert; e.lambda = "0"; }, 0, 13, false, 13, true},
  // Live: the later angle test replaces 13; take-over: K comes last.
  {"KNullUndPhixFalsch", [](Formulareintraege& e) { e.k_wahl = k_wert; e.lambda = ""; e.phix_trichter = "0"; }, 0, 10, false, 13, true},
  {"PhixUntenNullOhneAbschnitt", [](Formulareintraege& e) { e.phix_unten = "0"; }, 0, 10, false, 10, true},
  {"StirnwandNullRechteck", [](Formulareintraege& e) { e.phix_stirnwand = "0"; }, 0, 0, false, 0, true},
  {"Stirnwand95Kreis", [](Formulareintraege& e) { e.querschnitt = querschnitt_kreis; e.phix_stirnwand = "95"; }, 0, 0, false, 0, true},
  {"Stirnwand95Rechteck", [](Formulareintraege& e) { e.phix_stirnwand = "95"; }, 0, 10, false, 10, true},
  {"PhixTrichterUeberPhie", [](Formulareintraege& e) { e.phie = "30"; e.phix_trichter = "31"; }, 0, 10, false, 10, true},
  {"FunktionSigma0Null", [](Formulareintraege& e) { e.sigma0 = "0"; }, 0, 6, false, 6, true},
  // Pasted or read from a file; the form's filter swallows a typed sign.
  {"FunktionSigma0Negativ", [](Formulareintraege& e) { e.sigma0 = "-100"; }, 0, 6, false, 6, true},
  {"KNegativ", [](Formulareintraege& e) { e.k_wahl = k_wert; e.lambda = "-0.5"; }, 0, 13, false, 13, true},
  {"FunktionRhomaxUnterRhomin", [](Formulareintraege& e) { e.rhomax = "2000"; }, 0, 6, false, 6, true},
  // Neither check tests the function fields for a fitted density.
  {"AnpassungRhomaxUnterRhomin", [](Formulareintraege& e) { e.dichte = Dichtemodell::angepasst; e.rhomax = "2000"; }, 2, 0, false, 0, true},
  {"AnpassungSigma0Null", [](Formulareintraege& e) { e.dichte = Dichtemodell::angepasst; e.sigma0 = "0"; }, 2, 0, false, 0, true},
  {"KonstantFunktionsfelderUngueltig", [](Formulareintraege& e) { e.dichte = Dichtemodell::konstant; e.sigma0 = "0"; e.rhomax = "2000"; }, 0, 0, false, 0, true},
  {"AnpassungEinPaar", [](Formulareintraege& e) { e.dichte = Dichtemodell::angepasst; }, 1, 21, false, 21, false},
  // A text that is not one number stops the take-over too, before anything is stored.
  {"RhomaxKeineZahl", [](Formulareintraege& e) { e.rhomax = "2.8.0"; }, 0, 22, true, 22, false},
  {"KonstantRhominNull", [](Formulareintraege& e) { e.dichte = Dichtemodell::konstant; e.rhomin = "0"; }, 0, 6, false, 6, true},
  // Below 1e-5 Pa the density function would be RHOMIN alone, not the curve entered.
  {"FunktionSigma0UnterKleinstwert", [](Formulareintraege& e) { e.sigma0 = "9.99e-6"; }, 0, 6, false, 6, true},
  {"FunktionSigma0Kleinstwert", [](Formulareintraege& e) { e.sigma0 = "1e-5"; }, 0, 0, false, 0, true},
  // A surface cannot be pulled up; unused under a heap, the field keeps any value.
  {"AuflastNegativ", [](Formulareintraege& e) { e.oberflaeche = oberflaeche_auflast; e.auflast = "-1000"; }, 0, 23, false, 23, true},
  {"AuflastNull", [](Formulareintraege& e) { e.oberflaeche = oberflaeche_auflast; e.auflast = "0"; }, 0, 0, false, 0, true},
  {"AuflastNegativUnterKegel", [](Formulareintraege& e) { heap(e, "30"); e.auflast = "-1000"; }, 0, 0, false, 0, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Codes, Pruefung, testing::ValuesIn(pruefcases),
                         [](const testing::TestParamInfo<Pruefcase>& i) { return std::string(i.param.name); });

// A field in use that is not one number refuses the set naming that field;
// a field the choices leave unused keeps any text without refusing it.
struct Zahlfall {
  const char* name;
  void (*aendern)(Formulareintraege&);
  Formularfeld feld;  // keines: the set is accepted
};

class Zahlenfelder : public testing::TestWithParam<Zahlfall> {};

TEST_P(Zahlenfelder, NurFelderInGebrauch) {
  const Zahlfall& c = GetParam();
  Formulareintraege e = vorgabe_eintraege();
  c.aendern(e);
  auto z = vorgabezustand();
  zwei_paare(*z);
  const bool abgelehnt = c.feld != Formularfeld::keines;

  const Liveergebnis l = live_pruefen(e, *z);
  EXPECT_EQ(l.meldung, abgelehnt ? Meldung::zahl : Meldung::keine);
  EXPECT_EQ(l.feld, c.feld);
  EXPECT_EQ(l.bad_data, abgelehnt);

  const Uebernahme u = bestaetigen(e, *z);
  EXPECT_EQ(u.meldung, abgelehnt ? Meldung::zahl : Meldung::keine);
  EXPECT_EQ(u.feld, c.feld);
  EXPECT_EQ(u.uebernommen, !abgelehnt);
}

// clang-format off
const Zahlfall zahlfaelle[] = {
  {"BlankUndPunktAmEnde", [](Formulareintraege& e) { e.durchmesser = " 6 "; e.phie = "40."; }, Formularfeld::keines},
  {"RhominKonstant", [](Formulareintraege& e) { e.dichte = Dichtemodell::konstant; e.rhomin = "1.2.3"; }, Formularfeld::rhomin},
  {"Sigma0Funktion", [](Formulareintraege& e) { e.sigma0 = "7abc"; }, Formularfeld::sigma0},
  {"FunktionsfelderKonstant", [](Formulareintraege& e) { e.dichte = Dichtemodell::konstant; e.sigma0 = "7abc"; e.rhomax = "x"; }, Formularfeld::keines},
  {"DichtefelderAnpassung", [](Formulareintraege& e) { e.dichte = Dichtemodell::angepasst; e.rhomin = "1,5"; e.rhomax = "1e"; e.sigma0 = "--1"; }, Formularfeld::keines},
  {"KEingegeben", [](Formulareintraege& e) { e.k_wahl = k_wert; e.lambda = "1e"; }, Formularfeld::lambda},
  {"KNichtEingegeben", [](Formulareintraege& e) { e.k_wahl = k_04; e.lambda = "1e"; }, Formularfeld::keines},
  {"SchaftAn", [](Formulareintraege& e) { e.h_schaft = "6 m"; }, Formularfeld::h_schaft},
  {"SchaftAus", [](Formulareintraege& e) { e.schaftja = false; e.fuellhoehe = "4"; e.h_schaft = "--1"; }, Formularfeld::keines},
  {"UntenAn", [](Formulareintraege& e) { e.vertunten = true; e.h_unten = "1,5"; }, Formularfeld::h_unten},
  {"UntenAus", [](Formulareintraege& e) { e.h_unten = "1,5"; }, Formularfeld::keines},
  // The angle check reads the wall friction of a section that is off as well.
  {"PhixUntenAus", [](Formulareintraege& e) { e.phix_unten = "1.2.3"; }, Formularfeld::phix_unten},
  {"TrichterAn", [](Formulareintraege& e) { e.auslauf = "1.0.0"; }, Formularfeld::auslauf},
  {"TrichterAus", [](Formulareintraege& e) { nur_schaft(e); e.fuellhoehe = "5"; e.theta = "abc"; e.auslauf = "1.0.0"; }, Formularfeld::keines},
  {"LaengeRechteck", [](Formulareintraege& e) { e.laenge = "6,0"; }, Formularfeld::laenge},
  {"LaengeKreis", [](Formulareintraege& e) { e.querschnitt = querschnitt_kreis; e.laenge = "6,0"; e.phix_stirnwand = "x"; }, Formularfeld::keines},
  {"KegelAn", [](Formulareintraege& e) { heap(e, "3.0.0"); }, Formularfeld::boeschwinkel},
  {"KegelAus", [](Formulareintraege& e) { e.boeschwinkel = "3.0.0"; }, Formularfeld::keines},
  {"AuflastAn", [](Formulareintraege& e) { e.oberflaeche = oberflaeche_auflast; e.auflast = "5e"; }, Formularfeld::auflast},
  {"AuflastBeiKegel", [](Formulareintraege& e) { heap(e, "30"); e.auflast = "5e"; }, Formularfeld::keines},
  // The first refused field in the form's order is named.
  {"ZweiFelder", [](Formulareintraege& e) { e.fuellhoehe = "9.."; e.rhomin = "2400x"; }, Formularfeld::rhomin},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Felder, Zahlenfelder, testing::ValuesIn(zahlfaelle),
                         [](const testing::TestParamInfo<Zahlfall>& i) { return std::string(i.param.name); });

// A take-over that stops late has already stored most values on its way; none
// of them may reach the state.
TEST(Uebernahme, HaltHinterlaesstKeinenHalbenZustand) {
  Formulareintraege e = vorgabe_eintraege();
  e.dichte = Dichtemodell::konstant;
  e.rhomin = "1500";
  e.phie = "35";
  e.spannungszustand = zustand_entleeren;
  e.querschnitt = querschnitt_kreis;
  e.durchmesser = "4";
  e.h_schaft = "3";
  e.fuellhoehe = "50";  // above the silo top: code 3, the last stopping test
  auto z = vorgabezustand();
  zwei_paare(*z);
  const auto vorher = std::make_unique<Berechnungszustand>(*z);

  const Uebernahme u = neue_par_uebernehmen(e, *z);
  EXPECT_EQ(u.meldung, Meldung::fuellhoehe);
  EXPECT_FALSE(u.uebernommen);
  EXPECT_TRUE(parameter_gleich(*z, *vorher));

  // Corrected, the same entries are stored in full.
  e.fuellhoehe = "5";
  EXPECT_TRUE(neue_par_uebernehmen(e, *z).uebernommen);
  EXPECT_EQ(z->parameter.dichtemodell, Dichtemodell::konstant);
  EXPECT_EQ(z->parameter.rhomin, 1500.0);
  EXPECT_EQ(z->parameter.querschnitt, Querschnitt::kreis);
  EXPECT_TRUE(z->parameter.entleeren);
  EXPECT_EQ(z->parameter.anpassung.anzahl_wertepaare, 2);
  EXPECT_EQ(z->parameter.anpassung.werte_rhob[2], 1300.0);
}

// A non-stopping code stores every entry as usual.
TEST(Uebernahme, Code6SpeichertAlles) {
  Formulareintraege e = vorgabe_eintraege();
  e.sigma0 = "0";
  e.fuellhoehe = "7";
  e.k_wahl = k_formel;
  auto z = vorgabezustand();
  EXPECT_EQ(neue_par_uebernehmen(e, *z).meldung, Meldung::dichte);
  EXPECT_EQ(z->parameter.sigma0, 0.0);
  EXPECT_EQ(z->parameter.fuellhoehe, 7.0);
  EXPECT_EQ(z->parameter.lambda_wahl, Kwahl::formel);
  EXPECT_DOUBLE_EQ(z->parameter.lambda, 1.2 * (1.0 - std::sin(grad_zu_rad(40.0))));
}

// The fitted example set with its unused density-function fields made
// invalid passes OK as it is; the same values under the density function,
// which uses them, are refused.
TEST(Uebernahme, UnbenutzteDichtefelderDerAnpassung) {
  const struct {
    const char* name;
    void (*aendern)(Parameter&);
  } faelle[] = {
      {"SIGMA0 0", [](Parameter& p) { p.sigma0 = 0.0; }},
      {"RHOMAX unter RHOMIN", [](Parameter& p) { p.rhomax = p.rhomin - 100.0; }},
  };
  for (const auto& f : faelle) {
    auto z = std::make_unique<Berechnungszustand>();
    ASSERT_TRUE(parameter_lesen(*z, std::string(QUARVEL_BEISPIELE) + "/fitted_density.par").ok());
    ASSERT_EQ(z->parameter.dichtemodell, Dichtemodell::angepasst);
    f.aendern(z->parameter);
    const auto angepasst = std::make_unique<Berechnungszustand>(*z);
    const Uebernahme u = bestaetigen(formular_oeffnen(*angepasst), *angepasst);
    EXPECT_EQ(u.meldung, Meldung::keine) << f.name;
    EXPECT_TRUE(u.uebernommen) << f.name;

    z->parameter.dichtemodell = Dichtemodell::funktion;
    EXPECT_EQ(bestaetigen(formular_oeffnen(*z), *z).meldung, Meldung::dichte) << f.name;
  }
}

TEST(Uebernahme, RundreiseDesVorgabesatzes) {
  auto z = vorgabezustand();
  const auto zurueck = std::make_unique<Berechnungszustand>();
  zurueck->parameter.n_schicht = 500;
  const Formulareintraege e = eintraege_aus_zustand(*z);
  const Uebernahme u = neue_par_uebernehmen(e, *zurueck);
  EXPECT_EQ(u.meldung, Meldung::keine);
  EXPECT_TRUE(parameter_gleich(*zurueck, *z));
}

TEST(Uebernahme, WertepaareDerArbeitskopie) {
  auto z = vorgabezustand();
  z->parameter.dichtemodell = Dichtemodell::angepasst;
  z->parameter.anpassung.anzahl_wertepaare = 3;
  z->parameter.anpassung.anpassart = Anpassart::exponentiell;
  for (int i = 1; i <= 3; ++i) {
    z->parameter.anpassung.werte_sigma[i] = 1000.0 * i;
    z->parameter.anpassung.werte_rhob[i] = 1200.0 + 10.0 * i;
  }
  z->parameter.anpassung.fit_rhomax = 1500.0;
  const auto vorher = std::make_unique<Berechnungszustand>(*z);

  const Formulareintraege e = formular_oeffnen(*z);
  EXPECT_EQ(e.dichte, Dichtemodell::angepasst);
  EXPECT_EQ(z->arbeitskopie.anpassung.anzahl_wertepaare, 3);
  EXPECT_EQ(z->arbeitskopie.anpassung.werte_rhob[3], 1230.0);
  const Uebernahme u = neue_par_uebernehmen(e, *z);
  EXPECT_EQ(u.meldung, Meldung::keine);
  EXPECT_TRUE(parameter_gleich(*z, *vorher));
}

// The take-over leaves the working geometry that geometrie_ableiten derives
// from the stored parameters, so the engine computes the same profile.
class Arbeitsgeometrie : public testing::TestWithParam<void (*)(Formulareintraege&)> {};

TEST_P(Arbeitsgeometrie, GleichWieGeometrieAbleiten) {
  Formulareintraege e = vorgabe_eintraege();
  GetParam()(e);
  auto z = vorgabezustand();
  const Uebernahme u = neue_par_uebernehmen(e, *z);
  ASSERT_TRUE(u.uebernommen);
  ASSERT_EQ(u.meldung, Meldung::keine);

  const auto neu = std::make_unique<Berechnungszustand>(*z);
  geometrie_ableiten(*neu);
  EXPECT_TRUE(parameter_gleich(*z, *neu));

  for (Berechnungszustand* s : {z.get(), neu.get()}) {
    felder_loeschen(*s);
    berechnung_vorbereiten(*s);
    spannungen_berechnen(*s);
  }
  EXPECT_EQ(z->schichten.sigmav, neu->schichten.sigmav);
  EXPECT_EQ(z->ergebnis.masse, neu->ergebnis.masse);
}

// The names of the cases below, in their order.
const char* const arbeitsgeometrie_namen[] = {"Vorgabe", "OberflaecheImTrichter", "KegeltrichterMitUnterteilUndKegel",
                                              "KegelfussImTrichter", "AuflastNurSchaft"};

INSTANTIATE_TEST_SUITE_P(Formen, Arbeitsgeometrie,
                         testing::Values([](Formulareintraege&) {},
                                         // surface inside the hopper
                                         [](Formulareintraege& e) { e.fuellhoehe = "2"; },
                                         // conical hopper with a section below and a heap
                                         [](Formulareintraege& e) {
                                           e.querschnitt = querschnitt_kreis;
                                           e.vertunten = true;
                                           e.h_unten = "1.5";
                                           heap(e, "30");
                                         },
                                         // heap whose foot lies in the hopper, length below the width
                                         [](Formulareintraege& e) {
                                           e.laenge = "3";
                                           e.fuellhoehe = "4";
                                           heap(e, "25");
                                         },
                                         // surcharge on a vertical section only
                                         [](Formulareintraege& e) {
                                           nur_schaft(e);
                                           e.oberflaeche = oberflaeche_auflast;
                                           e.auflast = "5000";
                                           e.fuellhoehe = "5.5";
                                         }),
                         [](const testing::TestParamInfo<Arbeitsgeometrie::ParamType>& i) {
                           return std::string(arbeitsgeometrie_namen[i.index]);
                         });

// Calculated fields against closed forms of the frustum and heap volumes.
TEST(LivePruefung, BerechneteFelder) {
  const double pi = std::numbers::pi;
  {
    // Default silo: H_t = 5/(2 tan 30); the hopper is a wedge 6 m long.
    auto z = vorgabezustand();
    const Liveergebnis l = live_pruefen(vorgabe_eintraege(), *z);
    ASSERT_TRUE(l.berechnet);
    const double ht = 5.0 / (2.0 * std::tan(pi / 6.0));
    EXPECT_NEAR(l.berechnet->trichterhoehe, ht, 1e-12);
    EXPECT_NEAR(l.berechnet->silohoehe, 6.0 + ht, 1e-12);
    EXPECT_NEAR(l.berechnet->silobrutvol, 6 * 36 + ht * 6 * 3.5, 1e-9);
    EXPECT_NEAR(l.berechnet->silonetvol, (9 - ht) * 36 + ht * 6 * 3.5, 1e-9);
    EXPECT_DOUBLE_EQ(l.berechnet->hoehe_ohne_kegel, 9.0);
  }
  {
    // Conical hopper filled to 2 m: a frustum of radii 0.5 m and r.
    Formulareintraege e = vorgabe_eintraege();
    e.querschnitt = querschnitt_kreis;
    e.schaftja = false;
    e.durchmesser = "4";
    e.fuellhoehe = "2";
    auto z = vorgabezustand();
    const Liveergebnis l = live_pruefen(e, *z);
    ASSERT_TRUE(l.berechnet);
    const double r = 0.5 + 2.0 * std::tan(pi / 6.0);
    EXPECT_NEAR(l.berechnet->silonetvol, pi * 2.0 * (r * r + r * 0.5 + 0.25) / 3.0, 1e-9);
  }
  {
    // Cylinder of diameter 2 m, heap of 45 degrees (1 m high) on 4 m of filling.
    Formulareintraege e = vorgabe_eintraege();
    nur_schaft(e);
    e.querschnitt = querschnitt_kreis;
    e.durchmesser = "2";
    e.h_schaft = "10";
    e.fuellhoehe = "5";
    heap(e, "45");
    e.k_wahl = k_formel;
    auto z = vorgabezustand();
    const Liveergebnis l = live_pruefen(e, *z);
    ASSERT_TRUE(l.berechnet);
    EXPECT_NEAR(l.berechnet->hoehe_ohne_kegel, 4.0, 1e-12);
    EXPECT_NEAR(l.berechnet->silonetvol, 4 * pi + pi / 3.0, 1e-9);
    EXPECT_NEAR(l.berechnet->silobrutvol, 10 * pi, 1e-9);
    ASSERT_TRUE(l.k_berechnet);
    EXPECT_DOUBLE_EQ(*l.k_berechnet, 1.2 * (1 - std::sin(grad_zu_rad(40.0))));
  }
}

// The flow-mode mark needs a discharge hopper in the entries; the check then
// stores its limit angle in the state.
TEST(LivePruefung, Fliessart) {
  for (const char* theta : {"10", "30", "60"}) {
    Formulareintraege e = vorgabe_eintraege();
    e.spannungszustand = zustand_entleeren;
    e.fuellhoehe = "5";  // within the silo height of every angle
    e.theta = theta;
    auto z = vorgabezustand();
    const Fliessart erwartet =
        fliessart_berechnen(Querschnitt::rechteck, grad_zu_rad(feld_lesen(theta)), grad_zu_rad(40), grad_zu_rad(30));
    const Liveergebnis l = live_pruefen(e, *z);
    EXPECT_EQ(l.fliessart, erwartet.massenfluss ? Fliessanzeige::massenfluss : Fliessanzeige::kernfluss) << theta;
    EXPECT_EQ(z->koeffizienten.theta_grenz, erwartet.theta_grenz);
  }
  Formulareintraege e = vorgabe_eintraege();
  auto z = vorgabezustand();
  z->koeffizienten.theta_grenz = 12.5;
  EXPECT_EQ(live_pruefen(e, *z).fliessart, Fliessanzeige::leer);  // filling state
  e.spannungszustand = zustand_entleeren;
  e.trichterja = false;
  EXPECT_EQ(live_pruefen(e, *z).fliessart, Fliessanzeige::leer);  // no hopper in the entries
  EXPECT_EQ(z->koeffizienten.theta_grenz, 12.5);
}

TEST(Formular, EintraegeAusDemZustand) {
  auto z = vorgabezustand();
  z->parameter.lambda_wahl = static_cast<Kwahl>(3);  // any choice above fest shows the entered K
  z->parameter.lambda = 0.55;
  z->parameter.vertunten = false;
  z->parameter.h_unten = 3.0;
  z->parameter.auflast = -5.0;
  z->parameter.h_schaft = 123456789.0;
  Formulareintraege e = formular_oeffnen(*z);
  EXPECT_EQ(e.k_wahl, k_wert);
  EXPECT_EQ(e.lambda, "0.55");
  EXPECT_EQ(e.h_unten, "0");
  EXPECT_EQ(e.oberflaeche, oberflaeche_auflast);  // shown, for the check to refuse it
  EXPECT_EQ(e.auflast, "-5");
  EXPECT_EQ(e.h_schaft, "1.2345679E+08");
  EXPECT_EQ(e.phie, "40");
  EXPECT_EQ(e.auslauf, "1");
  EXPECT_EQ(e.dichte, Dichtemodell::funktion);
  EXPECT_EQ(z->parameter.h_unten, 0.0);
  EXPECT_EQ(z->parameter.auflast, -5.0);

  z->parameter.auflast = 2000.0;
  EXPECT_EQ(eintraege_aus_zustand(*z).oberflaeche, oberflaeche_auflast);
  z->parameter.kegelja = true;
  z->parameter.boeschwinkel = grad_zu_rad(30.0);
  e = eintraege_aus_zustand(*z);
  EXPECT_EQ(e.oberflaeche, oberflaeche_kegel);
  EXPECT_EQ(e.boeschwinkel, "30");
}

TEST(Formular, Feldwerte) {
  // nullopt: refused whole, feld_lesen reads 0.
  const struct {
    const char* feld;
    std::optional<double> wert;
  } faelle[] = {
      {"", 0.0},
      {" \t ", 0.0},
      {"12", 12.0},
      {" 12 ", 12.0},
      {"\t7\t", 7.0},
      {"+12", 12.0},
      {"-0.5", -0.5},
      {"-0", 0.0},
      {"1e3", 1000.0},
      {"2.5E-2", 0.025},
      {"1e+3", 1000.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e-400", 0.0},  // below the smallest double, as the parameter file reads it
      {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000001",
       0.0},
      {"1.2.3", std::nullopt},
      {"7abc", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1,5", std::nullopt},  // only a paste brings a comma: decimal or thousands, it cannot tell
      {"1 2", std::nullopt},
      {"12m", std::nullopt},
      {"abc", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"inf", std::nullopt},
      {"-nan", std::nullopt},
      {"1e999", std::nullopt},
      {"1e99999999999999999999", std::nullopt},
      {"0x10", std::nullopt},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(zahl_lesen(f.feld), f.wert) << '"' << f.feld << '"';
    EXPECT_EQ(feld_lesen(f.feld), f.wert.value_or(0.0)) << '"' << f.feld << '"';
    EXPECT_FALSE(std::signbit(feld_lesen(f.feld)) && feld_lesen(f.feld) == 0.0) << '"' << f.feld << '"';
  }

  const struct {
    double wert;
    const char* text;
  } zahlen[] = {{2400, "2400"},    {0.5, "0.5"},           {1e-6, "1E-06"},
                {1e-5, "0.00001"}, {12345678, "12345678"}, {123456789, "1.2345679E+08"},
                {0, "0"},          {-2.5e12, "-2.5E+12"}};
  for (const auto& z : zahlen) EXPECT_EQ(formularzahl(z.wert), z.text) << z.wert;
}

TEST(Formular, Meldungstexte) {
  EXPECT_EQ(meldungstext(Meldung::geometrie, 0), "Ungültige Siloform!");
  EXPECT_EQ(meldungstext(Meldung::geometrie, 1), "Invalid silo geometry");
  EXPECT_EQ(meldungstext(Meldung::k, 0), "K muss größer Null sein.");
  for (Meldung code : {Meldung::fuellhoehe, Meldung::dichte, Meldung::winkel, Meldung::k, Meldung::boeschwinkel,
                       Meldung::wertepaare, Meldung::zahl, Meldung::auflast}) {
    EXPECT_FALSE(meldungstext(code, 0).empty()) << static_cast<int>(code);
    EXPECT_FALSE(meldungstext(code, 1).empty()) << static_cast<int>(code);
    EXPECT_NE(meldungstext(code, 1), meldungstext(Meldung::geometrie, 1)) << static_cast<int>(code);
  }
  EXPECT_TRUE(meldungstext(Meldung::keine, 1).empty());
  EXPECT_TRUE(meldungstext(static_cast<Meldung>(7), 0).empty());

  // A field that is not a number is named, in the word order of each language.
  EXPECT_EQ(meldungstext(Meldung::zahl, Formularfeld::rhomin, 0), "Kein gültiger Zahlenwert im Feld RHOMIN.");
  EXPECT_EQ(meldungstext(Meldung::zahl, Formularfeld::rhomin, 1), "RHOMIN: not a valid number.");
  EXPECT_EQ(meldungstext(Meldung::zahl, Formularfeld::durchmesser, 0),
            "Kein gültiger Zahlenwert im Feld Durchmesser bzw. Breite.");
  EXPECT_EQ(meldungstext(Meldung::zahl, Formularfeld::h_unten, 1), "Height below the hopper: not a valid number.");
  EXPECT_EQ(meldungstext(Meldung::zahl, Formularfeld::keines, 1), meldungstext(Meldung::zahl, 1));
  EXPECT_EQ(meldungstext(Meldung::k, Formularfeld::keines, 0), meldungstext(Meldung::k, 0));
  // Every field has a name in both languages.
  for (int f = static_cast<int>(Formularfeld::rhomin); f <= static_cast<int>(Formularfeld::phix_unten); ++f) {
    EXPECT_FALSE(feldname(static_cast<Formularfeld>(f), 0).empty()) << f;
    EXPECT_FALSE(feldname(static_cast<Formularfeld>(f), 1).empty()) << f;
  }
  EXPECT_TRUE(feldname(Formularfeld::keines, 0).empty());
}

// A set as a file leaves it, checked before it is computed: a negative
// surcharge is shown as one and refused, not computed as a plain surface.
TEST(Uebernahme, NegativeAuflastEinesSatzes) {
  auto z = vorgabezustand();
  z->parameter.auflast = -1000.0;
  EXPECT_EQ(satz_pruefen(*z).meldung, Meldung::auflast);
  const Formulareintraege e = formular_oeffnen(*z);
  EXPECT_EQ(e.oberflaeche, oberflaeche_auflast);
  EXPECT_EQ(e.auflast, "-1000");
  z->parameter.kegelja = true;  // under a heap the surcharge is not used
  z->parameter.boeschwinkel = grad_zu_rad(30.0);
  EXPECT_EQ(satz_pruefen(*z).meldung, Meldung::keine);
}

// A refusal names the field to correct and the rule with what it allows: the
// rule that refused, also where an earlier rule of the same code holds.
TEST(Formular, BefundNenntFeldUndRegel) {
  struct Fall {
    const char* name;
    void (*aendern)(Formulareintraege&);
    int sprache;
    char trenner;
    Formularfeld feld;
    const char* regel;
  };
  const Fall faelle[] = {
      {"Trichterneigung", [](Formulareintraege& e) { e.theta = "95"; }, 1, '.', Formularfeld::theta,
       "Hopper angle must lie between 0° and 90°."},
      {"UeberDemSilo", [](Formulareintraege& e) { e.fuellhoehe = "99"; }, 1, '.', Formularfeld::fuellhoehe,
       "Filling height above the silo height: 0.01 m to 10.330127 m are allowed."},
      {"UeberDemSiloDeutsch", [](Formulareintraege& e) { e.fuellhoehe = "99"; }, 0, ',', Formularfeld::fuellhoehe,
       "Füllhöhe über der Silohöhe: erlaubt sind 0,01 m bis 10,330127 m."},
      {"AuslaufZuWeit", [](Formulareintraege& e) { e.auslauf = "6"; }, 1, '.', Formularfeld::auslauf,
       "Outlet must be less than diameter or width (6 m)."},
      {"NegativeLaenge", [](Formulareintraege& e) { e.laenge = "-1"; }, 0, ',', Formularfeld::laenge,
       "Länge darf nicht negativ sein."},
      {"KeinAbschnitt",
       [](Formulareintraege& e) {
         e.trichterja = false;
         e.schaftja = false;
       },
       1, '.', Formularfeld::keines, "Choose the vertical section, the hopper or both."},
      {"KegelUeberFuellhoehe",
       [](Formulareintraege& e) {
         heap(e, "89");
         e.fuellhoehe = "9";
       },
       1, '.', Formularfeld::fuellhoehe,
       "The heap (28.644981 m) is higher than the filling height: raise the filling height or lower the angle of "
       "repose."},
      {"Boeschwinkel", [](Formulareintraege& e) { heap(e, "95"); }, 1, '.', Formularfeld::boeschwinkel,
       "Angle of repose must lie between 0° and 89°."},
      {"PhieNull", [](Formulareintraege& e) { e.phie = "0"; }, 1, '.', Formularfeld::phie,
       "PHIE must be above 0° and at most 89°."},
      {"RauerAlsDasSchuettgut", [](Formulareintraege& e) { e.phix_trichter = "45"; }, 1, '.',
       Formularfeld::phix_trichter, "PHIX hopper (45°) must not exceed PHIE (40°)."},
      {"Rhomax", [](Formulareintraege& e) { e.rhomax = "100"; }, 1, '.', Formularfeld::rhomax,
       "RHOMAX must not be less than RHOMIN (2400 kg/m³)."},
      {"KNull",
       [](Formulareintraege& e) {
         e.k_wahl = k_wert;
         e.lambda = "0";
       },
       1, '.', Formularfeld::lambda, "K must be greater than zero."},
      {"KeineZahl", [](Formulareintraege& e) { e.fuellhoehe = "1.2.3"; }, 1, '.', Formularfeld::fuellhoehe,
       "Filling height: not a valid number."},
      {"Sigma0Winzig", [](Formulareintraege& e) { e.sigma0 = "1e-6"; }, 1, '.', Formularfeld::sigma0,
       "SIGMA0 must be at least 0.00001 Pa."},
      {"AuflastNegativ",
       [](Formulareintraege& e) {
         e.oberflaeche = oberflaeche_auflast;
         e.auflast = "-1000";
       },
       1, '.', Formularfeld::auflast, "Surcharge must not be negative."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto z = vorgabezustand();
    Formulareintraege e = vorgabe_eintraege();
    f.aendern(e);
    const Uebernahme u = bestaetigen(e, *z);
    ASSERT_NE(u.meldung, Meldung::keine);
    const Befund b = befund(u.meldung, u.feld, e, f.sprache, f.trenner);
    EXPECT_EQ(b.feld, f.feld);
    EXPECT_EQ(b.regel, f.regel);
  }
  EXPECT_TRUE(befund(Meldung::keine, Formularfeld::keines, vorgabe_eintraege(), 1).regel.empty());
}

}  // namespace
}  // namespace quarvel
