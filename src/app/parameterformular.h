// The parameter form: every parameter of a calculation in one window, the
// dependent controls enabled or disabled, the modified mark, the calculated
// fields and the silo sketch, redrawn with the live check after every change.
// Between showing and OK it writes no parameter into the calculation state:
// the controls hold the entries, and OK hands them to the take-over.
//
// The layout is parameterformular.ui; the rules it applies (enabling, the
// hopper and the vertical section, caption, modified mark, closing) are in
// checks/formularregeln.h, the checks in checks/parameterpruefung.h.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "checks/formularregeln.h"
#include "checks/parameterpruefung.h"
#include "drawing/siloskizze.h"
#include "meldungen.h"
#include "programmzustand.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace Ui {
class Parameterformular;
}

namespace quarvel {

class Zahlenfilter;
class Zeichenflaeche;

class Parameterformular : public QDialog {
  Q_OBJECT
 public:
  explicit Parameterformular(Programmzustand& programm, QWidget* parent = nullptr);
  ~Parameterformular() override;

  // The message boxes go through `m` instead of a modal box (tests answer
  // them).
  void meldungsfenster_setzen(Meldungsfenster m) { meldung_ = std::move(m); }

  // The entries the controls hold now.
  Formulareintraege eintraege() const;
  // True from showing until the first key press in a field (or the value
  // pairs editor): changes made meanwhile are the form's own, not the user's.
  bool unberuehrt() const { return formularsitzung_.unberuehrt; }

  // Every close request (OK, Cancel, Escape, the close box) passes the close
  // protocol.
  void done(int r) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // While the parameters are only viewed, the choices take no click, key
  // or mnemonic.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // The edit fields of the table of inputs, in its order, each with its row.
  const std::vector<std::pair<QLineEdit*, const Eingabe*>>& felder() const { return felder_; }
  void masse_setzen();
  void verbinden();
  void texte_setzen();
  // The form takes the size its contents need in the current language.
  void groesse_anpassen();
  void titel_setzen();

  // Shows the state's parameters, as a click or typing would: each setting
  // runs its change handler.
  void parameter_zeigen();
  void freigaben_anwenden(const Freigaben& f);
  // The rules for the entries as they are; `ausloeser` is the control whose
  // change runs them, nullptr for all at once.
  void regeln_anwenden(const QObject* ausloeser);
  // The sketch and the calculated fields from the live check of the entries.
  void skizze_zeichnen();
  // The sketch of the entries into ziel, with the live check's result.
  Skizze skizze_malen(Leinwand& leinwand, const Rechteck& ziel);

  void sitzung_beginnen();
  // After a change of a geometry field and on activation: texts, sketch, mark.
  void auffrischen();
  // After a change of any other entry; `ausloeser` is the control that changed.
  void aenderung(const QObject* ausloeser);
  void wertepaare_bearbeiten();
  void ok_geklickt();
  void abbrechen_geklickt();
  // A close request; true when the form closed.
  bool schliessen(Schliessweg weg);
  // The box of a pending code: title "PROBLEM", the code's text naming the
  // field it is about (if it names one), OK and Cancel.
  // The box of a refused OK: the code's message and the rule with what it
  // allows; afterwards the field to correct has the focus.
  QMessageBox::StandardButton problem_melden(Meldung meldung, Formularfeld feld);
  // The edit field of a form field; nullptr for keines.
  QLineEdit* feld_widget(Formularfeld feld) const;

  int sprache() const { return programm_.sitzung.sprache; }

  Programmzustand& programm_;
  std::unique_ptr<Ui::Parameterformular> ui_;
  Meldungsfenster meldung_;
  Zahlenfilter* zahlenfilter_ = nullptr;
  Formularsitzung formularsitzung_;
  // The field the pending code (programm_.sitzung.meldung) names.
  Formularfeld meldungsfeld_ = Formularfeld::keines;
  std::vector<std::pair<QLineEdit*, const Eingabe*>> felder_;

