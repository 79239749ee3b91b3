// The book window: the program's example (the default parameter set,
// calculated when the window opens) as a silo sketch and a stress diagram,
// drawn by the program's own drawing code; below them a link to the PDF flyer
// of each language; the address of the documentation, whose click opens
// the literature page of the current language.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string_view>
#include <vector>

#include "display/fenstermasse.h"
#include "programmzustand.h"
#include "verweis.h"
#include "zeichenflaeche.h"

namespace Ui {
class Buchfenster;
}

namespace quarvel {

class Buchfenster : public QDialog {
  Q_OBJECT
 public:
  explicit Buchfenster(Programmzustand& programm, QWidget* parent = nullptr);
  ~Buchfenster() override;

 protected:
  // The pictures are drawn anew for the size the window gives them.
  void resizeEvent(QResizeEvent* e) override;

 private:
  void texte_setzen();
  void bilder_zeichnen();
  void flyer_oeffnen(std::string_view datei);
  void literatur_oeffnen();

  Programmzustand& programm_;
  const Skalierung skalierung_;
  const std::unique_ptr<Ui::Buchfenster> ui_;
  // The example, calculated once when the window is made.
  const std::unique_ptr<Berechnungszustand> beispiel_;
  Zeichenflaeche* const skizze_;
  Zeichenflaeche* const diagramm_;
  QLabel* const flyer_beschriftung_;
  // One link per language, in the list's order, named in its own language;
  // the object names end in the language's code: flyerVerweis_de.
  std::vector<Verweis*> flyer_verweise_;
  QLabel* const weitere_;
  Verweis* const adresse_;
  QPushButton* const schliessen_;
};

}  // namespace quarvel
