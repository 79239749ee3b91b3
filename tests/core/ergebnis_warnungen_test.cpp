// The warnings of a result that holds, which the window, the report and the
// batch command all show: which apply, and in which order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "checks/parameterpruefung.h"
#include "dateihilfe.h"
#include "engine/spannungen.h"
#include "files/parameterdatei.h"
#include "text/rechenfehlertext.h"
#include "text/tkonst.h"

namespace quarvel {
namespace {

struct Warnfall {
  const char* name;
  void (*anpassen)(Berechnungszustand&);
  std::vector<const Text*> erwartet;
};

void PrintTo(const Warnfall& f, std::ostream* os) { *os << f.name; }

class Warnungen : public testing::TestWithParam<Warnfall> {};

// On the default silo: rectangular, with a hopper.
TEST_P(Warnungen, JeNachSiloUndErgebnis) {
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  GetParam().anpassen(*z);
  EXPECT_EQ(ergebnis_warnungen(*z), GetParam().erwartet);
}

constexpr const Text* messbereich = &tkonst::meldung_messbereich;
constexpr const Text* stirnwand = &tkonst::meldung_stirnwand_fehlt;

INSTANTIATE_TEST_SUITE_P(
    Faelle, Warnungen,
    testing::Values(Warnfall{"MitStirnwandwinkel", [](Berechnungszustand&) {}, {}},
                    Warnfall{"OhneStirnwandwinkelRechteckMitTrichter",
                             [](Berechnungszustand& z) { z.parameter.phix_stirnwand_fehlt = true; },
                             {stirnwand}},
                    // The angle acts on the end walls of a wedge hopper only.
                    Warnfall{"OhneStirnwandwinkelKreis",
                             [](Berechnungszustand& z) {
                               z.parameter.phix_stirnwand_fehlt = true;
                               z.parameter.querschnitt = Querschnitt::kreis;
                             },
                             {}},
                    Warnfall{"OhneStirnwandwinkelOhneTrichter",
                             [](Berechnungszustand& z) {
                               z.parameter.phix_stirnwand_fehlt = true;
                               z.parameter.trichterja = false;
                             },
                             {}},
                    Warnfall{
                        "Messbereich", [](Berechnungszustand& z) { z.ergebnis.sigma_zu_gross = true; }, {messbereich}},
                    Warnfall{"MessbereichVorStirnwand",
                             [](Berechnungszustand& z) {
                               z.ergebnis.sigma_zu_gross = true;
                               z.parameter.phix_stirnwand_fehlt = true;
                             },
                             {messbereich, stirnwand}}),
    [](const testing::TestParamInfo<Warnfall>& i) { return std::string(i.param.name); });

// The wedge example as older files end, after the filling height.
std::string keil_ohne_stirnwand() {
  const std::string text = lesen(std::filesystem::path(QUARVEL_BEISPIELE) / "wedge_hopper_end_walls.par");
  std::size_t pos = 0;
  for (int i = 0; i < 27; ++i) pos = text.find("\r\n", pos) + 2;
  return text.substr(0, pos);
}

// Read, taken over as the form's OK does, and computed: the way of the batch
// command. An angle of the user's own takes the warning back; confirming the
// 0 shown does not, since nobody entered it.
TEST(StirnwandwinkelFehlt, WarntBisEinWinkelEingegebenIst) {
  const struct {
    const char* eingabe;  // nullptr: the form as opened
    bool warnt;
  } faelle[] = {{nullptr, true}, {"0", true}, {"25", false}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.eingabe == nullptr ? "unchanged" : f.eingabe);
    auto z = std::make_unique<Berechnungszustand>();
    ASSERT_TRUE(parameter_aus_text(*z, keil_ohne_stirnwand(), "keil.par").ok());
    Formulareintraege e = formular_oeffnen(*z);
    if (f.eingabe != nullptr) e.phix_stirnwand = f.eingabe;
    ASSERT_EQ(bestaetigen(e, *z).meldung, Meldung::keine);
    felder_loeschen(*z);
    berechnung_vorbereiten(*z);
    spannungen_berechnen(*z);
    ASSERT_TRUE(z->ergebnis.ergebnis_gueltig);
    EXPECT_EQ(z->parameter.phix_stirnwand_fehlt, f.warnt);
    EXPECT_EQ(ergebnis_warnungen(*z), f.warnt ? std::vector{stirnwand} : std::vector<const Text*>{});
  }
}

// A take-over the checks stop keeps the state as it was, the note included.
TEST(StirnwandwinkelFehlt, AbgelehnteUebernahmeBehaeltDenVermerk) {
  auto z = std::make_unique<Berechnungszustand>();
  ASSERT_TRUE(parameter_aus_text(*z, keil_ohne_stirnwand(), "keil.par").ok());
  Formulareintraege e = formular_oeffnen(*z);
  e.phix_stirnwand = "25";
  e.fuellhoehe = "1000";
  EXPECT_NE(neue_par_uebernehmen(e, *z).meldung, Meldung::keine);
  EXPECT_TRUE(z->parameter.phix_stirnwand_fehlt);
  EXPECT_EQ(z->parameter.phix_stirnwand, 0.0);
}

// The state as every output names it says how a discharge hopper was
// computed; where the method does not enter the result it is not named.
TEST(Zustandstext, NenntDieTrichtermethodeWoSieWirkt) {
  const struct {
    bool fuellen, trichterja;
    Trichtermethode methode;
    int sprache;
    const char* text;
  } faelle[] = {
      {false, true, Trichtermethode::naeherung, 1, "Discharging, hopper: approximation"},
      {false, true, Trichtermethode::radialfeld, 1, "Discharging, hopper: radial field"},
      {false, true, Trichtermethode::radialfeld, 0, "Entleerungszust., Trichter: Radialfeld"},
      {false, true, Trichtermethode::naeherung, 2, "Vaciado, tolva: aproximación"},
      {true, true, Trichtermethode::radialfeld, 1, "Filling"},
      {false, false, Trichtermethode::radialfeld, 1, "Discharging"},
  };
  auto z = std::make_unique<Berechnungszustand>();
  vorgabewerte_setzen(*z);
  for (const auto& f : faelle) {
    z->parameter.fuellen = f.fuellen;
    z->parameter.entleeren = !f.fuellen;
    z->parameter.trichterja = f.trichterja;
    z->parameter.trichtermethode = f.methode;
    EXPECT_EQ(zustandstext(*z, f.sprache), f.text);
  }
}

}  // namespace
}  // namespace quarvel
