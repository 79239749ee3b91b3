#include "zeichenflaeche.h"

#include <QPainter>

namespace quarvel {

Zeichenflaeche::Zeichenflaeche(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Zeichenflaeche::bild_setzen(QImage bild) {
  bild_ = std::move(bild);
  update();
}

void Zeichenflaeche::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!bild_.isNull()) p.drawImage(0, 0, bild_);
}

}  // namespace quarvel
