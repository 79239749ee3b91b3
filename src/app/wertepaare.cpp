#include "wertepaare.h"

namespace quarvel {

TForm6::TForm6(Programmzustand& programm, QWidget* parent) : QDialog(parent), programm_(programm) {
  setObjectName("TForm6");
}

}  // namespace quarvel
