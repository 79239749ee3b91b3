#include "zustandswechsel.h"

#include "spannungen.h"

namespace quarvel {

void anderen_zustand_berechnen(const Berechnungszustand& quelle, Berechnungszustand& ziel) {
  if (&quelle == &ziel) return;  // would compute over the user's state
  // The whole state, slices too: a copy of the arrays costs little beside
  // the integration, and the result then depends on nothing left in `ziel`
  // from an earlier run.
  ziel = quelle;
  spannungszustand_setzen(ziel.parameter, anderer_zustand(spannungszustand(quelle.parameter)));
  felder_loeschen(ziel);
  berechnung_vorbereiten(ziel);
  spannungen_berechnen(ziel);
}

void andere_methode_berechnen(const Berechnungszustand& quelle, Berechnungszustand& ziel) {
  if (&quelle == &ziel) return;
  ziel = quelle;
  ziel.parameter.trichtermethode = quelle.parameter.trichtermethode == Trichtermethode::radialfeld
                                       ? Trichtermethode::naeherung
                                       : Trichtermethode::radialfeld;
  felder_loeschen(ziel);
  berechnung_vorbereiten(ziel);
  spannungen_berechnen(ziel);
}

}  // namespace quarvel
