// Writes the catalogue template po/quarvel.pot from the program's text table:
// quarvel-katalogvorlage FILE (or standard output without FILE). Every entry
// of tkonst::alle becomes one msgctxt/msgid pair; the translators' catalogues
// are then brought up to date with msgmerge (docs/translating.md).
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "files/datei_ersetzen.h"
#include "files/dateifehler.h"
#include "text/tkonst.h"

namespace {

using namespace quarvel;

std::string maskiert(std::string_view s) {
  std::string r;
  for (const char c : s) {
    switch (c) {
      case '\\': r += "\\\\"; break;
      case '"': r += "\\\""; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default: r += c;
    }
  }
  return r;
}

// A text with line breaks is written a line of the file per line of text, as
// the gettext tools write it.
std::string feld(std::string_view schluessel, std::string_view s) {
  const auto zeile_anhaengen = [](std::string& r, std::string_view zeile) {
    r += '"';
    r += maskiert(zeile);
    r += "\"\n";
  };
  std::string r(schluessel);
  r += ' ';
  const std::size_t umbruch = s.find('\n');
  if (umbruch == std::string_view::npos || umbruch + 1 == s.size()) {
    zeile_anhaengen(r, s);
    return r;
  }
  r += "\"\"\n";
  while (!s.empty()) {
    const std::size_t n = s.find('\n');
    const std::string_view zeile = n == std::string_view::npos ? s : s.substr(0, n + 1);
    zeile_anhaengen(r, zeile);
    s.remove_prefix(zeile.size());
  }
  return r;
}

std::string vorlage() {
  std::string r =
      "# Texts of Quarvel. The context of an entry names where it appears: the\n"
      "# window or printout first, then the use. \"&\" marks a menu's or a button's\n"
      "# accelerator key; %1, %2 ... are filled in by the program.\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: Quarvel\\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const Text* t : tkonst::alle) {
    r += "\nmsgctxt \"";
    r += maskiert(t->name);
    r += "\"\n";
    r += feld("msgid", t->en);
    r += "msgstr \"\"\n";
  }
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string text = vorlage();
  if (argc < 2) {
    std::cout << text;
    return 0;
  }
  if (const Dateifehler f = datei_ersetzen(argv[1], text); !f.ok()) {
    std::fprintf(stderr, "quarvel-katalogvorlage: %s\n", fehlertext(f, quellsprache).c_str());
    return 1;
  }
  return 0;
}
