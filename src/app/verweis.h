// A link: an underlined label in the link colour that reports a click, or
// Return or Space while it has the keyboard focus (it takes the focus with
// Tab). What it opens is its window's business.
#pragma once

#include <QLabel>

namespace quarvel {

class Verweis : public QLabel {
  Q_OBJECT
 public:
  explicit Verweis(QWidget* parent = nullptr);

 signals:
  void angeklickt();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
};

}  // namespace quarvel
