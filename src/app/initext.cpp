#include "initext.h"

#include <QLatin1StringView>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace quarvel {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

bool zeilenende(char c) { return c == '\n' || c == '\r'; }

int hexwert(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One logical line: its text and where in it the '=' stands that ends the
// key (-1 when none does).
struct Zeile {
  QByteArrayView text;
  qsizetype gleich = -1;
};

// The next logical line from pos on, passing over blank lines and comments.
// A line goes on past a line end inside quotes or right after a backslash,
// and stops before a ';' outside quotes: the rest is a comment, which the
// next call passes over.
bool naechste_zeile(QByteArrayView t, qsizetype& pos, Zeile& z) {
  for (;;) {
    while (pos < t.size() && (blank(t[pos]) || zeilenende(t[pos]))) ++pos;
    if (pos >= t.size()) return false;
    if (t[pos] != ';') break;
    while (pos < t.size() && !zeilenende(t[pos])) ++pos;
  }
  const qsizetype anfang = pos;
  z.gleich = -1;
  bool angefuehrt = false;
  while (pos < t.size()) {
    const char c = t[pos];
    if (c == '\\') {
      // The escaped character belongs to the line; a line end escaped as
      // CR LF or LF CR counts as one.
      pos += 2;
      if (pos < t.size() && zeilenende(t[pos - 1]) && zeilenende(t[pos]) && t[pos] != t[pos - 1]) ++pos;
      continue;
    }
    if (!angefuehrt && (zeilenende(c) || c == ';')) break;
    if (c == '"') {
      angefuehrt = !angefuehrt;
    } else if (c == '=' && !angefuehrt && z.gleich < 0) {
      z.gleich = pos - anfang;
    }
    ++pos;
  }
  pos = std::min(pos, t.size());
  z.text = t.sliced(anfang, pos - anfang);
  return true;
}

// A key as written in the file: '\' separates groups, %XX and %UXXXX are
// characters.
QString schluessel_lesen(QByteArrayView roh) {
  const QString s = QString::fromUtf8(roh);
  QString aus;
  for (qsizetype i = 0; i < s.size();) {
    if (s[i] == u'\\') {
      aus += u'/';
      ++i;
      continue;
    }
    if (s[i] == u'%' && i + 1 < s.size()) {
      const bool lang = s[i + 1] == u'U';
      const qsizetype von = i + (lang ? 2 : 1);
      const qsizetype stellen = lang ? 4 : 2;
      bool ok = false;
      if (von + stellen <= s.size()) {
        const ushort code = QStringView(s).sliced(von, stellen).toUShort(&ok, 16);
        if (ok) {
          aus += QChar(code);
          i = von + stellen;
          continue;
        }
      }
    }
    aus += s[i];
    ++i;
  }
  return aus;
}

void schluessel_schreiben(QStringView k, QByteArray& aus) {
  for (const QChar c : k) {
    const char16_t u = c.unicode();
    const bool einfach =
        (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' || u == '.';
    if (u == '/') {
      aus += '\\';
    } else if (einfach) {
      aus += static_cast<char>(u);
    } else if (u <= 0xFF) {
      aus += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
    } else {
      aus += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
  }
}

// A value's text with its escapes resolved; a list when a ',' outside
// quotes separates items.
struct Wert {
  QString text;
  QStringList liste;
  bool ist_liste = false;
};

Wert wert_lesen(QByteArrayView r) {
  Wert w;
  QString& t = w.text;
  bool angefuehrt = false;  // inside quotes now
  bool zitat = false;       // the current item had quotes: its blanks all count
  qsizetype fest = 0;       // t up to here stays when trailing blanks go: escaped characters do
  qsizetype i = 0;
  const auto blanks_ueberspringen = [&] {
    while (i < r.size() && blank(r[i])) ++i;
  };
  const auto blanks_abschneiden = [&] {
    if (zitat) return;
    while (t.size() > fest && (t.back() == u' ' || t.back() == u'\t')) t.chop(1);
  };
  blanks_ueberspringen();
  while (i < r.size()) {
    const char c = r[i];
    if (c == '\\') {
      ++i;
      if (i >= r.size()) break;
      const char e = r[i++];
      switch (e) {
        case 'a': t += u'\a'; break;
        case 'b': t += u'\b'; break;
        case 'f': t += u'\f'; break;
        case 'n': t += u'\n'; break;
        case 'r': t += u'\r'; break;
        case 't': t += u'\t'; break;
        case 'v': t += u'\v'; break;
        case '"':
        case '?':
        case '\'':
        case '\\': t += QLatin1Char(e); break;
        case 'x': {
          // As many hex digits as follow, the writer's reason for escaping
          // a digit right after such an escape.
          char16_t v = 0;
          const qsizetype von = i;
          for (; i < r.size() && hexwert(static_cast<unsigned char>(r[i])) >= 0; ++i) {
            v = static_cast<char16_t>(v * 16 + hexwert(static_cast<unsigned char>(r[i])));
          }
          if (i > von) t += QChar(v);
          break;
        }
        case '\n':
        case '\r':
          // A continued line.
          if (i < r.size() && zeilenende(r[i]) && r[i] != e) ++i;
          break;
        default:
          if (e >= '0' && e <= '7') {
            char16_t v = static_cast<char16_t>(e - '0');
            for (; i < r.size() && r[i] >= '0' && r[i] <= '7'; ++i) v = static_cast<char16_t>(v * 8 + (r[i] - '0'));
            t += QChar(v);
          }
          // Any other escaped character is dropped.
          break;
      }
      fest = t.size();
      continue;
    }
    if (c == '"') {
      ++i;
      zitat = true;
      angefuehrt = !angefuehrt;
      if (!angefuehrt) blanks_ueberspringen();
      continue;
    }
    if (c == ',' && !angefuehrt) {
      blanks_abschneiden();
      w.liste << t;
      w.ist_liste = true;
      t.clear();
      zitat = false;
      fest = 0;
      ++i;
      blanks_ueberspringen();
      continue;
    }
    qsizetype j = i + 1;
    while (j < r.size() && r[j] != '\\' && r[j] != '"' && r[j] != ',') ++j;
    t += QString::fromUtf8(r.sliced(i, j - i));
    i = j;
  }
  blanks_abschneiden();
  if (w.ist_liste) w.liste << t;
  return w;
}

void text_schreiben(const QString& s, QByteArray& aus) {
  // Bytes stay bytes: every one outside ASCII as \xHH, never as UTF-8.
  const bool bytes = s.startsWith(QLatin1StringView("@ByteArray("));
  const qsizetype anfang = aus.size();
  bool anfuehren = false;
  bool hex_danach = false;  // a hex digit now would be read as part of the escape before
  for (qsizetype i = 0; i < s.size(); ++i) {
    const char16_t u = s[i].unicode();
    if (u == ';' || u == ',' || u == '=') anfuehren = true;
    if (hex_danach && hexwert(u) >= 0) {
      aus += "\\x" + QByteArray::number(u, 16);
      continue;
    }
    hex_danach = false;
    switch (u) {
      case 0:
        aus += "\\0";
        hex_danach = true;
        break;
      case '\a': aus += "\\a"; break;
      case '\b': aus += "\\b"; break;
      case '\f': aus += "\\f"; break;
      case '\n': aus += "\\n"; break;
      case '\r': aus += "\\r"; break;
      case '\t': aus += "\\t"; break;
      case '\v': aus += "\\v"; break;
      case '"':
      case '\\':
        aus += '\\';
        aus += static_cast<char>(u);
        break;
      default:
        if (u < 0x20 || (bytes && u >= 0x7F)) {
          aus += "\\x" + QByteArray::number(u, 16);
          hex_danach = true;
        } else if (u < 0x7F) {
          aus += static_cast<char>(u);
        } else {
          const bool paar = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
          aus += QStringView(s).sliced(i, paar ? 2 : 1).toUtf8();
          if (paar) ++i;
        }
    }
  }
  // Quotes keep what the reader would take for a separator, a comment or
  // blanks to drop.
  if (anfuehren || (aus.size() > anfang && (aus[anfang] == ' ' || aus.back() == ' '))) {
    aus.insert(anfang, '"');
    aus += '"';
  }
}

}  // namespace

std::optional<Iniwerte> ini_lesen(QByteArrayView text) {
  if (text.startsWith("\xef\xbb\xbf")) text = text.sliced(3);
  Iniwerte werte;
  QString sektion;  // with its trailing '/', empty for [General]
  qsizetype pos = 0;
  Zeile z;
  while (naechste_zeile(text, pos, z)) {
    if (z.text.startsWith('[')) {
      const qsizetype zu = z.text.indexOf(']');
      if (zu < 0) return std::nullopt;
      const QByteArrayView name = z.text.sliced(1, zu - 1).trimmed();
      if (name.compare("general", Qt::CaseInsensitive) == 0) {
        sektion.clear();
      } else if (name.compare("%general", Qt::CaseInsensitive) == 0) {
        sektion = QString::fromLatin1(name.sliced(1)) + u'/';
      } else {
        sektion = schluessel_lesen(name) + u'/';
      }
      continue;
    }
    if (z.gleich < 0) return std::nullopt;
    const QString name = schluessel_lesen(z.text.first(z.gleich).trimmed());
    if (name.isEmpty()) continue;
    werte[sektion + name] = z.text.sliced(z.gleich + 1).toByteArray();
  }
  return werte;
}

QByteArray ini_text(const Iniwerte& werte) {
  // std::map puts the empty section, [General], first.
  std::map<QString, std::vector<std::pair<QString, QByteArray>>> sektionen;
  for (const auto& [schluessel, roh] : werte) {
    const qsizetype trenner = schluessel.indexOf(u'/');
    if (trenner < 0) {
      sektionen[QString()].emplace_back(schluessel, roh);
    } else {
      sektionen[schluessel.left(trenner)].emplace_back(schluessel.sliced(trenner + 1), roh);
    }
  }
  QByteArray aus;
  for (const auto& [sektion, eintraege] : sektionen) {
    if (!aus.isEmpty()) aus += '\n';
    QByteArray kopf;
    schluessel_schreiben(sektion, kopf);
    if (kopf.isEmpty()) {
      aus += "[General]\n";
    } else if (kopf.compare("general", Qt::CaseInsensitive) == 0) {
      // [General] would be the entries without a group.
      aus += "[%General]\n";
    } else {
      aus += '[' + kopf + "]\n";
    }
    for (const auto& [name, roh] : eintraege) {
      schluessel_schreiben(name, aus);
      aus += '=' + roh + '\n';
    }
  }
  return aus;
}

QVariant ini_wert(QByteArrayView roh) {
  const Wert w = wert_lesen(roh);
  if (w.ist_liste) return QVariant(w.liste);
  const QString& s = w.text;
  if (s.startsWith(u'@')) {
    if (s.startsWith(QLatin1StringView("@ByteArray(")) && s.endsWith(u')')) {
      return QVariant(QStringView(s).sliced(11).chopped(1).toLatin1());
    }
    if (s == QLatin1StringView("@Invalid()")) return {};
    if (s.startsWith(QLatin1StringView("@@"))) return QVariant(s.sliced(1));
  }
  return QVariant(s);
}

QByteArray ini_roh(const QVariant& wert) {
  QString s;
  if (!wert.isValid()) {
    s = QStringLiteral("@Invalid()");
  } else if (wert.typeId() == QMetaType::QByteArray) {
    s = QLatin1StringView("@ByteArray(") + QLatin1StringView(wert.toByteArray()) + u')';
  } else {
    s = wert.toString();
    // A text of its own that starts like a typed value.
    if (s.startsWith(u'@')) s.prepend(u'@');
  }
  QByteArray aus;
  text_schreiben(s, aus);
  return aus;
}

}  // namespace quarvel
