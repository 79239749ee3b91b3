#include "infofenster.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>

#include "buchfenster.h"
#include "hilfetextfenster.h"
#include "pfad.h"
#include "ueberfenster.h"

namespace quarvel {

std::function<void(const QUrl&)>& adresse_oeffnen() {
  static std::function<void(const QUrl&)> oeffnen = [](const QUrl& url) { QDesktopServices::openUrl(url); };
  return oeffnen;
}

QString dokumentationsadresse(const std::string& programmordner) {
  QString web = QStringLiteral(QUARVEL_WEBADRESSE);
  while (web.endsWith(u'/')) web.chop(1);
  if (!web.isEmpty()) return web;
  const QString ordner = programmordner.empty() ? QCoreApplication::applicationDirPath() : pfad_text(programmordner);
  return QUrl::fromLocalFile(QDir(ordner).absoluteFilePath(QStringLiteral("doc"))).toString();
}

QString programmversion() { return QStringLiteral(QUARVEL_VERSION); }

bool infofenster_zeigen(Infoseite seite, Programmzustand& programm, QWidget* eltern) {
  switch (seite) {
    case Infoseite::ueber: {
      Ueberfenster fenster(programm, eltern);
      fenster.exec();
      return false;
    }
    case Infoseite::buch: {
      Buchfenster fenster(programm, eltern);
      return fenster.exec() == QDialog::Accepted;
    }
    default: {
      Hilfetextfenster fenster(seite, programm, eltern);
      return fenster.exec() == QDialog::Accepted;
    }
  }
}

}  // namespace quarvel
