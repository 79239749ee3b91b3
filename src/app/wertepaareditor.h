// The value-pairs editor: up to 50 measured pairs of stress SIGMA [Pa] and
// bulk density RHOB [kg/m3], the kind of curve fitted to them and a diagram
// of the fit. It works on the editor's working copy in the calculation state;
// the parameter take-over copies that into the values the calculation uses.
//
// The working copy follows the grid only through kurve_anpassen (Test, a
// click on the diagram, the choice of a curve kind, OK). OK closes only with
// a curve fitted to the pairs in the grid that is positive at small stresses;
// Cancel, Esc and the close box put the whole working copy back as it was
// when the window was shown.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <array>
#include <memory>
#include <optional>

#include "display/fenstermasse.h"
#include "engine/dichte.h"
#include "meldungen.h"
#include "programmzustand.h"
#include "zeichenflaeche.h"

namespace Ui {
class Wertepaareditor;
}

namespace quarvel {

// The diagram image of the editor: shows its picture and reports a click.
class Dichtebild : public Zeichenflaeche {
  Q_OBJECT
 public:
  using Zeichenflaeche::Zeichenflaeche;

 signals:
  void angeklickt();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// The grid of pairs. Every cell that can be current takes numbers, so a
// typed digit is always input and never a search for a row by its number.
class Paartabelle final : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  void keyboardSearch(const QString&) override {}
};

class Zahlendelegat;
class Zahlenfilter;

class Wertepaareditor : public QDialog {
  Q_OBJECT
 public:
  explicit Wertepaareditor(Programmzustand& programm, QWidget* parent = nullptr);
  ~Wertepaareditor() override;

  // The tests put a recorder in place of the message boxes.
  void meldungsfenster_setzen(Meldungsfenster m) { meldung_ = std::move(m); }

  // Reads the grid into the working copy (pairs with an empty, unreadable,
  // negative or zero cell are left out; the rest close up and are sorted by
  // SIGMA), takes the chosen curve kind and fits it when there are at least
  // two pairs. Returns the outcome of the fit (zu_wenige_paare below two).
  Anpassung kurve_anpassen();

  // Ctrl+V in the grid: pairs from text (a spreadsheet's rows: tab- or
  // semicolon-separated, decimal point or comma) into the grid from the
  // current row on, then tested and drawn. A line that is no pair, or more
  // pairs than rows, paste nothing and say why. True when pasted.
  bool einfuegen_aus_text(const QString& text);

  // Esc, Cancel and the close box end here: the working copy goes back to
  // the state of the showing.
  void reject() override;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Rows, number column, widths and heights of the grid.
  void tabelle_anlegen();
  void texte_setzen();
  // Fills the grid from the working copy and takes the copy that Cancel
  // restores; runs on every showing of the window.
  void arbeitskopie_zeigen();
  // Draws the diagram of the working copy; the curve only when its
  // coefficients belong to the pairs.
  void diagramm_zeichnen();
  // Whether the last fit gave a curve to draw: coefficients of these pairs,
  // also where the exponential fit found no levelling off.
  bool kurve_gezeichnet() const {
    return letzte_anpassung_ == Anpassung::ok || letzte_anpassung_ == Anpassung::keine_saettigung;
  }
  // The diagram of the pairs and, after a fit, the curve into ziel.
  void diagramm_malen(Leinwand& leinwand, const Rechteck& ziel) const;
  // Test, or a click on the diagram: fits, and with two pairs or more draws
  // and enables OK.
  void testen();
  // Enables OK (after a test) or disables it (after typing); the default
  // button, which Return presses, follows: OK when enabled, else Test.
  void ok_freigeben(bool frei);
  // OK closes only with a valid curve; else the message says why not.
  void ok_geklickt();
  void meldung_zeigen(Anpassung a);
  // The first row (1-based) with one of its two cells filled.
  std::optional<int> halbe_zeile() const;
  // Test and OK stop at such a row, name it and put the cursor there.
  bool halbe_zeile_melden();
  // The text that explains why no curve belongs to the pairs; empty for ok.
  QString anpassungstext(Anpassung a) const;
  int sprache() const { return programm_.sitzung.sprache; }

  Programmzustand& programm_;
  Skalierung skalierung_;
  // The working copy as it was when the window was shown; Cancel restores it.
  Arbeitskopie alt_;
  Anpassung letzte_anpassung_ = Anpassung::zu_wenige_paare;
  Meldungsfenster meldung_;

  const std::unique_ptr<Ui::Wertepaareditor> ui_;
  QLabel* const eingabehinweis_;
  QTableWidget* const paartabelle_;
  Zahlenfilter* const zahlenfilter_;
  Zahlendelegat* const delegat_;
  Dichtebild* const diagramm_;
  QLabel* const anpassungsmeldung_;
  QLabel* const gleichung_;  // the fitted curve's equation and R²
  QGroupBox* const anpassart_gruppe_;
  QButtonGroup* const anpassarten_;
  const std::array<QRadioButton*, 4> anpassart_knoepfe_;
  QPushButton* const testen_knopf_;
  QPushButton* const ok_knopf_;
  QPushButton* const abbrechen_knopf_;
};

}  // namespace quarvel
