// Paths between Qt and the core. The core takes a path as the bytes the
// file system holds; Qt holds text. encodeName/decodeName convert in the
// file system's encoding (the locale's on Unix), where toStdString() would
// give UTF-8 bytes for a name the system spells otherwise.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace quarvel {

inline std::string pfad_bytes(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

inline QString pfad_text(const std::string& pfad) { return QFile::decodeName(QByteArray::fromStdString(pfad)); }

}  // namespace quarvel
