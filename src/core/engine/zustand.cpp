#include "zustand.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kegel.h"
#include "trichter.h"

namespace quarvel {

void vorgabewerte_setzen(Parameter& p, Geometrie& g) {
  p.n_schicht = n_schicht_standard;
  p.fuellen = true;
  p.entleeren = false;
  p.trichtermethode = Trichtermethode::naeherung;
  p.dichtemodell = Dichtemodell::funktion;
  p.rhomin = 2400.0;
  p.rhomax = 2800.0;
  p.rho_lin = 0.0;
  p.sigma0 = 50000.0;
  p.phie = grad_zu_rad(40.0);
  p.phix_schaft = grad_zu_rad(30.0);
  p.phix_trichter = grad_zu_rad(30.0);
  p.phix_stirnwand = grad_zu_rad(30.0);
  p.phix_stirnwand_fehlt = false;
  p.phix_unten = grad_zu_rad(30.0);
  p.querschnitt = Querschnitt::rechteck;
  p.durchmesser = 6.0;
  p.laenge = 6.0;
  p.trichterja = true;
  p.theta = grad_zu_rad(30.0);
  p.auslauf = 1.0;
  p.schaftja = true;
  p.h_schaft = 6.0;
  p.vertunten = false;
  p.h_unten = 0.0;
  p.kegelja = false;
  p.boeschwinkel = 0.0;
  p.auflast = 0.0;
  p.fuellhoehe = 9.0;
  p.lambda_wahl = Kwahl::fest;
  p.lambda = 0.4;
  geometrie_ableiten(p, g);
}

void querschnitt_ableiten(const Parameter& p, Geometrie& g) {
  const double d = p.durchmesser;
  g.flaeche = querschnittsflaeche(ist_kreis(p.querschnitt), d, p.laenge);
  g.umfang = querschnittsumfang(ist_kreis(p.querschnitt), d, p.laenge);
  g.tan_theta = std::sin(p.theta) / std::cos(p.theta);
  if (p.trichterja) {
    g.h_spitze_auslauf = p.auslauf / (2.0 * g.tan_theta);
    g.h_spitze_oben = d / (2.0 * g.tan_theta);
    g.h_trichter = (d - p.auslauf) / (2.0 * g.tan_theta);
  } else {
    g.h_spitze_auslauf = 0.0;
    g.h_spitze_oben = 0.0;
    g.h_trichter = 0.0;
  }
}

void fuellhoehen_ableiten(const Parameter& p, Geometrie& g) {
  const double ht = g.h_trichter;
  const double top = p.h_unten + ht;
  const double f = p.fuellhoehe;
  if (top <= f) {
    g.hf_schaft = f - top;
    g.hf_trichter = ht;
    g.hf_unten = p.h_unten;
  } else if (p.h_unten <= f) {
    g.hf_schaft = 0.0;
    g.hf_trichter = f - p.h_unten;
    g.hf_unten = p.h_unten;
  } else {
    g.hf_schaft = 0.0;
    g.hf_trichter = 0.0;
    g.hf_unten = f;
  }
}

void geometrie_ableiten(Parameter& p, Geometrie& g) {
  querschnitt_ableiten(p, g);
  const double a = p.auslauf;
  g.flaeche_unten = querschnittsflaeche(ist_kreis(p.querschnitt), a, p.laenge);
  g.umfang_unten = querschnittsumfang(ist_kreis(p.querschnitt), a, p.laenge);

  const double top = p.h_unten + g.h_trichter;
  if (!p.kegelja) {
    g.h_kegel = 0.0;
    p.boeschwinkel = 0.0;
    g.d_oberflaeche = p.durchmesser;
  } else {
    const Kegel kg = kegel_berechnen(ist_kreis(p.querschnitt), p.trichterja, p.durchmesser, p.laenge, a, g.tan_theta,
                                     p.h_unten, top, p.fuellhoehe, std::tan(p.boeschwinkel));
    g.h_kegel = kg.h_k;
    g.d_oberflaeche = kg.b;
  }

  g.fuellhoehe_uk = p.fuellhoehe - g.h_kegel;
  if (!p.kegelja && p.h_unten <= g.fuellhoehe_uk && g.fuellhoehe_uk < top) {
    g.d_oberflaeche = 2.0 * g.tan_theta * (g.fuellhoehe_uk - p.h_unten) + a;
  }
  fuellhoehen_ableiten(p, g);

  switch (p.lambda_wahl) {
    case Kwahl::formel: p.lambda = 1.2 * (1.0 - std::sin(p.phie)); break;
    case Kwahl::fest: p.lambda = 0.4; break;
    default: break;  // the entered value stays
  }
}

void felder_loeschen(Schichten& sch, std::int32_t n_schicht) {
  if (!schichtzahl_gueltig(n_schicht)) return;
  const auto ende = static_cast<std::size_t>(3 * n_schicht + 1);
  for (Schichtfeld* feld : {&sch.sigmav, &sch.sigmaw, &sch.dz, &sch.rhob, &sch.h_trichter_z}) {
    std::fill_n(feld->begin(), ende, 0.0L);
  }
}

void schichten_festlegen(const Parameter& p, Schichten& sch) {
  sch.n_schaft = sch.n_trichter = sch.n_unten = p.n_schicht;
  sch.n_gesamt = sch.n_schaft + sch.n_trichter + sch.n_unten;
  const int n = p.n_schicht;
  sch.i_ende = p.vertunten ? 3 * n : (p.trichterja ? 2 * n : n);
  sch.i_anfang = p.schaftja ? 1 : (p.trichterja ? n + 1 : 2 * n + 1);
}

void berechnung_vorbereiten(const Parameter& p, Trichterkoeffizienten& koeff, Schichten& sch, Ergebnis& erg,
                            Radialfeldspeicher* feldspeicher) {
  erg.ergebnis_gueltig = true;
  erg.rechenfehler = Rechenfehler::keiner;
  koeff.F = 0.0;
  if (!schichtzahl_gueltig(p.n_schicht)) {
    // Refused before any array is touched; the counts stay 0 so that no
    // consumer walks slices that were never computed.
    als_ungueltig_markieren(erg, Rechenfehler::schichtzahl_ungueltig);
    sch.n_schaft = sch.n_trichter = sch.n_unten = sch.n_gesamt = 0;
    sch.i_anfang = sch.i_ende = 0;
    return;
  }
  if (p.trichterja) {
    if (p.fuellen) {
      trichter_fuellen(p, koeff, erg);
    } else {
      trichter_entleeren(p, koeff, erg, feldspeicher);
    }
  }
  schichten_festlegen(p, sch);
}

}  // namespace quarvel
