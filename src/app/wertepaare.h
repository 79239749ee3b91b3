// The value-pairs editor: up to 50 measured pairs of stress SIGMA [Pa] and
// bulk density RHOB [kg/m3], the kind of curve fitted to them and a diagram
// of the fit. It works on the editor's working copy in the calculation state;
// the parameter take-over copies that into the values the calculation uses.
#pragma once

#include <QDialog>

#include "programmzustand.h"

namespace quarvel {

class TForm6 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm6(Programmzustand& programm, QWidget* parent = nullptr);

 private:
  Programmzustand& programm_;
};

}  // namespace quarvel
