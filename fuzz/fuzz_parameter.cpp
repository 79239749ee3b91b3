// Feeds arbitrary bytes to the parameter reader. A text it accepts must
// write out and read back to the same text: the writer may never produce a
// file its own reader refuses or reads differently.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "parameterdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  // Heap: the state is several hundred kilobytes.
  static auto z = std::make_unique<quarvel::Berechnungszustand>();
  static auto z2 = std::make_unique<quarvel::Berechnungszustand>();
  *z = quarvel::Berechnungszustand{};
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  if (!quarvel::parameter_aus_text(*z, text, "fuzz").ok()) return 0;

  const std::string geschrieben = quarvel::parameter_als_text(*z);
  *z2 = quarvel::Berechnungszustand{};
  if (!quarvel::parameter_aus_text(*z2, geschrieben, "fuzz").ok()) std::abort();
  if (quarvel::parameter_als_text(*z2) != geschrieben) std::abort();
  return 0;
}
