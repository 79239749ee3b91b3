#include "spannungen.h"

#include <cmath>
#include <numbers>

#include "dichte.h"

namespace quarvel {

namespace {

using real = long double;
constexpr double pi = std::numbers::pi;

bool dichte_angepasst(const Berechnungszustand& z) { return !z.rhokonst && !z.rhofunkt; }

// Density at stress s, raising sigma_zu_gross beyond the measured range.
real dichte(Berechnungszustand& z, real s) {
  const double rho = rhob_sigma(z, static_cast<double>(s));
  if (dichte_angepasst(z) && s > z.werte_sigma[static_cast<std::size_t>(z.anzahl_wertepaare)]) {
    z.sigma_zu_gross = true;
  }
  return rho;
}

// One predictor-corrector step of slice i: the density is taken at
// s_rho_faktor * SIGMAV at the start and at the predicted end of the step, and
// the gradient F(s, rho) = g*rho - abbau*s is averaged over both.
void schritt(Berechnungszustand& z, int i, real abbau, real s_rho_faktor) {
  const real dz = z.dz[i];
  const real s0 = z.sigmav[i - 1];
  const real rho1 = dichte(z, s_rho_faktor * s0);
  const real f1 = static_cast<real>(g_erde) * rho1 - abbau * s0;
  const real s_stern = s0 + dz * f1;
  const real rho2 = dichte(z, s_rho_faktor * s_stern);
  z.rhob[i] = (rho1 + rho2) / 2;
  const real f2 = static_cast<real>(g_erde) * rho2 - abbau * s_stern;
  z.sigmav[i] = s0 + dz * (f1 + f2) / 2;
}

// Weight of the heap, built up in 100 horizontal layers from the apex so that
// each layer's density follows the weight of the layers above it.
void schuettkegel(Berechnungszustand& z) {
  const double d = z.d_oberflaeche;
  const double h = z.h_kegel;
  const double k = z.kreis;
  const double grundflaeche = k * pi * d * d / 4.0 + (1.0 - k) * d * z.laenge;
  if (!(grundflaeche > 0.0)) {
    als_ungueltig_markieren(z, Rechenfehler::querschnitt_null);
    return;
  }
  // Obelisk: w the shorter side, l the longer one (the ridge runs along it).
  const double w = z.laenge > d ? d : z.laenge;
  const double l = z.laenge > d ? z.laenge : d;
  auto a_von = [&](double f) {
    return z.kreis ? pi * (f * d) * (f * d) / 4.0 : (f * w) * (f * w + l - w);
  };
  auto v_von = [&](double f) {
    return z.kreis ? pi * (f * d) * (f * d) * (f * h) / 12.0
                   : (f * w) * (f * h) / 6.0 * (2.0 * (f * w + l - w) + (l - w));
  };
  double masse = 0.0;
  for (int j = 1; j <= 100; ++j) {
    const double f = j / 100.0;
    const double f_vorher = (j - 1) / 100.0;
    const double s = g_erde * masse / a_von(f);
    masse += rhob_sigma(z, s) * (v_von(f) - v_von(f_vorher));
  }
  z.masse += masse;
  z.sigmav[0] = g_erde * masse / grundflaeche;
}

// Replaces whatever is not finite by 0 and marks the result not valid, so that
// no consumer ever shows or writes a NaN or an infinity as a number.
void endlich_machen(Berechnungszustand& z) {
  bool endlich = std::isfinite(z.masse);
  if (!endlich) z.masse = 0.0;
  const int ende = z.n_gesamt;
  for (Schichtfeld* feld : {&z.sigmav, &z.sigmaw, &z.dz, &z.rhob, &z.h_trichter_z}) {
    for (int i = 0; i <= ende; ++i) {
      if (!std::isfinite((*feld)[i])) {
        (*feld)[i] = 0.0L;
        endlich = false;
      }
    }
  }
  if (!endlich) als_ungueltig_markieren(z, Rechenfehler::nicht_endlich);
}

}  // namespace

void spannungen_berechnen(Berechnungszustand& z) {
  z.masse = 0.0;
  z.sigma_zu_gross = false;
  // The slice counts come from berechnung_vorbereiten; re-check them here as
  // the last guard of the array bounds.
  if (!schichtzahl_gueltig(z.n_schicht) || z.n_schaft != z.n_schicht ||
      z.n_trichter != z.n_schicht || z.n_unten != z.n_schicht) {
    als_ungueltig_markieren(z, Rechenfehler::schichtzahl_ungueltig);
    return;
  }
  if (dichte_angepasst(z) && (z.anzahl_wertepaare < 2 || z.anzahl_wertepaare > max_wertepaare)) {
    als_ungueltig_markieren(z, Rechenfehler::wertepaare_fehlen);
    return;
  }

  const double ht = z.h_spitze_oben - z.h_spitze_auslauf;
  const double h_k = z.h_kegel;
  const int n_s = z.n_schaft;
  const int n_t = z.n_trichter;
  const int n_u = z.n_unten;

  if (z.kegelja) {
    schuettkegel(z);
  } else {
    z.sigmav[0] = z.auflast;
  }

  // Vertical section above the hopper (Janssen).
  if (z.schaftja && z.h_unten + ht + h_k < z.fuellhoehe) {
    if (!(z.flaeche > 0.0)) {
      als_ungueltig_markieren(z, Rechenfehler::querschnitt_null);
    } else {
      const real dz = (static_cast<real>(z.fuellhoehe_uk) - ht - z.h_unten) / n_s;
      const real abbau = static_cast<real>(z.lambda) * std::tan(static_cast<real>(z.phix_schaft)) *
                         z.umfang / z.flaeche;
      for (int i = 1; i <= n_s; ++i) {
        z.dz[i] = dz;
        schritt(z, i, abbau, 1);
        z.sigmaw[i] = z.lambda * z.sigmav[i];
        z.masse += static_cast<double>(z.rhob[i] * dz * z.flaeche);
      }
    }
  } else {
    z.sigmav[n_s] = z.sigmav[0];
  }

  // Hopper.
  if (z.trichterja && z.h_unten + h_k < z.fuellhoehe) {
    const double h0 = z.h_unten + ht + h_k <= z.fuellhoehe ? z.h_spitze_oben
                                                           : 0.5 * z.d_oberflaeche / z.tan_theta;
    if (!(h0 > 0.0) || !std::isfinite(h0)) {
      // A hopper (or surface) of width 0 has no slices to carry the load.
      als_ungueltig_markieren(z, Rechenfehler::querschnitt_null);
    } else {
      // In the discharge state the density follows the major principal
      // stress, (1 + sin PHIE)/(1 - sin PHIE) times the mean vertical stress.
      const real c = z.fuellen ? 1.0L
                               : (1 + std::sin(static_cast<real>(z.phie))) /
                                     (1 - std::sin(static_cast<real>(z.phie)));
      const real hoehe = static_cast<real>(h0) - z.h_spitze_auslauf;
      const real dz = hoehe / n_t;
      for (int m = 1; m <= n_t; ++m) {
        const int i = n_s + m;
        const real h = h0 - hoehe * (m - 1) / n_t;  // top of the slice
        z.h_trichter_z[i] = h;
        z.dz[i] = dz;
        schritt(z, i, z.trichter_n / h + z.stirnwand_k, c);
        z.sigmaw[i] = z.trichter_koeff * z.sigmav[i];
        const real breite = 2 * h * z.tan_theta;
        const real querschnitt = z.kreis ? pi * breite * breite / 4 : breite * z.laenge;
        z.masse += static_cast<double>(z.rhob[i] * dz * querschnitt);
      }
    }
  } else {
    // Nothing in the hopper: the section below starts at the stress with which
    // the section above ended (which is the surface stress whenever a hopper
    // exists but holds nothing).
    z.sigmav[n_s + n_t] = z.sigmav[n_s];
  }

  // Vertical section below the hopper (Janssen on the outlet cross-section).
  if (z.vertunten) {
    if (!(z.flaeche_unten > 0.0)) {
      als_ungueltig_markieren(z, Rechenfehler::querschnitt_null);
    } else {
      const real hu = z.h_unten + h_k <= z.fuellhoehe ? z.h_unten : z.fuellhoehe - h_k;
      const real dz = hu / n_u;
      const real abbau = static_cast<real>(z.lambda) * std::tan(static_cast<real>(z.phix_unten)) *
                         z.umfang_unten / z.flaeche_unten;
      for (int m = 1; m <= n_u; ++m) {
        const int i = n_s + n_t + m;
        z.dz[i] = dz;
        schritt(z, i, abbau, 1);
        z.sigmaw[i] = z.lambda * z.sigmav[i];
        z.masse += static_cast<double>(z.rhob[i] * dz * z.flaeche_unten);
      }
    }
  }

  endlich_machen(z);
}

}  // namespace quarvel
