// The text of the settings file: the INI dialect of Qt's QSettings
// (IniFormat), read and written here so that the program decides how the
// file is opened and replaced. The files of earlier versions, which QSettings
// wrote, load unchanged, and QSettings reads ours.
//
// The dialect: "[section]" lines, "key=value" lines, ';' starts a comment.
// A key "gruppe/name" is the entry name in section [gruppe]; keys without a
// group live in [General]; further '/' are written '\'. Characters of a key
// outside [A-Za-z0-9_.-] are written %XX or %UXXXX. A value is text in UTF-8
// with C escapes (\n, \", \\, \xHH, octal), quoted when it holds ';', ',' or
// '=' or starts or ends with a blank; an unquoted ',' makes it a list. Bytes
// are written @ByteArray(...), with every byte outside ASCII as \xHH; a text
// that starts with '@' gets a second one.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>

namespace quarvel {

// The entries by key ("sprache", "anzeige/beide_zustaende",
// "zuletzt/1/pfad"), each value as its text in the file: an entry this
// version does not know is written back exactly as it came.
using Iniwerte = std::map<QString, QByteArray>;

// The entries of an INI text, the last of equal keys winning; nothing when a
// line is neither a section, an entry, a comment nor blank, or a section
// lacks its ']'. A UTF-8 byte order mark and CR LF line ends are taken.
std::optional<Iniwerte> ini_lesen(QByteArrayView text);

// The INI text of the entries: [General] first, then the sections by name,
// LF line ends.
QByteArray ini_text(const Iniwerte& werte);

// What an entry's text stands for: bytes for @ByteArray(...), nothing for
// @Invalid(), a QStringList for a list, otherwise the text (so a number or a
// switch comes back as its text, as from QSettings). Other @ forms of
// QSettings (@Variant, @Rect, ...) come back as their text.
QVariant ini_wert(QByteArrayView roh);

// The entry's text for a number, a switch, a text or bytes; a null variant
// gives @Invalid().
QByteArray ini_roh(const QVariant& wert);

}  // namespace quarvel