  // Bulk density
  QGroupBox& dichte_gruppe;
  QRadioButton& dichte_konstant_knopf;
  QRadioButton& dichte_funktion_knopf;
  QRadioButton& dichte_anpassung_knopf;
  QLineEdit& rhomin_feld;
  QLabel& rhomax_text;
  QLineEdit& rhomax_feld;
  QLabel& sigma0_text;
  QLineEdit& sigma0_feld;
  QPushButton& wertepaare_knopf;
  // Internal friction
  QGroupBox& reibung_gruppe;
  QLabel& phie_text;
  QLineEdit& phie_feld;
  // K
  QGroupBox& k_gruppe;
  QRadioButton& k_formel_knopf;
  QLabel& k_anzeige;
  QRadioButton& k_04_knopf;
  QRadioButton& k_wert_knopf;
  QLineEdit& k_feld;
  // Stress state and cross-section
  QGroupBox& spannungszustand_gruppe;
  QRadioButton& fuellen_knopf;
  QRadioButton& entleeren_knopf;
  QLabel& trichtermethode_text;
  QComboBox& trichtermethode_wahl;
  QGroupBox& querschnitt_gruppe;
  QRadioButton& kreis_knopf;
  QRadioButton& rechteck_knopf;
  // Surface
  QGroupBox& oberflaeche_gruppe;
  QRadioButton& ohne_auflast_knopf;
  QRadioButton& kegel_knopf;
  QLabel& boeschwinkel_text;
  QLineEdit& boeschwinkel_feld;
  QRadioButton& auflast_knopf;
  QLabel& auflast_text;
  QLineEdit& auflast_feld;
  // Filling height
  QGroupBox& fuellhoehe_gruppe;
  QLabel& fuellhoehe_text;
  QLineEdit& fuellhoehe_feld;
  QLabel& hoehe_ohne_kegel_text;
  QLabel& hoehe_ohne_kegel_anzeige;
  // Vertical section
  QGroupBox& schaft_gruppe;
  QCheckBox& schaft_box;
  QLabel& h_schaft_text;
  QLineEdit& h_schaft_feld;
  QLabel& phix_schaft_text;
  QLineEdit& phix_schaft_feld;
  // Cross-section dimensions
  QGroupBox& abmessungen_gruppe;
  QLabel& durchmesser_text;
  QLineEdit& durchmesser_feld;
  QLabel& laenge_text;
  QLineEdit& laenge_feld;
  // Hopper
  QGroupBox& trichter_gruppe;
  QCheckBox& trichter_box;
  QLabel& fliessart_anzeige;
  QLabel& theta_text;
  QLineEdit& theta_feld;
  QLabel& auslauf_text;
  QLineEdit& auslauf_feld;
  QLabel& phix_trichter_text;
  QLineEdit& phix_trichter_feld;
  QLabel& phix_stirnwand_text;
  QLineEdit& phix_stirnwand_feld;
  // Section below the hopper
  QGroupBox& unterteil_gruppe;
  QCheckBox& unterteil_box;
  QLabel& h_unten_text;
  QLineEdit& h_unten_feld;
  QLabel& phix_unten_text;
  QLineEdit& phix_unten_feld;
  // Calculated values
  QGroupBox& berechnet_gruppe;
  QLabel& silohoehe_text;
  QLabel& silohoehe_anzeige;
  QLabel& trichterhoehe_text;
  QLabel& trichterhoehe_anzeige;
  QLabel& schuettgutvolumen_text;
  QLabel& schuettgutvolumen_anzeige;
  QLabel& silovolumen_text;
  QLabel& silovolumen_anzeige;
  // Buttons and sketch
  QFrame& knopfflaeche;
  QPushButton& ok_knopf;
  QPushButton& abbrechen_knopf;
  Zeichenflaeche& skizze;
  QLabel& pruefhinweis;  // under the sketch: the rule the entries break, if any
};

}  // namespace quarvel
