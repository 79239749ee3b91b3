// The text catalogue: every text the user reads in both languages, as constant
// pairs read through the language index (0 German, 1 English). UTF-8.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quarvel {

struct Textpaar {
  std::string_view de;
  std::string_view en;
};

// The text of an entry for the language index. Only 0 and 1 exist; any other
// index is a programming error.
inline std::string_view text(const Textpaar& t, int sprache) {
  if (sprache == 0) return t.de;
  if (sprache == 1) return t.en;
  throw std::out_of_range("language index " + std::to_string(sprache));
}

namespace tkonst {

// Naming: the window or printout first, then the use. An "&" marks the
// accelerator key of a menu item or button. Trailing blanks are part of a text
// where other text follows it on the screen.

// --- Main window: menus ---------------------------------------------------
inline constexpr Textpaar menue_datei{"&Datei", "&File"};
inline constexpr Textpaar menue_parameterdatei_oeffnen{"Parameterdatei &öffnen", "&Open parameter file"};
inline constexpr Textpaar menue_parameterdatei_speichern{"Parameterdatei &speichern", "&Save parameter file"};
inline constexpr Textpaar menue_parameterdatei_speichern_unter{"Parameterdatei speichern &unter",
                                                               "Save parameter file &as"};
inline constexpr Textpaar menue_ergebnisdatei_speichern{"&Ergebnisdatei speichern", "Save &results"};
inline constexpr Textpaar menue_ergebnisdatei_speichern_unter{"Ergebnisdatei s&peichern unter", "Sa&ve results as"};
inline constexpr Textpaar menue_drucker_einrichten{"D&rucker einrichten", "Printer set&up"};
inline constexpr Textpaar menue_drucken{"&Drucken", "&Print"};  // submenu of the two printouts
inline constexpr Textpaar menue_tabelle{"&Tabelle", "&Table"};
inline constexpr Textpaar menue_diagramm{"&Diagramm", "&Diagram"};
inline constexpr Textpaar menue_beenden{"&Beenden", "E&xit"};
inline constexpr Textpaar menue_parameter{"&Parameter", "&Parameters"};
inline constexpr Textpaar menue_bearbeiten{"&Bearbeiten", "&Edit"};
inline constexpr Textpaar menue_ansehen{"&Ansehen", "&View"};
// The tools menu and the export of the stress diagram.
inline constexpr Textpaar menue_extras{"&Extras", "&Tools"};
inline constexpr Textpaar menue_beide_zustaende{"&Beide Zustände zeigen", "Show &both states"};
inline constexpr Textpaar menue_massenflussdiagramm{"&Massenfluss-Diagramm", "&Mass-flow chart"};
inline constexpr Textpaar menue_diagramm_exportieren{"Diagramm e&xportieren…", "&Export diagram…"};
// Copying from the main window (Tools menu) and saving a drawing (context
// menu of every diagram).
inline constexpr Textpaar menue_ergebnisse_kopieren{"Ergebnistabelle &kopieren", "&Copy result table"};
inline constexpr Textpaar menue_diagramm_kopieren{"Diagramm als Bild k&opieren", "Copy diagram as &image"};
inline constexpr Textpaar zeichnung_speichern_unter{"&Speichern unter…", "&Save as…"};
inline constexpr Textpaar zeichnung_filter_png{"PNG-Bild (*.png)", "PNG image (*.png)"};
inline constexpr Textpaar zeichnung_filter_svg{"SVG-Vektorgrafik (*.svg)", "SVG vector drawing (*.svg)"};
inline constexpr Textpaar zeichnung_filter_pdf{"PDF-Dokument (*.pdf)", "PDF document (*.pdf)"};
// Proposed names of the saved drawings, without suffix.
inline constexpr Textpaar zeichnung_name_diagramm{"diagramm", "diagram"};
inline constexpr Textpaar zeichnung_name_siloskizze{"siloskizze", "silo_sketch"};
inline constexpr Textpaar zeichnung_name_dichtediagramm{"dichtediagramm", "density_diagram"};
inline constexpr Textpaar zeichnung_name_massenfluss{"massenfluss", "mass_flow"};
inline constexpr Textpaar zeichnung_name_studie{"studie", "study"};
// The filters of the file dialogs. "*" rather than "*.*" for all files: on
// this platform a name need not have a dot.
inline constexpr Textpaar filter_parameterdatei{"Parameterdatei (*.par)", "Parameter file (*.par)"};
inline constexpr Textpaar filter_ergebnisdatei{"Ergebnisdatei (*.txt)", "Result file (*.txt)"};
inline constexpr Textpaar filter_csv{"CSV-Datei (*.csv)", "CSV file (*.csv)"};
inline constexpr Textpaar filter_alle_dateien{"Alle Dateien (*)", "All files (*)"};
inline constexpr Textpaar zeichnung_format_unbekannt{
    "Datei \"%1\": unbekanntes Bildformat. Die Endung wählt das Format: .png, .svg oder .pdf.",
    "File \"%1\": unknown picture format. The suffix chooses the format: .png, .svg or .pdf."};
inline constexpr Textpaar menue_informationen{"&Informationen", "&Information"};  // the help menu
inline constexpr Textpaar menue_was_berechnet{"&Was dieses Programm berechnet", "&What this program can do"};
inline constexpr Textpaar menue_dateneingabe_ausgabe{"&Dateneingabe und -ausgabe", "&Data input and output"};
inline constexpr Textpaar menue_vorgabewerte_schuettgut{"&Vorgabewerte Schüttgut", "&Bulk solid properties"};
inline constexpr Textpaar menue_vorgabewerte_silo{"Vorgabewerte S&ilo", "&Silo parameters"};
inline constexpr Textpaar menue_berechnungsmethoden{"&Berechnungsmethoden", "&Methods of calculation"};
inline constexpr Textpaar menue_schuettgutkennwerte{"Wo&her bekomme ich Schüttgutkennwerte?",
                                                    "&How to obtain flow properties of bulk solids"};
inline constexpr Textpaar menue_buch{"Buch zur &Schüttguttechnik", "Boo&k on bulk solids"};
inline constexpr Textpaar menue_ueber{"&Über ", "&About ..."};
// The language menu reads the same in both languages, so that a user who
// cannot read the one shown still finds the other.
inline constexpr Textpaar menue_sprache{"Sprache/&Language", "Sprache/&Language"};
inline constexpr Textpaar menue_deutsch{"&Deutsch", "&Deutsch"};
inline constexpr Textpaar menue_englisch{"&English", "&English"};

// --- Main window: caption, column headings, status fields, hints ----------
// Caption: "QUARVEL", four blanks, this notice.
inline constexpr Textpaar copyright_hinweis{"© 2026 Quarvel-Entwickler", "© 2026 the Quarvel developers"};
// Caption with a current parameter file: the text before ": " and its path.
inline constexpr Textpaar caption_parameterdatei{"Aktuelle Parameterdatei", "Current parameter file"};
// Appended after a blank while the parameters are changed and not saved;
// also ends the parameter form's caption.
inline constexpr Textpaar caption_geaendert{"Geändert!", "Data modified!"};
// The same entry where it is not part of a caption (the folder set-up message).
inline constexpr const Textpaar& geaendert = caption_geaendert;

inline constexpr Textpaar spalte_position{"Position", "Position"};
inline constexpr Textpaar spalte_z{"z [m]", "z [m]"};
inline constexpr Textpaar spalte_rhob{"RHOB [kg/m3]", "RHOB [kg/m3]"};
inline constexpr Textpaar spalte_sigmav{"SIGMAV [Pa]", "SIGMAV [Pa]"};
inline constexpr Textpaar spalte_sigmaw{"SIGMAW [Pa]", "SIGMAW [Pa]"};
// The table's name for screen readers.
inline constexpr Textpaar tabelle_name{"Ergebnistabelle", "Result table"};

inline constexpr Textpaar beschriftung_meldungen{"Meldungen:", "Messages:"};
inline constexpr Textpaar beschriftung_sigmav_auslauf{"SIGMAV,Auslauf [Pa]", "SIGMAV,outlet [Pa]"};
inline constexpr Textpaar beschriftung_fuellmenge{"Füllmenge [kg]:", "Contents [kg]:"};
inline constexpr Textpaar beschriftung_zustand{"Zustand:", "State:"};

// The state field; also the two items of the parameter form's stress-state choice.
inline constexpr Textpaar status_fuellzustand{"Füllzustand", "Filling"};
inline constexpr Textpaar status_entleerungszustand{"Entleerungszust.", "Discharging"};

// Message lines, shown with a beep.
inline constexpr Textpaar meldung_messbereich{"Messbereich RHOB überschritten!", "RHOB data range exceeded!"};
// A file from before the end-wall angle existed, where that angle acts.
inline constexpr Textpaar meldung_stirnwand_fehlt{
    "Die Parameterdatei enthält keinen Wandreibungswinkel der Stirnwände; 0° wurde angenommen.",
    "The parameter file holds no wall friction angle of the end walls; 0° was taken."};
// Also in the stress diagram and on both printouts.
inline constexpr Textpaar meldung_kernfluss{"Kernfluss! Berechnung ungültig!", "Funnel flow! Results not valid!"};
// Parameters the calculation cannot carry through (a cross-section of zero, a
// fitted density without pairs, a hopper whose coefficients do not exist).
inline constexpr Textpaar meldung_ungueltig{"Unbrauchbare Parameter! Berechnung ungültig!",
                                            "Unusable parameters! Results not valid!"};
// Two reasons named in place of that message: slices too thick for the slice
// step to damp (a slender section, a steep hopper near its apex), and a stress
// or density below 0 (a fitted curve taken far outside its pairs).
inline constexpr Textpaar meldung_schichten_instabil{"Schichten zu dick für den Querschnitt! Berechnung ungültig!",
                                                     "Slices too thick for the cross-section! Results not valid!"};
inline constexpr Textpaar meldung_negativ{"Negative Spannung oder Dichte! Berechnung ungültig!",
                                          "Negative stress or density! Results not valid!"};
// A density above the bound no solid reaches (rhob_hoechstwert).
inline constexpr Textpaar meldung_dichte_unmoeglich{"Schüttgutdichte über 25000 kg/m³: Ergebnis ungültig!",
                                                    "Bulk density above 25000 kg/m³: results not valid!"};
// A parameter file that cannot be opened: followed by a blank and the error code.
inline constexpr Textpaar meldung_fehler{"Fehler", "Error"};
// A save refused before anything is written: what the target is instead of a
// file, followed by the reason; a folder in which no file may be created,
// followed by a blank and its quoted path.
inline constexpr Textpaar dateiart_ordner{"ist ein Ordner", "is a folder"};
inline constexpr Textpaar dateiart_geraet{"ist ein Gerät", "is a device"};
inline constexpr Textpaar dateiart_fifo{"ist eine benannte Pipe (FIFO)", "is a named pipe (FIFO)"};
inline constexpr Textpaar dateiart_socket{"ist ein Socket", "is a socket"};
inline constexpr Textpaar meldung_keine_datei{", keine gewöhnliche Datei, und wird nicht ersetzt",
                                              ", not a regular file, and is not replaced"};
inline constexpr Textpaar meldung_ordner_gesperrt{"kann nicht gespeichert werden: keine Schreibrechte im Ordner",
                                                  "cannot be saved: no write access to the folder"};

// The data folder in the documents folder could not be set up at the start.
inline constexpr Textpaar meldung_datenordner{"Der Datenordner kann nicht angelegt werden:",
                                              "The data folder cannot be set up:"};
inline constexpr Textpaar meldung_kein_datenordner{
    "Es gibt keinen verwendbaren Dokumentenordner (HOME ist nicht gesetzt, oder der Ordner ist kein absoluter Pfad). "
    "Quarvel legt keinen Datenordner an; Dateien werden nur dort gespeichert, wo Sie es wählen.",
    "There is no usable documents folder (HOME is not set, or the folder is not an absolute path). "
    "Quarvel sets up no data folder; files are saved only where you choose."};
inline constexpr Textpaar meldung_datenordner_folge{"Die Dateidialoge beginnen in ihren üblichen Ordnern.",
                                                    "The file dialogs start in their usual folders."};

inline constexpr Textpaar hinweis_hauptfenster{
    "Zur Eingabe anderer Schüttgutkennwerte oder Siloabmessungen wählen Sie im Menü \"Parameter\" den Befehl "
    "\"Bearbeiten\".",
    "To edit parameters choose \"Edit\" in the menu \"Parameters\"."};
inline constexpr Textpaar hinweis_zustand{
    "Füllzustand (nach dem Füllen des leeren Silos) oder Entleerungszustand (nachdem schon einmal etwas Schüttgut "
    "abgezogen wurde)",
    "Filling state (after filling the empty silo) or discharge state (after some bulk solid has been discharged)."};
inline constexpr Textpaar hinweis_fuellmenge{"Masse des Schüttgutes im Silo", "Mass of silo contents (bulk solid)"};
inline constexpr Textpaar hinweis_sigmav_auslauf{"Vertikalspannung am Auslauf (UK Silo)",
                                                 "Vertical stress at the outlet (lower edge of silo)"};
// The diagram and the position column.
inline constexpr Textpaar hinweis_position{"OK: Oberkante; UK: Unterkante", "UE: upper edge; LE: lower edge"};
inline constexpr Textpaar hinweis_z{"Abstand von der Silounterkante (Auslauf)",
                                    "Distance from the lower edge of the silo (outlet)"};
// Also the caption of the parameter form's density group.
inline constexpr Textpaar hinweis_rhob{"Schüttgutdichte", "Bulk density"};
inline constexpr Textpaar hinweis_sigmav{"Mittlere Vertikalspannung über dem Querschnitt",
                                         "Mean vertical stress in this cross-section."};
inline constexpr Textpaar hinweis_sigmaw{"Wandnormalspannung", "Wall normal stress"};

// --- Result table, table printout and stress diagram: positions -----------
// Rows of the result table and of the table printout.
inline constexpr Textpaar position_ok_fuellung{"OK Füllg.", "UE bulk s."};  // top of the filling
inline constexpr Textpaar position_uk_kegel{"UK Kegel", "LE heap"};         // printout only
inline constexpr Textpaar position_uk_schaft{"UK Schaft", "LE vert.s."};    // printout only
inline constexpr Textpaar position_uk_trichter{"UK Tricht.", "LE hopper"};
// Row of the table and the printout, and mark of the diagram.
inline constexpr Textpaar position_auslauf{"Auslauf", "outlet"};
// Marks of the stress diagram on screen and on paper.
inline constexpr Textpaar diagramm_ok_trichter{"OK Trichter", "UE hopper"};
inline constexpr Textpaar diagramm_uk_trichter{"UK Trichter", "LE hopper"};
inline constexpr Textpaar diagramm_ok_silo{"OK Silo", "UE silo"};
inline constexpr Textpaar diagramm_ok_fuellung{"OK Füllung", "UE bulk solid"};
inline constexpr Textpaar diagramm_uk_schuettkegel{"UK Schüttkegel", "LE heap"};
// Legend of a diagram with both stress states: each curve named with its
// state (the chosen state solid, the other one dashed).
inline constexpr Textpaar diagramm_sigmav_fuellen{"SIGMAV Füllen", "SIGMAV filling"};
inline constexpr Textpaar diagramm_sigmaw_fuellen{"SIGMAW Füllen", "SIGMAW filling"};
inline constexpr Textpaar diagramm_sigmav_entleeren{"SIGMAV Entleeren", "SIGMAV discharge"};
inline constexpr Textpaar diagramm_sigmaw_entleeren{"SIGMAW Entleeren", "SIGMAW discharge"};
// The funnel-flow warning where both states are drawn: it concerns the
// discharge curves only.
inline constexpr Textpaar diagramm_kernfluss_entleeren{"Kernfluss! Entleerungskurven ungültig!",
                                                       "Funnel flow! Discharge curves not valid!"};
// The other state's calculation failed (a reason other than funnel flow).
inline constexpr Textpaar diagramm_gestrichelt_ungueltig{"Gestrichelte Kurven ungültig!", "Dashed curves not valid!"};
// Title of the stress axis of the stress diagram.
inline constexpr Textpaar diagramm_achse_spannung{"SIGMAV, SIGMAW [Pa]", "SIGMAV, SIGMAW [Pa]"};

// --- Printouts: header labels ---------------------------------------------
inline constexpr Textpaar ausdruck_parameterdatei{"Parameterdatei", "Parameter file"};  // both printouts
inline constexpr Textpaar ausdruck_zustand{"Zustand", "State"};
inline constexpr Textpaar ausdruck_fuellmenge{"Füllmenge", "Contents"};
inline constexpr Textpaar ausdruck_vertikalspannung_auslauf{"Vertikalspannung am Auslauf",
                                                            "Vertical stress at the outlet"};
// Printing: the caption of the file dialog that asks for a PDF file where no
// printer is installed, and the messages of a printout that failed. Each
// message is followed by a line that names the printer or the file.
inline constexpr Textpaar ausdruck_pdf_speichern{"Als PDF-Datei drucken", "Print to PDF file"};
inline constexpr Textpaar ausdruck_fehler_titel{"Drucken", "Printing"};
inline constexpr Textpaar ausdruck_fehler_beginn{"Der Druck konnte nicht begonnen werden. Es wurde nichts gedruckt.",
                                                 "Printing could not be started. Nothing was printed."};
inline constexpr Textpaar ausdruck_fehler_abbruch{"Der Druck ist fehlgeschlagen und wurde abgebrochen.",
                                                  "Printing failed and was cancelled."};

inline constexpr Textpaar ausdruck_gespeichert{"Der Ausdruck wurde als PDF-Datei gespeichert:",
                                               "The printout was saved as a PDF file:"};

// --- Main window: the status bar after a command (%1: the file) -----------
inline constexpr Textpaar status_parameter_gespeichert{"Parameterdatei gespeichert: %1", "Parameter file saved to %1"};
inline constexpr Textpaar status_parameter_geoeffnet{"Parameterdatei geöffnet: %1", "Parameter file opened: %1"};
inline constexpr Textpaar status_ergebnisse_gespeichert{"Ergebnisse gespeichert: %1", "Results saved to %1"};
inline constexpr Textpaar status_bericht_gespeichert{"Bericht gespeichert: %1", "Report saved to %1"};
inline constexpr Textpaar status_diagramm_gespeichert{"Diagramm gespeichert: %1", "Diagram saved to %1"};
inline constexpr Textpaar status_tabelle_gedruckt{"Tabelle gedruckt", "Table printed"};
inline constexpr Textpaar status_diagramm_gedruckt{"Diagramm gedruckt", "Diagram printed"};
inline constexpr Textpaar status_tabelle_kopiert{"Ergebnistabelle in die Zwischenablage kopiert",
                                                 "Result table copied to the clipboard"};
inline constexpr Textpaar status_zeilen_kopiert{"Ausgewählte Tabellenzeilen in die Zwischenablage kopiert",
                                                "Selected table rows copied to the clipboard"};
inline constexpr Textpaar status_diagramm_kopiert{"Diagramm in die Zwischenablage kopiert",
                                                  "Diagram copied to the clipboard"};

// --- Work that would be lost, and results that are not shown ---------------
// Before an action drops modified parameters (exit, open, drop); the buttons
// are the platform's Save / Discard / Cancel.
inline constexpr Textpaar frage_aenderungen_speichern{
    "Die Parameter wurden geändert und nicht gespeichert.\nSollen die Änderungen gespeichert werden?",
    "The parameters have been modified and not saved.\nDo you want to save your changes?"};
// The parameter set in use is refused by the checks of the parameter form:
// this text, the check's message and its number. Shown in the message line
// and by every command that would write or print a result.
inline constexpr Textpaar meldung_abgelehnt{"Parameter abgelehnt, keine Ergebnisse:",
                                            "Parameters refused, no results:"};

// --- Parameter form: captions ----------------------------------------------
inline constexpr Textpaar parameter_titel{"Parameter", "Parameters"};
// Caption while a parameter file is current and the parameters are changed:
// this text, the path, "]", four blanks and caption_geaendert.
inline constexpr Textpaar parameter_titel_datei{"Parameter      [Aktuelle Parameterdatei: ",
                                                "Parameter      [Current parameter file: "};
// Cancel button of the parameter form, the density editor and the start-up dialog.
inline constexpr Textpaar abbruch{"ABBRUCH", "CANCEL"};
// Bulk density group (its caption is hinweis_rhob).
inline constexpr Textpaar parameter_rho_konstant{"konstant", "constant"};
inline constexpr Textpaar parameter_rho_funktion{"Funktion", "Function"};
inline constexpr Textpaar parameter_rho_anpassung{"Anpassung", "Curve fit"};
inline constexpr Textpaar parameter_werte{"Werte", "Data"};  // opens the value-pairs editor
inline constexpr Textpaar parameter_innere_reibung{"Innere Reibung", "Internal friction"};
inline constexpr Textpaar parameter_k_lambda{"K (LAMBDA)", "Ratio K"};
inline constexpr Textpaar parameter_k_wert{"Wert:", "Value:"};  // K entered directly
inline constexpr Textpaar parameter_spannungszustand{"Spannungszustand", "Stress state"};
inline constexpr Textpaar parameter_siloquerschnitt{"Siloquerschnitt", "Silo cross-section"};
inline constexpr Textpaar parameter_kreis{"Kreis", "circular"};
inline constexpr Textpaar parameter_rechteck{"Rechteck", "rectangular"};
inline constexpr Textpaar parameter_auflast_oberflaeche{"Auflast/Oberfläche", "Load on top surface"};
inline constexpr Textpaar parameter_keine{"keine", "no"};  // horizontal surface without load
inline constexpr Textpaar parameter_schuettkegel{"Schüttkegel", "Heap"};
inline constexpr Textpaar parameter_boeschungswinkel{"Böschungs- winkel [°]:", "Angle of repose [°]"};
inline constexpr Textpaar parameter_druckspannung{"Druckspang.", "vert. stress"};  // load on the surface
inline constexpr Textpaar parameter_fuellhoehe{"Füllhöhe", "Filling height"};
inline constexpr Textpaar parameter_fuellhoehe_mit_kegel{"ab Silounterkante inkl. Schüttkegel [m]",
                                                         "meas. from outlet incl. heap [m]"};
inline constexpr Textpaar parameter_fuellhoehe_ohne_kegel{"ab Silounterkante ohne Schüttkegel [m]",
                                                          "meas. from outlet excl. heap [m]"};
inline constexpr Textpaar parameter_siloschaft{"Siloschaft", "Vertical section"};
inline constexpr Textpaar parameter_ja{"Ja", "Yes"};                  // vertical section and hopper present
inline constexpr Textpaar parameter_hoehe{"Höhe [m]", "Height [m]"};  // both vertical sections
inline constexpr Textpaar parameter_schaft_ok_trichter{"Schaft/OK Trichter", "Vert. sect./Trans."};
inline constexpr Textpaar parameter_durchmesser_breite{"Durchmesser/ Breite [m]", "Diameter/ Width [m]"};
inline constexpr Textpaar parameter_laenge{"Länge [m]", "Length [m]"};
inline constexpr Textpaar parameter_trichter{"Trichter", "Hopper"};
inline constexpr Textpaar parameter_wandneigung{"Wandneigung geg. die Vertikale [°]",
                                                "Wall slope against vertical [°]"};
inline constexpr Textpaar parameter_auslaufbreite{"Auslaufbreite/ -durchmesser [m]", "Outlet width/ diameter [m]"};
inline constexpr Textpaar parameter_phix_stirnwaende{"PHIX [°] Stirnwände", "PHIX [°] at end walls"};
inline constexpr Textpaar parameter_unter_trichter{"Unter Trichter", "Below hopper"};
inline constexpr Textpaar parameter_vertikalteil{"Vertikalteil", "Vert. section"};
inline constexpr Textpaar parameter_berechnet{"Berechnet:", "Calculated:"};
inline constexpr Textpaar parameter_silohoehe{"Silohöhe [m]", "Silo height [m]"};
inline constexpr Textpaar parameter_trichterhoehe{"Trichterhöhe [m]", "Hopper height [m]"};
inline constexpr Textpaar parameter_schuettgutvolumen{"Schüttgutvolumen [m3]", "Bulk solid volume [m3]"};
inline constexpr Textpaar parameter_silovolumen{"Silovolumen [m3]", "Silo volume [m3]"};
// Flow-mode mark beside the sketch.
inline constexpr Textpaar parameter_massenfluss{"MF", "MF"};
inline constexpr Textpaar parameter_kernfluss{"KF", "FF"};

// --- Parameter form: hints --------------------------------------------------
inline constexpr Textpaar parameter_hinweis_rho_konstant{
    "Schüttgutdichte RHOB unabhängig von der Spannung SIGMA. Benutzt wird Wert RHOMIN.",
    "Bulk density RHOB independent of stress SIGMA. RHOB will be set equal to RHOMIN."};
inline constexpr Textpaar parameter_hinweis_rho_funktion{
    "Angepasste Glg.: RHOB = RHOMIN + (RHOMAX-RHOMIN)*[1-exp(-SIGMA/SIGMA0)]",
    "Curve fit: RHOB = RHOMIN + (RHOMAX-RHOMIN)*[1-exp(-SIGMA/SIGMA0)]"};
// The fields and labels of RHOMAX and SIGMA0.
inline constexpr Textpaar parameter_hinweis_rho_angepasst{
    "Angepasster Wert für Glg.: RHOB = RHOMIN + (RHOMAX-RHOMIN)*[1-exp(-SIGMA/SIGMA0)]",
    "Value fitted to eq.: RHOB = RHOMIN + (RHOMAX-RHOMIN)*[1-exp(-SIGMA/SIGMA0)]"};
inline constexpr Textpaar parameter_hinweis_phie{
    "Effektiver Reibungswinkel. Maß für die innere Reibung des Schüttgutes beim stationären Fließen.",
    "Effective angle of internal friction. Measure for the internal friction at stationary flow."};
inline constexpr Textpaar parameter_hinweis_k{"Horizontallastverhältnis",
                                              "Stress ratio K = (wall normal stress)/(mean vertical stress)"};
inline constexpr Textpaar parameter_hinweis_k_berechnung{"Berechnung: K = 1.2*(1-sin(PHIE))",
                                                         "Calculation: K = 1.2*(1-sin(PHIE))"};
inline constexpr Textpaar parameter_hinweis_k_schaetzwert{"Üblicher Schätzwert",
                                                          "Estimated value which is often used."};
inline constexpr Textpaar parameter_hinweis_spannungszustand{
    "Zur Berechnung der Trichterspannungen: Füllzustand nach Motzkus, Entleerungszustand nach Jenike.",
    "Calculation of the hopper stresses: Filling state due to Motzkus´ theory, discharge state due to Jenike´s theory"};
inline constexpr Textpaar parameter_hinweis_schuettkegel{
    "Konus bei Kreisquerschnitt, Obelisk bei Rechteckquerschnitt",
    "Conical heap for circular silos, obelisk for rectangular silos"};
inline constexpr Textpaar parameter_hinweis_boeschungswinkel{
    "Der Böschungswinkel ist der Winkel der Schüttgutoberfläche gegen die Horizontale",
    "The angle of repose is the slope of the bulk solid surface measured against the horizontal."};
inline constexpr Textpaar parameter_hinweis_auflast{
    "Von oben auf die horizontale Schüttgutoberfläche aufgeprägte Druckspannung",
    "Vertical stress acting from the top on the bulk solid surface."};
inline constexpr Textpaar parameter_hinweis_fuellhoehe_mit_kegel{
    "Bei Schüttkegel ist dies die Füllhöhe bis zur Spitze des Schüttkegels",
    "If the surface is not horizontal, this value is the filling height up to the top of the heap."};
inline constexpr Textpaar parameter_hinweis_fuellhoehe_ohne_kegel{"Füllhöhe bis Unterkante Schüttkegel",
                                                                  "Filling height up the lower edge of the heap"};
inline constexpr Textpaar parameter_hinweis_phix_schaft{"Wandreibungswinkel im schaft",
                                                        "Wall friction angle in the vertical section"};
inline constexpr Textpaar parameter_hinweis_querschnitt{
    "Querschnittsmaße für den Schaft bzw. die Trichteroberkante",
    "Dimensions of the cross-section of the vertical section and the upper edge of the hopper."};
inline constexpr Textpaar parameter_hinweis_fliessart{"Nur bei Entleerungszustand: MF = Massenfluss, KF = Kernfluss",
                                                      "Only at discharge: MF = mass flow, FF = funnel flow."};
inline constexpr Textpaar parameter_hinweis_phix_trichter{"Wandreibungswinkel der geneigten Trichterände",
                                                          "Wall friction angle of inclined hopper walls"};
inline constexpr Textpaar parameter_hinweis_phix_stirnwand{
    "Wandreibungswinkel an den Stirnwänden des keilförmigen Trichters",
    "Wall friction angle at vertical end walls of wedge-shaped hopper"};
inline constexpr Textpaar parameter_hinweis_unter_trichter{"Bereich mit vertikalen Wänden unterhalb des Trichters",
                                                           "Section below the hopper with vertical walls."};
inline constexpr Textpaar parameter_hinweis_phix_unten{"Wandreibungswinkel im Vertikalteil unterhalb des Trichters.",
                                                       "Wall friction angle in the vertical section below the hopper."};
inline constexpr Textpaar parameter_hinweis_schuettgutvolumen{
    "Bei gegebener Füllhöhe vom Schüttgut eingenommenes Volumen.", "Volume of the bulk solid at given filling height."};
inline constexpr Textpaar parameter_hinweis_silovolumen{"Vollständiges Siloinnenvolumen", "Total volume of the silo."};
inline constexpr Textpaar parameter_hinweis_ok{"Änderungen übernehmen, Fenster schließen.",
                                               "Close window and keep changes."};
inline constexpr Textpaar parameter_hinweis_abbruch{"Änderungen verwerfen, Fenster schließen.",
                                                    "Close window and discard changes."};

// --- Density value-pairs editor ---------------------------------------------
inline constexpr Textpaar dichte_titel{"Schüttgutdichte RHOB", "Bulk density RHOB"};
inline constexpr Textpaar dichte_eingabe{"Eingabe von Wertepaaren: Spannung SIGMA und zugehörige Schüttgutdichte RHOB",
                                         "Input of test points: Stress SIGMA and corresponding bulk density RHOB"};
inline constexpr Textpaar dichte_testen{"Testen", "Check"};
// The kinds of fitted curve, in the order of their numbers 0..3.
inline constexpr Textpaar dichte_anpassung_linear{"RHOB = m*SIGMA + b (lin. Regression)",
                                                  "RHOB = m*SIGMA + b (lin. Regression)"};
inline constexpr Textpaar dichte_anpassung_logarithmisch{"RHOB = RHO1*LN(SIGMA/Pa) + RHO0",
                                                         "RHOB = RHO1*LN(SIGMA/Pa) + RHO0"};
// The exponent is negative: the density rises from RHOMIN towards RHOMAX.
inline constexpr Textpaar dichte_anpassung_exponentiell{"RHOB = RHOMIN + (RHOMAX-RHOMIN)*(1-EXP(-SIGMA/SIGMA0))",
                                                        "RHOB = RHOMIN + (RHOMAX-RHOMIN)*(1-EXP(-SIGMA/SIGMA0))"};
inline constexpr Textpaar dichte_anpassung_interpolation{"Linear Interpolieren/Extrapolieren",
                                                         "Interpolate/Extrapolate (linear)"};
inline constexpr Textpaar dichte_art_der_anpassung{"Art der Anpassung", "Mode of approximation"};
inline constexpr Textpaar dichte_gleichung_interpolation{
    "Gerade Stücke durch die Messpaare, ohne Koeffizienten.",
    "Straight pieces through the measured pairs, no coefficients."};

// --- Start-up dialog ----------------------------------------------------------
// Caption: "QUARVEL  -  " and this text.
inline constexpr Textpaar start_nutzungsbedingungen{"Nutzungsbedingungen", "LICENCE"};
inline constexpr Textpaar start_zustimmen{"Ich stimme zu.", "I agree."};

// --- Information windows: captions ------------------------------------------
inline constexpr Textpaar info_schuettgutkennwerte_titel{"Woher bekomme ich Schüttgutkennwerte?",
                                                         "How to obtain flow properties of bulk solids"};
// Heading above the text info_schuettgutkennwerte_text, which continues it.
inline constexpr Textpaar info_schuettgutkennwerte_kopf{"Schüttgutkennwerte", "Bulk solids flow properties"};
inline constexpr Textpaar info_was_berechnet_titel{"Was dieses Programm berechnet", "What this program can do"};
inline constexpr Textpaar info_methoden_titel{"Berechnungsmethoden", "Methods of the stress calculation"};
inline constexpr Textpaar info_vorgabewerte_schuettgut_titel{"Vorgabewerte Schüttgut", "Bulk solid properties"};
inline constexpr Textpaar info_vorgabewerte_silo_titel{"Vorgabewerte Silo", "Silo parameters"};
inline constexpr Textpaar info_daten_titel{"Dateneingabe und -ausgabe", "Data input and output"};
inline constexpr Textpaar info_buch_titel{"Buch", "Book"};
inline constexpr Textpaar info_buch_flyer_deutsch{"Deutschen Flyer als PDF öffnen: Hier klicken.",
                                                  "Click to open the German flyer (PDF)."};
inline constexpr Textpaar info_buch_flyer_englisch{"Englischen Flyer als PDF öffnen: Hier klicken.",
                                                   "Click to open the English flyer (PDF)."};
// %1: the file or address no program could open.
inline constexpr Textpaar verweis_nicht_geoeffnet{"Kein Programm konnte %1 öffnen.", "No program could open %1."};
inline constexpr Textpaar info_buch_weitere_informationen{"Weitere Informationen: ", "More information:"};

// --- The calculation report -------------------------------------------------
inline constexpr Textpaar bericht_menue{"Beric&ht als PDF…", "Repor&t as PDF…"};
inline constexpr Textpaar bericht_titel{"Berechnungsbericht", "Calculation report"};
inline constexpr Textpaar bericht_seite{"Seite", "Page"};
inline constexpr Textpaar bericht_von{"von", "of"};
inline constexpr Textpaar bericht_abschaetzung_kurz{"Abschätzung, keine statische Bemessung von Silos",
                                                    "Estimate, not a structural design of silos"};
inline constexpr Textpaar bericht_abschaetzung{
    "Die Ergebnisse sind Abschätzungen, die mit großer Sorgfalt zu prüfen sind; sie sind nicht für die statische "
    "Bemessung von Silos bestimmt.",
    "The results are estimates to be checked with great care; they are not for the structural design of silos."};
inline constexpr Textpaar bericht_version{"Version", "Version"};
inline constexpr Textpaar bericht_zeitpunkt{"Erstellt", "Created"};
inline constexpr Textpaar bericht_keine_datei{"keine (Parameter nicht gespeichert)", "none (parameters not saved)"};
inline constexpr Textpaar bericht_seither_geaendert{"Parameter seit dem Speichern geändert",
                                                    "parameters changed since saved"};
inline constexpr Textpaar bericht_sprache{"Sprache", "Language"};
inline constexpr Textpaar bericht_eingaben{"Eingaben", "Inputs"};
inline constexpr Textpaar bericht_dichteart{"Vorgabe", "Given as"};
inline constexpr Textpaar bericht_k_wahl{"Wahl", "Choice"};
inline constexpr Textpaar bericht_k_eingegeben{"Wert eingegeben", "value entered"};
inline constexpr Textpaar bericht_durchmesser{"Durchmesser", "Diameter"};
inline constexpr Textpaar bericht_breite{"Breite", "Width"};
inline constexpr Textpaar bericht_laenge{"Länge", "Length"};
inline constexpr Textpaar bericht_boeschungswinkel{"Böschungswinkel", "Angle of repose"};
inline constexpr Textpaar bericht_auflast{"Vertikalspannung auf der Oberfläche", "Vertical stress on the surface"};
inline constexpr Textpaar bericht_waagerecht{"waagerechte Oberfläche ohne Auflast", "horizontal surface without load"};
inline constexpr Textpaar bericht_fuellhoehe{"ab Silounterkante inkl. Schüttkegel", "from the outlet incl. heap"};
inline constexpr Textpaar bericht_ja{"ja", "yes"};
inline constexpr Textpaar bericht_nein{"nein", "no"};
inline constexpr Textpaar bericht_hoehe{"Höhe", "Height"};
inline constexpr Textpaar bericht_wandneigung{"Wandneigung gegen die Vertikale",
                                              "Wall inclination against the vertical"};
inline constexpr Textpaar bericht_auslauf{"Auslaufbreite/-durchmesser", "Outlet width/diameter"};
inline constexpr Textpaar bericht_phix_stirnwaende{"PHIX Stirnwände", "PHIX end walls"};
inline constexpr Textpaar bericht_abgeleitet{"Abgeleitete Größen", "Derived quantities"};
inline constexpr Textpaar bericht_trichter_n{"Trichterkoeffizient n", "Hopper coefficient n"};
inline constexpr Textpaar bericht_stirnwand_k{"Stirnwandkoeffizient", "End-wall coefficient"};
inline constexpr Textpaar bericht_trichter_koeff{"SIGMAW/SIGMAV an der Trichterwand",
                                                 "SIGMAW/SIGMAV at the hopper wall"};
inline constexpr Textpaar bericht_theta_grenz{"Grenzwinkel für Massenfluss", "Limit angle for mass flow"};
inline constexpr Textpaar bericht_fliessart{"Fließart", "Flow mode"};
inline constexpr Textpaar bericht_massenfluss{"Massenfluss", "Mass flow"};
inline constexpr Textpaar bericht_kernfluss{"Kernfluss", "Funnel flow"};
inline constexpr Textpaar bericht_nicht_definiert{"nicht bestimmt (PHIE zu klein)", "undefined (PHIE too small)"};
inline constexpr Textpaar bericht_ergebnis{"Ergebnis", "Result"};
inline constexpr Textpaar bericht_fuellhoehe_ohne_kegel{"Füllhöhe ohne Schüttkegel", "Filling height without heap"};
inline constexpr Textpaar bericht_groesste_sigmaw{"Größte Wandnormalspannung SIGMAW",
                                                  "Largest wall normal stress SIGMAW"};
inline constexpr Textpaar bericht_hoehe_sigmaw{"in der Höhe z", "at the height z"};
inline constexpr Textpaar bericht_tabelle{"Ergebnistabelle", "Result table"};
inline constexpr Textpaar bericht_silo_und_spannungen{"Silo und Spannungsverlauf", "Silo and stress profile"};
inline constexpr Textpaar bericht_dichtemodell{"Dichtemodell", "Density model"};
inline constexpr Textpaar bericht_wertepaare{"Wertepaare SIGMA, RHOB", "Value pairs SIGMA, RHOB"};
inline constexpr Textpaar bericht_warnungen{"Warnungen und Gültigkeit", "Warnings and validity"};
inline constexpr Textpaar bericht_keine_warnung{"Keine Warnungen.", "No warnings."};
inline constexpr Textpaar bericht_gueltig{"Das Ergebnis ist gültig.", "The result is valid."};
inline constexpr Textpaar bericht_ungueltig{"Das Ergebnis ist nicht gültig:", "The result is not valid:"};
inline constexpr Textpaar bericht_fehler{"Der Bericht kann nicht geschrieben werden.", "The report cannot be written."};

// Messages of the parameter checks, by code.
inline constexpr Textpaar meldung_3{"Füllhöhe höher als Silooberkante.", "Filling height > silo height."};
inline constexpr Textpaar meldung_6{"Ungültige Parameter zur Berechnung der Schüttgutdichte rhob!",
                                    "Invalid parameters for calculation of bulk density rhob"};
inline constexpr Textpaar meldung_9{"Ungültige Siloform!", "Invalid silo geometry"};
inline constexpr Textpaar meldung_10{"Ungültige Werte von PHIX und/oder PHIE.", "Invalid values of PHIX and/or PHIE"};
inline constexpr Textpaar meldung_13{"K muss größer Null sein.", "K must be greater than zero."};
inline constexpr Textpaar meldung_20{"Ungültiger Wert für Böschungswinkel.", "Invalid value of the angle of repose."};
inline constexpr Textpaar meldung_21{"Fehlende Wertepaare für Dichte-Spannungs-Funktion.",
                                     "Missing data for density-stress-function."};
inline constexpr Textpaar meldung_22{"Kein gültiger Zahlenwert.", "Not a valid number."};
// The same naming the field; %1 is its name (the study's name of the entry).
inline constexpr Textpaar meldung_22_feld{"Kein gültiger Zahlenwert im Feld %1.", "%1: not a valid number."};
// The rule a refused entry breaks, naming the field (%1) and what it allows.
inline constexpr Textpaar regel_zwischen{"%1 muss zwischen %2 und %3 liegen.", "%1 must lie between %2 and %3."};
inline constexpr Textpaar regel_ueber_hoechstens{"%1 muss über %2 und höchstens %3 sein.",
                                                 "%1 must be above %2 and at most %3."};
inline constexpr Textpaar regel_groesser{"%1 muss größer als %2 sein.", "%1 must be greater than %2."};
inline constexpr Textpaar regel_mindestens{"%1 muss mindestens %2 sein.", "%1 must be at least %2."};
inline constexpr Textpaar regel_nicht_negativ{"%1 darf nicht negativ sein.", "%1 must not be negative."};
// %1 outlet, %2 diameter or width, %3 its value.
inline constexpr Textpaar regel_kleiner_als{"%1 muss kleiner als %2 (%3) sein.", "%1 must be less than %2 (%3)."};
// %1 the least filling height, %2 the silo height.
inline constexpr Textpaar regel_fuellhoehe{"Füllhöhe über der Silohöhe: erlaubt sind %1 bis %2.",
                                           "Filling height above the silo height: %1 to %2 are allowed."};
// %1 the height of the heap.
inline constexpr Textpaar regel_kegel{
    "Der Schüttkegel (%1) ist höher als die Füllhöhe: Füllhöhe erhöhen oder Böschungswinkel verringern.",
    "The heap (%1) is higher than the filling height: raise the filling height or lower the angle of repose."};
inline constexpr Textpaar regel_schaft_leer{
    "Füllhöhe ohne Schüttkegel: Sie muss über dem Trichter liegen, wenn es einen Siloschaft gibt.",
    "Filling height without the heap: with a vertical section it must lie above the hopper."};
inline constexpr Textpaar regel_kein_abschnitt{"Wählen Sie den Siloschaft, den Trichter oder beide.",
                                               "Choose the vertical section, the hopper or both."};
inline constexpr Textpaar regel_silohoehe{"Silohöhe", "Silo height"};
// %1 PHIX hopper, %2 its value, %3 PHIE.
inline constexpr Textpaar regel_phix_phie{"%1 (%2) darf PHIE (%3) nicht übersteigen.",
                                          "%1 (%2) must not exceed PHIE (%3)."};
// %1 RHOMAX, %2 the value of RHOMIN.
inline constexpr Textpaar regel_rhomax{"%1 darf nicht kleiner als RHOMIN (%2) sein.",
                                       "%1 must not be less than RHOMIN (%2)."};

// --- Mass-flow chart (menu Tools) -------------------------------------------
// Caption of the window; the chart's title is this, ": ", the hopper kind,
// ", PHIE = " and the angle.
inline constexpr Textpaar massenfluss_titel{"Massenfluss-Diagramm", "Mass-flow chart"};
// The two hopper kinds: the title, the legend.
inline constexpr Textpaar massenfluss_kegeltrichter{"Kegeltrichter", "Conical hopper"};
inline constexpr Textpaar massenfluss_keiltrichter{"Keiltrichter", "Wedge-shaped hopper"};
// The marker of the silo's hopper: its flow mode.
inline constexpr Textpaar massenfluss_massenfluss{"Massenfluss", "Mass flow"};
inline constexpr Textpaar massenfluss_kernfluss{"Kernfluss", "Funnel flow"};
inline constexpr Textpaar massenfluss_achse_theta{"Wandneigung θ gegen die Vertikale [°]",
                                                  "Wall inclination θ from the vertical [°]"};
inline constexpr Textpaar massenfluss_achse_phix{"Wandreibungswinkel PHIX [°]", "Wall friction angle PHIX [°]"};
// The distance to the limit, one line for each axis: "Bei PHIX = 20°:
// Massenfluss bis θ = 24.99° (Trichter: 20°)" and "Bei θ = 20°: Massenfluss
// bis PHIX = 24.3° (Trichter: 20°)", or "...: Kernfluss bei jedem PHIX".
inline constexpr Textpaar massenfluss_bei{"Bei ", "At "};
inline constexpr Textpaar massenfluss_bis{": Massenfluss bis ", ": mass flow up to "};
inline constexpr Textpaar massenfluss_bei_jedem{": Kernfluss bei jedem ", ": funnel flow at any "};
inline constexpr Textpaar massenfluss_trichter{" (Trichter: ", " (hopper: "};
// The conical limit does not exist for a PHIE below about 19.5 degrees.
inline constexpr Textpaar massenfluss_keine_grenze{"Keine Massenflussgrenze für dieses PHIE",
                                                   "No mass-flow limit for this PHIE"};
// In the filling state the program reports no flow mode; the chart shows the
// one the hopper would give on discharge.
inline constexpr Textpaar massenfluss_fuellzustand{"Füllzustand: Die Fließart gilt für das Entleeren.",
                                                   "Filling state: the flow mode applies on discharge."};
inline constexpr Textpaar massenfluss_ohne_trichter{"Silo ohne Trichter: keine Fließart",
                                                    "Silo without hopper: no flow mode"};
// Legend: the silo's kind and the other one after the kind; the conical
// curve's margin after ", " and the number of degrees.
inline constexpr Textpaar massenfluss_dieser_silo{" (dieser Silo)", " (this silo)"};
inline constexpr Textpaar massenfluss_vergleich{" (zum Vergleich)", " (for comparison)"};
inline constexpr Textpaar massenfluss_sicherheitsabstand{"° Sicherheitsabstand", "° safety margin"};
inline constexpr Textpaar massenfluss_bereich{"Massenflussbereich", "Mass-flow region"};
inline constexpr Textpaar massenfluss_schliessen{"&Schließen", "&Close"};
// The book window closes with the same button text.
inline constexpr const Textpaar& buch_schliessen = massenfluss_schliessen;
// Under the documentation address of the about box.
inline constexpr Textpaar ueber_anklicken{"(zum Öffnen anklicken)", "(click to visit)"};

// --- Long texts: the conditions of use and the help pages -------------------
// Defined in tkonst_lang.cpp; paragraphs are separated by "\r\n".
extern const Textpaar start_bedingungen;              // shown before the program runs
extern const Textpaar info_schuettgutkennwerte_text;  // continues info_schuettgutkennwerte_kopf
extern const Textpaar info_was_berechnet_text;
extern const Textpaar info_methoden_text;
extern const Textpaar info_vorgabewerte_schuettgut_text;
extern const Textpaar info_vorgabewerte_silo_text;
extern const Textpaar info_daten_text;

// --- Density value-pairs editor: hints and messages ------------------------
// The hints of the editor's controls, and the message on a curve that is not
// positive at small stresses (German in both languages).
inline constexpr Textpaar dichte_hinweis_tabelle{
    "Achtung! Wird bei der Berechnung der Spannungsbereich der Vorgabewerte verlassen, sind Fehlberechnungen möglich.",
    "Caution! Where the calculation leaves the stress range of the given pairs, its results may be wrong."};
inline constexpr Textpaar dichte_hinweis_diagramm{
    "Grafik durch Anklicken aktualisieren! Hinweis: Der durch Meßwerte abgesicherte Bereich ist grün",
    "Click the diagram to update it. Note: the range covered by measured values is green"};
inline constexpr Textpaar dichte_hinweis_anpassung{"Überprüfen Sie die Anpassung mit dem Button \"Testen\".",
                                                   "Check the fit with the button \"Check\"."};
inline constexpr Textpaar dichte_hinweis_testen{"Zeigt aktuelle Anpassung", "Shows the current fit"};
// Caption of the editor's message boxes.
inline constexpr Textpaar dichte_problem{"PROBLEM", "PROBLEM"};
inline constexpr Textpaar dichte_meldung_rhob_zu_klein{
    "Negative oder zu kleine Werte für RHOB bei kleinen Spannungen SIGMA.",
    "Negative oder zu kleine Werte für RHOB bei kleinen Spannungen SIGMA."};
// Why no curve could be fitted to the pairs in the grid.
inline constexpr Textpaar dichte_meldung_zu_wenige_paare{
    "Mindestens zwei Wertepaare mit SIGMA und RHOB größer Null eingeben.",
    "Enter at least two pairs with SIGMA and RHOB greater than zero."};
inline constexpr Textpaar dichte_meldung_sigma_gleich{
    "Keine Anpassung möglich: Alle Wertepaare haben dieselbe Spannung SIGMA.",
    "No curve can be fitted: all pairs have the same stress SIGMA."};
inline constexpr Textpaar dichte_meldung_rhob_nicht_groesster{
    "Keine Anpassung der Exponentialfunktion möglich: RHOB bei der größten Spannung SIGMA muss der größte Wert sein.",
    "The exponential curve cannot be fitted: RHOB at the largest stress SIGMA must be the largest value."};
// %1: the line of the pasted text, or the row of the grid.
inline constexpr Textpaar dichte_einfuegen_fehler{
    "Zeile %1 der eingefügten Daten ist kein Wertepaar: SIGMA und RHOB, getrennt durch Tabulator, Semikolon oder "
    "Leerzeichen, mit Punkt oder Komma als Dezimalzeichen. Es wurde nichts eingefügt.",
    "Line %1 of the pasted data is no pair: SIGMA and RHOB, separated by a tab, a semicolon or blanks, with a point "
    "or a comma as decimal separator. Nothing was pasted."};
inline constexpr Textpaar dichte_einfuegen_zu_viele{
    "Die eingefügten Wertepaare passen ab der gewählten Zeile nicht in die Tabelle (höchstens 50). Es wurde nichts "
    "eingefügt.",
    "The pasted pairs do not fit into the table from the chosen row on (at most 50). Nothing was pasted."};
inline constexpr Textpaar dichte_halbe_zeile{"Zeile %1: Bitte SIGMA und RHOB beide eintragen oder beide leeren.",
                                             "Row %1: please fill in both SIGMA and RHOB, or neither."};
inline constexpr Textpaar dichte_meldung_keine_saettigung{
    "Die Werte streben keinem Höchstwert RHOMAX zu: Bitte eine andere Art der Anpassung wählen.",
    "The values do not level off towards a maximum RHOMAX: please choose another mode of approximation."};

// --- File errors: what is wrong, after the file, line and field -------------
inline constexpr Textpaar dateifehler_anpassart{"keine Anpassungsart (0 bis 3)", "not a fit type (0 to 3)"};
inline constexpr Textpaar dateifehler_keine_datei{"keine gewöhnliche Datei", "not a regular file"};
inline constexpr Textpaar dateifehler_leer{"Datei ist leer", "file is empty"};
inline constexpr Textpaar dateifehler_endet_frueh{"Datei endet hier vorzeitig", "file ends here, too early"};
inline constexpr Textpaar dateifehler_ziel_ist_eingabe{"ist die geöffnete Parameterdatei; sie wird nicht überschrieben",
                                                       "is the open parameter file; it is not written over"};
inline constexpr Textpaar dateifehler_wert_fehlt{"Wert fehlt in dieser Zeile", "value missing on this line"};
inline constexpr Textpaar dateifehler_zu_gross{"größer als 1 MiB, keine Parameterdatei",
                                               "larger than 1 MiB, not a parameter file"};

// --- Parameter study -------------------------------------------------------
inline constexpr Textpaar menue_parameterstudie{"&Parameterstudie…", "&Parameter study…"};
inline constexpr Textpaar studie_titel{"Parameterstudie", "Parameter study"};
inline constexpr Textpaar studie_eingabe{"&Eingabe:", "&Input:"};
inline constexpr Textpaar studie_von{"&Von:", "&From:"};
inline constexpr Textpaar studie_bis{"&Bis:", "&To:"};
// A bound that is no number: %1 the field's label (From, To), %2 its text.
inline constexpr Textpaar studie_keine_zahl{"%1: „%2“ ist keine Zahl.", "%1: \"%2\" is not a number."};
inline constexpr Textpaar studie_punkte{"P&unkte:", "P&oints:"};
inline constexpr Textpaar studie_starten{"&Starten", "&Start"};
inline constexpr Textpaar studie_abbrechen{"Abbrechen", "Cancel"};
inline constexpr Textpaar studie_csv_speichern{"&CSV speichern…", "Save &CSV…"};
inline constexpr Textpaar studie_schliessen{"Sch&ließen", "C&lose"};
// %1 points, %2 refused, %3 not valid.
inline constexpr Textpaar studie_fertig{"%1 Punkte, davon %2 abgelehnt und %3 ungültig.",
                                        "%1 points, %2 of them refused and %3 not valid."};
// %1 points done, %2 asked for.
inline constexpr Textpaar studie_abgebrochen{"Abgebrochen nach %1 von %2 Punkten.", "Cancelled after %1 of %2 points."};
inline constexpr Textpaar studie_leer{"Keine Punkte berechnet.", "No points computed."};
inline constexpr Textpaar studie_legende_sigmav{"SIGMAV am Auslauf [Pa]", "SIGMAV at the outlet [Pa]"};
inline constexpr Textpaar studie_legende_sigmaw{"größte SIGMAW [Pa]", "largest SIGMAW [Pa]"};
inline constexpr Textpaar studie_legende_masse{"Masse [t]", "Mass [t]"};
inline constexpr Textpaar studie_legende_kernfluss{"Kernfluss", "Funnel flow"};
inline constexpr Textpaar studie_legende_messbereich{"außerhalb Messbereich RHOB", "beyond RHOB data range"};
inline constexpr Textpaar studie_legende_abgelehnt{"abgelehnt / ungültig", "refused / not valid"};
inline constexpr Textpaar studie_legende_aktuell{"aktueller Wert", "current value"};
inline constexpr Textpaar studie_fuellhoehe{"Füllhöhe", "Filling height"};
inline constexpr Textpaar studie_durchmesser{"Durchmesser bzw. Breite", "Diameter or width"};
inline constexpr Textpaar studie_laenge{"Länge", "Length"};
inline constexpr Textpaar studie_h_schaft{"Höhe des Siloschafts", "Height of the vertical section"};
inline constexpr Textpaar studie_theta{"Trichterneigung", "Hopper angle"};
inline constexpr Textpaar studie_auslauf{"Auslauf", "Outlet"};
inline constexpr Textpaar studie_h_unten{"Höhe unter dem Trichter", "Height below the hopper"};
inline constexpr Textpaar studie_phie{"PHIE", "PHIE"};
inline constexpr Textpaar studie_phix_schaft{"PHIX Siloschaft", "PHIX vertical section"};
inline constexpr Textpaar studie_phix_trichter{"PHIX Trichter", "PHIX hopper"};
inline constexpr Textpaar studie_phix_stirnwand{"PHIX Stirnwände", "PHIX end walls"};
inline constexpr Textpaar studie_phix_unten{"PHIX unter dem Trichter", "PHIX below the hopper"};
inline constexpr Textpaar studie_lambda{"K", "K"};
inline constexpr Textpaar studie_auflast{"Auflast", "Surcharge"};
inline constexpr Textpaar studie_boeschwinkel{"Böschungswinkel", "Angle of repose"};
inline constexpr Textpaar studie_rhomin{"RHOMIN", "RHOMIN"};
inline constexpr Textpaar studie_rhomax{"RHOMAX", "RHOMAX"};
inline constexpr Textpaar studie_sigma0{"SIGMA0", "SIGMA0"};
// Column heads of the study's CSV file, after the swept input's name and unit.
inline constexpr Textpaar studie_spalte_masse{"Masse [kg]", "Mass [kg]"};
inline constexpr Textpaar studie_spalte_z_sigmaw{"Höhe der größten SIGMAW [m]", "Height of the largest SIGMAW [m]"};
inline constexpr Textpaar studie_spalte_massenfluss{"Massenfluss", "Mass flow"};
inline constexpr Textpaar studie_spalte_gueltig{"gültig", "valid"};
inline constexpr Textpaar studie_spalte_code{"Code", "Code"};
inline constexpr Textpaar studie_spalte_grund{"Grund", "Reason"};

// --- Main window: recently used parameter files (File menu) ----------------
inline constexpr Textpaar menue_zuletzt{"&Zuletzt geöffnet", "Recent &files"};
inline constexpr Textpaar menue_zuletzt_leeren{"Liste &leeren", "&Clear list"};
// %1 the file.
inline constexpr Textpaar meldung_zuletzt_fehlt{
    "Die Datei \"%1\" gibt es nicht mehr. Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.",
    "The file \"%1\" no longer exists. It was removed from the list of recent files."};

// Every entry, for checks that must hold for all of them.
// clang-format off
inline constexpr const Textpaar* alle[] = {
    &menue_datei, &menue_parameterdatei_oeffnen, &menue_parameterdatei_speichern, &menue_parameterdatei_speichern_unter,
    &menue_ergebnisdatei_speichern, &menue_ergebnisdatei_speichern_unter, &menue_drucker_einrichten, &menue_drucken,
    &menue_tabelle, &menue_diagramm, &menue_beenden, &menue_parameter, &menue_bearbeiten, &menue_ansehen,
    &menue_extras, &menue_beide_zustaende, &menue_massenflussdiagramm, &menue_diagramm_exportieren,
    &menue_ergebnisse_kopieren, &menue_diagramm_kopieren, &zeichnung_speichern_unter, &zeichnung_filter_png,
    &zeichnung_filter_svg, &zeichnung_filter_pdf, &zeichnung_format_unbekannt, &zeichnung_name_diagramm,
    &zeichnung_name_siloskizze, &zeichnung_name_dichtediagramm, &zeichnung_name_massenfluss, &zeichnung_name_studie,
    &filter_parameterdatei, &filter_ergebnisdatei, &filter_csv, &filter_alle_dateien,
    &menue_informationen, &menue_was_berechnet, &menue_dateneingabe_ausgabe, &menue_vorgabewerte_schuettgut,
    &menue_vorgabewerte_silo, &menue_berechnungsmethoden, &menue_schuettgutkennwerte, &menue_buch, &menue_ueber,
    &menue_sprache, &menue_deutsch, &menue_englisch,
    &copyright_hinweis, &caption_parameterdatei, &caption_geaendert, &spalte_position, &spalte_z, &spalte_rhob,
    &spalte_sigmav, &spalte_sigmaw, &tabelle_name, &beschriftung_meldungen, &beschriftung_sigmav_auslauf, &beschriftung_fuellmenge,
    &beschriftung_zustand, &status_fuellzustand, &status_entleerungszustand,
    &meldung_messbereich, &meldung_stirnwand_fehlt, &meldung_kernfluss, &meldung_ungueltig, &meldung_schichten_instabil, &meldung_negativ,
    &meldung_dichte_unmoeglich,
    &meldung_fehler, &dateiart_ordner, &dateiart_geraet, &dateiart_fifo, &dateiart_socket, &meldung_keine_datei,
    &meldung_ordner_gesperrt, &meldung_datenordner, &meldung_datenordner_folge, &meldung_kein_datenordner,
    &hinweis_hauptfenster, &hinweis_zustand, &hinweis_fuellmenge, &hinweis_sigmav_auslauf, &hinweis_position,
    &hinweis_z, &hinweis_rhob, &hinweis_sigmav, &hinweis_sigmaw, &position_ok_fuellung, &position_uk_kegel,
    &position_uk_schaft, &position_uk_trichter, &position_auslauf, &diagramm_ok_trichter, &diagramm_uk_trichter,
    &diagramm_ok_silo, &diagramm_ok_fuellung, &diagramm_uk_schuettkegel, &diagramm_sigmav_fuellen,
    &diagramm_sigmaw_fuellen, &diagramm_sigmav_entleeren, &diagramm_sigmaw_entleeren, &diagramm_kernfluss_entleeren,
    &diagramm_gestrichelt_ungueltig, &diagramm_achse_spannung, &ausdruck_parameterdatei, &ausdruck_zustand,
    &ausdruck_fuellmenge, &ausdruck_vertikalspannung_auslauf, &ausdruck_pdf_speichern,
    &ausdruck_fehler_titel, &ausdruck_fehler_beginn, &ausdruck_fehler_abbruch,
    &ausdruck_gespeichert, &frage_aenderungen_speichern, &meldung_abgelehnt,
    &status_parameter_gespeichert, &status_parameter_geoeffnet, &status_ergebnisse_gespeichert,
    &status_bericht_gespeichert, &status_diagramm_gespeichert, &status_tabelle_gedruckt, &status_diagramm_gedruckt,
    &status_tabelle_kopiert, &status_zeilen_kopiert, &status_diagramm_kopiert,
    &parameter_titel, &parameter_titel_datei,
    &abbruch,
    &parameter_rho_konstant, &parameter_rho_funktion, &parameter_rho_anpassung, &parameter_werte,
    &parameter_innere_reibung, &parameter_k_lambda, &parameter_k_wert, &parameter_spannungszustand,
    &parameter_siloquerschnitt, &parameter_kreis, &parameter_rechteck, &parameter_auflast_oberflaeche, &parameter_keine,
    &parameter_schuettkegel, &parameter_boeschungswinkel, &parameter_druckspannung, &parameter_fuellhoehe,
    &parameter_fuellhoehe_mit_kegel, &parameter_fuellhoehe_ohne_kegel, &parameter_siloschaft, &parameter_ja,
    &parameter_hoehe, &parameter_schaft_ok_trichter, &parameter_durchmesser_breite, &parameter_laenge,
    &parameter_trichter, &parameter_wandneigung, &parameter_auslaufbreite, &parameter_phix_stirnwaende,
    &parameter_unter_trichter, &parameter_vertikalteil, &parameter_berechnet, &parameter_silohoehe,
    &parameter_trichterhoehe, &parameter_schuettgutvolumen, &parameter_silovolumen, &parameter_massenfluss,
    &parameter_kernfluss,
    &parameter_hinweis_rho_konstant, &parameter_hinweis_rho_funktion, &parameter_hinweis_rho_angepasst,
    &parameter_hinweis_phie, &parameter_hinweis_k, &parameter_hinweis_k_berechnung, &parameter_hinweis_k_schaetzwert,
    &parameter_hinweis_spannungszustand, &parameter_hinweis_schuettkegel, &parameter_hinweis_boeschungswinkel,
    &parameter_hinweis_auflast, &parameter_hinweis_fuellhoehe_mit_kegel, &parameter_hinweis_fuellhoehe_ohne_kegel,
    &parameter_hinweis_phix_schaft, &parameter_hinweis_querschnitt, &parameter_hinweis_fliessart,
    &parameter_hinweis_phix_trichter, &parameter_hinweis_phix_stirnwand, &parameter_hinweis_unter_trichter,
    &parameter_hinweis_phix_unten, &parameter_hinweis_schuettgutvolumen, &parameter_hinweis_silovolumen,
    &parameter_hinweis_ok, &parameter_hinweis_abbruch,
    &dichte_titel, &dichte_eingabe, &dichte_testen, &dichte_anpassung_linear, &dichte_anpassung_logarithmisch,
    &dichte_anpassung_exponentiell, &dichte_anpassung_interpolation, &dichte_art_der_anpassung,
    &dichte_gleichung_interpolation,
    &start_nutzungsbedingungen, &start_zustimmen,
    &info_schuettgutkennwerte_titel, &info_schuettgutkennwerte_kopf, &info_was_berechnet_titel, &info_methoden_titel,
    &info_vorgabewerte_schuettgut_titel, &info_vorgabewerte_silo_titel, &info_daten_titel, &info_buch_titel,
    &info_buch_flyer_deutsch, &info_buch_flyer_englisch, &verweis_nicht_geoeffnet,
    &info_buch_weitere_informationen,
    &massenfluss_titel, &massenfluss_kegeltrichter, &massenfluss_keiltrichter, &massenfluss_massenfluss,
    &massenfluss_kernfluss, &massenfluss_achse_theta, &massenfluss_achse_phix, &massenfluss_bei, &massenfluss_bis,
    &massenfluss_bei_jedem, &massenfluss_trichter, &massenfluss_keine_grenze, &massenfluss_fuellzustand,
    &massenfluss_ohne_trichter, &massenfluss_dieser_silo, &massenfluss_vergleich, &massenfluss_sicherheitsabstand,
    &massenfluss_bereich, &massenfluss_schliessen, &ueber_anklicken,
    &meldung_3, &meldung_6, &meldung_9, &meldung_10, &meldung_13, &meldung_20, &meldung_21,
    &meldung_22, &meldung_22_feld, &regel_zwischen, &regel_ueber_hoechstens, &regel_groesser, &regel_mindestens,
    &regel_nicht_negativ, &regel_kleiner_als, &regel_fuellhoehe, &regel_kegel, &regel_schaft_leer,
    &regel_kein_abschnitt, &regel_silohoehe, &regel_phix_phie, &regel_rhomax,
    &start_bedingungen, &info_schuettgutkennwerte_text, &info_was_berechnet_text, &info_methoden_text,
    &info_vorgabewerte_schuettgut_text, &info_vorgabewerte_silo_text, &info_daten_text,
    &dichte_hinweis_tabelle, &dichte_hinweis_diagramm, &dichte_hinweis_anpassung, &dichte_hinweis_testen,
    &dichte_problem, &dichte_meldung_rhob_zu_klein, &dichte_meldung_zu_wenige_paare, &dichte_meldung_sigma_gleich,
    &dichte_meldung_rhob_nicht_groesster, &dichte_meldung_keine_saettigung,
    &dichte_einfuegen_fehler, &dichte_einfuegen_zu_viele, &dichte_halbe_zeile,
    &bericht_menue, &bericht_titel, &bericht_seite, &bericht_von, &bericht_abschaetzung_kurz, &bericht_abschaetzung,
    &bericht_version, &bericht_zeitpunkt, &bericht_keine_datei, &bericht_seither_geaendert, &bericht_sprache,
    &bericht_eingaben, &bericht_dichteart, &bericht_k_wahl, &bericht_k_eingegeben, &bericht_durchmesser,
    &bericht_breite, &bericht_laenge, &bericht_boeschungswinkel, &bericht_auflast, &bericht_waagerecht, &bericht_fuellhoehe, &bericht_ja,
    &bericht_nein, &bericht_hoehe, &bericht_wandneigung, &bericht_auslauf, &bericht_phix_stirnwaende,
    &bericht_abgeleitet, &bericht_trichter_n, &bericht_stirnwand_k, &bericht_trichter_koeff, &bericht_theta_grenz,
    &bericht_fliessart, &bericht_massenfluss, &bericht_kernfluss, &bericht_nicht_definiert, &bericht_ergebnis,
    &bericht_fuellhoehe_ohne_kegel, &bericht_groesste_sigmaw, &bericht_hoehe_sigmaw, &bericht_tabelle,
    &bericht_silo_und_spannungen, &bericht_dichtemodell, &bericht_wertepaare, &bericht_warnungen,
    &bericht_keine_warnung, &bericht_gueltig, &bericht_ungueltig, &bericht_fehler,
    &dateifehler_anpassart, &dateifehler_keine_datei, &dateifehler_zu_gross, &dateifehler_leer, &dateifehler_endet_frueh,
    &dateifehler_ziel_ist_eingabe,
    &dateifehler_wert_fehlt,
    &menue_parameterstudie, &studie_titel, &studie_eingabe, &studie_von, &studie_bis, &studie_keine_zahl, &studie_punkte, &studie_starten,
    &studie_abbrechen, &studie_csv_speichern, &studie_schliessen, &studie_fertig, &studie_abgebrochen, &studie_leer,
    &studie_legende_sigmav, &studie_legende_sigmaw, &studie_legende_masse, &studie_legende_kernfluss,
    &studie_legende_messbereich, &studie_legende_abgelehnt, &studie_legende_aktuell, &studie_fuellhoehe,
    &studie_durchmesser, &studie_laenge, &studie_h_schaft, &studie_theta, &studie_auslauf, &studie_h_unten,
    &studie_phie, &studie_phix_schaft, &studie_phix_trichter, &studie_phix_stirnwand, &studie_phix_unten,
    &studie_lambda, &studie_auflast, &studie_boeschwinkel, &studie_rhomin, &studie_rhomax, &studie_sigma0,
    &studie_spalte_masse, &studie_spalte_z_sigmaw, &studie_spalte_massenfluss, &studie_spalte_gueltig,
    &studie_spalte_code, &studie_spalte_grund,
    &menue_zuletzt, &menue_zuletzt_leeren, &meldung_zuletzt_fehlt};
// clang-format on

}  // namespace tkonst
}  // namespace quarvel
