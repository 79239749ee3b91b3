// The parameter study window: one input of the current parameter set swept
// through a range, computed on worker threads while the window stays
// responsive, and plotted against the input.
//
// Above the plot the inputs in one row: the choice of input (each item
// carries the input's field name as its data), the range (a point as decimal
// separator, angles in degrees) and the number of points; below it the
// outcome, the progress bar of a running study and the buttons.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <vector>

#include "dateidialoge.h"
#include "drawing/leinwand.h"
#include "programmzustand.h"
#include "studie/studie.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace Ui {
class Studienfenster;
}

namespace quarvel {

class Zeichenflaeche;

class Studienfenster : public QDialog {
  Q_OBJECT
 public:
  Studienfenster(Programmzustand& programm, Dateidialog dateidialog, QWidget* parent = nullptr);
  ~Studienfenster() override;

  // For the tests and the screenshots.
  bool laeuft() const { return lauf_ != nullptr; }
  const std::vector<Studienpunkt>& punkte() const { return punkte_; }
  void starten();
  void abbrechen();
  void csv_speichern();

  // A study shows its progress once it runs this long [ms]; the tests
  // shorten it.
  void fortschritt_nach(int ms) { fortschritt_nach_ms_ = ms; }

 protected:
  void reject() override;
  // Draws the plot anew whenever its surface changes size.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void eingabe_gewaehlt();
  void nachsehen();
  void beenden();
  void zeichnen();
  // The plot of the points so far into `ziel`: the screen and the exports.
  void plot_malen(Leinwand& leinwand, const Rechteck& ziel) const;
  void status_zeigen();
  void bedienung_setzen();
  const Studieneingabe& eingabe() const;
  int sprache() const { return programm_.sitzung.sprache; }

  Programmzustand& programm_;
  Dateidialog dateidialog_;
  std::unique_ptr<Studienlauf> lauf_;
  Studienplan plan_;
  std::vector<Studienpunkt> punkte_;
  const Studieneingabe* punkte_eingabe_ = nullptr;  // the input the points belong to
  bool abgebrochen_ = false;
  int fortschritt_nach_ms_ = 500;
  QTimer abfrage_;
  QElapsedTimer uhr_;

  const std::unique_ptr<Ui::Studienfenster> ui_;
  QComboBox* const eingabe_wahl_;
  QLineEdit* const von_feld_;
  QLineEdit* const bis_feld_;
  QSpinBox* const punkte_feld_;
  QPushButton* const starten_knopf_;
  QPushButton* const abbrechen_knopf_;
  QPushButton* const csv_knopf_;
  QPushButton* const schliessen_knopf_;
  QProgressBar* const fortschritt_;
  QLabel* const status_;
  Zeichenflaeche* const diagramm_;
};

}  // namespace quarvel
