// The main window: status fields, the reduced result table, the stress
// diagram and the menu. Every activation of the window after another window
// of the program was in front runs the calculation again (the run cycle), so
// whatever changed the parameters there is shown as soon as this one is back.
// Coming back from another application runs nothing.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTableView>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dateidialoge.h"
#include "display/fenstermasse.h"
#include "display/tabelle.h"
#include "drucken.h"
#include "ergebnistabelle.h"
#include "files/dateifehler.h"
#include "infofenster.h"
#include "meldungen.h"
#include "programmzustand.h"
#include "text/tkonst.h"
#include "zeichenflaeche.h"

class QAction;
class QMenu;

namespace Ui {
class Hauptfenster;
}

namespace quarvel {

class Massenflussfenster;
class Parameterformular;

// Object names of the controls (the window tests find them by these):
//   zentral           the main window's contents
//   Label24, Edit11   the state: filling or discharging
//   Label10, Edit3    the mass of the contents [kg]
//   Labelvertsp,      the vertical stress SIGMAV at the outlet [Pa]
//     Vertspausl
//   StaticText1       the caption of the two message fields
//   Meldung           first message: density beyond the measured range
//   Meldung2          second message: funnel flow, or results not valid
//   ergebnisTabelle   the result table: the position (edges of the
//                     sections), then the result columns (ergebnisspalten)
//   Image2            the stress diagram
//   Datei1            menu File: Dateioeffnen1 opens a parameter file,
//                     Speichern3 and Speichernunter1 save it,
//                     ErgebnisseSpeichern and Ergebnisdateispeichernunter1
//                     save the result file, DiagrammExportieren saves the
//                     stress diagram, Druckereinrichten1 chooses the
//                     printer, Ergebnissedrucken1 (Tabelle1, Diagramm1)
//                     prints, Beenden1 ends the program; the submenu
//                     ZuletztGeoeffnet holds the recent parameter files
//                     (Zuletzt1 ... Zuletzt8, the most recent first) and
//                     ZuletztLeeren, which empties the list
//   Einstellungen1    menu Parameters: Parameter1 edits them, Ansehen1 shows
//                     them without a take-over
//   Extras            menu Tools: BeideZustaende (checkable: the other
//                     stress state in the diagram too), Massenflussdiagramm,
//                     BerichtPdf (the report, also in the file menu),
//                     Parameterstudie, ErgebnisseKopieren (Ctrl+C),
//                     DiagrammKopieren (Ctrl+Shift+C)
//   SpracheLanguage2  menu Language: Deutsch, English (checkable, one at a
//                     time: the language shown)
//   About1            menu Information: the help pages, the book and the
//                     about box
class Hauptfenster : public QMainWindow {
  Q_OBJECT
 public:
  explicit Hauptfenster(Programmzustand& programm, QWidget* parent = nullptr);
  ~Hauptfenster() override;

  // Sizes the window to the screen's available area and scales its contents
  // by it; sets the program's screen scale factor.
  void an_bildschirm_anpassen();

  // The run cycle: texts, clearing, preparing, calculating and showing.
  void rechenlauf();
  // The caption: the program, and the parameter file with its change mark.
  void titel_setzen();
  // The menu items of the language menu: switch and show again, without
  // recalculating.
  // The Language menu's items: the window in that language.
  void sprache_waehlen(int sprache);
  // The checkable item of the tools menu: the diagram with the other stress
  // state too (dashed), or without it.
  void beide_zustaende_zeigen(bool an);
  // Hopper stresses from the approximation or the solved radial field.
  void trichtermethode_waehlen(Trichtermethode m);
  // The Tools menu's method follows the parameter set's.
  void methode_anzeigen();
  // The status fields as the table printout takes them; the state with the
  // hopper method where it shaped the result. Empty while no result shows.
  Statustexte statustexte() const;
  // The checkable item below: the diagram with the other method too (dashed).
  void andere_methode_zeigen(bool an);

