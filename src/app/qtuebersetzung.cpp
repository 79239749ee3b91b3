#include "qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>

#include "qtext.h"
#include "text/sprachen.h"

namespace quarvel {

bool qt_sprache_setzen(int sprache) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || !sprache_gueltig(sprache)) return sprache == quellsprache;
  // One translator per language for the application's lifetime, each loaded
  // once: switching back and forth only installs and removes them.
  struct Uebersetzer {
    QPointer<QTranslator> t;
    bool geladen = false;
  };
  static std::array<Uebersetzer, sprachen.size()> uebersetzer;
  for (const Uebersetzer& u : uebersetzer) {
    // Removed first, so that choosing a language twice does not stack it.
    if (u.t != nullptr) QCoreApplication::removeTranslator(u.t);
  }
  if (sprache == quellsprache) return true;
  Uebersetzer& u = uebersetzer[static_cast<std::size_t>(sprache)];
  if (u.t == nullptr) {
    u.t = new QTranslator(app);
    const QString kuerzel = qtext(sprachen[static_cast<std::size_t>(sprache)].kuerzel);
    u.geladen = u.t->load(QStringLiteral("qtbase_") + kuerzel, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  return u.geladen && QCoreApplication::installTranslator(u.t);
}

}  // namespace quarvel
