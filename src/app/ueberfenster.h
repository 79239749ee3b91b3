// The about box: the program's name, version and copyright notice, and the
// address of its documentation as a link. It has nothing to apply, so it
// never reports OK: closing it never makes the main window calculate.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "display/fenstermasse.h"
#include "programmzustand.h"
#include "verweis.h"

namespace Ui {
class Ueberfenster;
}

namespace quarvel {

class Ueberfenster : public QDialog {
  Q_OBJECT
 public:
  explicit Ueberfenster(Programmzustand& programm, QWidget* parent = nullptr);
  ~Ueberfenster() override;

 private:
  void adresse_oeffnen_geklickt();

  Programmzustand& programm_;
  const Skalierung skalierung_;
  const std::unique_ptr<Ui::Ueberfenster> ui_;
  Verweis* const adresse_;
  QPushButton* const ok_;
};

}  // namespace quarvel
