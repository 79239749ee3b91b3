#include "qtuebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace quarvel {

bool qt_sprache_setzen(int sprache) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return sprache != 0;
  // One translator for the application's lifetime, loaded once: switching
  // back and forth only installs and removes it.
  static QPointer<QTranslator> deutsch;
  static bool geladen = false;
  if (deutsch == nullptr) {
    deutsch = new QTranslator(app);
    geladen = deutsch->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  // Removed first, so that choosing German twice does not stack it.
  QCoreApplication::removeTranslator(deutsch);
  if (sprache != 0) return true;
  return geladen && QCoreApplication::installTranslator(deutsch);
}

}  // namespace quarvel
