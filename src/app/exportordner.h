// The folder pictures and tables are exported to: one for every window, so
// that a series of diagrams and studies lands together.
#pragma once

#include <QString>

#include "pfad.h"
#include "programmzustand.h"

namespace quarvel {

// Where an export's dialog starts: the folder of the last export while it
// exists, else the program's output folder.
inline QString exportordner(const Programmzustand& p) {
  return startordner(p.einstellungen, Einstellungen::Ordnerart::export_, p.ordner.ausgabeordner);
}

// Remembers the folder of a file just exported.
inline void exportordner_merken(Programmzustand& p, const QString& datei) {
  p.einstellungen.ordner_merken(Einstellungen::Ordnerart::export_, pfad_bytes(datei));
}

}  // namespace quarvel
