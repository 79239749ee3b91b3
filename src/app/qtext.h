// Texts of the core (UTF-8) as Qt strings.
#pragma once

#include <QString>

#include <string_view>

#include "text/tkonst.h"

namespace quarvel {

inline QString qtext(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// A catalogue entry in the language sprache.
inline QString qtext(const Text& t, int sprache) { return qtext(text(t, sprache)); }

}  // namespace quarvel
