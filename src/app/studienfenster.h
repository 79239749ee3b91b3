// The parameter study window: one input of the current parameter set swept
// through a range, computed on worker threads while the window stays
// responsive, and plotted against the input.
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

// Object names of the controls:
//   Eingabe       the input to sweep (item data: its field name)
//   Von, Bis      the range, "." as decimal point, angles in degrees
//   Punkte        number of points, 2..10000
//   Starten       starts the study (the default button)
//   Fortschritt   progress, shown once a study runs longer than half a second
//   Abbrechen     stops the running study; Escape does the same
//   Diagramm      the plot
//   Status        the outcome: counts, and the reasons of refused points
//   CsvSpeichern  writes the points as CSV
//   Schliessen    closes the window (Escape when no study runs)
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
