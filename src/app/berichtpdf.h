// The calculation report as a PDF file: the core's report pages drawn on a
// PDF writer, the file replaced as a whole or not at all.
#pragma once

#include <string>

#include "drawing/bericht.h"
#include "files/dateifehler.h"
#include "programmzustand.h"

namespace quarvel {

// What the report tells beside the state: the program's version, the time
// now, the session's file and language with that language's decimal separator, and
// the other stress state while both are shown.
Berichtangaben berichtangaben(const Programmzustand& programm);

// Writes the report of z to pfad; `seiten` receives the page count. An
// existing file keeps its bytes when anything fails.
Dateifehler bericht_pdf_schreiben(const std::string& pfad, const Berechnungszustand& z, const Berichtangaben& a,
                                  int* seiten = nullptr);

}  // namespace quarvel
