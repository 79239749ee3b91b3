// Paths between Qt and the core. The core takes a path as the bytes the
// file system holds; Qt holds text. encodeName/decodeName convert in the
// file system's encoding (the locale's on Unix), where toStdString() would
// give UTF-8 bytes for a name the system spells otherwise. Windows names
// files in UTF-16 and the core reads its paths there as UTF-8
// (files/utf8pfad.h); encodeName would give the ANSI code page and lose
// every letter outside it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace quarvel {

#ifdef _WIN32
inline std::string pfad_bytes(const QString& pfad) { return pfad.toStdString(); }

inline QString pfad_text(const std::string& pfad) { return QString::fromStdString(pfad); }
#else
inline std::string pfad_bytes(const QString& pfad) { return QFile::encodeName(pfad).toStdString(); }

inline QString pfad_text(const std::string& pfad) { return QFile::decodeName(QByteArray::fromStdString(pfad)); }
#endif

}  // namespace quarvel
