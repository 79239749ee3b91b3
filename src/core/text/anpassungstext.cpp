#include "anpassungstext.h"

#include "engine/dichte.h"
#include "tkonst.h"
#include "zahlenformat.h"

namespace quarvel {

std::string anpassung_gleichung(const Dichteanpassung& a, int sprache, char dezimaltrenner) {
  const auto z = [dezimaltrenner](double v) { return zahl_stellen(v, 5, dezimaltrenner); };
  // "+ -5" reads badly: a negative constant is subtracted.
  const auto plus = [&z](double v) { return v < 0.0 ? " - " + z(-v) : " + " + z(v); };
  std::string r;
  switch (a.anpassart) {
    case Anpassart::linear: r = "RHOB = " + z(a.fit_m) + "*SIGMA" + plus(a.fit_b); break;
    case Anpassart::logarithmisch: r = "RHOB = " + z(a.fit_m) + "*LN(SIGMA/Pa)" + plus(a.fit_b); break;
    case Anpassart::exponentiell:
      // Blanks only around the first +: a narrow label wraps there, not
      // inside the bracket.
      r = "RHOB = " + z(a.fit_rhomin) + " + (" + z(a.fit_rhomax) + "-" + z(a.fit_rhomin) + ")*(1-EXP(-SIGMA/" +
          z(a.fit_sigma0) + "))";
      break;
    default: return std::string(text(tkonst::dichte_gleichung_interpolation, sprache));
  }
  if (const auto r2 = bestimmtheitsmass(a)) {
    r += "\nR² = ";
    r += zahl_fest(*r2, 4, dezimaltrenner);
  }
  return r;
}

}  // namespace quarvel
