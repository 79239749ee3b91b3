#include "ergebnisspalten.h"

#include <algorithm>

#include "engine/dichte.h"

namespace quarvel {
namespace {

// A slice index the arrays hold: a state that never computed (or was
// tampered with) must not make a reader leave the arrays.
long double an(const Schichtfeld& f, int i) { return f[static_cast<std::size_t>(std::clamp(i, 0, feldlaenge - 1))]; }

}  // namespace

std::optional<long double> wert_z(const Berechnungszustand&, const Profilpunkt& p) { return p.z; }

std::optional<long double> wert_rhob(const Berechnungszustand& z, const Profilpunkt& p) {
  // The apex carries no load: the density of the uncompressed bulk solid,
  // taken at a nominal 10 Pa.
  if (p.art == Zeilenart::kegelspitze) return rhob_sigma(z.parameter, 10.0);
  if (p.dichte < 0) return std::nullopt;
  return an(z.schichten.rhob, p.dichte);
}

std::optional<long double> wert_sigmav(const Berechnungszustand& z, const Profilpunkt& p) {
  if (p.art == Zeilenart::kegelspitze) return 0.0L;
  return an(z.schichten.sigmav, p.spannung);
}

std::optional<long double> wert_sigmaw(const Berechnungszustand& z, const Profilpunkt& p) {
  // The apex touches no wall.
  if (p.art == Zeilenart::kegelspitze) return std::nullopt;
  return an(z.schichten.sigmaw, p.spannung);
}

}  // namespace quarvel