  // For the tests and the screenshots.
  int laeufe() const { return laeufe_; }
  int signaltoene() const { return signaltoene_; }
  const Skalierung& skalierung() const { return skalierung_; }
  // The decimal separator of the user's locale, '.' or ','.
  static char dezimaltrenner();
  // The parameter form, created once with the main window's scale factor.
  Parameterformular& parameterform();

  // The file commands of the menu.
  void parameterdatei_oeffnen();
  // Opens pfad (the file system's bytes) as the open command does after its
  // dialog: a file named on the command line or dropped on the window.
  void parameterdatei_laden(const std::string& pfad);
  void parameterdatei_laden(const QString& pfad);
  // True when the parameters were written (Save asks for a name the first
  // time); false when the user cancelled or the save failed.
  bool parameterdatei_speichern();
  bool parameterdatei_speichern_unter();
  // Before an action that drops the parameters: while they are modified,
  // asks Save / Discard / Cancel. True when the action may go on (saved,
  // discarded, or nothing to lose).
  bool aenderungen_sichern();
  void ergebnisdatei_speichern();
  void ergebnisdatei_speichern_unter();
  // The calculation report of the shown result as a PDF file.
  void bericht_speichern();

  // The mass-flow chart of the Tools menu: made once, then shown and raised.
  void massenflussdiagramm_zeigen();

  // File > Recent files: opens pfad (the file system's bytes) as File > Open
  // does; a file that no longer exists leaves the list with a message.
  void zuletzt_oeffnen(const std::string& pfad);
  // Shows the window as it was left in the last run (its place, size and
  // the mass-flow chart beside it); maximized the first time.
  void wie_zuletzt_zeigen();

  // Tools: the parameter study window, modal, on the current parameters.
  void parameterstudie();

  // The printer both printouts use, as chosen in the printer set-up.
  Druckausgabe& druckausgabe() { return drucker_; }

  // Seams for the tests: the file dialogs and the message boxes, also those
  // of the stress diagram's save command.
  void dateidialog_setzen(Dateidialog d) {
    diagramm_flaeche_->dateidialog_setzen(d);
    dateidialog_ = std::move(d);
  }
  void meldungsfenster_setzen(Meldungsfenster m) {
    diagramm_flaeche_->meldungsfenster_setzen(m);
    meldung_ = std::move(m);
  }

  // Ctrl+C: every row of the result file with its header, tab-separated, in
  // the user's decimal separator, as text on the clipboard.
  void ergebnisse_kopieren();
  // Ctrl+C: the rows selected in the table, every column with its heading;
  // without a selection every row of the result, as ergebnisse_kopieren.
  void tabelle_kopieren();
  // Ctrl+Shift+C: the stress diagram as an image on the clipboard.
  void diagramm_kopieren();

 signals:
  // A run cycle has computed and shown a new result.
  void berechnet();

