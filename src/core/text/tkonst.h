// The text catalogue: every text the user reads, by entry name and in
// English; the other languages' texts are in the catalogues po/*.po. Read a
// text through text(entry, language). UTF-8.
#pragma once

#include "katalog.h"

namespace quarvel {

namespace tkonst {

// Naming: the window or printout first, then the use. An "&" marks the
// accelerator key of a menu item or button. Trailing blanks are part of a text
// where other text follows it on the screen.

// --- Main window: menus ---------------------------------------------------
inline constexpr Text menue_datei{"menue_datei", "&File"};
inline constexpr Text menue_parameterdatei_oeffnen{"menue_parameterdatei_oeffnen", "&Open parameter file"};
inline constexpr Text menue_parameterdatei_speichern{"menue_parameterdatei_speichern", "&Save parameter file"};
inline constexpr Text menue_parameterdatei_speichern_unter{"menue_parameterdatei_speichern_unter",
                                                           "Save parameter file &as"};
inline constexpr Text menue_ergebnisdatei_speichern{"menue_ergebnisdatei_speichern", "Save &results"};
inline constexpr Text menue_ergebnisdatei_speichern_unter{"menue_ergebnisdatei_speichern_unter", "Sa&ve results as"};
inline constexpr Text menue_drucker_einrichten{"menue_drucker_einrichten", "Printer set&up"};
inline constexpr Text menue_drucken{"menue_drucken", "&Print"};  // submenu of the two printouts
inline constexpr Text menue_tabelle{"menue_tabelle", "&Table"};
inline constexpr Text menue_diagramm{"menue_diagramm", "&Diagram"};
inline constexpr Text menue_beenden{"menue_beenden", "E&xit"};
inline constexpr Text menue_parameter{"menue_parameter", "&Parameters"};
inline constexpr Text menue_bearbeiten{"menue_bearbeiten", "&Edit"};
inline constexpr Text menue_ansehen{"menue_ansehen", "&View"};
// The tools menu and the export of the stress diagram.
inline constexpr Text menue_extras{"menue_extras", "&Tools"};
inline constexpr Text menue_beide_zustaende{"menue_beide_zustaende", "Show &both states"};
inline constexpr Text menue_massenflussdiagramm{"menue_massenflussdiagramm", "&Mass-flow chart"};
// The choice of how the discharge state's hopper stresses are found.
inline constexpr Text menue_trichtermethode{"menue_trichtermethode", "Hopper &stresses (discharge)"};
inline constexpr Text menue_naeherung{"menue_naeherung", "&Approximation (Arnold and McLean)"};
inline constexpr Text menue_radialfeld{"menue_radialfeld", "&Radial stress field, solved"};
inline constexpr Text menue_andere_methode{"menue_andere_methode", "Show the other method &dashed"};
inline constexpr Text menue_diagramm_exportieren{"menue_diagramm_exportieren", "&Export diagram…"};
// Copying from the main window (Tools menu) and saving a drawing (context
// menu of every diagram).
inline constexpr Text menue_ergebnisse_kopieren{"menue_ergebnisse_kopieren", "&Copy result table"};
inline constexpr Text menue_diagramm_kopieren{"menue_diagramm_kopieren", "Copy diagram as &image"};
inline constexpr Text zeichnung_speichern_unter{"zeichnung_speichern_unter", "&Save as…"};
inline constexpr Text zeichnung_filter_png{"zeichnung_filter_png", "PNG image (*.png)"};
inline constexpr Text zeichnung_filter_svg{"zeichnung_filter_svg", "SVG vector drawing (*.svg)"};
inline constexpr Text zeichnung_filter_pdf{"zeichnung_filter_pdf", "PDF document (*.pdf)"};
// Proposed names of the saved drawings, without suffix.
inline constexpr Text zeichnung_name_diagramm{"zeichnung_name_diagramm", "diagram"};
inline constexpr Text zeichnung_name_siloskizze{"zeichnung_name_siloskizze", "silo_sketch"};
inline constexpr Text zeichnung_name_dichtediagramm{"zeichnung_name_dichtediagramm", "density_diagram"};
inline constexpr Text zeichnung_name_massenfluss{"zeichnung_name_massenfluss", "mass_flow"};
inline constexpr Text zeichnung_name_studie{"zeichnung_name_studie", "study"};
// The filters of the file dialogs. "*" rather than "*.*" for all files: on
// this platform a name need not have a dot.
inline constexpr Text filter_parameterdatei{"filter_parameterdatei", "Parameter file (*.par)"};
inline constexpr Text filter_ergebnisdatei{"filter_ergebnisdatei", "Result file (*.txt)"};
inline constexpr Text filter_csv{"filter_csv", "CSV file (*.csv)"};
inline constexpr Text filter_alle_dateien{"filter_alle_dateien", "All files (*)"};
inline constexpr Text zeichnung_format_unbekannt{
    "zeichnung_format_unbekannt",
    "File \"%1\": unknown picture format. The suffix chooses the format: .png, .svg or .pdf."};
inline constexpr Text menue_informationen{"menue_informationen", "&Information"};  // the help menu
inline constexpr Text menue_was_berechnet{"menue_was_berechnet", "&What this program can do"};
inline constexpr Text menue_dateneingabe_ausgabe{"menue_dateneingabe_ausgabe", "&Data input and output"};
inline constexpr Text menue_vorgabewerte_schuettgut{"menue_vorgabewerte_schuettgut", "&Bulk solid properties"};
inline constexpr Text menue_vorgabewerte_silo{"menue_vorgabewerte_silo", "&Silo parameters"};
inline constexpr Text menue_berechnungsmethoden{"menue_berechnungsmethoden", "&Methods of calculation"};
inline constexpr Text menue_schuettgutkennwerte{"menue_schuettgutkennwerte",
                                                "&How to obtain flow properties of bulk solids"};
inline constexpr Text menue_buch{"menue_buch", "Boo&k on bulk solids"};
inline constexpr Text menue_ueber{"menue_ueber", "&About ..."};
// The language menu reads the same in both languages, so that a user who
// cannot read the one shown still finds the other.
inline constexpr Text menue_sprache{"menue_sprache", "Sprache/&Language"};

// --- Main window: caption, column headings, status fields, hints ----------
// Caption: "QUARVEL", four blanks, this notice.
inline constexpr Text copyright_hinweis{"copyright_hinweis", "© 2026 the Quarvel developers"};
// Caption with a current parameter file: the text before ": " and its path.
inline constexpr Text caption_parameterdatei{"caption_parameterdatei", "Current parameter file"};
// Appended after a blank while the parameters are changed and not saved;
// also ends the parameter form's caption.
inline constexpr Text caption_geaendert{"caption_geaendert", "Data modified!"};
// The same entry where it is not part of a caption (the folder set-up message).
inline constexpr const Text& geaendert = caption_geaendert;

inline constexpr Text spalte_position{"spalte_position", "Position"};
inline constexpr Text spalte_z{"spalte_z", "z [m]"};
inline constexpr Text spalte_rhob{"spalte_rhob", "RHOB [kg/m3]"};
inline constexpr Text spalte_sigmav{"spalte_sigmav", "SIGMAV [Pa]"};
inline constexpr Text spalte_sigmaw{"spalte_sigmaw", "SIGMAW [Pa]"};
// The table's name for screen readers.
inline constexpr Text tabelle_name{"tabelle_name", "Result table"};

inline constexpr Text beschriftung_meldungen{"beschriftung_meldungen", "Messages:"};
inline constexpr Text beschriftung_sigmav_auslauf{"beschriftung_sigmav_auslauf", "SIGMAV,outlet [Pa]"};
inline constexpr Text beschriftung_fuellmenge{"beschriftung_fuellmenge", "Contents [kg]:"};
inline constexpr Text beschriftung_zustand{"beschriftung_zustand", "State:"};

// The state field; also the two items of the parameter form's stress-state choice.
inline constexpr Text status_fuellzustand{"status_fuellzustand", "Filling"};
inline constexpr Text status_entleerungszustand{"status_entleerungszustand", "Discharging"};
// The state with the hopper method of the discharge state: %1 the state
// ("Discharging"), %2 the method (methode_naeherung, methode_radialfeld).
inline constexpr Text zustand_mit_methode{"zustand_mit_methode", "%1, hopper: %2"};
// The main window's field under the state: %1 the method.
inline constexpr Text trichtermethode_anzeige{"trichtermethode_anzeige", "Hopper: %1"};
inline constexpr Text methode_naeherung{"methode_naeherung", "approximation"};
inline constexpr Text methode_radialfeld{"methode_radialfeld", "radial field"};

// Message lines, shown with a beep.
inline constexpr Text meldung_messbereich{"meldung_messbereich", "RHOB data range exceeded!"};
// A file from before the end-wall angle existed, where that angle acts.
inline constexpr Text meldung_stirnwand_fehlt{
    "meldung_stirnwand_fehlt", "The parameter file holds no wall friction angle of the end walls; 0° was taken."};
// Also in the stress diagram and on both printouts.
inline constexpr Text meldung_kernfluss{"meldung_kernfluss", "Funnel flow! Results not valid!"};
// Parameters the calculation cannot carry through (a cross-section of zero, a
// fitted density without pairs, a hopper whose coefficients do not exist).
inline constexpr Text meldung_ungueltig{"meldung_ungueltig", "Unusable parameters! Results not valid!"};
// Two reasons named in place of that message: slices too thick for the slice
// step to damp (a slender section, a steep hopper near its apex), and a stress
// or density below 0 (a fitted curve taken far outside its pairs).
inline constexpr Text meldung_schichten_instabil{"meldung_schichten_instabil",
                                                 "Slices too thick for the cross-section! Results not valid!"};
inline constexpr Text meldung_negativ{"meldung_negativ", "Negative stress or density! Results not valid!"};
// A density above the bound no solid reaches (rhob_hoechstwert).
// The start-up dialog asks in every language at once, before one is chosen.
inline constexpr Text start_sprachfrage{"start_sprachfrage", "Please select language"};
// The title in the flyer PDF's document properties.
inline constexpr Text flyer_titel{"flyer_titel", "Quarvel: stresses of bulk solids in silos"};
// The flyer page: its subtitle, four paragraphs, the warning and the two
// pictures' captions.
inline constexpr Text flyer_untertitel{"flyer_untertitel", "Stresses of bulk solids in silos and bins"};
inline constexpr Text flyer_zweck{
    "flyer_zweck",
    "Quarvel estimates the stresses that a stored bulk solid exerts in a silo or bin: the mean vertical stress "
    "SIGMAV across each horizontal cross-section and the wall normal stress SIGMAW from the surface down to the "
    "outlet, together with the stress-dependent bulk density RHOB, the mass of the contents and the vertical "
    "stress at the outlet. The results serve to choose the stresses of flowability tests and to estimate the "
    "loads on feeders and gates."};
inline constexpr Text flyer_verfahren{
    "flyer_verfahren",
    "Methods: sections with vertical walls after Janssen; hoppers in the filling state after Motzkus, in the "
    "discharge state after Arnold and McLean on the basis of Jenike's theory (mass flow only; funnel flow is "
    "reported). Every section is divided into 1000 thin horizontal slices; the balance of forces on each slice "
    "is integrated from the surface downwards, with the density at the stress of the slice."};
inline constexpr Text flyer_eingaben{
    "flyer_eingaben",
    "Inputs: effective angle of internal friction PHIE, wall friction angle PHIX of every section, stress ratio "
    "K and the bulk density (constant, a function of stress, or fitted to up to 50 measured values); circular or "
    "rectangular cross-section with a vertical section, a hopper and a vertical section below the hopper, "
    "filling height, horizontal surface, heap or surface load; filling or discharge state."};
inline constexpr Text flyer_ausgaben{
    "flyer_ausgaben",
    "Outputs: table and diagram on the screen, a result file with the columns z, RHOB, SIGMAV and SIGMAW "
    "separated by semicolons, printouts of the table and the diagram; parameter sets are stored as text files."};
inline constexpr Text flyer_warnung{
    "flyer_warnung",
    "Quarvel is not for the structural design of silos: it takes neither further load cases nor safety factors "
    "into account (see EN 1991-4). The results are rough estimates."};
inline constexpr Text flyer_skizze_unterschrift{"flyer_skizze_unterschrift",
                                                "Example: the program's default parameter set, silo sketch"};
inline constexpr Text flyer_diagramm_unterschrift{"flyer_diagramm_unterschrift",
                                                  "Calculated stresses: SIGMAV black, SIGMAW blue"};
// Why a result is not valid, where the window names no reason of its own.
inline constexpr Text rechenfehler_schichtzahl{"rechenfehler_schichtzahl",
                                               "Invalid number of slices: nothing computed."};
inline constexpr Text rechenfehler_querschnitt_null{"rechenfehler_querschnitt_null",
                                                    "Zero cross-section in a filled section."};
inline constexpr Text rechenfehler_trichter_entartet{"rechenfehler_trichter_entartet",
                                                     "Hopper coefficients undefined."};
inline constexpr Text rechenfehler_fliessart_undefiniert{
    "rechenfehler_fliessart_undefiniert", "Mass-flow limit of the conical hopper undefined (PHIE too small)."};
inline constexpr Text rechenfehler_nicht_endlich{"rechenfehler_nicht_endlich", "A stress or mass is not finite."};
inline constexpr Text rechenfehler_radialfeld_fehlt{
    "rechenfehler_radialfeld_fehlt",
    "The radial stress field does not exist for this hopper (beyond its limit angle)."};
// Why the radial stress field of a hopper was not found.
inline constexpr Text radialfeld_eingabe_ungueltig{"radialfeld_eingabe_ungueltig",
                                                   "An angle of the hopper or the bulk solid is outside its range."};
inline constexpr Text radialfeld_phix_zu_gross{"radialfeld_phix_zu_gross",
                                               "PHIX of the hopper is not below PHIE: the wall would yield first."};
// The main window's message for the same, beside the other "not valid" ones.
inline constexpr Text meldung_radialfeld_fehlt{"meldung_radialfeld_fehlt",
                                               "No radial stress field! Results not valid!"};
// The batch command's message when its output cannot be written.
inline constexpr Text cli_stdout{"cli_stdout", "cannot write to standard output."};
inline constexpr Text meldung_dichte_unmoeglich{"meldung_dichte_unmoeglich",
                                                "Bulk density above 25000 kg/m³: results not valid!"};
inline constexpr Text meldung_dichte_zu_gering{"meldung_dichte_zu_gering",
                                               "Bulk density below 1 kg/m³: results not valid!"};
// A parameter file that cannot be opened: followed by a blank and the error code.
inline constexpr Text meldung_fehler{"meldung_fehler", "Error"};
// A save refused before anything is written: what the target is instead of a
// file, followed by the reason; a folder in which no file may be created,
// followed by a blank and its quoted path.
inline constexpr Text dateiart_ordner{"dateiart_ordner", "is a folder"};
inline constexpr Text dateiart_geraet{"dateiart_geraet", "is a device"};
inline constexpr Text dateiart_fifo{"dateiart_fifo", "is a named pipe (FIFO)"};
inline constexpr Text dateiart_socket{"dateiart_socket", "is a socket"};
inline constexpr Text meldung_keine_datei{"meldung_keine_datei", ", not a regular file, and is not replaced"};
inline constexpr Text meldung_ordner_gesperrt{"meldung_ordner_gesperrt",
                                              "cannot be saved: no write access to the folder"};

// The data folder in the documents folder could not be set up at the start.
inline constexpr Text meldung_datenordner{"meldung_datenordner", "The data folder cannot be set up:"};
inline constexpr Text meldung_kein_datenordner{
    "meldung_kein_datenordner",
    "There is no usable documents folder (HOME is not set, or the folder is not an absolute path). "
    "Quarvel sets up no data folder; files are saved only where you choose."};
inline constexpr Text meldung_datenordner_folge{"meldung_datenordner_folge",
                                                "The file dialogs start in their usual folders."};

inline constexpr Text hinweis_hauptfenster{"hinweis_hauptfenster",
                                           "To edit parameters choose \"Edit\" in the menu \"Parameters\"."};
inline constexpr Text hinweis_zustand{
    "hinweis_zustand",
    "Filling state (after filling the empty silo) or discharge state (after some bulk solid has been discharged)."};
inline constexpr Text hinweis_fuellmenge{"hinweis_fuellmenge", "Mass of silo contents (bulk solid)"};
inline constexpr Text hinweis_sigmav_auslauf{"hinweis_sigmav_auslauf",
                                             "Vertical stress at the outlet (lower edge of silo)"};
// The diagram and the position column.
inline constexpr Text hinweis_position{"hinweis_position", "UE: upper edge; LE: lower edge"};
inline constexpr Text hinweis_z{"hinweis_z", "Distance from the lower edge of the silo (outlet)"};
// Also the caption of the parameter form's density group.
inline constexpr Text hinweis_rhob{"hinweis_rhob", "Bulk density"};
inline constexpr Text hinweis_sigmav{"hinweis_sigmav", "Mean vertical stress in this cross-section."};
inline constexpr Text hinweis_sigmaw{"hinweis_sigmaw", "Wall normal stress"};

// --- Result table, table printout and stress diagram: positions -----------
// Rows of the result table and of the table printout.
inline constexpr Text position_ok_fuellung{"position_ok_fuellung", "UE bulk s."};  // top of the filling
inline constexpr Text position_uk_kegel{"position_uk_kegel", "LE heap"};           // printout only
inline constexpr Text position_uk_schaft{"position_uk_schaft", "LE vert.s."};      // printout only
inline constexpr Text position_uk_trichter{"position_uk_trichter", "LE hopper"};
// Row of the table and the printout, and mark of the diagram.
inline constexpr Text position_auslauf{"position_auslauf", "outlet"};
// Marks of the stress diagram on screen and on paper.
inline constexpr Text diagramm_ok_trichter{"diagramm_ok_trichter", "UE hopper"};
inline constexpr Text diagramm_uk_trichter{"diagramm_uk_trichter", "LE hopper"};
inline constexpr Text diagramm_ok_silo{"diagramm_ok_silo", "UE silo"};
inline constexpr Text diagramm_ok_fuellung{"diagramm_ok_fuellung", "UE bulk solid"};
inline constexpr Text diagramm_uk_schuettkegel{"diagramm_uk_schuettkegel", "LE heap"};
// Legend of a diagram with both stress states: each curve named with its
// state (the chosen state solid, the other one dashed).
inline constexpr Text diagramm_sigmav_fuellen{"diagramm_sigmav_fuellen", "SIGMAV filling"};
inline constexpr Text diagramm_sigmaw_fuellen{"diagramm_sigmaw_fuellen", "SIGMAW filling"};
inline constexpr Text diagramm_sigmav_entleeren{"diagramm_sigmav_entleeren", "SIGMAV discharge"};
inline constexpr Text diagramm_sigmaw_entleeren{"diagramm_sigmaw_entleeren", "SIGMAW discharge"};
// Legend of a diagram with both hopper methods of one stress state.
// Short: the four names share one line under the diagram.
inline constexpr Text diagramm_sigmav_naeherung{"diagramm_sigmav_naeherung", "SIGMAV approx."};
inline constexpr Text diagramm_sigmaw_naeherung{"diagramm_sigmaw_naeherung", "SIGMAW approx."};
inline constexpr Text diagramm_sigmav_radialfeld{"diagramm_sigmav_radialfeld", "SIGMAV field"};
inline constexpr Text diagramm_sigmaw_radialfeld{"diagramm_sigmaw_radialfeld", "SIGMAW field"};
// The funnel-flow warning where both states are drawn: it concerns the
// discharge curves only.
inline constexpr Text diagramm_kernfluss_entleeren{"diagramm_kernfluss_entleeren",
                                                   "Funnel flow! Discharge curves not valid!"};
// The other state's calculation failed (a reason other than funnel flow).
inline constexpr Text diagramm_gestrichelt_ungueltig{"diagramm_gestrichelt_ungueltig", "Dashed curves not valid!"};
// Title of the stress axis of the stress diagram.
inline constexpr Text diagramm_achse_spannung{"diagramm_achse_spannung", "SIGMAV, SIGMAW [Pa]"};

// --- Printouts: header labels ---------------------------------------------
inline constexpr Text ausdruck_parameterdatei{"ausdruck_parameterdatei", "Parameter file"};  // both printouts
inline constexpr Text ausdruck_zustand{"ausdruck_zustand", "State"};
inline constexpr Text ausdruck_fuellmenge{"ausdruck_fuellmenge", "Contents"};
inline constexpr Text ausdruck_vertikalspannung_auslauf{"ausdruck_vertikalspannung_auslauf",
                                                        "Vertical stress at the outlet"};
// Printing: the caption of the file dialog that asks for a PDF file where no
// printer is installed, and the messages of a printout that failed. Each
// message is followed by a line that names the printer or the file.
inline constexpr Text ausdruck_pdf_speichern{"ausdruck_pdf_speichern", "Print to PDF file"};
inline constexpr Text ausdruck_fehler_titel{"ausdruck_fehler_titel", "Printing"};
inline constexpr Text ausdruck_fehler_beginn{"ausdruck_fehler_beginn",
                                             "Printing could not be started. Nothing was printed."};
inline constexpr Text ausdruck_fehler_abbruch{"ausdruck_fehler_abbruch", "Printing failed and was cancelled."};

inline constexpr Text ausdruck_gespeichert{"ausdruck_gespeichert", "The printout was saved as a PDF file:"};

// --- Main window: the status bar after a command (%1: the file) -----------
inline constexpr Text status_parameter_gespeichert{"status_parameter_gespeichert", "Parameter file saved to %1"};
inline constexpr Text status_parameter_geoeffnet{"status_parameter_geoeffnet", "Parameter file opened: %1"};
inline constexpr Text status_ergebnisse_gespeichert{"status_ergebnisse_gespeichert", "Results saved to %1"};
inline constexpr Text status_bericht_gespeichert{"status_bericht_gespeichert", "Report saved to %1"};
inline constexpr Text status_diagramm_gespeichert{"status_diagramm_gespeichert", "Diagram saved to %1"};
inline constexpr Text status_tabelle_gedruckt{"status_tabelle_gedruckt", "Table printed"};
inline constexpr Text status_diagramm_gedruckt{"status_diagramm_gedruckt", "Diagram printed"};
inline constexpr Text status_tabelle_kopiert{"status_tabelle_kopiert", "Result table copied to the clipboard"};
inline constexpr Text status_zeilen_kopiert{"status_zeilen_kopiert", "Selected table rows copied to the clipboard"};
inline constexpr Text status_diagramm_kopiert{"status_diagramm_kopiert", "Diagram copied to the clipboard"};

// --- Work that would be lost, and results that are not shown ---------------
// Before an action drops modified parameters (exit, open, drop); the buttons
// are the platform's Save / Discard / Cancel.
inline constexpr Text frage_aenderungen_speichern{
    "frage_aenderungen_speichern",
    "The parameters have been modified and not saved.\nDo you want to save your changes?"};
// The parameter set in use is refused by the checks of the parameter form:
// this text, the check's message and its number. Shown in the message line
// and by every command that would write or print a result.
inline constexpr Text meldung_abgelehnt{"meldung_abgelehnt", "Parameters refused, no results:"};

// --- Parameter form: captions ----------------------------------------------
inline constexpr Text parameter_titel{"parameter_titel", "Parameters"};
// Caption while a parameter file is current and the parameters are changed:
// this text, the path, "]", four blanks and caption_geaendert.
inline constexpr Text parameter_titel_datei{"parameter_titel_datei", "Parameter      [Current parameter file: "};
// Cancel button of the parameter form, the density editor and the start-up dialog.
inline constexpr Text abbruch{"abbruch", "CANCEL"};
// Bulk density group (its caption is hinweis_rhob).
inline constexpr Text parameter_rho_konstant{"parameter_rho_konstant", "constant"};
inline constexpr Text parameter_rho_funktion{"parameter_rho_funktion", "Function"};
inline constexpr Text parameter_rho_anpassung{"parameter_rho_anpassung", "Curve fit"};
inline constexpr Text parameter_werte{"parameter_werte", "Data"};  // opens the value-pairs editor
inline constexpr Text parameter_innere_reibung{"parameter_innere_reibung", "Internal friction"};
inline constexpr Text parameter_k_lambda{"parameter_k_lambda", "Ratio K"};
inline constexpr Text parameter_k_wert{"parameter_k_wert", "Value:"};  // K entered directly
inline constexpr Text parameter_spannungszustand{"parameter_spannungszustand", "Stress state"};
inline constexpr Text parameter_trichtermethode{"parameter_trichtermethode", "&Hopper stresses:"};
inline constexpr Text parameter_naeherung{"parameter_naeherung", "Approximation"};
inline constexpr Text parameter_radialfeld{"parameter_radialfeld", "Radial field, solved"};
inline constexpr Text parameter_hinweis_trichtermethode{
    "parameter_hinweis_trichtermethode",
    "Discharging: the hopper's stresses from Arnold and McLean's approximation, or from Jenike's radial stress field, "
    "solved."};
inline constexpr Text parameter_siloquerschnitt{"parameter_siloquerschnitt", "Silo cross-section"};
inline constexpr Text parameter_kreis{"parameter_kreis", "circular"};
inline constexpr Text parameter_rechteck{"parameter_rechteck", "rectangular"};
inline constexpr Text parameter_auflast_oberflaeche{"parameter_auflast_oberflaeche", "Load on top surface"};
inline constexpr Text parameter_keine{"parameter_keine", "no"};  // horizontal surface without load
inline constexpr Text parameter_schuettkegel{"parameter_schuettkegel", "Heap"};
inline constexpr Text parameter_boeschungswinkel{"parameter_boeschungswinkel", "Angle of repose [°]"};
inline constexpr Text parameter_druckspannung{"parameter_druckspannung", "vert. stress"};  // load on the surface
inline constexpr Text parameter_fuellhoehe{"parameter_fuellhoehe", "Filling height"};
inline constexpr Text parameter_fuellhoehe_mit_kegel{"parameter_fuellhoehe_mit_kegel",
                                                     "meas. from outlet incl. heap [m]"};
inline constexpr Text parameter_fuellhoehe_ohne_kegel{"parameter_fuellhoehe_ohne_kegel",
                                                      "meas. from outlet excl. heap [m]"};
inline constexpr Text parameter_siloschaft{"parameter_siloschaft", "Vertical section"};
inline constexpr Text parameter_ja{"parameter_ja", "Yes"};               // vertical section and hopper present
inline constexpr Text parameter_hoehe{"parameter_hoehe", "Height [m]"};  // both vertical sections
inline constexpr Text parameter_schaft_ok_trichter{"parameter_schaft_ok_trichter", "Vert. sect./Trans."};
inline constexpr Text parameter_durchmesser_breite{"parameter_durchmesser_breite", "Diameter/ Width [m]"};
inline constexpr Text parameter_laenge{"parameter_laenge", "Length [m]"};
inline constexpr Text parameter_trichter{"parameter_trichter", "Hopper"};
inline constexpr Text parameter_wandneigung{"parameter_wandneigung", "Wall slope against vertical [°]"};
inline constexpr Text parameter_auslaufbreite{"parameter_auslaufbreite", "Outlet width/ diameter [m]"};
inline constexpr Text parameter_phix_stirnwaende{"parameter_phix_stirnwaende", "PHIX [°] at end walls"};
inline constexpr Text parameter_unter_trichter{"parameter_unter_trichter", "Below hopper"};
inline constexpr Text parameter_vertikalteil{"parameter_vertikalteil", "Vert. section"};
inline constexpr Text parameter_berechnet{"parameter_berechnet", "Calculated:"};
inline constexpr Text parameter_silohoehe{"parameter_silohoehe", "Silo height [m]"};
inline constexpr Text parameter_trichterhoehe{"parameter_trichterhoehe", "Hopper height [m]"};
inline constexpr Text parameter_schuettgutvolumen{"parameter_schuettgutvolumen", "Bulk solid volume [m3]"};
inline constexpr Text parameter_silovolumen{"parameter_silovolumen", "Silo volume [m3]"};
// Flow-mode mark beside the sketch.
inline constexpr Text parameter_massenfluss{"parameter_massenfluss", "MF"};
inline constexpr Text parameter_kernfluss{"parameter_kernfluss", "FF"};

// --- Parameter form: hints --------------------------------------------------
inline constexpr Text parameter_hinweis_rho_konstant{
    "parameter_hinweis_rho_konstant",
    "Bulk density RHOB independent of stress SIGMA. RHOB will be set equal to RHOMIN."};
inline constexpr Text parameter_hinweis_rho_funktion{
    "parameter_hinweis_rho_funktion", "Curve fit: RHOB = RHOMIN + (RHOMAX-RHOMIN)*[1-exp(-SIGMA/SIGMA0)]"};
// The fields and labels of RHOMAX and SIGMA0.
inline constexpr Text parameter_hinweis_rho_angepasst{
    "parameter_hinweis_rho_angepasst", "Value fitted to eq.: RHOB = RHOMIN + (RHOMAX-RHOMIN)*[1-exp(-SIGMA/SIGMA0)]"};
inline constexpr Text parameter_hinweis_phie{
    "parameter_hinweis_phie",
    "Effective angle of internal friction. Measure for the internal friction at stationary flow."};
inline constexpr Text parameter_hinweis_k{"parameter_hinweis_k",
                                          "Stress ratio K = (wall normal stress)/(mean vertical stress)"};
inline constexpr Text parameter_hinweis_k_berechnung{"parameter_hinweis_k_berechnung",
                                                     "Calculation: K = 1.2*(1-sin(PHIE))"};
inline constexpr Text parameter_hinweis_k_schaetzwert{"parameter_hinweis_k_schaetzwert",
                                                      "Estimated value which is often used."};
inline constexpr Text parameter_hinweis_spannungszustand{
    "parameter_hinweis_spannungszustand",
    "Calculation of the hopper stresses: Filling state due to Motzkus´ theory, discharge state due to Jenike´s theory"};
inline constexpr Text parameter_hinweis_schuettkegel{"parameter_hinweis_schuettkegel",
                                                     "Conical heap for circular silos, obelisk for rectangular silos"};
inline constexpr Text parameter_hinweis_boeschungswinkel{
    "parameter_hinweis_boeschungswinkel",
    "The angle of repose is the slope of the bulk solid surface measured against the horizontal."};
inline constexpr Text parameter_hinweis_auflast{"parameter_hinweis_auflast",
                                                "Vertical stress acting from the top on the bulk solid surface."};
inline constexpr Text parameter_hinweis_fuellhoehe_mit_kegel{
    "parameter_hinweis_fuellhoehe_mit_kegel",
    "If the surface is not horizontal, this value is the filling height up to the top of the heap."};
inline constexpr Text parameter_hinweis_fuellhoehe_ohne_kegel{"parameter_hinweis_fuellhoehe_ohne_kegel",
                                                              "Filling height up the lower edge of the heap"};
inline constexpr Text parameter_hinweis_phix_schaft{"parameter_hinweis_phix_schaft",
                                                    "Wall friction angle in the vertical section"};
inline constexpr Text parameter_hinweis_querschnitt{
    "parameter_hinweis_querschnitt",
    "Dimensions of the cross-section of the vertical section and the upper edge of the hopper."};
inline constexpr Text parameter_hinweis_fliessart{"parameter_hinweis_fliessart",
                                                  "Only at discharge: MF = mass flow, FF = funnel flow."};
inline constexpr Text parameter_hinweis_phix_trichter{"parameter_hinweis_phix_trichter",
                                                      "Wall friction angle of inclined hopper walls"};
inline constexpr Text parameter_hinweis_phix_stirnwand{
    "parameter_hinweis_phix_stirnwand", "Wall friction angle at vertical end walls of wedge-shaped hopper"};
inline constexpr Text parameter_hinweis_unter_trichter{"parameter_hinweis_unter_trichter",
                                                       "Section below the hopper with vertical walls."};
inline constexpr Text parameter_hinweis_phix_unten{"parameter_hinweis_phix_unten",
                                                   "Wall friction angle in the vertical section below the hopper."};
inline constexpr Text parameter_hinweis_schuettgutvolumen{"parameter_hinweis_schuettgutvolumen",
                                                          "Volume of the bulk solid at given filling height."};
inline constexpr Text parameter_hinweis_silovolumen{"parameter_hinweis_silovolumen", "Total volume of the silo."};
inline constexpr Text parameter_hinweis_ok{"parameter_hinweis_ok", "Close window and keep changes."};
inline constexpr Text parameter_hinweis_abbruch{"parameter_hinweis_abbruch", "Close window and discard changes."};

// --- Density value-pairs editor ---------------------------------------------
inline constexpr Text dichte_titel{"dichte_titel", "Bulk density RHOB"};
inline constexpr Text dichte_eingabe{"dichte_eingabe",
                                     "Input of test points: Stress SIGMA and corresponding bulk density RHOB"};
inline constexpr Text dichte_testen{"dichte_testen", "Check"};
// The kinds of fitted curve, in the order of their numbers 0..3.
inline constexpr Text dichte_anpassung_linear{"dichte_anpassung_linear", "RHOB = m*SIGMA + b (lin. Regression)"};
inline constexpr Text dichte_anpassung_logarithmisch{"dichte_anpassung_logarithmisch",
                                                     "RHOB = RHO1*LN(SIGMA/Pa) + RHO0"};
// The exponent is negative: the density rises from RHOMIN towards RHOMAX.
inline constexpr Text dichte_anpassung_exponentiell{"dichte_anpassung_exponentiell",
                                                    "RHOB = RHOMIN + (RHOMAX-RHOMIN)*(1-EXP(-SIGMA/SIGMA0))"};
inline constexpr Text dichte_anpassung_interpolation{"dichte_anpassung_interpolation",
                                                     "Interpolate/Extrapolate (linear)"};
inline constexpr Text dichte_art_der_anpassung{"dichte_art_der_anpassung", "Mode of approximation"};
inline constexpr Text dichte_gleichung_interpolation{"dichte_gleichung_interpolation",
                                                     "Straight pieces through the measured pairs, no coefficients."};

// --- Start-up dialog ----------------------------------------------------------
// Caption: "QUARVEL  -  " and this text.
inline constexpr Text start_nutzungsbedingungen{"start_nutzungsbedingungen", "LICENCE"};
inline constexpr Text start_zustimmen{"start_zustimmen", "I agree."};

// --- Information windows: captions ------------------------------------------
inline constexpr Text info_schuettgutkennwerte_titel{"info_schuettgutkennwerte_titel",
                                                     "How to obtain flow properties of bulk solids"};
// Heading above the text info_schuettgutkennwerte_text, which continues it.
inline constexpr Text info_schuettgutkennwerte_kopf{"info_schuettgutkennwerte_kopf", "Bulk solids flow properties"};
inline constexpr Text info_was_berechnet_titel{"info_was_berechnet_titel", "What this program can do"};
inline constexpr Text info_methoden_titel{"info_methoden_titel", "Methods of the stress calculation"};
inline constexpr Text info_vorgabewerte_schuettgut_titel{"info_vorgabewerte_schuettgut_titel", "Bulk solid properties"};
inline constexpr Text info_vorgabewerte_silo_titel{"info_vorgabewerte_silo_titel", "Silo parameters"};
inline constexpr Text info_daten_titel{"info_daten_titel", "Data input and output"};
inline constexpr Text info_buch_titel{"info_buch_titel", "Book"};
// Before one link per flyer, each named in its own language: Deutsch, English, ...
inline constexpr Text info_buch_flyer{"info_buch_flyer", "Open the flyer (PDF):"};
// %1: the file or address no program could open.
inline constexpr Text verweis_nicht_geoeffnet{"verweis_nicht_geoeffnet", "No program could open %1."};
inline constexpr Text info_buch_weitere_informationen{"info_buch_weitere_informationen", "More information:"};

// --- The calculation report -------------------------------------------------
inline constexpr Text bericht_menue{"bericht_menue", "Repor&t as PDF…"};
inline constexpr Text bericht_titel{"bericht_titel", "Calculation report"};
inline constexpr Text bericht_seite{"bericht_seite", "Page"};
inline constexpr Text bericht_von{"bericht_von", "of"};
inline constexpr Text bericht_abschaetzung_kurz{"bericht_abschaetzung_kurz",
                                                "Estimate, not a structural design of silos"};
inline constexpr Text bericht_abschaetzung{
    "bericht_abschaetzung",
    "The results are estimates to be checked with great care; they are not for the structural design of silos."};
inline constexpr Text bericht_version{"bericht_version", "Version"};
inline constexpr Text bericht_zeitpunkt{"bericht_zeitpunkt", "Created"};
inline constexpr Text bericht_keine_datei{"bericht_keine_datei", "none (parameters not saved)"};
inline constexpr Text bericht_seither_geaendert{"bericht_seither_geaendert", "parameters changed since saved"};
inline constexpr Text bericht_sprache{"bericht_sprache", "Language"};
inline constexpr Text bericht_eingaben{"bericht_eingaben", "Inputs"};
inline constexpr Text bericht_dichteart{"bericht_dichteart", "Given as"};
inline constexpr Text bericht_k_wahl{"bericht_k_wahl", "Choice"};
inline constexpr Text bericht_k_eingegeben{"bericht_k_eingegeben", "value entered"};
inline constexpr Text bericht_durchmesser{"bericht_durchmesser", "Diameter"};
inline constexpr Text bericht_breite{"bericht_breite", "Width"};
inline constexpr Text bericht_laenge{"bericht_laenge", "Length"};
inline constexpr Text bericht_boeschungswinkel{"bericht_boeschungswinkel", "Angle of repose"};
inline constexpr Text bericht_auflast{"bericht_auflast", "Vertical stress on the surface"};
inline constexpr Text bericht_waagerecht{"bericht_waagerecht", "horizontal surface without load"};
inline constexpr Text bericht_fuellhoehe{"bericht_fuellhoehe", "from the outlet incl. heap"};
inline constexpr Text bericht_ja{"bericht_ja", "yes"};
inline constexpr Text bericht_nein{"bericht_nein", "no"};
inline constexpr Text bericht_hoehe{"bericht_hoehe", "Height"};
inline constexpr Text bericht_wandneigung{"bericht_wandneigung", "Wall inclination against the vertical"};
inline constexpr Text bericht_auslauf{"bericht_auslauf", "Outlet width/diameter"};
inline constexpr Text bericht_phix_stirnwaende{"bericht_phix_stirnwaende", "PHIX end walls"};
inline constexpr Text bericht_abgeleitet{"bericht_abgeleitet", "Derived quantities"};
inline constexpr Text bericht_trichter_n{"bericht_trichter_n", "Hopper coefficient n"};
inline constexpr Text bericht_stirnwand_k{"bericht_stirnwand_k", "End-wall coefficient"};
inline constexpr Text bericht_trichter_koeff{"bericht_trichter_koeff", "SIGMAW/SIGMAV at the hopper wall"};
inline constexpr Text bericht_theta_grenz{"bericht_theta_grenz", "Limit angle for mass flow"};
inline constexpr Text bericht_fliessart{"bericht_fliessart", "Flow mode"};
inline constexpr Text bericht_massenfluss{"bericht_massenfluss", "Mass flow"};
inline constexpr Text bericht_kernfluss{"bericht_kernfluss", "Funnel flow"};
inline constexpr Text bericht_nicht_definiert{"bericht_nicht_definiert", "undefined (PHIE too small)"};
// The discharge state's hopper by both methods: which one the stresses come
// from, the wall-stress factor F = SIGMAW / (RHOB g r) of each, and how far
// the field's lies from the approximation's.
inline constexpr Text bericht_trichtermethode{"bericht_trichtermethode", "Hopper stresses in discharge"};
inline constexpr Text bericht_methode{"bericht_methode", "Computed from"};
inline constexpr Text bericht_naeherung{"bericht_naeherung", "approximation (Arnold and McLean)"};
inline constexpr Text bericht_radialfeld{"bericht_radialfeld", "radial stress field, solved"};
inline constexpr Text bericht_f_naeherung{"bericht_f_naeherung", "F at the wall, approximation"};
inline constexpr Text bericht_f_radialfeld{"bericht_f_radialfeld", "F at the wall, radial stress field"};
inline constexpr Text bericht_f_unterschied{"bericht_f_unterschied", "Field against approximation"};
inline constexpr Text bericht_radialfeld_fehlt{"bericht_radialfeld_fehlt", "no field (beyond its limit angle)"};
inline constexpr Text bericht_ergebnis{"bericht_ergebnis", "Result"};
inline constexpr Text bericht_fuellhoehe_ohne_kegel{"bericht_fuellhoehe_ohne_kegel", "Filling height without heap"};
inline constexpr Text bericht_groesste_sigmaw{"bericht_groesste_sigmaw", "Largest wall normal stress SIGMAW"};
inline constexpr Text bericht_hoehe_sigmaw{"bericht_hoehe_sigmaw", "at the height z"};
inline constexpr Text bericht_tabelle{"bericht_tabelle", "Result table"};
inline constexpr Text bericht_silo_und_spannungen{"bericht_silo_und_spannungen", "Silo and stress profile"};
inline constexpr Text bericht_dichtemodell{"bericht_dichtemodell", "Density model"};
inline constexpr Text bericht_wertepaare{"bericht_wertepaare", "Value pairs SIGMA, RHOB"};
inline constexpr Text bericht_warnungen{"bericht_warnungen", "Warnings and validity"};
inline constexpr Text bericht_keine_warnung{"bericht_keine_warnung", "No warnings."};
inline constexpr Text bericht_gueltig{"bericht_gueltig", "The result is valid."};
inline constexpr Text bericht_ungueltig{"bericht_ungueltig", "The result is not valid:"};
inline constexpr Text bericht_fehler{"bericht_fehler", "The report cannot be written."};

// Messages of the parameter checks, by code.
inline constexpr Text meldung_3{"meldung_3", "Filling height > silo height."};
inline constexpr Text meldung_6{"meldung_6", "Invalid parameters for calculation of bulk density rhob"};
inline constexpr Text meldung_9{"meldung_9", "Invalid silo geometry"};
inline constexpr Text meldung_10{"meldung_10", "Invalid values of PHIX and/or PHIE"};
inline constexpr Text meldung_13{"meldung_13", "K must be greater than zero."};
inline constexpr Text meldung_20{"meldung_20", "Invalid value of the angle of repose."};
inline constexpr Text meldung_21{"meldung_21", "Missing data for density-stress-function."};
inline constexpr Text meldung_22{"meldung_22", "Not a valid number."};
inline constexpr Text meldung_auflast{"meldung_auflast", "The surcharge must not be negative."};
// The same naming the field; %1 is its name (the study's name of the entry).
inline constexpr Text meldung_22_feld{"meldung_22_feld", "%1: not a valid number."};
// The rule a refused entry breaks, naming the field (%1) and what it allows.
inline constexpr Text regel_zwischen{"regel_zwischen", "%1 must lie between %2 and %3."};
inline constexpr Text regel_ueber_hoechstens{"regel_ueber_hoechstens", "%1 must be above %2 and at most %3."};
inline constexpr Text regel_groesser{"regel_groesser", "%1 must be greater than %2."};
inline constexpr Text regel_mindestens{"regel_mindestens", "%1 must be at least %2."};
inline constexpr Text regel_nicht_negativ{"regel_nicht_negativ", "%1 must not be negative."};
// %1 outlet, %2 diameter or width, %3 its value.
inline constexpr Text regel_kleiner_als{"regel_kleiner_als", "%1 must be less than %2 (%3)."};
// The diameter field named mid-sentence, as %2 above: English and Spanish write
// it in lower case there, German keeps the noun's capital.
inline constexpr Text regel_durchmesser_im_satz{"regel_durchmesser_im_satz", "diameter or width"};
// %1 the least filling height, %2 the silo height.
inline constexpr Text regel_fuellhoehe{"regel_fuellhoehe",
                                       "Filling height above the silo height: %1 to %2 are allowed."};
// %1 the height of the heap.
inline constexpr Text regel_kegel{
    "regel_kegel",
    "The heap (%1) is higher than the filling height: raise the filling height or lower the angle of repose."};
inline constexpr Text regel_schaft_leer{
    "regel_schaft_leer", "Filling height without the heap: with a vertical section it must lie above the hopper."};
inline constexpr Text regel_kein_abschnitt{"regel_kein_abschnitt", "Choose the vertical section, the hopper or both."};
inline constexpr Text regel_silohoehe{"regel_silohoehe", "Silo height"};
// %1 PHIX hopper, %2 its value, %3 PHIE.
inline constexpr Text regel_phix_phie{"regel_phix_phie", "%1 (%2) must not exceed PHIE (%3)."};
// %1 RHOMAX, %2 the value of RHOMIN.
inline constexpr Text regel_rhomax{"regel_rhomax", "%1 must not be less than RHOMIN (%2)."};

// --- Mass-flow chart (menu Tools) -------------------------------------------
// Caption of the window; the chart's title is this, ": ", the hopper kind,
// ", PHIE = " and the angle.
inline constexpr Text massenfluss_titel{"massenfluss_titel", "Mass-flow chart"};
// The two hopper kinds: the title, the legend.
inline constexpr Text massenfluss_kegeltrichter{"massenfluss_kegeltrichter", "Conical hopper"};
inline constexpr Text massenfluss_keiltrichter{"massenfluss_keiltrichter", "Wedge-shaped hopper"};
// The marker of the silo's hopper: its flow mode.
inline constexpr Text massenfluss_massenfluss{"massenfluss_massenfluss", "Mass flow"};
inline constexpr Text massenfluss_kernfluss{"massenfluss_kernfluss", "Funnel flow"};
inline constexpr Text massenfluss_achse_theta{"massenfluss_achse_theta", "Wall inclination θ from the vertical [°]"};
inline constexpr Text massenfluss_achse_phix{"massenfluss_achse_phix", "Wall friction angle PHIX [°]"};
// The distance to the limit, one line for each axis: "Bei PHIX = 20°:
// Massenfluss bis θ = 24.99° (Trichter: 20°)" and "Bei θ = 20°: Massenfluss
// bis PHIX = 24.3° (Trichter: 20°)", or "...: Kernfluss bei jedem PHIX".
inline constexpr Text massenfluss_bei{"massenfluss_bei", "At "};
inline constexpr Text massenfluss_bis{"massenfluss_bis", ": mass flow up to "};
inline constexpr Text massenfluss_bei_jedem{"massenfluss_bei_jedem", ": funnel flow at any "};
inline constexpr Text massenfluss_trichter{"massenfluss_trichter", " (hopper: "};
// The conical limit does not exist for a PHIE below about 19.5 degrees.
inline constexpr Text massenfluss_keine_grenze{"massenfluss_keine_grenze", "No mass-flow limit for this PHIE"};
// In the filling state the program reports no flow mode; the chart shows the
// one the hopper would give on discharge.
inline constexpr Text massenfluss_fuellzustand{"massenfluss_fuellzustand",
                                               "Filling state: the flow mode applies on discharge."};
inline constexpr Text massenfluss_ohne_trichter{"massenfluss_ohne_trichter", "Silo without hopper: no flow mode"};
// Legend: the silo's kind and the other one after the kind; the conical
// curve's margin after ", " and the number of degrees.
inline constexpr Text massenfluss_dieser_silo{"massenfluss_dieser_silo", " (this silo)"};
inline constexpr Text massenfluss_vergleich{"massenfluss_vergleich", " (for comparison)"};
// The dotted curve: up to it the cone's solved radial stress field exists.
inline constexpr Text massenfluss_radialfeld{"massenfluss_radialfeld",
                                             "Conical hopper, limit of the solved radial stress field"};
// After it, for the PHIX (%1 to %2, degrees) where the field fits every wall
// angle, and where it fits none.
inline constexpr Text massenfluss_radialfeld_ohne_grenze{"massenfluss_radialfeld_ohne_grenze",
                                                         "; none for PHIX %1–%2° (a field at every θ)"};
inline constexpr Text massenfluss_radialfeld_kein_feld{"massenfluss_radialfeld_kein_feld",
                                                       "; no field at any θ for PHIX %1–%2°"};
inline constexpr Text massenfluss_sicherheitsabstand{"massenfluss_sicherheitsabstand", "° safety margin"};
inline constexpr Text massenfluss_bereich{"massenfluss_bereich", "Mass-flow region"};
inline constexpr Text massenfluss_schliessen{"massenfluss_schliessen", "&Close"};
// The book window closes with the same button text.
inline constexpr const Text& buch_schliessen = massenfluss_schliessen;
// Under the documentation address of the about box.
inline constexpr Text ueber_anklicken{"ueber_anklicken", "(click to visit)"};

// --- Long texts: the conditions of use and the help pages -------------------
// Defined in tkonst_lang.cpp; a line break ends a paragraph.
extern const Text start_bedingungen;              // shown before the program runs
extern const Text info_schuettgutkennwerte_text;  // continues info_schuettgutkennwerte_kopf
extern const Text info_was_berechnet_text;
extern const Text info_methoden_text;
extern const Text info_vorgabewerte_schuettgut_text;
extern const Text info_vorgabewerte_silo_text;
extern const Text info_daten_text;

// --- Density value-pairs editor: hints and messages ------------------------
// The hints of the editor's controls, and the message on a curve that is not
// positive at small stresses (German in both languages).
inline constexpr Text dichte_hinweis_tabelle{
    "dichte_hinweis_tabelle",
    "Caution! Where the calculation leaves the stress range of the given pairs, its results may be wrong."};
inline constexpr Text dichte_hinweis_diagramm{
    "dichte_hinweis_diagramm", "Click the diagram to update it. Note: the range covered by measured values is green"};
inline constexpr Text dichte_hinweis_anpassung{"dichte_hinweis_anpassung", "Check the fit with the button \"Check\"."};
inline constexpr Text dichte_hinweis_testen{"dichte_hinweis_testen", "Shows the current fit"};
// Caption of the editor's message boxes.
inline constexpr Text dichte_problem{"dichte_problem", "PROBLEM"};
inline constexpr Text dichte_meldung_rhob_zu_klein{"dichte_meldung_rhob_zu_klein",
                                                   "Negative or too small values of RHOB at small stresses SIGMA."};
// Why no curve could be fitted to the pairs in the grid.
inline constexpr Text dichte_meldung_zu_wenige_paare{"dichte_meldung_zu_wenige_paare",
                                                     "Enter at least two pairs with SIGMA and RHOB greater than zero."};
inline constexpr Text dichte_meldung_sigma_gleich{"dichte_meldung_sigma_gleich",
                                                  "No curve can be fitted: all pairs have the same stress SIGMA."};
inline constexpr Text dichte_meldung_rhob_nicht_groesster{
    "dichte_meldung_rhob_nicht_groesster",
    "The exponential curve cannot be fitted: RHOB at the largest stress SIGMA must be the largest value."};
// %1: the line of the pasted text, or the row of the grid.
inline constexpr Text dichte_einfuegen_fehler{
    "dichte_einfuegen_fehler",
    "Line %1 of the pasted data is no pair: SIGMA and RHOB, separated by a tab, a semicolon or blanks, with a point "
    "or a comma as decimal separator. Nothing was pasted."};
inline constexpr Text dichte_einfuegen_zu_viele{
    "dichte_einfuegen_zu_viele",
    "The pasted pairs do not fit into the table from the chosen row on (at most 50). Nothing was pasted."};
inline constexpr Text dichte_halbe_zeile{"dichte_halbe_zeile",
                                         "Row %1: please fill in both SIGMA and RHOB, or neither."};
inline constexpr Text dichte_meldung_keine_saettigung{
    "dichte_meldung_keine_saettigung",
    "The values do not level off towards a maximum RHOMAX: please choose another mode of approximation."};

// --- File errors: what is wrong, after the file, line and field -------------
inline constexpr Text dateifehler_anpassart{"dateifehler_anpassart", "not a fit type (0 to 3)"};
inline constexpr Text dateifehler_keine_datei{"dateifehler_keine_datei", "not a regular file"};
inline constexpr Text dateifehler_leer{"dateifehler_leer", "file is empty"};
inline constexpr Text dateifehler_endet_frueh{"dateifehler_endet_frueh", "file ends here, too early"};
// A file whose last line has no line end: the value on it may be cut short.
inline constexpr Text dateifehler_abgeschnitten{"dateifehler_abgeschnitten",
                                                "file ends in this line without a line end: it was cut off"};
// A code or flag of the file outside its values; %1 is the largest allowed.
inline constexpr Text dateifehler_wert_unzulaessig{"dateifehler_wert_unzulaessig", "not an allowed value (0 to %1)"};
inline constexpr Text dateifehler_ziel_ist_eingabe{"dateifehler_ziel_ist_eingabe",
                                                   "is the open parameter file; it is not written over"};
inline constexpr Text dateifehler_wert_fehlt{"dateifehler_wert_fehlt", "value missing on this line"};
// The keyed part after the filler lines.
inline constexpr Text dateifehler_zeile_ungueltig{"dateifehler_zeile_ungueltig", "not a line of the form key = value"};
// %1 the line that gave the key first.
inline constexpr Text dateifehler_schluessel_doppelt{"dateifehler_schluessel_doppelt",
                                                     "key given twice (first in line %1)"};
// %1 the values the key takes, separated by commas.
inline constexpr Text dateifehler_wort_unbekannt{"dateifehler_wort_unbekannt", "not a value of this key (%1)"};
inline constexpr Text dateifehler_schluesselteil_offen{
    "dateifehler_schluesselteil_offen", "the keyed part ends without its last line \"[end]\": the file was cut off"};
// %1 the file, %2 the line, %3 the key.
inline constexpr Text warnung_unbekannter_schluessel{
    "warnung_unbekannter_schluessel",
    "File \"%1\", line %2: key \"%3\" is unknown to this version; it is kept on saving, but not used."};
inline constexpr Text dateifehler_zu_gross{"dateifehler_zu_gross", "larger than 1 MiB, not a parameter file"};
inline constexpr Text dateifehler_oeffnen{"dateifehler_oeffnen", "cannot be opened"};
inline constexpr Text dateifehler_lesen{"dateifehler_lesen", "cannot be read"};
inline constexpr Text dateifehler_schreiben{"dateifehler_schreiben", "cannot be written"};
inline constexpr Text dateifehler_zahl_ungueltig{"dateifehler_zahl_ungueltig", "not a valid number"};
inline constexpr Text dateifehler_nicht_endlich{"dateifehler_nicht_endlich", "number too large or not finite"};
// %1: the largest number of pairs.
inline constexpr Text dateifehler_zu_viele_paare{"dateifehler_zu_viele_paare", "more than %1 value pairs"};
// %1: the largest number of slices.
inline constexpr Text dateifehler_schichtzahl{"dateifehler_schichtzahl", "number of slices not within 1 to %1"};
// The whole message on a file: %1 the file, %2 the line, %3 the field, and
// last what is wrong with it.
inline constexpr Text dateifehler_in_datei{"dateifehler_in_datei", "File \"%1\": %2."};
inline constexpr Text dateifehler_in_zeile{"dateifehler_in_zeile", "File \"%1\", line %2: %3."};
inline constexpr Text dateifehler_in_feld{"dateifehler_in_feld", "File \"%1\", line %2, field %3: %4."};
inline constexpr Text dateifehler_in_datei_feld{"dateifehler_in_datei_feld", "File \"%1\", field %2: %3."};
// The fields of a parameter file as the messages name them.
inline constexpr Text dateifeld_schichten{"dateifeld_schichten", "slices per section"};
inline constexpr Text dateifeld_konstante_dichte{"dateifeld_konstante_dichte", "constant density"};
inline constexpr Text dateifeld_dichtefunktion{"dateifeld_dichtefunktion", "density function"};
inline constexpr Text dateifeld_anpassart{"dateifeld_anpassart", "fit type"};
inline constexpr Text dateifeld_paarzahl{"dateifeld_paarzahl", "number of value pairs"};
inline constexpr Text dateifeld_fit_rhomin{"dateifeld_fit_rhomin", "fitted RHOMIN"};
inline constexpr Text dateifeld_fit_rhomax{"dateifeld_fit_rhomax", "fitted RHOMAX"};
inline constexpr Text dateifeld_fit_sigma0{"dateifeld_fit_sigma0", "fitted SIGMA0"};
inline constexpr Text dateifeld_phix_schaft{"dateifeld_phix_schaft", "PHIX vertical section"};
inline constexpr Text dateifeld_phix_trichter{"dateifeld_phix_trichter", "PHIX hopper"};
inline constexpr Text dateifeld_phix_unten{"dateifeld_phix_unten", "PHIX section below hopper"};
inline constexpr Text dateifeld_k_wahl{"dateifeld_k_wahl", "choice of K"};
inline constexpr Text dateifeld_spannungszustand{"dateifeld_spannungszustand", "stress state"};
inline constexpr Text dateifeld_querschnitt{"dateifeld_querschnitt", "cross-section"};
inline constexpr Text dateifeld_durchmesser{"dateifeld_durchmesser", "diameter/width"};
inline constexpr Text dateifeld_laenge{"dateifeld_laenge", "length"};
inline constexpr Text dateifeld_trichter{"dateifeld_trichter", "hopper"};
inline constexpr Text dateifeld_theta{"dateifeld_theta", "hopper angle"};
inline constexpr Text dateifeld_auslauf{"dateifeld_auslauf", "outlet"};
inline constexpr Text dateifeld_schaft{"dateifeld_schaft", "vertical section"};
inline constexpr Text dateifeld_h_schaft{"dateifeld_h_schaft", "height of vertical section"};
inline constexpr Text dateifeld_unten{"dateifeld_unten", "section below hopper"};
inline constexpr Text dateifeld_h_unten{"dateifeld_h_unten", "height of section below hopper"};
inline constexpr Text dateifeld_kegel{"dateifeld_kegel", "heap"};
inline constexpr Text dateifeld_boeschwinkel{"dateifeld_boeschwinkel", "angle of repose"};
inline constexpr Text dateifeld_auflast{"dateifeld_auflast", "surcharge"};
inline constexpr Text dateifeld_fuellhoehe{"dateifeld_fuellhoehe", "filling height"};
inline constexpr Text dateifeld_phix_stirnwand{"dateifeld_phix_stirnwand", "PHIX end walls"};
// %1: the pair's number and quantity, "3 SIGMA".
inline constexpr Text dateifeld_wertepaar{"dateifeld_wertepaar", "value pair %1"};

// --- Parameter study -------------------------------------------------------
inline constexpr Text menue_parameterstudie{"menue_parameterstudie", "&Parameter study…"};
inline constexpr Text studie_titel{"studie_titel", "Parameter study"};
inline constexpr Text studie_eingabe{"studie_eingabe", "&Input:"};
inline constexpr Text studie_von{"studie_von", "&From:"};
inline constexpr Text studie_bis{"studie_bis", "&To:"};
// A bound that is no number: %1 the field's label (From, To), %2 its text.
inline constexpr Text studie_keine_zahl{"studie_keine_zahl", "%1: \"%2\" is not a number."};
inline constexpr Text studie_punkte{"studie_punkte", "P&oints:"};
inline constexpr Text studie_starten{"studie_starten", "&Start"};
inline constexpr Text studie_abbrechen{"studie_abbrechen", "Cancel"};
inline constexpr Text studie_csv_speichern{"studie_csv_speichern", "Save &CSV…"};
inline constexpr Text studie_schliessen{"studie_schliessen", "C&lose"};
// %1 points, %2 refused, %3 not valid.
inline constexpr Text studie_fertig{"studie_fertig", "%1 points, %2 of them refused and %3 not valid."};
// %1 points done, %2 asked for.
inline constexpr Text studie_abgebrochen{"studie_abgebrochen", "Cancelled after %1 of %2 points."};
inline constexpr Text studie_leer{"studie_leer", "No points computed."};
inline constexpr Text studie_legende_sigmav{"studie_legende_sigmav", "SIGMAV at the outlet [Pa]"};
inline constexpr Text studie_legende_sigmaw{"studie_legende_sigmaw", "largest SIGMAW [Pa]"};
inline constexpr Text studie_legende_masse{"studie_legende_masse", "Mass [t]"};
inline constexpr Text studie_legende_kernfluss{"studie_legende_kernfluss", "Funnel flow"};
inline constexpr Text studie_legende_messbereich{"studie_legende_messbereich", "beyond RHOB data range"};
inline constexpr Text studie_legende_abgelehnt{"studie_legende_abgelehnt", "refused / not valid"};
inline constexpr Text studie_legende_aktuell{"studie_legende_aktuell", "current value"};
inline constexpr Text studie_fuellhoehe{"studie_fuellhoehe", "Filling height"};
inline constexpr Text studie_durchmesser{"studie_durchmesser", "Diameter or width"};
inline constexpr Text studie_laenge{"studie_laenge", "Length"};
inline constexpr Text studie_h_schaft{"studie_h_schaft", "Height of the vertical section"};
inline constexpr Text studie_theta{"studie_theta", "Hopper angle"};
inline constexpr Text studie_auslauf{"studie_auslauf", "Outlet"};
inline constexpr Text studie_h_unten{"studie_h_unten", "Height below the hopper"};
inline constexpr Text studie_phie{"studie_phie", "PHIE"};
inline constexpr Text studie_phix_schaft{"studie_phix_schaft", "PHIX vertical section"};
inline constexpr Text studie_phix_trichter{"studie_phix_trichter", "PHIX hopper"};
inline constexpr Text studie_phix_stirnwand{"studie_phix_stirnwand", "PHIX end walls"};
inline constexpr Text studie_phix_unten{"studie_phix_unten", "PHIX below the hopper"};
inline constexpr Text studie_lambda{"studie_lambda", "K"};
inline constexpr Text studie_auflast{"studie_auflast", "Surcharge"};
inline constexpr Text studie_boeschwinkel{"studie_boeschwinkel", "Angle of repose"};
inline constexpr Text studie_rhomin{"studie_rhomin", "RHOMIN"};
inline constexpr Text studie_rhomax{"studie_rhomax", "RHOMAX"};
inline constexpr Text studie_sigma0{"studie_sigma0", "SIGMA0"};
// Column heads of the study's CSV file, after the swept input's name and unit.
inline constexpr Text studie_spalte_masse{"studie_spalte_masse", "Mass [kg]"};
inline constexpr Text studie_spalte_z_sigmaw{"studie_spalte_z_sigmaw", "Height of the largest SIGMAW [m]"};
inline constexpr Text studie_spalte_massenfluss{"studie_spalte_massenfluss", "Mass flow"};
inline constexpr Text studie_spalte_gueltig{"studie_spalte_gueltig", "valid"};
inline constexpr Text studie_spalte_code{"studie_spalte_code", "Code"};
inline constexpr Text studie_spalte_grund{"studie_spalte_grund", "Reason"};

// --- Main window: recently used parameter files (File menu) ----------------
inline constexpr Text menue_zuletzt{"menue_zuletzt", "Recent &files"};
inline constexpr Text menue_zuletzt_leeren{"menue_zuletzt_leeren", "&Clear list"};
// %1 the file.
inline constexpr Text meldung_zuletzt_fehlt{
    "meldung_zuletzt_fehlt", "The file \"%1\" no longer exists. It was removed from the list of recent files."};

// Every entry, for checks that must hold for all of them.
// clang-format off
inline constexpr const Text* alle[] = {
    &menue_datei, &menue_parameterdatei_oeffnen, &menue_parameterdatei_speichern, &menue_parameterdatei_speichern_unter,
    &menue_ergebnisdatei_speichern, &menue_ergebnisdatei_speichern_unter, &menue_drucker_einrichten, &menue_drucken,
    &menue_tabelle, &menue_diagramm, &menue_beenden, &menue_parameter, &menue_bearbeiten, &menue_ansehen,
    &menue_extras, &menue_beide_zustaende, &menue_massenflussdiagramm, &menue_trichtermethode,
    &menue_naeherung, &menue_radialfeld, &menue_andere_methode, &menue_diagramm_exportieren,
    &menue_ergebnisse_kopieren, &menue_diagramm_kopieren, &zeichnung_speichern_unter, &zeichnung_filter_png,
    &zeichnung_filter_svg, &zeichnung_filter_pdf, &zeichnung_format_unbekannt, &zeichnung_name_diagramm,
    &zeichnung_name_siloskizze, &zeichnung_name_dichtediagramm, &zeichnung_name_massenfluss, &zeichnung_name_studie,
    &filter_parameterdatei, &filter_ergebnisdatei, &filter_csv, &filter_alle_dateien,
    &menue_informationen, &menue_was_berechnet, &menue_dateneingabe_ausgabe, &menue_vorgabewerte_schuettgut,
    &menue_vorgabewerte_silo, &menue_berechnungsmethoden, &menue_schuettgutkennwerte, &menue_buch, &menue_ueber,
    &menue_sprache,
    &copyright_hinweis, &caption_parameterdatei, &caption_geaendert, &spalte_position, &spalte_z, &spalte_rhob,
    &spalte_sigmav, &spalte_sigmaw, &tabelle_name, &beschriftung_meldungen, &beschriftung_sigmav_auslauf, &beschriftung_fuellmenge,
    &beschriftung_zustand, &status_fuellzustand, &status_entleerungszustand, &zustand_mit_methode,
    &trichtermethode_anzeige, &methode_naeherung, &methode_radialfeld,
    &meldung_messbereich, &meldung_stirnwand_fehlt, &meldung_kernfluss, &meldung_ungueltig, &meldung_schichten_instabil, &meldung_negativ,
    &meldung_dichte_unmoeglich, &meldung_dichte_zu_gering, &rechenfehler_schichtzahl, &rechenfehler_querschnitt_null,
    &rechenfehler_trichter_entartet, &rechenfehler_fliessart_undefiniert, &rechenfehler_nicht_endlich, &rechenfehler_radialfeld_fehlt, &meldung_radialfeld_fehlt,
    &radialfeld_eingabe_ungueltig, &radialfeld_phix_zu_gross, &cli_stdout, &flyer_titel, &flyer_untertitel, &flyer_zweck, &flyer_verfahren, &flyer_eingaben,
    &flyer_ausgaben, &flyer_warnung, &flyer_skizze_unterschrift, &flyer_diagramm_unterschrift, &start_sprachfrage,
    &meldung_fehler, &dateiart_ordner, &dateiart_geraet, &dateiart_fifo, &dateiart_socket, &meldung_keine_datei,
    &meldung_ordner_gesperrt, &meldung_datenordner, &meldung_datenordner_folge, &meldung_kein_datenordner,
    &hinweis_hauptfenster, &hinweis_zustand, &hinweis_fuellmenge, &hinweis_sigmav_auslauf, &hinweis_position,
    &hinweis_z, &hinweis_rhob, &hinweis_sigmav, &hinweis_sigmaw, &position_ok_fuellung, &position_uk_kegel,
    &position_uk_schaft, &position_uk_trichter, &position_auslauf, &diagramm_ok_trichter, &diagramm_uk_trichter,
    &diagramm_ok_silo, &diagramm_ok_fuellung, &diagramm_uk_schuettkegel, &diagramm_sigmav_fuellen,
    &diagramm_sigmaw_fuellen, &diagramm_sigmav_entleeren, &diagramm_sigmaw_entleeren, &diagramm_sigmav_naeherung,
    &diagramm_sigmaw_naeherung, &diagramm_sigmav_radialfeld, &diagramm_sigmaw_radialfeld, &diagramm_kernfluss_entleeren,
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
    &parameter_trichtermethode, &parameter_naeherung, &parameter_radialfeld, &parameter_hinweis_trichtermethode,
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
    &info_buch_flyer, &verweis_nicht_geoeffnet,
    &info_buch_weitere_informationen,
    &massenfluss_titel, &massenfluss_kegeltrichter, &massenfluss_keiltrichter, &massenfluss_massenfluss,
    &massenfluss_kernfluss, &massenfluss_achse_theta, &massenfluss_achse_phix, &massenfluss_bei, &massenfluss_bis,
    &massenfluss_bei_jedem, &massenfluss_trichter, &massenfluss_keine_grenze, &massenfluss_fuellzustand,
    &massenfluss_ohne_trichter, &massenfluss_dieser_silo, &massenfluss_vergleich, &massenfluss_radialfeld,
    &massenfluss_radialfeld_ohne_grenze, &massenfluss_radialfeld_kein_feld, &massenfluss_sicherheitsabstand,
    &massenfluss_bereich, &massenfluss_schliessen, &ueber_anklicken,
    &meldung_3, &meldung_6, &meldung_9, &meldung_10, &meldung_13, &meldung_20, &meldung_21, &meldung_auflast,
    &meldung_22, &meldung_22_feld, &regel_zwischen, &regel_ueber_hoechstens, &regel_groesser, &regel_mindestens,
    &regel_nicht_negativ, &regel_kleiner_als, &regel_durchmesser_im_satz, &regel_fuellhoehe, &regel_kegel, &regel_schaft_leer,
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
    &bericht_fliessart, &bericht_massenfluss, &bericht_kernfluss, &bericht_nicht_definiert,
    &bericht_trichtermethode, &bericht_methode, &bericht_naeherung, &bericht_radialfeld, &bericht_f_naeherung, &bericht_f_radialfeld,
    &bericht_f_unterschied, &bericht_radialfeld_fehlt, &bericht_ergebnis,
    &bericht_fuellhoehe_ohne_kegel, &bericht_groesste_sigmaw, &bericht_hoehe_sigmaw, &bericht_tabelle,
    &bericht_silo_und_spannungen, &bericht_dichtemodell, &bericht_wertepaare, &bericht_warnungen,
    &bericht_keine_warnung, &bericht_gueltig, &bericht_ungueltig, &bericht_fehler,
    &dateifehler_anpassart, &dateifehler_keine_datei, &dateifehler_zu_gross, &dateifehler_leer, &dateifehler_endet_frueh,
    &dateifehler_abgeschnitten, &dateifehler_wert_unzulaessig,
    &dateifehler_ziel_ist_eingabe,
    &dateifehler_wert_fehlt, &dateifehler_zeile_ungueltig, &dateifehler_schluessel_doppelt,
    &dateifehler_wort_unbekannt, &dateifehler_schluesselteil_offen, &warnung_unbekannter_schluessel,
    &dateifehler_oeffnen, &dateifehler_lesen, &dateifehler_schreiben, &dateifehler_zahl_ungueltig,
    &dateifehler_nicht_endlich, &dateifehler_zu_viele_paare, &dateifehler_schichtzahl, &dateifehler_in_datei,
    &dateifehler_in_zeile, &dateifehler_in_feld, &dateifehler_in_datei_feld,
    &dateifeld_schichten, &dateifeld_konstante_dichte, &dateifeld_dichtefunktion, &dateifeld_anpassart,
    &dateifeld_paarzahl, &dateifeld_fit_rhomin, &dateifeld_fit_rhomax, &dateifeld_fit_sigma0,
    &dateifeld_phix_schaft, &dateifeld_phix_trichter, &dateifeld_phix_unten, &dateifeld_k_wahl,
    &dateifeld_spannungszustand, &dateifeld_querschnitt, &dateifeld_durchmesser, &dateifeld_laenge,
    &dateifeld_trichter, &dateifeld_theta, &dateifeld_auslauf, &dateifeld_schaft, &dateifeld_h_schaft,
    &dateifeld_unten, &dateifeld_h_unten, &dateifeld_kegel, &dateifeld_boeschwinkel, &dateifeld_auflast,
    &dateifeld_fuellhoehe, &dateifeld_phix_stirnwand, &dateifeld_wertepaar,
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
