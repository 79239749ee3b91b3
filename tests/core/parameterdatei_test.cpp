#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "checks/eingaben.h"
#include "dateihilfe.h"
#include "files/parameterdatei.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace quarvel {
namespace {

namespace fs = std::filesystem;
using Z = Berechnungszustand;

// A fresh folder per test, removed afterwards.
class MitOrdner : public testing::Test {
 protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() /
             ("quarvel_par_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
  fs::path ordner;
};

// Every parameter (each input of the table of inputs) and derived geometry
// value the reader writes, plus the value pairs and the message code: what a
// load must either set completely or leave exactly as it was.
std::vector<double> parameterfelder(const Z& z) {
  std::vector<double> v;
  for (const Eingabe& e : eingaben()) v.push_back(wert_holen(e, z.parameter));
  const Geometrie& g = z.geometrie;
  v.insert(v.end(), {double(z.parameter.dichtemodell), z.parameter.rho_lin, double(z.parameter.entleeren),
                     double(z.parameter.phix_stirnwand_fehlt), g.flaeche, g.umfang, g.tan_theta, g.h_spitze_auslauf,
                     g.h_spitze_oben, g.flaeche_unten, g.umfang_unten, g.h_kegel, g.d_oberflaeche, g.fuellhoehe_uk,
                     g.hf_schaft, g.hf_trichter, g.hf_unten});
  v.insert(v.end(), z.parameter.anpassung.werte_sigma.begin(), z.parameter.anpassung.werte_sigma.end());
  v.insert(v.end(), z.parameter.anpassung.werte_rhob.begin(), z.parameter.anpassung.werte_rhob.end());
  return v;
}

// The positional lines of a file's text: everything before the keyed part.
std::string_view positionsteil(std::string_view text) {
  const std::size_t k = text.find("[Quarvel ");
  return k == std::string_view::npos ? text : text.substr(0, k);
}

// The lines of the default set with plain numbers, as another program or a
// person would write them.
std::vector<std::string> vorgabezeilen() {
  std::vector<std::string> z = {"1000", "0",   "1", "2400", "2800", "50000", "40", "30", "30", "30",
                                "1",    "0.4", "1", "0",    "6",    "6",     "1",  "30", "1",  "1",
                                "6",    "0",   "0", "0",    "0",    "0",     "9",  "30"};
  z.insert(z.end(), 21, "1");
  return z;
}

std::string verbinden(const std::vector<std::string>& zeilen, const std::string& ende = "\r\n") {
  std::string s;
  for (const std::string& z : zeilen) s += z + ende;
  return s;
}

std::unique_ptr<Z> vorgabezustand() {
  auto z = std::make_unique<Z>();
  vorgabewerte_setzen(*z);
  return z;
}

TEST(ParameterSchreiben, VorgabesatzBytegenau) {
  // The fixture is written by hand from the format's description, not by the
  // writer: 49 lines, CR LF, every real in the 23-character form.
  const std::string erwartet = lesen(fs::path(QUARVEL_TESTDATA) / "vorgabe.par");
  // 10 integer lines (13 characters), 18 reals, 21 filler lines, 49 CR LF.
  ASSERT_EQ(erwartet.size(), 13u + 18 * 23 + 21 + 49 * 2);
  const std::string text = parameter_als_text(*vorgabezustand());
  EXPECT_EQ(positionsteil(text), erwartet);
  // Then the keyed part, with every key the program knows.
  const std::string schluessel = text.substr(erwartet.size());
  EXPECT_TRUE(schluessel.starts_with("[Quarvel 1]\r\n")) << schluessel;
  EXPECT_NE(schluessel.find("\r\nhopper_method = approximation\r\n"), std::string::npos) << schluessel;
  EXPECT_TRUE(schluessel.ends_with("\r\n[end]\r\n")) << schluessel;
}

TEST(ParameterLesen, VorgabedateiGibtVorgabesatz) {
  auto z = std::make_unique<Z>();
  ASSERT_TRUE(parameter_lesen(*z, std::string(QUARVEL_TESTDATA) + "/vorgabe.par").ok());
  const std::vector<double> ist = parameterfelder(*z);
  const std::vector<double> soll = parameterfelder(*vorgabezustand());
  ASSERT_EQ(ist.size(), soll.size());
  for (std::size_t i = 0; i < ist.size(); ++i) EXPECT_NEAR(ist[i], soll[i], 1e-13 * std::abs(soll[i])) << i;
}

TEST(ParameterLesen, FremdeSchreibweise) {
  // LF line ends, tabs, pairs as plain numbers, text after a field, and no
  // end-wall line (a file from before that field existed).
  auto z = std::make_unique<Z>();
  z->parameter.phix_stirnwand = 1.0;
  ASSERT_TRUE(parameter_lesen(*z, std::string(QUARVEL_TESTDATA) + "/fremd.par").ok());
  EXPECT_EQ(z->parameter.dichtemodell, Dichtemodell::angepasst);
  EXPECT_EQ(z->parameter.anpassung.anpassart, Anpassart::interpolation);
  ASSERT_EQ(z->parameter.anpassung.anzahl_wertepaare, 3);
  EXPECT_EQ(z->parameter.anpassung.werte_sigma[1], 15000.0);
  EXPECT_EQ(z->parameter.anpassung.werte_rhob[1], 1250.0);
  EXPECT_EQ(z->parameter.anpassung.werte_sigma[2], 30000.0);
  EXPECT_EQ(z->parameter.anpassung.werte_rhob[2], 1300.0);
  EXPECT_EQ(z->parameter.anpassung.werte_sigma[3], 60000.0);
  EXPECT_EQ(z->parameter.anpassung.werte_rhob[3], 1350.0);
  EXPECT_EQ(z->parameter.anpassung.werte_sigma[4], 0.0);
  EXPECT_DOUBLE_EQ(z->parameter.phie, grad_zu_rad(35.0));
  EXPECT_EQ(z->parameter.lambda_wahl, Kwahl::wert);
  EXPECT_EQ(z->parameter.lambda, 0.45);
  EXPECT_FALSE(z->parameter.fuellen);
  EXPECT_TRUE(z->parameter.entleeren);
  EXPECT_EQ(z->parameter.querschnitt, Querschnitt::kreis);
  EXPECT_DOUBLE_EQ(z->geometrie.flaeche, std::numbers::pi * 9.0 / 4.0);
  EXPECT_DOUBLE_EQ(z->parameter.theta, grad_zu_rad(40.0));
  EXPECT_EQ(z->parameter.fuellhoehe, 5.0);
  EXPECT_EQ(z->parameter.phix_stirnwand, 0.0);
}

// Every field set away from its default value, with a fitted density so that
// the fit and pair lines are written too. The second pair has a negative
// RHOB: its "-" follows the first number without a blank.
std::unique_ptr<Z> jedes_feld_geaendert() {
  auto z = std::make_unique<Z>();
  z->parameter.n_schicht = 1234;
  z->parameter.dichtemodell = Dichtemodell::angepasst;
  z->parameter.rhomin = 1234.5678901234;
  z->parameter.rhomax = -2.5e-7;
  z->parameter.sigma0 = 6.02214076e23;
  z->parameter.anpassung.anpassart = Anpassart::exponentiell;
  z->parameter.anpassung.anzahl_wertepaare = 3;
  z->parameter.anpassung.werte_sigma[1] = 1e-3;
  z->parameter.anpassung.werte_rhob[1] = 1111.1;
  z->parameter.anpassung.werte_sigma[2] = 15000;
  z->parameter.anpassung.werte_rhob[2] = -1250;
  z->parameter.anpassung.werte_sigma[3] = 123456.789;
  z->parameter.anpassung.werte_rhob[3] = 1.0 / 3.0;
  z->parameter.anpassung.fit_b = 1.5;
  z->parameter.anpassung.fit_m = -2.25;
  z->parameter.anpassung.fit_rhomin = 900;
  z->parameter.anpassung.fit_rhomax = 1800;
  z->parameter.anpassung.fit_sigma0 = 7e4;
  z->parameter.phie = grad_zu_rad(41.3);
  z->parameter.phix_schaft = grad_zu_rad(21.7);
  z->parameter.phix_trichter = grad_zu_rad(17.25);
  z->parameter.phix_unten = grad_zu_rad(11.0);
  z->parameter.phix_stirnwand = grad_zu_rad(28.125);
  z->parameter.lambda_wahl = Kwahl::wert;
  z->parameter.lambda = 0.55;
  z->parameter.fuellen = false;
  z->parameter.entleeren = true;
  z->parameter.querschnitt = Querschnitt::kreis;
  z->parameter.durchmesser = 4.5;
  z->parameter.laenge = 7.25;
  z->parameter.trichterja = true;
  z->parameter.theta = grad_zu_rad(22.5);
  z->parameter.auslauf = 0.75;
  z->parameter.schaftja = true;
  z->parameter.h_schaft = 11.5;
  z->parameter.vertunten = true;
  z->parameter.h_unten = 1.25;
  z->parameter.kegelja = true;
  z->parameter.boeschwinkel = grad_zu_rad(33.3);
  z->parameter.auflast = 1500;
  z->parameter.fuellhoehe = 17.5;
  return z;
}

TEST_F(MitOrdner, JedesFeldUeberstehtSchreibenUndLesen) {
  auto z = jedes_feld_geaendert();
  const std::string pfad = (ordner / "alle.par").string();
  ASSERT_TRUE(parameter_schreiben(*z, pfad).ok());
  EXPECT_EQ(lesen(pfad), parameter_als_text(*z));

  auto neu = std::make_unique<Z>();
  ASSERT_TRUE(parameter_lesen(*neu, pfad).ok());
  geometrie_ableiten(*z);  // the reader derives the geometry; so must the reference
  const std::vector<double> ist = parameterfelder(*neu);
  const std::vector<double> soll = parameterfelder(*z);
  for (std::size_t i = 0; i < ist.size(); ++i) EXPECT_NEAR(ist[i], soll[i], 1e-14 * std::abs(soll[i])) << i;
  // Written again, the text is the same.
  EXPECT_EQ(parameter_als_text(*neu), parameter_als_text(*z));
}

struct Lesefall {
  const char* name;
  std::string text;
  std::function<void(const Z&)> pruefen;
  friend void PrintTo(const Lesefall& c, std::ostream* os) { *os << c.name; }
};

std::vector<std::string> mit(std::vector<std::string> z, std::size_t zeile, std::string wert) {
  z.at(zeile - 1) = std::move(wert);
  return z;
}

std::vector<std::string> nur(std::vector<std::string> z, std::size_t zeilen) {
  z.resize(zeilen);
  return z;
}

// Fitted density: line 2 and 3 are 0, then the fit lines F1 to F7 and pairs.
std::vector<std::string> angepasst(std::vector<std::string> paare, const std::string& n) {
  std::vector<std::string> z = vorgabezeilen();
  z[2] = "0";
  std::vector<std::string> fit = {"1", n, "2", "3", "4", "5", "6"};
  fit.insert(fit.end(), paare.begin(), paare.end());
  z.insert(z.begin() + 6, fit.begin(), fit.end());
  return z;
}

std::vector<Lesefall> lesefaelle() {
  const auto v = vorgabezeilen();
  return {
      {"NurLF", verbinden(v, "\n"), [](const Z& z) { EXPECT_EQ(z.parameter.rhomin, 2400.0); }},
      // Notepad's "UTF-8 with BOM".
      {"MitByteOrderMark", "\xEF\xBB\xBF" + verbinden(v), [](const Z& z) { EXPECT_EQ(z.parameter.n_schicht, 1000); }},
      // A negative surcharge is read as it stands; the checks refuse it.
      {"NegativeAuflast", verbinden(mit(v, 26, "-1000")), [](const Z& z) { EXPECT_EQ(z.parameter.auflast, -1000.0); }},
      {"NurCR", verbinden(mit(v, 4, "2400 rest"), "\r"),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.rhomin, 2400.0);
         EXPECT_EQ(z.parameter.rhomax, 2800.0);
         EXPECT_DOUBLE_EQ(z.parameter.phix_stirnwand, grad_zu_rad(30.0));
       }},
      {"Zahlschreibweisen",
       verbinden(mit(mit(mit(mit(v, 4, "\t 2.4E3"), 5, "+2800"), 6, " 5.00000000000000E+0004  rest"), 12, ".4")),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.rhomin, 2400.0);
         EXPECT_EQ(z.parameter.rhomax, 2800.0);
         EXPECT_EQ(z.parameter.sigma0, 50000.0);
         EXPECT_EQ(z.parameter.lambda, 0.4);
       }},
      {"OhneStirnwandzeile", verbinden(nur(v, 27)),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.phix_stirnwand, 0.0);
         EXPECT_TRUE(z.parameter.phix_stirnwand_fehlt);
       }},
      {"WeitereZeilenNachStirnwand", verbinden(nur(v, 28)) + "17\r\nwhatever\r\n" + verbinden(nur(v, 28)),
       [](const Z& z) { EXPECT_DOUBLE_EQ(z.parameter.phix_stirnwand, grad_zu_rad(30.0)); }},
      {"KonstanteDichteOhneAnpassungszeilen", verbinden(mit(mit(v, 2, "1"), 3, "0")),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.dichtemodell, Dichtemodell::konstant);
         EXPECT_DOUBLE_EQ(z.parameter.phie, grad_zu_rad(40.0));  // line 7 is PHIE
         EXPECT_EQ(z.parameter.anpassung.anzahl_wertepaare, 2);  // the fit block is not in the file
       }},
      // Hand-made files may set both lines; the constant density has always
      // been the one computed, and the file then has no fit block either.
      {"BeideDichtezeilenHeissenKonstant", verbinden(mit(mit(v, 2, "1"), 3, "1")),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.dichtemodell, Dichtemodell::konstant);
         EXPECT_DOUBLE_EQ(z.parameter.phie, grad_zu_rad(40.0));
         const std::string text = parameter_als_text(z);
         EXPECT_EQ(text.substr(0, 12), "1000\r\n1\r\n0\r\n");  // written as it is read
       }},
      {"AngepasstOhnePaare", verbinden(angepasst({}, "0")),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.anpassung.anzahl_wertepaare, 0);
         EXPECT_EQ(z.parameter.anpassung.werte_sigma[1], 0.0);  // the old pairs are gone
         EXPECT_EQ(z.parameter.anpassung.fit_b, 2.0);
         EXPECT_EQ(z.parameter.anpassung.fit_sigma0, 6.0);
         EXPECT_DOUBLE_EQ(z.parameter.phie, grad_zu_rad(40.0));
       }},
      {"NegativePaarzahlHeisstKeinePaare", verbinden(angepasst({}, "-4")),
       [](const Z& z) { EXPECT_EQ(z.parameter.anpassung.anzahl_wertepaare, 0); }},
      {"PaareMitTabsUndVerklebt", verbinden(angepasst({"15000 1250", "\t30000\t1300", " 6.0E+0004-1.5E+0001"}, "3")),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.anpassung.werte_sigma[1], 15000.0);
         EXPECT_EQ(z.parameter.anpassung.werte_rhob[1], 1250.0);
         EXPECT_EQ(z.parameter.anpassung.werte_rhob[2], 1300.0);
         EXPECT_EQ(z.parameter.anpassung.werte_sigma[3], 60000.0);
         EXPECT_EQ(z.parameter.anpassung.werte_rhob[3], -15.0);
       }},
      {"OhneTrichterIstThetaNull", verbinden(mit(mit(v, 17, "0"), 18, "45")),
       [](const Z& z) {
         EXPECT_FALSE(z.parameter.trichterja);
         EXPECT_EQ(z.parameter.theta, 0.0);
         EXPECT_EQ(z.geometrie.tan_theta, 0.0);
         EXPECT_EQ(z.geometrie.h_spitze_auslauf, 0.0);
         EXPECT_EQ(z.geometrie.h_spitze_oben, 0.0);
         EXPECT_EQ(z.geometrie.hf_schaft, 9.0);  // the whole geometry is derived
       }},
      {"KreisDurchmesser2", verbinden(mit(mit(v, 14, "1"), 15, "2")),
       [](const Z& z) {
         EXPECT_DOUBLE_EQ(z.geometrie.flaeche, std::numbers::pi);
         EXPECT_DOUBLE_EQ(z.geometrie.umfang, 2 * std::numbers::pi);
       }},
      {"Rechteck2x3", verbinden(mit(mit(v, 15, "2"), 16, "3")),
       [](const Z& z) {
         EXPECT_EQ(z.geometrie.flaeche, 6.0);
         EXPECT_EQ(z.geometrie.umfang, 10.0);
       }},
      {"GespeicherteSchichtzahlBleibt", verbinden(mit(v, 1, "1667")),
       [](const Z& z) { EXPECT_EQ(z.parameter.n_schicht, 1667); }},
      {"KAusWahlNull", verbinden(mit(mit(v, 11, "0"), 12, "7")),
       [](const Z& z) { EXPECT_DOUBLE_EQ(z.parameter.lambda, 1.2 * (1 - std::sin(grad_zu_rad(40.0)))); }},
      {"Unterlauf", verbinden(mit(v, 23, "1e-999")), [](const Z& z) { EXPECT_EQ(z.parameter.h_unten, 0.0); }},
      {"UnterlaufAuchFuerLongDouble", verbinden(mit(mit(v, 23, "-1e-5000"), 26, "0.000000000000001e-9999")),
       [](const Z& z) {
         EXPECT_EQ(z.parameter.h_unten, 0.0);
         EXPECT_EQ(z.parameter.auflast, 0.0);
       }},
  };
}

