// Feeds arbitrary bytes through the whole batch route: the parameter reader,
// the checks and take-over of the parameter form, the calculation and the
// result file. Whatever a file holds, the route must end without a crash,
// write no number that is not finite, and never call a result valid that has
// a negative stress, density or mass.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "checks/parameterpruefung.h"
#include "engine/spannungen.h"
#include "engine/zustand.h"
#include "files/ergebnisdatei.h"
#include "files/parameterdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  using namespace quarvel;
  // On the heap and reused: the state is several hundred kilobytes.
  static auto z = std::make_unique<Berechnungszustand>();
  *z = Berechnungszustand{};
  const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
  if (!parameter_aus_text(*z, eingabe, "fuzz").ok()) return 0;

  // As the batch command does: the form opened on the file and confirmed.
  const Formulareintraege e = formular_oeffnen(*z);
  if (live_pruefen(e, *z).meldung != Meldung::keine) return 0;
  if (neue_par_uebernehmen(e, *z).meldung != Meldung::keine) return 0;

  felder_loeschen(*z);
  berechnung_vorbereiten(*z);
  spannungen_berechnen(*z);

  // Valid as the caller is told: funnel flow in the discharge state is not.
  const bool gueltig = z->ergebnis.ergebnis_gueltig && !kernfluss_gemeldet(*z);
  if (!std::isfinite(z->ergebnis.masse)) std::abort();
  if (gueltig && z->ergebnis.masse < 0) std::abort();
  for (const Ergebniszeile& zeile : ergebniszeilen(*z)) {
    for (const long double wert : zeile) {
      if (!std::isfinite(wert)) std::abort();
    }
    // Density and stresses; z near the outlet may carry the rounding of the
    // summed slice heights (-1e-16 m), which the file writes as 0.
    if (gueltig && (zeile[1] < 0 || zeile[2] < 0 || zeile[3] < 0)) std::abort();
  }
  // The file text itself: every field a finite number.
  const std::string text = ergebnisse_als_text(*z);
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) std::abort();
  return 0;
}
