#include "verweis.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace quarvel {

Verweis::Verweis(QWidget* parent) : QLabel(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setTextFormat(Qt::PlainText);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, p.color(QPalette::Link));
  setPalette(p);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
}

void Verweis::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
    emit angeklickt();
    e->accept();
    return;
  }
  QLabel::mouseReleaseEvent(e);
}

void Verweis::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
    emit angeklickt();
    e->accept();
    return;
  }
  QLabel::keyPressEvent(e);
}

void Verweis::changeEvent(QEvent* e) {
  // A window that sets its fonts after the form is made would take the
  // underline away; the link keeps it.
  if (e->type() == QEvent::FontChange && !font().underline()) {
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
  }
  QLabel::changeEvent(e);
}

void Verweis::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  // A label draws no focus mark of its own; without one the keyboard user
  // cannot see where Return would go.
  if (hasFocus()) {
    QPainter p(this);
    QStyleOptionFocusRect o;
    o.initFrom(this);
    o.rect = contentsRect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
  }
}

}  // namespace quarvel
