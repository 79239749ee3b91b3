#include "zeichenflaeche.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include "files/datei_ersetzen.h"
#include "pfad.h"
#include "qtext.h"
#include "text/tkonst.h"

namespace quarvel {

Zeichenflaeche::Zeichenflaeche(QWidget* parent)
    : QWidget(parent), dateidialog_(dateidialog()), meldung_(meldungsbox(this)) {
  // Reached by Tab and a click, so that its context menu opens from the
  // keyboard too.
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Zeichenflaeche::bild_setzen(QImage bild) {
  bild_ = std::move(bild);
  update();
}

void Zeichenflaeche::zeichnung_setzen(Zeichnung zeichnung, Zeichnungsexport vorgaben) {
  zeichnung_ = std::move(zeichnung);
  vorgaben_ = std::move(vorgaben);
}

void Zeichenflaeche::neu_zeichnen() {
  if (!zeichnung_ || size().isEmpty()) return;
  bild_setzen(bild_zeichnen(zeichnung_, size()));
}

QImage Zeichenflaeche::als_bild(int faktor) const {
  if (!zeichnung_ || size().isEmpty()) return {};
  return bild_zeichnen(zeichnung_, size(), faktor);
}

QByteArray Zeichenflaeche::als_datei(Bildformat format) const {
  if (!zeichnung_) return {};
  return bilddatei(zeichnung_, size(), format, QStringLiteral("QUARVEL"));
}

bool Zeichenflaeche::speichern_unter() {
  if (!zeichnung_) return false;
  const int s = sprache();
  if (const QString grund = vorgaben_.sperre ? vorgaben_.sperre() : QString(); !grund.isEmpty()) {
    meldung_(QMessageBox::Warning, QStringLiteral("QUARVEL"), grund, QMessageBox::Ok);
    return false;
  }
  Dateiwahl wahl;
  wahl.art = Dateiwahl::Art::speichern;
  wahl.filter = {qtext(tkonst::zeichnung_filter_png, s), qtext(tkonst::zeichnung_filter_svg, s),
                 qtext(tkonst::zeichnung_filter_pdf, s)};
  wahl.endung = QStringLiteral("png");
  wahl.endung_nach_filter = true;
  if (!letzte_datei_.isEmpty()) {
    const QFileInfo letzte(letzte_datei_);
    wahl.ordner = letzte.absolutePath();
    wahl.vorschlag = letzte.completeBaseName();
  } else {
    if (vorgaben_.ordner) wahl.ordner = vorgaben_.ordner();
    if (vorgaben_.name != nullptr) wahl.vorschlag = qtext(*vorgaben_.name, s);
  }
  const auto pfad = dateidialog_(window(), wahl);
  if (!pfad || pfad->isEmpty()) return false;

  // The open parameter file is never replaced by a picture, by any name.
  Dateifehler f = eingabe_schuetzen(pfad_bytes(*pfad), vorgaben_.eingabe ? vorgaben_.eingabe() : std::string());
  // A suffix of another format is refused rather than given bytes it does
  // not name: a report program would not open "bild.jpg" holding a PNG.
  const auto format = bildformat_fuer(*pfad);
  if (f.ok() && !format) {
    meldung_(QMessageBox::Warning, QStringLiteral("QUARVEL"),
             qtext(tkonst::zeichnung_format_unbekannt, s).arg(QDir::toNativeSeparators(*pfad)), QMessageBox::Ok);
    return false;
  }
  if (f.ok()) f = bild_speichern(zeichnung_, size(), *format, *pfad, QStringLiteral("QUARVEL"));
  if (!f.ok()) {
    meldung_(QMessageBox::Warning, QStringLiteral("QUARVEL"), QString::fromStdString(fehlertext(f, s)),
             QMessageBox::Ok);
    return false;
  }
  letzte_datei_ = *pfad;
  emit gespeichert(*pfad);
  return true;
}

std::unique_ptr<QMenu> Zeichenflaeche::kontextmenue() {
  if (!zeichnung_) return nullptr;
  auto menue = std::make_unique<QMenu>(this);
  // A pop-up is a window of its own: it takes the window's scaled font only
  // when given it.
  menue->setFont(font());
  QAction* speichern = menue->addAction(qtext(tkonst::zeichnung_speichern_unter, sprache()));
  speichern->setObjectName(QStringLiteral("SpeichernUnter"));
  connect(speichern, &QAction::triggered, this, &Zeichenflaeche::speichern_unter);
  return menue;
}

void Zeichenflaeche::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menue = kontextmenue();
  if (!menue) {
    QWidget::contextMenuEvent(event);
    return;
  }
  // From the keyboard the menu opens in the middle of the picture: there is
  // no mouse position to open it at.
  const QPoint ort = event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : event->globalPos();
  menue->exec(ort);
}

void Zeichenflaeche::keyPressEvent(QKeyEvent* event) {
  // Shift+F10 is the other key of the context menu on the desktops; Qt turns
  // only the Menu key into a context menu event.
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    QContextMenuEvent menue(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
    contextMenuEvent(&menue);
    return;
  }
  QWidget::keyPressEvent(event);
}

void Zeichenflaeche::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!bild_.isNull()) p.drawImage(0, 0, bild_);
}

}  // namespace quarvel
