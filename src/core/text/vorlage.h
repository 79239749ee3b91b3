// Filling a text template's numbered placeholders, so that a translation may
// put them in any order: "%1 must lie between %2 and %3."
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quarvel {

// Replaces %1 .. %9 in `vorlage` by the values in order; a placeholder without
// a value, and any other %, stay as they are. Values are not searched again.
inline std::string einsetzen(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
  std::string r;
  r.reserve(vorlage.size() + 32);
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    const char c = vorlage[i];
    if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(vorlage[i + 1] - '1');
      if (n < werte.size()) {
        r += *(werte.begin() + n);
        ++i;
        continue;
      }
    }
    r += c;
  }
  return r;
}

}  // namespace quarvel
