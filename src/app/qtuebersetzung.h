// Qt's own texts (standard buttons, file and print dialogs, context menus of
// text fields) in the program's language, from the translations the system's
// Qt brings (qtbase_de.qm).
#pragma once

namespace quarvel {

// Installs the German translation of Qt's texts for sprache 0 and removes it
// for 1; widgets made from then on read in that language. True when Qt's texts
// now follow the language: always for English, for German only when
// qtbase_de.qm was found (without it Qt stays English, and the program runs).
bool qt_sprache_setzen(int sprache);

}  // namespace quarvel
