// Qt's own texts (standard buttons, file and print dialogs, context menus of
// text fields) in the program's language, from the translations the system's
// Qt brings (qtbase_<language>.qm).
#pragma once

namespace quarvel {

// Installs the translation of Qt's texts for the language (an index into the
// language list) and removes the one installed before; widgets made from then
// on read in that language. True when Qt's texts now follow the language:
// always for English, Qt's own language, and otherwise when its
// qtbase_<language>.qm was found (without it Qt stays English, and the
// program runs).
bool qt_sprache_setzen(int sprache);

}  // namespace quarvel
