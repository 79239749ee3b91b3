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
inline constexpr Textpaar menue_ergebnisdatei_speichern_unter{"&Ergebnisdatei s&peichern unter", "S&ave results as"};
inline constexpr Textpaar menue_drucker_einrichten{"Drucker &einrichten", "Printer set&up"};
inline constexpr Textpaar menue_drucken{"&Drucken", "&Print"};  // submenu of the two printouts
inline constexpr Textpaar menue_tabelle{"&Tabelle", "&Table"};
inline constexpr Textpaar menue_diagramm{"&Diagramm", "&Diagram"};
inline constexpr Textpaar menue_beenden{"&Beenden", "E&xit"};
inline constexpr Textpaar menue_parameter{"&Parameter", "&Parameters"};
inline constexpr Textpaar menue_bearbeiten{"&Bearbeiten", "&Edit"};
inline constexpr Textpaar menue_ansehen{"&Ansehen", "&View"};
inline constexpr Textpaar menue_informationen{"&Informationen", "&Information"};  // the help menu
inline constexpr Textpaar menue_was_berechnet{"&Was dieses Programm berechnet", "&What this program can do"};
inline constexpr Textpaar menue_dateneingabe_ausgabe{"&Dateneingabe und -ausgabe", "&Data input and output"};
inline constexpr Textpaar menue_vorgabewerte_schuettgut{"Vorgabewerte Sch&üttgut", "&Bulk solid properties"};
inline constexpr Textpaar menue_vorgabewerte_silo{"Vorgabewerte S&ilo", "Silo parameters"};
inline constexpr Textpaar menue_berechnungsmethoden{"&Berechnungsmethoden", "Methods of calculation"};
inline constexpr Textpaar menue_schuettgutkennwerte{"Wo&her bekomme ich Schüttgutkennwerte?",
                                                    "&How to obtain flow properties of bulk solids"};
inline constexpr Textpaar menue_buch{"&Buch zur Schüttguttechnik", "&Book on bulk solids"};
inline constexpr Textpaar menue_ueber{"&Über ", "&About ..."};

// --- Main window: caption, column headings, status fields, hints ----------
// Caption: "QUARVEL", four blanks, this notice.
inline constexpr Textpaar copyright_hinweis{"© 2026 Quarvel-Entwickler", "© 2026 the Quarvel developers"};
// Caption with a current parameter file: the text before ": " and its path.
inline constexpr Textpaar caption_parameterdatei{"Aktuelle Parameterdatei", "Actual parameter file"};
// Appended while the parameters are changed and not saved; also ends the
// parameter form's caption.
inline constexpr Textpaar caption_geaendert{"Geändert!", "Data modified!"};

inline constexpr Textpaar spalte_position{"Position", "Position"};
inline constexpr Textpaar spalte_z{"z [m]", "z [m]"};
inline constexpr Textpaar spalte_rhob{"RHOB [kg/m3]", "RHOB [kg/m3]"};
inline constexpr Textpaar spalte_sigmav{"SIGMAV [Pa]", "SIGMAV [Pa]"};
inline constexpr Textpaar spalte_sigmaw{"SIGMAW [Pa]", "SIGMAW [Pa]"};

inline constexpr Textpaar beschriftung_meldungen{"Meldungen:", "Messages:"};
inline constexpr Textpaar beschriftung_sigmav_auslauf{"SIGMAV,Auslauf [Pa]", "SIGMAV,outlet [Pa]"};
inline constexpr Textpaar beschriftung_fuellmenge{"Füllmenge [kg]:", "Contents [kg]:"};
inline constexpr Textpaar beschriftung_zustand{"Zustand:", "State:"};

// The state field; also the two items of the parameter form's stress-state choice.
inline constexpr Textpaar status_fuellzustand{"Füllzustand", "Filling"};
inline constexpr Textpaar status_entleerungszustand{"Entleerungszust.", "Discharging"};

// Message lines, shown with a beep.
inline constexpr Textpaar meldung_messbereich{"Messbereich RHOB überschritten!", "RHOB data range exceeded!"};
// Also in the stress diagram and on both printouts.
inline constexpr Textpaar meldung_kernfluss{"Kernfluss! Berechnung ungültig!", "Funnel flow! Results not valid!"};
// A parameter file that cannot be opened: followed by a blank and the error code.
inline constexpr Textpaar meldung_fehler{"Fehler", "Error"};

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

// --- Printouts: header labels ---------------------------------------------
inline constexpr Textpaar ausdruck_parameterdatei{"Parameterdatei", "Parameter file"};  // both printouts
inline constexpr Textpaar ausdruck_zustand{"Zustand", "State"};
inline constexpr Textpaar ausdruck_fuellmenge{"Füllmenge", "Contents"};
inline constexpr Textpaar ausdruck_vertikalspannung_auslauf{"Vertikalspannung am Auslauf",
                                                            "Vertical stress at the outlet"};

// Messages of the parameter checks, by code.
inline constexpr Textpaar meldung_3{"Füllhöhe höher als Silooberkante.", "Filling height > silo height."};
inline constexpr Textpaar meldung_6{"Ungültige Parameter zur Berechnung der Schüttgutdichte rhob!",
                                    "Invalid parameters for calculation of bulk density rhob"};
inline constexpr Textpaar meldung_9{"Ungültige Siloform!", "Invalid silo gemetry"};
inline constexpr Textpaar meldung_10{"Ungültige Werte von PHIX und/oder PHIE.", "Invalid values of PHIX and/or PHIE"};
inline constexpr Textpaar meldung_13{"K muss größer Null sein.", "K must be greater than zero."};
inline constexpr Textpaar meldung_20{"Ungültiger Wert für Böschungswinkel.", "Invalid value of the angle of repose."};
inline constexpr Textpaar meldung_21{"Fehlende Wertepaare für Dichte-Spannungs-Funktion.",
                                     "Missing data for density-stress-function."};

}  // namespace tkonst
}  // namespace quarvel
