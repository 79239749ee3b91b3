// A drawing surface of the main window: an image that the drawing code paints
// into and the widget shows as it is.
#pragma once

#include <QImage>
#include <QWidget>

namespace quarvel {

class Zeichenflaeche : public QWidget {
  Q_OBJECT
 public:
  explicit Zeichenflaeche(QWidget* parent = nullptr);

  // The image is replaced as a whole; the widget only shows it.
  void bild_setzen(QImage bild);
  const QImage& bild() const { return bild_; }
  QSize sizeHint() const override { return {425, 441}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage bild_;
};

}  // namespace quarvel
