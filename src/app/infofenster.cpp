/*
 * Shows the information windows modally and hands addresses to the desktop. The F1 action made by
 * hilfetaste_setzen ends in infofenster_zeigen, which builds the window on the stack, runs it and
 * reduces its result to a bool. verweis_oeffnen goes through the replaceable handler that
 * adresse_oeffnen holds.
 */
#include "infofenster.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>

#include "buchfenster.h"
#include "hilfetextfenster.h"
#include "pfad.h"
#include "qtext.h"
#include "ueberfenster.h"

namespace quarvel {

// Returns a reference to the one static handler, so assigning to the result replaces it for later
// calls of verweis_oeffnen.
std::function<bool(const QUrl&)>& adresse_oeffnen() {
  static std::function<bool(const QUrl&)> oeffnen = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return oeffnen;
}

void verweis_oeffnen(QWidget* eltern, const QUrl& url, int sprache) {
  if (adresse_oeffnen()(url)) return;
  const QString was = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
  QMessageBox::warning(eltern, QStringLiteral("QUARVEL"), qtext(tkonst::verweis_nicht_geoeffnet, sprache).arg(was));
}

QString dokumentationsadresse(const std::string& programmordner) {
  QString web = QStringLiteral(QUARVEL_WEBADRESSE);
  while (web.endsWith(u'/')) web.chop(1);
  // An address made of slashes alone is empty by now and falls through to the folder too.
  if (!web.isEmpty()) return web;
  const QString ordner = programmordner.empty() ? QCoreApplication::applicationDirPath() : pfad_text(programmordner);
  return QUrl::fromLocalFile(QDir(ordner).absoluteFilePath(QStringLiteral("doc"))).toString();
}

QString programmversion() { return QStringLiteral(QUARVEL_VERSION); }

void hilfetaste_setzen(QWidget& fenster, Infoseite seite, Programmzustand& programm) {
  auto* hilfe = new QAction(&fenster);
  hilfe->setObjectName(QStringLiteral("Hilfe"));
  hilfe->setShortcut(QKeySequence(Qt::Key_F1));
  fenster.addAction(hilfe);
  // programm is captured by reference and must outlive fenster; the action is a child of fenster
  // and goes with it.
  QObject::connect(hilfe, &QAction::triggered, &fenster,
                   [seite, &programm, &fenster] { infofenster_zeigen(seite, programm, &fenster); });
}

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
    // A value added to Infoseite lands here as well and shows the was_berechnet page until
    // seite_von has a case for it.
    default: {
      Hilfetextfenster fenster(seite, programm, eltern);
      return fenster.exec() == QDialog::Accepted;
    }
  }
}

}  // namespace quarvel
