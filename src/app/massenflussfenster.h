// The mass-flow chart of the Tools menu: a window beside the main window
// that shows how far the hopper is from the mass-flow limit, for the
// parameters of the last run cycle. It follows them: the main window has it
// redrawn after every run cycle and on a change of language, and it redraws
// itself when its size changes. It changes nothing and reports nothing, so
// Close (the default button) and Escape only hide it.
#pragma once

#include <QDialog>
#include <QPushButton>

#include <memory>

#include "display/fenstermasse.h"
#include "drawing/leinwand.h"
#include "drawing/massenflussdiagramm.h"
#include "programmzustand.h"
#include "zeichenflaeche.h"

namespace Ui {
class Massenflussfenster;
}

namespace quarvel {

class Massenflussfenster : public QDialog {
  Q_OBJECT
 public:
  explicit Massenflussfenster(Programmzustand& programm, QWidget* parent = nullptr);
  ~Massenflussfenster() override;

  // The texts in the session's language and the chart anew from the state.
  void neu_zeichnen();
  // The chart as the window shows it, on any canvas into ziel (pixels): what
  // an export of the chart draws.
  Massenflussbild zeichnen(Leinwand& l, const Rechteck& ziel) const;

  // For the tests: how often the chart was drawn, and what it showed last.
  int zeichnungen() const { return zeichnungen_; }
  const Massenflussbild& letztes_bild() const { return bild_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  Programmzustand& programm_;
  const Skalierung skalierung_;
  int zeichnungen_ = 0;
  Massenflussbild bild_;

  const std::unique_ptr<Ui::Massenflussfenster> ui_;
  Zeichenflaeche* const flaeche_;
  QPushButton* const schliessen_;
};

}  // namespace quarvel