 protected:
  bool event(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The diagram's second state (the other stress state or method) made
  // anew from the computed one and drawn.
  void zweiten_zustand_zeichnen();
  void berechnen_und_anzeigen();
  void texte_setzen();
  void anzeige_loeschen();
  // Applies pending geometry changes, so that the sizes read next are those
  // the layouts give.
  void geometrie_anwenden();
  // Status fields and table; a redraw for a new window size passes false, so
  // that the warnings are not sounded again.
  void ergebnisse_anzeigen(bool mit_signalton = true);
  void diagramm_zeichnen();
  // The stress diagram of the present result into ziel, in screen pixels.
  void diagramm_malen(Leinwand& leinwand, const Rechteck& ziel) const;
  void sprache_wechseln(int neue_sprache);
  // The submenu of the recent files, made anew from the settings.
  void zuletzt_menue_fuellen();
  // A parameter file was opened or saved under pfad: first in the recent
  // files, and its folder is where the parameter dialogs start next.
  void parameterdatei_merken(const std::string& pfad);
  Einstellungen& einstellungen() { return programm_.einstellungen; }
  void signalton(bool wirklich);
  void beenden();
  void parameter_bearbeiten();
  void parameter_ansehen();
  // Shows the parameter form modally, then the run cycle.
  void parameterform_zeigen();
  // Shows an information window; closed with OK, the run cycle follows.
  void infofenster(Infoseite seite);
  // Writes the parameters to pfad; on success the file becomes the
  // session's parameter file, on failure nothing of the session changes.
  bool parameter_speichern_nach(const QString& pfad);
  // Writes the result file to pfad; the callers have made sure that there
  // is a result (ergebnis_vorhanden) before they asked for the file.
  void ergebnisse_speichern_nach(const QString& pfad);
  // A refused set: the reason in the message line and the empty diagram.
  void ablehnung_anzeigen(bool mit_signalton = true);
  std::optional<QString> parameterdatei_waehlen(Dateiwahl::Art art);
  std::optional<QString> ergebnisdatei_waehlen();
  void dateifehler_melden(const QString& text);
  void dateifehler_melden(const Dateifehler& f);
  // Before a result is written, printed or copied: false, with the message,
  // while the checks refuse the set.
  bool ergebnis_vorhanden();
  // A note in the status bar on what a command did; %1 of text is pfad.
  void statusmeldung(const Text& text, const QString& pfad = {});
  // The message of a refused set: the check's text and number.
  QString ablehnungstext() const;
  // False, with the message, when pfad is the open parameter file.
  bool ziel_erlaubt(const QString& pfad);
  int sprache() const { return programm_.sitzung.sprache; }
  // Column widths of the table for the usual entries and the headings, and
  // wider where an entry of the rows shown needs it.
  void tabellenbreiten_setzen();

  Programmzustand& programm_;
  Skalierung skalierung_;
  int laeufe_ = 0;
  int signaltoene_ = 0;
  // The cycle runs once per activation: after it ran, another run needs the
  // window to have lost the activation in between to a window of the
  // program (a dialog in front), not to another application.
  bool deaktiviert_seit_lauf_ = true;
  QTimer neu_zeichnen_;
  // Widths of the table columns as made for the usual entries and the
  // headings; a column grows beyond for a wider one.
  std::array<int, 1 + anzahl_ergebnisspalten> spaltenbreiten_{};

  Parameterformular* parameterform_ = nullptr;
  Massenflussfenster* massenflussfenster_ = nullptr;
  Dateidialog dateidialog_;
  Druckausgabe drucker_;
  Meldungsfenster meldung_;
  // The file the open dialog proposes: the parameter file last saved under
  // a new name.
  QString oeffnen_vorschlag_;

  // The form comes after the state above: the event handlers read that
  // while the form's widgets are made.
  const std::unique_ptr<Ui::Hauptfenster> ui_;
  QWidget* const zentral_;
  QLabel* const zustand_beschriftung_;
  QLineEdit* const zustand_feld_;
  QLabel* const fuellmenge_beschriftung_;
  QLineEdit* const fuellmenge_feld_;
  QLabel* const auslaufspannung_beschriftung_;
  QLineEdit* const auslaufspannung_feld_;
  QLabel* const meldungen_beschriftung_;
  QLineEdit* const meldung1_feld_;
  QLineEdit* const meldung2_feld_;
  QLineEdit* const trichtermethode_feld_;  // the discharge hopper's method, under the state
  QTableView* const ergebnis_tabelle_;
  Ergebnistabellenmodell* const tabellenmodell_;
  Zeichenflaeche* const diagramm_flaeche_;

  QMenu* const datei_menue_;
  QMenu* const parameter_menue_;
  QMenu* const sprache_menue_;
  std::vector<QAction*> sprachaktionen_;  // by language index
  QMenu* const extras_menue_;
  QMenu* const info_menue_;
  QMenu* const zuletzt_menue_;
  // Every menu and item with its catalogue text.
  std::vector<std::pair<QMenu*, const Text*>> menuetitel_;
  std::vector<std::pair<QAction*, const Text*>> menuepunkte_;
};

}  // namespace quarvel
