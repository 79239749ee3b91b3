#include "formular.h"

#include <QLayout>

#include "qt_leinwand.h"

namespace quarvel {

// Through the drawings' font choice: where the system has no Arial (wine,
// a Linux without fontconfig's aliases), its metric twin stands in, not
// whatever face the font database falls back to.
QFont arial_schrift(int pixel, bool fett) {
  Schrift s;
  s.name = "Arial";
  s.hoehe = pixel;
  s.fett = fett;
  return QtLeinwand::schrift(s);
}

void groessen_skalieren(const Skalierung& s, std::initializer_list<QWidget*> widgets) {
  const auto skaliert = [&s](QSize g) {
    // QWIDGETSIZE_MAX stands for no bound and stays one.
    return QSize(g.width() >= QWIDGETSIZE_MAX ? g.width() : s.skaliert(g.width()),
                 g.height() >= QWIDGETSIZE_MAX ? g.height() : s.skaliert(g.height()));
  };
  for (QWidget* w : widgets) {
    const QSize min = skaliert(w->minimumSize());
    const QSize max = skaliert(w->maximumSize());
    if (min == max) {
      w->setFixedSize(min);
    } else {
      w->setMinimumSize(min);
      w->setMaximumSize(max);
    }
  }
}

void raender_skalieren(const Skalierung& s, std::initializer_list<QLayout*> layouts) {
  for (QLayout* l : layouts) {
    const QMargins r = l->contentsMargins();
    l->setContentsMargins(s.skaliert(r.left()), s.skaliert(r.top()), s.skaliert(r.right()), s.skaliert(r.bottom()));
  }
}

void abstaende_skalieren(const Skalierung& s, std::initializer_list<QBoxLayout*> layouts) {
  for (QBoxLayout* l : layouts) l->setSpacing(s.skaliert(l->spacing()));
}

void abstand_skalieren(const Skalierung& s, QSpacerItem* abstand, QLayout* im) {
  const QSize g = abstand->sizeHint();
  const QSizePolicy p = abstand->sizePolicy();
  abstand->changeSize(s.skaliert(g.width()), s.skaliert(g.height()), p.horizontalPolicy(), p.verticalPolicy());
  // A spacer does not tell its layout that it changed.
  im->invalidate();
}

}  // namespace quarvel
