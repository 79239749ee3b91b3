#include "engine/zustandswechsel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/spannungen.h"
#include "rechnung.h"

namespace quarvel {
namespace {

using testhilfe::berechnet;

static_assert(std::is_trivially_copyable_v<Berechnungszustand>, "the byte comparison below needs it");

std::vector<unsigned char> bytes(const Berechnungszustand& z) {
  std::vector<unsigned char> b(sizeof z);
  std::memcpy(b.data(), &z, sizeof z);
  return b;
}

// The results of two calculations: every slice, the coefficients, the totals.
void gleiche_ergebnisse(const Berechnungszustand& a, const Berechnungszustand& b) {
  EXPECT_EQ(a.parameter.fuellen, b.parameter.fuellen);
  EXPECT_EQ(a.parameter.entleeren, b.parameter.entleeren);
  EXPECT_EQ(a.schichten.i_anfang, b.schichten.i_anfang);
  EXPECT_EQ(a.schichten.i_ende, b.schichten.i_ende);
  EXPECT_EQ(a.schichten.n_gesamt, b.schichten.n_gesamt);
  EXPECT_EQ(a.schichten.sigmav, b.schichten.sigmav);
  EXPECT_EQ(a.schichten.sigmaw, b.schichten.sigmaw);
  EXPECT_EQ(a.schichten.rhob, b.schichten.rhob);
  EXPECT_EQ(a.schichten.dz, b.schichten.dz);
  EXPECT_EQ(a.koeffizienten.massenfluss, b.koeffizienten.massenfluss);
  EXPECT_EQ(a.koeffizienten.trichter_koeff, b.koeffizienten.trichter_koeff);
  EXPECT_EQ(a.ergebnis.masse, b.ergebnis.masse);
  EXPECT_EQ(a.ergebnis.ergebnis_gueltig, b.ergebnis.ergebnis_gueltig);
  EXPECT_EQ(a.ergebnis.sigma_zu_gross, b.ergebnis.sigma_zu_gross);
}

void vorgabe(Berechnungszustand&) {}
void vorgabe_entleeren(Berechnungszustand& z) { spannungszustand_setzen(z.parameter, Spannungszustand::entleeren); }
void kreis_mit_kegel(Berechnungszustand& z) {
  z.parameter.querschnitt = Querschnitt::kreis;
  z.parameter.vertunten = true;
  z.parameter.h_unten = 1.0;
  z.parameter.kegelja = true;
  z.parameter.boeschwinkel = grad_zu_rad(30.0);
  z.parameter.fuellhoehe = 12.0;
}
void kreis_mit_kegel_entleeren(Berechnungszustand& z) {
  kreis_mit_kegel(z);
  vorgabe_entleeren(z);
}

struct Fall {
  const char* name;
  void (*gewaehlt)(Berechnungszustand&);  // the user's set
  void (*anders)(Berechnungszustand&);    // the same set in the other state
};

class AndererZustand : public testing::TestWithParam<Fall> {};

TEST_P(AndererZustand, LaesstDenGewaehltenUnberuehrtUndRechnetWieDirekt) {
  const Fall f = GetParam();
  const auto gewaehlt = berechnet(f.gewaehlt);
  const auto vorher = bytes(*gewaehlt);
  // A copy left over from another set must not leak into the result.
  auto ziel = berechnet(kreis_mit_kegel);
  ziel->schichten.sigmav.fill(7.0L);

  anderen_zustand_berechnen(*gewaehlt, *ziel);

  EXPECT_TRUE(bytes(*gewaehlt) == vorher) << "the user's state changed";
  EXPECT_EQ(spannungszustand(ziel->parameter), anderer_zustand(spannungszustand(gewaehlt->parameter)));
  // A calculation started from the parameters in the other state.
  gleiche_ergebnisse(*ziel, *berechnet(f.anders));

  // Turned over once more, the copy gives the user's own results.
  auto zurueck = std::make_unique<Berechnungszustand>();
  anderen_zustand_berechnen(*ziel, *zurueck);
  gleiche_ergebnisse(*zurueck, *gewaehlt);
}

INSTANTIATE_TEST_SUITE_P(Saetze, AndererZustand,
                         testing::Values(Fall{"VorgabeFuellen", vorgabe, vorgabe_entleeren},
                                         Fall{"VorgabeEntleeren", vorgabe_entleeren, vorgabe},
                                         Fall{"KreisKegelFuellen", kreis_mit_kegel, kreis_mit_kegel_entleeren},
                                         Fall{"KreisKegelEntleeren", kreis_mit_kegel_entleeren, kreis_mit_kegel}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AndererZustand, DieZustaendeUnterscheidenSichImTrichter) {
  // Guards the comparison above against two states that compute alike: the
  // default wedge hopper is funnel flow in discharge, and its outlet stress
  // differs from filling.
  const auto fuellen = berechnet(vorgabe);
  auto entleeren = std::make_unique<Berechnungszustand>();
  anderen_zustand_berechnen(*fuellen, *entleeren);
  EXPECT_FALSE(kernfluss_gemeldet(*fuellen));
  EXPECT_TRUE(kernfluss_gemeldet(*entleeren));
  const auto ende = static_cast<std::size_t>(fuellen->schichten.i_ende);
  EXPECT_NE(fuellen->schichten.sigmav[ende], entleeren->schichten.sigmav[ende]);
}

TEST(AndererZustand, SichSelbstAlsZielRechnetNichts) {
  const auto z = berechnet(vorgabe);
  const auto vorher = bytes(*z);
  anderen_zustand_berechnen(*z, *z);
  EXPECT_TRUE(bytes(*z) == vorher);
}

}  // namespace
}  // namespace quarvel
