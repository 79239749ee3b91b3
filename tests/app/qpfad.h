// A path of the file system as Qt spells it (forward slashes, also on
// Windows), for comparing with the paths the windows hand out.
#pragma once

#include <QDir>
#include <QString>

#include <filesystem>

namespace quarvel::testhilfe {

inline QString qpfad(const std::filesystem::path& p) {
  return QDir::fromNativeSeparators(QString::fromStdU16String(p.u16string()));
}

}  // namespace quarvel::testhilfe