class Lesen : public testing::TestWithParam<Lesefall> {};

TEST_P(Lesen, Fall) {
  auto z = std::make_unique<Z>();
  z->parameter.anpassung.anzahl_wertepaare = 2;
  z->parameter.anpassung.werte_sigma[1] = 5.0;
  z->parameter.rho_lin = 1.0;
  const Dateifehler f = parameter_aus_text(*z, GetParam().text, "t.par");
  ASSERT_TRUE(f.ok()) << fehlertext(f, 1);
  EXPECT_EQ(z->parameter.rho_lin, 0.0);
  EXPECT_EQ(z->parameter.entleeren, !z->parameter.fuellen);
  GetParam().pruefen(*z);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Lesen, testing::ValuesIn(lesefaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

struct Fehlerfall {
  const char* name;
  std::string text;
  Dateifehlerart art;
  int zeile;
  const char* feld;
  friend void PrintTo(const Fehlerfall& c, std::ostream* os) { *os << c.name; }
};

std::vector<Fehlerfall> fehlerfaelle() {
  const auto v = vorgabezeilen();
  using A = Dateifehlerart;
  std::vector<std::string> paare(51, "1 2");
  return {
      {"Dezimalkomma", verbinden(mit(v, 4, "2400,5")), A::zahl_ungueltig, 4, "RHOMIN"},
      {"BruchImGanzzahlfeld", verbinden(mit(v, 2, "1.5")), A::zahl_ungueltig, 2, "constant density"},
      {"ExponentImGanzzahlfeld", verbinden(mit(v, 1, "1e3")), A::zahl_ungueltig, 1, "slices per section"},
      {"Buchstaben", verbinden(mit(v, 7, "vierzig")), A::zahl_ungueltig, 7, "PHIE"},
      {"DoppeltesVorzeichen", verbinden(mit(v, 5, "+-2800")), A::zahl_ungueltig, 5, "RHOMAX"},
      {"GanzzahlUeberlauf", verbinden(mit(v, 13, "99999999999")), A::zahl_ungueltig, 13, "stress state"},
      // A code or flag holds only the numbers it names.
      {"QuerschnittSieben", verbinden(mit(v, 14, "7")), A::wert_unzulaessig, 14, "cross-section"},
      {"Querschnitt255", verbinden(mit(v, 14, "255")), A::wert_unzulaessig, 14, "cross-section"},
      {"KWahlDrei", verbinden(mit(v, 11, "3")), A::wert_unzulaessig, 11, "choice of K"},
      {"SpannungszustandZwei", verbinden(mit(v, 13, "2")), A::wert_unzulaessig, 13, "stress state"},
      {"TrichterflagZwei", verbinden(mit(v, 17, "2")), A::wert_unzulaessig, 17, "hopper"},
      {"KegelflagNegativ", verbinden(mit(v, 24, "-1")), A::wert_unzulaessig, 24, "heap"},
      {"DichteflagZwei", verbinden(mit(v, 3, "2")), A::wert_unzulaessig, 3, "density function"},
      // A file ends with a line end: a value without one may have lost digits.
      {"AbgeschnittenInFuellhoehe", verbinden(nur(v, 26)) + "1", A::abgeschnitten, 27, "filling height"},
      {"AbgeschnittenInStirnwand", verbinden(nur(v, 27)) + "3", A::abgeschnitten, 28, "PHIX end walls"},
      {"StirnwandzeileBegonnen", verbinden(nur(v, 27)) + " ", A::abgeschnitten, 28, "PHIX end walls"},
      {"AbgeschnittenImExponenten", verbinden(nur(v, 26)) + " 1.40000000000000E+000", A::abgeschnitten, 27,
       "filling height"},
      {"AbgeschnittenNachSigma", verbinden(nur(angepasst({"1 2", "3 4"}, "2"), 14)) + "3", A::abgeschnitten, 15,
       "value pair 2 SIGMA"},
      {"AbgeschnittenInRhob", verbinden(nur(angepasst({"1 2", "3 4"}, "2"), 14)) + "3 4", A::abgeschnitten, 15,
       "value pair 2 RHOB"},
      {"FehlerAmEnde", verbinden(mit(v, 27, "9m")), A::zahl_ungueltig, 27, "filling height"},
      {"FehlerNachLeerzeilen", "\r\n\r\n" + verbinden(mit(v, 3, "x")), A::zahl_ungueltig, 5, "density function"},
      {"FehlerZeileBeiNurCR", "\r\r" + verbinden(mit(v, 3, "x"), "\r"), A::zahl_ungueltig, 5, "density function"},
      {"SchichtzahlNull", verbinden(mit(v, 1, "0")), A::schichtzahl_ungueltig, 1, "slices per section"},
      {"SchichtzahlZuGross", verbinden(mit(v, 1, "1668")), A::schichtzahl_ungueltig, 1, "slices per section"},
      {"LeereDatei", "", A::leer, 0, ""},
      {"NurZeilenenden", "\r\n \r\n\t\n", A::leer, 0, ""},
      {"EndetImKopf", verbinden(nur(v, 4)), A::endet_frueh, 4, ""},
      {"EndetInAnpassung", verbinden(nur(angepasst({}, "0"), 9)) + "\r\n\r\n", A::endet_frueh, 9, ""},
      {"EndetInPaaren", verbinden(nur(angepasst({"1 2", "3 4"}, "3"), 14)), A::endet_frueh, 14, ""},
      {"EndetMittenImPaar", verbinden(nur(angepasst({"1 2", "3"}, "2"), 15)), A::endet_frueh, 15, ""},
      {"EndetNachK", verbinden(nur(v, 12)), A::endet_frueh, 12, ""},
      // Skipping an empty line would take the next field's value.
      {"FitzeileLeer", verbinden(mit(angepasst({"1 2"}, "1"), 9, "")), A::wert_fehlt, 9, "RHO0"},
      {"PaarzeileLeer", verbinden(angepasst({"1 2", " ", "5 6"}, "3")), A::wert_fehlt, 15, "value pair 2 SIGMA"},
      {"PaarOhneRhob", verbinden(angepasst({"1 2", "3", "5 6"}, "3")), A::wert_fehlt, 15, "value pair 2 RHOB"},
      {"MehrAls50Paare", verbinden(angepasst(paare, "51")), A::zu_viele_paare, 8, "number of value pairs"},
      {"PaarUngueltig", verbinden(angepasst({"1 2", "3 4;"}, "2")), A::zahl_ungueltig, 15, "value pair 2 RHOB"},
      {"AnpassartUnbekannt", verbinden(mit(angepasst({"1 2"}, "1"), 7, "99")), A::code_unbekannt, 7, "fit type"},
      {"AnpassartNegativ", verbinden(mit(angepasst({"1 2"}, "1"), 7, "-1")), A::code_unbekannt, 7, "fit type"},
      {"GroesserAls1MiB", verbinden(v) + std::string(parameterdatei_hoechstgroesse, ' '), A::zu_gross, 0, ""},
      {"Unendlich", verbinden(mit(v, 19, "inf")), A::nicht_endlich, 19, "outlet"},
      {"KeineZahl", verbinden(mit(v, 26, "nan")), A::nicht_endlich, 26, "surcharge"},
      {"Ueberlauf", verbinden(mit(v, 6, "1e999")), A::nicht_endlich, 6, "SIGMA0"},
      {"UeberlaufAuchFuerLongDouble", verbinden(mit(v, 6, "0.01e5000")), A::nicht_endlich, 6, "SIGMA0"},
      {"Paarzahl2hoch31", verbinden(angepasst({}, "2147483648")), A::zu_viele_paare, 8, "number of value pairs"},
      {"WinkelUeberlaufInRadiant", verbinden(mit(v, 8, "1.7e308")), A::nicht_endlich, 8, "PHIX vertical section"},
  };
}

class Lesefehler : public testing::TestWithParam<Fehlerfall> {};

TEST_P(Lesefehler, ZustandBleibtUnveraendert) {
  const Fehlerfall& c = GetParam();
  auto z = jedes_feld_geaendert();
  geometrie_ableiten(*z);
  const std::vector<double> vorher = parameterfelder(*z);

  const Dateifehler f = parameter_aus_text(*z, c.text, "kaputt.par");
  EXPECT_EQ(f.art, c.art);
  EXPECT_EQ(f.zeile, c.zeile);
  EXPECT_EQ(f.feld, c.feld);
  EXPECT_EQ(f.datei, "kaputt.par");
  EXPECT_EQ(parameterfelder(*z), vorher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Lesefehler, testing::ValuesIn(fehlerfaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// The fields of the default lines, one a line.
// clang-format off
constexpr const char* vorgabefelder[] = {
    "slices per section", "constant density", "density function", "RHOMIN", "RHOMAX", "SIGMA0", "PHIE",
    "PHIX vertical section", "PHIX hopper", "PHIX section below hopper", "choice of K", "K", "stress state",
    "cross-section", "diameter/width", "length", "hopper", "hopper angle", "outlet", "vertical section",
    "height of vertical section", "section below hopper", "height of section below hopper", "heap",
    "angle of repose", "surcharge", "filling height", "PHIX end walls"};
// clang-format on

constexpr const char* zeilenenden[] = {"\r\n", "\n", "\r"};

// Whatever the line ends, the state keeps every value of a refused file.
void abgelehnt(const std::string& text, Dateifehlerart art, int zeile, const std::string& feld) {
  auto z = jedes_feld_geaendert();
  geometrie_ableiten(*z);
  const std::vector<double> vorher = parameterfelder(*z);
  const Dateifehler f = parameter_aus_text(*z, text, "t.par");
  EXPECT_EQ(f.art, art);
  EXPECT_EQ(f.zeile, zeile);
  EXPECT_EQ(f.feld, feld);
  EXPECT_EQ(parameterfelder(*z), vorher);
}

// A file cut anywhere before the filling height is refused naming its last
// line, also with blank lines after the cut; so is one with a fitted density,
// whose filling height stands further down.
TEST(ParameterLesen, EndeVorDerFuellhoeheNenntDieLetzteZeile) {
  const struct {
    const char* name;
    std::vector<std::string> zeilen;
    std::size_t fuellhoehe;  // its line
  } saetze[] = {{"vorgabe", vorgabezeilen(), 27}, {"angepasst", angepasst({"1 2", "3 4"}, "2"), 36}};
  for (const auto& s : saetze) {
    ASSERT_EQ(s.zeilen.at(s.fuellhoehe - 1), "9") << s.name;
    for (const std::string ende : zeilenenden) {
      for (std::size_t n = 1; n < s.fuellhoehe; ++n) {
        for (const std::string& rest : {std::string(), ende + " \t" + ende + ende}) {
          SCOPED_TRACE(std::string(s.name) + ", cut after line " + std::to_string(n) + ", " +
                       testing::PrintToString(ende + rest));
          abgelehnt(verbinden(nur(s.zeilen, n), ende) + rest, Dateifehlerart::endet_frueh, static_cast<int>(n), "");
        }
      }
    }
  }
}

// A field's line holding nothing, or only blanks and tabs, is an error
// naming it and the field, wherever it stands and whatever the line ends;
// the end-wall line too, since the filler lines follow it.
TEST(ParameterLesen, LeereFeldzeileNenntZeileUndFeld) {
  const auto v = vorgabezeilen();
  for (const std::string ende : zeilenenden) {
    for (const char* leer : {"", " \t "}) {
      for (std::size_t k = 2; k <= std::size(vorgabefelder); ++k) {
        SCOPED_TRACE("line " + std::to_string(k) + " " + testing::PrintToString(std::string(leer) + ende));
        abgelehnt(verbinden(mit(v, k, leer), ende), Dateifehlerart::wert_fehlt, static_cast<int>(k),
                  vorgabefelder[k - 1]);
      }
    }
  }
}

// The shipped example with the end-wall line emptied: the filler line's "1"
// would become the angle.
TEST(ParameterLesen, BeispielMitLeererStirnwandzeile) {
  std::string text = lesen(fs::path(QUARVEL_BEISPIELE) / "wedge_hopper_end_walls.par");
  std::size_t pos = 0;
  for (int i = 1; i < 28; ++i) pos = text.find("\r\n", pos) + 2;
  text.erase(pos, text.find("\r\n", pos) - pos);
  abgelehnt(text, Dateifehlerart::wert_fehlt, 28, "PHIX end walls");
}

// Only the end-wall angle may be missing. The reader notes that it was, and
// takes back the note with the next file that holds the angle; blank lines
// after the last field change nothing. The note is never written.
TEST(ParameterLesen, FehlenderStirnwandwinkelWirdVermerkt) {
  const auto v = vorgabezeilen();
  auto z = std::make_unique<Z>();
  for (const std::string ende : zeilenenden) {
    for (const std::string& rest : {std::string(), ende + ende, " \t" + ende + "\t" + ende}) {
      SCOPED_TRACE(testing::PrintToString(ende + rest));
      ASSERT_TRUE(parameter_aus_text(*z, verbinden(nur(v, 27), ende) + rest, "t.par").ok());
      EXPECT_TRUE(z->parameter.phix_stirnwand_fehlt);
      EXPECT_EQ(z->parameter.phix_stirnwand, 0.0);
      EXPECT_EQ(z->parameter.fuellhoehe, 9.0);
      const std::string geschrieben = parameter_als_text(*z);
      ASSERT_TRUE(parameter_aus_text(*z, verbinden(nur(v, 28), ende) + rest, "t.par").ok());
      EXPECT_FALSE(z->parameter.phix_stirnwand_fehlt);
      EXPECT_DOUBLE_EQ(z->parameter.phix_stirnwand, grad_zu_rad(30.0));
      z->parameter.phix_stirnwand = 0.0;
      EXPECT_EQ(parameter_als_text(*z), geschrieben);
    }
  }
}

// The numbers of a text, line by line: "100 2400" and the writer's form of
// the same pair compare equal.
std::vector<std::vector<double>> zahlen_je_zeile(const std::string& text) {
  std::vector<std::vector<double>> r;
  std::istringstream zeilen(text);
  std::string zeile;
  while (std::getline(zeilen, zeile)) {
    std::istringstream ein(zeile);
    r.emplace_back();
    for (double x = 0; ein >> x;) r.back().push_back(x);
  }
  return r;
}

// Every parameter file of the examples and the tests reads. Those without
// an end-wall line are the hand-written one and the cut wedge example; every
// other one holds, line by line, the numbers its set writes, unless the
// reader normalised it (without a hopper the hopper angle reads as 0).
TEST(ParameterLesen, BeispieleUndTestdateienLesenSichWieGeschrieben) {
  const fs::path daten(QUARVEL_TESTDATA);
  const std::vector<std::string> kaputt = {"kaputt.par", "keil_endet_frueh.par", "abgeschnitten.par"};
  const std::vector<std::string> ohne_stirnwand = {"fremd.par", "keil_ohne_stirnwand.par"};
  int verglichen = 0;
  for (const fs::path& ordner : {fs::path(QUARVEL_BEISPIELE), daten, daten.parent_path() / "cli"}) {
    for (const auto& e : fs::directory_iterator(ordner)) {
      const fs::path& d = e.path();
      const std::string name = d.filename().string();
      if (d.extension() != ".par" || std::ranges::count(kaputt, name) > 0) continue;
      auto z = std::make_unique<Z>();
      const Dateifehler f = parameter_lesen(*z, d.string());
      ASSERT_TRUE(f.ok()) << fehlertext(f, 1);
      const bool alt = std::ranges::count(ohne_stirnwand, name) > 0;
      EXPECT_EQ(z->parameter.phix_stirnwand_fehlt, alt) << d;
      if (alt || !z->parameter.trichterja) continue;
      const std::string geschrieben = parameter_als_text(*z);
      EXPECT_EQ(zahlen_je_zeile(std::string(positionsteil(geschrieben))),
                zahlen_je_zeile(std::string(positionsteil(lesen(d)))))
          << d;
      // The examples were written by the program: their positional lines
      // come back byte for byte.
      if (ordner == fs::path(QUARVEL_BEISPIELE)) {
        EXPECT_EQ(positionsteil(geschrieben), lesen(d)) << d;
      }
      ++verglichen;
    }
  }
  EXPECT_GE(verglichen, 12);
}

TEST_F(MitOrdner, NichtLesbareDateien) {
  auto z = vorgabezustand();
  const std::vector<double> vorher = parameterfelder(*z);
  const struct {
    fs::path pfad;
    Dateifehlerart art;
    int code;
    int nummer;  // the N of "Error N" in the window
  } faelle[] = {
      {ordner / "fehlt.par", Dateifehlerart::oeffnen, ENOENT, ENOENT},
      {ordner, Dateifehlerart::lesen, EISDIR, EISDIR},
      {ordner / "gross.par", Dateifehlerart::zu_gross, 0, EFBIG},
      {ordner / "kaputt.par", Dateifehlerart::zahl_ungueltig, 0, EINVAL},
#ifndef _WIN32
      {ordner / "fifo.par", Dateifehlerart::keine_datei, 0, EINVAL},
      {"/dev/zero", Dateifehlerart::keine_datei, 0, EINVAL},
#endif
  };
  schreiben(ordner / "kaputt.par", "1000\r\nx\r\n");
  // Valid lines up to the limit and beyond: refused for its size alone.
  std::string gross = parameter_als_text(*z);
  while (gross.size() <= parameterdatei_hoechstgroesse) gross += "1\r\n";
  schreiben(ordner / "gross.par", gross);
#ifndef _WIN32
  ASSERT_EQ(::mkfifo((ordner / "fifo.par").c_str(), 0600), 0);
#endif
  for (const auto& c : faelle) {
    const Dateifehler f = parameter_lesen(*z, c.pfad.string());
    EXPECT_EQ(f.art, c.art) << c.pfad;
    EXPECT_EQ(f.code, c.code) << c.pfad;
    EXPECT_EQ(fehlernummer(f), c.nummer) << c.pfad;
    EXPECT_EQ(f.datei, c.pfad.string());
  }
  EXPECT_EQ(parameterfelder(*z), vorher);
}

TEST_F(MitOrdner, FehlgeschlagenesSpeichernLaesstDateiStehen) {
  auto z = vorgabezustand();
  const std::string alt = "old bytes\r\n";
  const fs::path lang = ordner / std::string(256, 'p');
  schreiben(ordner / "datei", alt);
  const struct {
    fs::path pfad;
    Dateifehlerart art;
    int code;
  } faelle[] = {{lang, Dateifehlerart::schreiben, ENAMETOOLONG},
                {ordner / "datei" / "x.par", Dateifehlerart::schreiben, ENOTDIR},
                {ordner, Dateifehlerart::ziel_keine_datei, 0}};
  for (const auto& c : faelle) {
    const Dateifehler f = parameter_schreiben(*z, c.pfad.string());
    EXPECT_EQ(f.art, c.art) << c.pfad;
#ifndef _WIN32
    EXPECT_EQ(f.code, c.code) << c.pfad;  // Windows has codes of its own
#endif
  }
  EXPECT_TRUE(fs::is_directory(ordner));

  // A value that could not be read back is refused before the file is touched.
  z->parameter.rhomax = std::numeric_limits<double>::infinity();
  const Dateifehler f = parameter_schreiben(*z, (ordner / "datei").string());
  EXPECT_EQ(f.art, Dateifehlerart::nicht_endlich);
  EXPECT_EQ(f.zeile, 5);
  EXPECT_EQ(f.feld, "RHOMAX");
  EXPECT_EQ(lesen(ordner / "datei"), alt);
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

TEST_F(MitOrdner, SpeichernErsetztVorhandeneDatei) {
  const fs::path pfad = ordner / "satz.par";
  schreiben(pfad, std::string(5000, 'x'));
  fs::permissions(pfad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(parameter_schreiben(*vorgabezustand(), pfad.string()).ok());
  EXPECT_EQ(lesen(pfad), parameter_als_text(*vorgabezustand()));
#ifndef _WIN32
  // The mode carries over; Windows files take their folder's permissions.
  EXPECT_EQ(fs::status(pfad).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

// ---------------------------------------------------------------- the keyed part

// The default set's positional lines, then the given keyed lines.
std::string mit_schluesseln(const std::string& schluesselteil) {
  return std::string(positionsteil(parameter_als_text(*vorgabezustand()))) + schluesselteil;
}

TEST(Schluesselteil, MethodeUndUnbekannteSchluesselUeberstehenSpeichern) {
  const std::string text = mit_schluesseln(
      "[Quarvel 1]\r\n"
      "  hopper_method=radial  \r\n"
      "\r\n"
      "wall_roughness = 12 µm\r\n"
      "[end]\r\n");
  auto z = std::make_unique<Z>();
  Parameterzusatz zusatz;
  const Dateifehler f = parameter_aus_text(*z, text, "t.par", &zusatz);
  ASSERT_TRUE(f.ok()) << fehlertext(f, 1);
  EXPECT_EQ(z->parameter.trichtermethode, Trichtermethode::radialfeld);
  EXPECT_EQ(zusatz.version, 1);
  ASSERT_EQ(zusatz.unbekannt.size(), 1u);
  EXPECT_EQ(zusatz.unbekannt[0], (Fremdschluessel{"wall_roughness", "12 µm", 53}));
  EXPECT_EQ(unbekannter_schluessel_text("t.par", 53, "wall_roughness", 1),
            "File \"t.par\", line 53: key \"wall_roughness\" is unknown to this version; it is kept on saving, but "
            "not used.");

  // Saved and read again: the method and the unknown key come back, written
  // in the writer's own spacing, the kept key after the known ones.
  const std::string gespeichert = parameter_als_text(*z, &zusatz);
  EXPECT_NE(gespeichert.find("\r\nhopper_method = radial\r\n"), std::string::npos);
  EXPECT_TRUE(gespeichert.ends_with("\r\nwall_roughness = 12 µm\r\n[end]\r\n"));
  auto wieder = std::make_unique<Z>();
  Parameterzusatz wieder_zusatz;
  ASSERT_TRUE(parameter_aus_text(*wieder, gespeichert, "t.par", &wieder_zusatz).ok());
  EXPECT_EQ(wieder->parameter.trichtermethode, Trichtermethode::radialfeld);
  const auto zeile_des_schluessels =
      static_cast<int>(std::ranges::count(gespeichert.substr(0, gespeichert.find("wall_roughness")), '\n')) + 1;
  EXPECT_EQ(wieder_zusatz.unbekannt,
            (std::vector<Fremdschluessel>{{"wall_roughness", "12 µm", zeile_des_schluessels}}));

  // A file of the positional lines alone, as every file written before the
  // keyed part: the approximation, whatever the state held.
  ASSERT_TRUE(parameter_aus_text(*wieder, positionsteil(gespeichert), "t.par", &wieder_zusatz).ok());
  EXPECT_EQ(wieder->parameter.trichtermethode, Trichtermethode::naeherung);
  EXPECT_EQ(wieder_zusatz, Parameterzusatz{});
}

struct Schluesselfall {
  const char* name;
  std::string schluesselteil;
  Dateifehlerart art;
  int zeile;
  std::string feld;
};
void PrintTo(const Schluesselfall& f, std::ostream* os) { *os << f.name; }

class KaputterSchluesselteil : public testing::TestWithParam<Schluesselfall> {};

// Each is a file error naming the line (and the key where there is one), and
// the state keeps what it held.
TEST_P(KaputterSchluesselteil, IstDateifehlerMitZeile) {
  const Schluesselfall& c = GetParam();
  auto z = vorgabezustand();
  z->parameter.trichtermethode = Trichtermethode::radialfeld;
  const std::vector<double> vorher = parameterfelder(*z);
  const Dateifehler f = parameter_aus_text(*z, mit_schluesseln(c.schluesselteil), "t.par");
  EXPECT_EQ(f.art, c.art) << fehlertext(f, 1);
  EXPECT_EQ(f.zeile, c.zeile);
  EXPECT_EQ(f.feld, c.feld);
  EXPECT_EQ(parameterfelder(*z), vorher);
}

// The keyed part starts in line 50, after the default set's 49 lines.
INSTANTIATE_TEST_SUITE_P(
    Parameterdatei, KaputterSchluesselteil,
    testing::Values(
        Schluesselfall{"OhneEndzeile", "[Quarvel 1]\r\nhopper_method = radial\r\n",
                       Dateifehlerart::schluesselteil_offen, 51, ""},
        Schluesselfall{"OhneEndzeileUndOhneSchluessel", "[Quarvel 1]\r\n", Dateifehlerart::schluesselteil_offen, 50,
                       ""},
        Schluesselfall{"LetzteZeileOhneZeilenende", "[Quarvel 1]\r\nhopper_method = radial",
                       Dateifehlerart::abgeschnitten, 51, ""},
        Schluesselfall{"WertAbgeschnitten", "[Quarvel 1]\r\nhopper_method = rad\r\n[end]\r\n",
                       Dateifehlerart::wort_unbekannt, 51, "hopper_method"},
        Schluesselfall{"SchluesselDoppelt",
                       "[Quarvel 1]\r\nhopper_method = radial\r\nhopper_method = approximation\r\n[end]\r\n",
                       Dateifehlerart::schluessel_doppelt, 52, "hopper_method"},
        Schluesselfall{"UnbekannterSchluesselDoppelt", "[Quarvel 1]\r\nx = 1\r\nx = 2\r\n[end]\r\n",
                       Dateifehlerart::schluessel_doppelt, 52, "x"},
        Schluesselfall{"LeererWert", "[Quarvel 1]\r\nhopper_method =\r\n[end]\r\n", Dateifehlerart::wort_unbekannt, 51,
                       "hopper_method"},
        Schluesselfall{"OhneGleichheitszeichen", "[Quarvel 1]\r\nhopper_method radial\r\n[end]\r\n",
                       Dateifehlerart::zeile_ungueltig, 51, ""},
        Schluesselfall{"OhneSchluessel", "[Quarvel 1]\r\n = radial\r\n[end]\r\n", Dateifehlerart::zeile_ungueltig, 51,
                       ""},
        Schluesselfall{"VersionKeineZahl", "[Quarvel x]\r\n[end]\r\n", Dateifehlerart::zeile_ungueltig, 50, ""},
        Schluesselfall{"NachDerEndzeile", "[Quarvel 1]\r\n[end]\r\nhopper_method = radial\r\n",
                       Dateifehlerart::zeile_ungueltig, 52, ""}),
    [](const testing::TestParamInfo<Schluesselfall>& i) { return std::string(i.param.name); });

// Every example cut after every one of its bytes: the reader refuses the
// cut file, or reads exactly the set of the whole file. Only a cut right
// after the filling height's line end reads as an older file, without the
// end-wall angle, and says so.
TEST(ParameterLesen, AbgeschnitteneBeispiele) {
  int gelesen = 0, abgelehnt = 0;
  for (const auto& e : fs::directory_iterator(QUARVEL_BEISPIELE)) {
    if (e.path().extension() != ".par") continue;
    const std::string ganz = lesen(e.path());
    auto soll = std::make_unique<Z>();
    ASSERT_TRUE(parameter_aus_text(*soll, ganz, "t.par").ok()) << e.path();
    const std::string soll_text = parameter_als_text(*soll);
    soll->parameter.phix_stirnwand = 0.0;
    const std::string ohne_stirnwand = parameter_als_text(*soll);
    auto z = std::make_unique<Z>();
    for (std::size_t n = 0; n < ganz.size(); ++n) {
      const std::string_view teil = std::string_view(ganz).substr(0, n);
      if (!parameter_aus_text(*z, teil, "t.par").ok()) {
        ++abgelehnt;
        continue;
      }
      ++gelesen;
      const std::string ist = parameter_als_text(*z);
      if (z->parameter.phix_stirnwand_fehlt) {
        EXPECT_EQ(ist, ohne_stirnwand) << e.path() << " cut after " << n << " bytes";
        EXPECT_TRUE(teil.ends_with('\n') || teil.ends_with('\r')) << e.path() << " " << n;
      } else {
        EXPECT_EQ(ist, soll_text) << e.path() << " cut after " << n << " bytes";
      }
    }
  }
  EXPECT_GT(gelesen, 0);
  EXPECT_GT(abgelehnt, 2000);
}

TEST(Real23, Form) {
  const struct {
    long double x;
    const char* text;
  } faelle[] = {
      {2400, " 2.40000000000000E+0003"},
      {0.4, " 4.00000000000000E-0001"},
      {0, " 0.00000000000000E+0000"},
      {-0.0L, " 0.00000000000000E+0000"},
      {-1.5, "-1.50000000000000E+0000"},
      {1e300, " 1.00000000000000E+0300"},
      {9.9999999999999999e22L, " 1.00000000000000E+0023"},  // rounding carries into the exponent
      {123.4567890123456789L, " 1.23456789012346E+0002"},
      {4.9406564584124654e-324, " 4.94065645841247E-0324"},
      {1e-4000L, " 1.00000000000000E-4000"},
  };
  for (const auto& c : faelle) EXPECT_EQ(real23(c.x), c.text);
}

TEST(Fehlertext, NenntDateiZeileUndFeld) {
  Dateifehler f;
  f.art = Dateifehlerart::zahl_ungueltig;
  f.datei = "/p/a.par";
  f.zeile = 12;
  f.feld = "value pair 3 SIGMA";
  EXPECT_EQ(fehlertext(f, 1), "File \"/p/a.par\", line 12, field value pair 3 SIGMA: not a valid number.");
  EXPECT_EQ(fehlertext(f, 0), "Datei \"/p/a.par\", Zeile 12, Feld Wertepaar 3 SIGMA: keine gültige Zahl.");
  f.feld = "filling height";
  EXPECT_NE(fehlertext(f, 0).find("Feld Füllhöhe:"), std::string::npos);

  Dateifehler o;
  o.art = Dateifehlerart::oeffnen;
  o.datei = "x.par";
  o.code = ENOENT;
  EXPECT_EQ(fehlertext(o, 1), "File \"x.par\": cannot be opened (No such file or directory, errno 2).");
  // Control characters in the name are shown escaped, never raw.
  o.datei = "a\nb\tc\x01\x1b.par";
  EXPECT_EQ(fehlertext(o, 1),
            "File \"a\\nb\\tc\\x01\\x1B.par\": cannot be opened (No such file or directory, errno 2).");
  EXPECT_EQ(fehlertext(Dateifehler{}, 0), "");

  Dateifehler c;
  c.art = Dateifehlerart::wert_unzulaessig;
  c.datei = "a.par";
  c.zeile = 14;
  c.feld = "cross-section";
  c.hoechstwert = 1;
  EXPECT_EQ(fehlertext(c, 1), "File \"a.par\", line 14, field cross-section: not an allowed value (0 to 1).");
}

}  // namespace
}  // namespace quarvel
