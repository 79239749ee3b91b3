// The drawing canvas on a QPainter: screen images and printed pages.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "drawing/leinwand.h"

namespace quarvel {

class QtLeinwand final : public Leinwand {
 public:
  // The painter must be active for the lifetime of this canvas. Font heights
  // are taken as pixel sizes of the painter's device.
  explicit QtLeinwand(QPainter& painter);

  void rechteck_fuellen(const Rechteck& r, Farbe f) override;
  void stift_setzen(const Stift& s) override;
  void pinsel_setzen(Farbe f) override;
  void schrift_setzen(const Schrift& s) override;
  void bewege_zu(int x, int y) override;
  void linie_zu(int x, int y) override;
  void rechteck(const Rechteck& r, std::optional<Farbe> fuellung) override;
  void text_aus(int x, int y, std::string_view text, Texthintergrund hintergrund) override;
  int text_breite(std::string_view text) override;
  int text_hoehe(std::string_view text) override;

  static QColor farbe(Farbe f) { return QColor(f.r, f.g, f.b); }
  static QFont schrift(const Schrift& s);

 private:
  QPainter& p_;
  QPoint aktuell_;
  // Length of the path drawn since the last move or pen, in pen widths:
  // where a dashed pen's pattern goes on.
  double strecke_ = 0.0;
  QColor pinsel_ = Qt::white;
  QColor textfarbe_ = Qt::black;
  QFont font_;
};

}  // namespace quarvel
