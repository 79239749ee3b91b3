// The start-up dialog: the user chooses the language, reads the conditions of
// use and accepts them; only then does the program run.
//
// Object names of the controls (the window tests find them by these):
//   Label1        the language prompt, in both languages at once
//   Englisch      chooses English
//   Deutsch       chooses German (the one of the session's language is the
//                 default button and has the focus)
//   Bedingungen   the conditions of use, shown after the choice
//   AcceptButton  accepts the conditions: the program runs
//   CancelButton  declines them: the program ends
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <memory>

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

  void englisch_waehlen();
  void deutsch_waehlen();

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
  QPushButton* const englisch_;
  QPushButton* const deutsch_;
  QPlainTextEdit* const bedingungen_;
  QPushButton* const zustimmen_;
  QPushButton* const ablehnen_;
};

}  // namespace quarvel
