// The start-up dialog: the user chooses the language, reads the conditions of
// use and accepts them; only then does the program run.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>
#include <vector>

#include "display/fenstermasse.h"
#include "programmzustand.h"

namespace Ui {
class Startdialog;
}

namespace quarvel {

class Startdialog : public QDialog {
  Q_OBJECT
 public:
  explicit Startdialog(Programmzustand& programm, QWidget* parent = nullptr);
  ~Startdialog() override;

  // The language of the button clicked: the conditions in that language.
  void sprache_waehlen(int sprache);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // The conditions in the chosen language take the place of the prompt.
  void bedingungen_zeigen();
  void texte_setzen();
  void zustimmen();
  void ablehnen();

  Programmzustand& programm_;
  const Skalierung skalierung_;
  const std::unique_ptr<Ui::Startdialog> ui_;
  // Page 1: the language choice; page 2: the conditions.
  QStackedWidget* const seiten_;
  QLabel* const sprachfrage_;
  // One button per language, English first; the object names end in the
  // language's code: sprachwahlKnopf_de.
  std::vector<QPushButton*> sprachknoepfe_;
  QPlainTextEdit* const bedingungen_;
  QPushButton* const zustimmen_;
  QPushButton* const ablehnen_;
};

}  // namespace quarvel
