// A help page of the information menu: white, a read-only text with a
// vertical scroll bar and an OK button. The page on flow properties has a
// heading above its text, which the text continues as one sentence.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

#include "display/fenstermasse.h"
#include "infofenster.h"
#include "programmzustand.h"

namespace Ui {
class Hilfetextfenster;
}

namespace quarvel {

struct Text;

class Hilfetextfenster : public QDialog {
  Q_OBJECT
 public:
  // seite: one of the six help pages (not the about box or the book).
  Hilfetextfenster(Infoseite seite, Programmzustand& programm, QWidget* parent = nullptr);
  ~Hilfetextfenster() override;

 protected:
  // Caption and text follow the language each time the page is shown.
  void showEvent(QShowEvent* e) override;

 private:
  void texte_setzen();

  Programmzustand& programm_;
  const Infoseite seite_;
  const Skalierung skalierung_;
  const std::unique_ptr<Ui::Hilfetextfenster> ui_;
  QLabel* const kopf_;
  QPlainTextEdit* const text_;
  QPushButton* const ok_;
};

}  // namespace quarvel
