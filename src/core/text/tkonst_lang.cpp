// The long texts of the catalogue: the conditions of use and the help pages.
// A line break ends a paragraph; an empty paragraph sets blocks apart.
#include "tkonst.h"

namespace quarvel::tkonst {

// Holds the long texts as constants, each made of a key that repeats the constant's name and the
// English wording. The compiler joins neighbouring string pieces with nothing between them, so the
// blank at the end of a piece is the only gap between two words; drop it and they run together.
// The comma after the key is needed as well, since without it key and wording would merge into one
// string. The texts refer to one another's subjects and name menu items in plain words, so a
// wording changed in one place does not carry over to the others by itself.
const Text start_bedingungen{
    "start_bedingungen",
    "Conditions of use and disclaimer\n"
    "\n"
    "The complete text of these conditions is in the file LICENCE.TXT, which is passed on with the program.\n"
    "\n"
    "1. Only those who accept the following conditions may use this program. You accept them by clicking the "
    "button \"I agree.\".\n"
    "2. The program must not be used for the structural design of silos, since it does not take into account the "
    "safety margins that such a design requires.\n"
    "3. You use the program at your own risk as to its results and its functioning.\n"
    "4. No warranty is given that the results are correct. No liability is accepted for direct or indirect damages, "
    "loss of revenue, loss of data or other economic loss, or for claims of third parties.\n"
    "5. Nor is any liability accepted for damage to your computer, to connected hardware or to the network.\n"
    "6. The program is free of charge. It may be used, copied and passed on under these conditions.\n"
    "7. The program must not be altered.\n"
    "\n"
    "These conditions are the entire agreement on the use of the program. They are governed by German law."};

// The German text continues the heading "Schüttgutkennwerte" as one sentence,
// the English one the heading "Bulk solids flow properties".
const Text info_schuettgutkennwerte_text{
    "info_schuettgutkennwerte_text",
    "are measured with shear testers. For about 50 years shear testers have been the standard test devices of bulk "
    "solids technology. They measure the flow properties of a bulk solid, among them the effective angle of internal "
    "friction PHIE, the wall friction angle PHIX and the bulk density RHOB as a function of stress.\n"
    "\n"
    "Shear testers are offered by makers of test equipment. Testing laboratories for bulk solids and university "
    "institutes of bulk solids handling carry out measurements as a service. Send a sample of your bulk solid to "
    "such a laboratory or institute and name the stresses at which you need the flow properties: this program "
    "estimates the stresses in the silo.\n"
    "\n"
    "Further information on the flow properties and on the methods of calculation is in the program's "
    "documentation; its address is shown in the window \"About\" of the menu Information."};

// The exclusion of structural design also stands as clause 2 of the conditions of use, and the
// limit to mass flow returns in the text on methods, so a change to either statement has to be
// made in both places. The last paragraph names the menu as menue_informationen has it and the
// window after menue_ueber. Its two separate "\n" pieces give the same result as a "\n" ending the
// sentence and another on its own line: one ends the paragraph, the other adds the empty one.
const Text info_was_berechnet_text{
    "info_was_berechnet_text",
    "The program estimates the stresses in silos and bins which consist, from the top, of a section with vertical "
    "walls, a hopper and a further vertical section below the hopper, or of one or two of these parts.\n"
    "\n"
    "It calculates the filling state and the discharge state. The discharge state is valid for mass-flow hoppers "
    "only; with funnel flow a warning is shown.\n"
    "\n"
    "The results are the mean vertical stress and the wall normal stress from the surface of the bulk solid down to "
    "the outlet. They serve, for example, to choose the stress level of flowability tests, or to estimate the load "
    "on feeders from the vertical stress at the outlet.\n"
    "\n"
    "The program is not intended for the structural design of silos, which has to take further effects and safety "
    "factors into account; see EN 1991-4.\n"
    "\n"
    "With a stress-dependent bulk density the program also calculates the mass and the volume of the silo "
    "contents, also with a heap (cone or obelisk) on the surface.\n"
    "\n"
    "The results are rough estimates. Verify them with great care before you use them."
    "\n"
    "\n"
    "Further information is in the program's documentation; its address is shown in the window \"About\" of the "
    "menu Information."};

// The two hopper paragraphs follow the two choices of the state field, status_fuellzustand and
// status_entleerungszustand; for vertical sections the text states one result for both. The
// funnel-flow warning it promises corresponds to meldung_kernfluss. The closing reference spells
// out menue_informationen and menue_buch without the "&" that marks their accelerator keys, so
// renaming either menu entry means editing this sentence too.
const Text info_methoden_text{
    "info_methoden_text",
    "Sections with vertical walls are calculated with Janssen's slice method (as in EN 1991-4). Unlike the "
    "standard, the filling and the discharge state give the same stresses there.\n"
    "\n"
    "Hoppers in the filling state (after an empty silo has been filled) are calculated with the method of "
    "Motzkus.\n"
    "\n"
    "Hoppers in the discharge state (after some bulk solid has been drawn off) are calculated with the proposal of "
    "Arnold and McLean, which is based on Jenike's theory. It holds for mass flow only; with funnel flow a warning "
    "is shown. In the discharge state the hopper walls carry a larger part of the load, the vertical stresses near "
    "the outlet are lower, and the wall normal stress has a peak at the transition from the vertical section to the "
    "hopper.\n"
    "\n"
    "All methods divide the silo into thin horizontal slices. For each slice the balance of forces is set up: "
    "weight, stresses on the upper and the lower face, and normal and friction forces at the wall.\n"
    "\n"
    "The calculation extends the original methods: the bulk density may depend on stress (the major principal "
    "stress of each slice is used), and the end walls of wedge-shaped hoppers are taken into account.\n"
    "\n"
    "Further information and the original papers of the methods are listed in the program's documentation (menu "
    "Information, Book on bulk solids)."};

// The symbols are spelled as in the column headings and check messages (RHOB, PHIE, PHIX, K),
// which lets a reader match a message to its explanation here. The formula for K falls as PHIE
// rises: 30° gives 1.2*(1-0.5) = 0.6, 45° about 0.35 and 60° about 0.16. The common estimate of
// 0.4 belongs to a PHIE of about 42°. The degree sign is not ASCII, so the file has to stay in
// UTF-8 like the rest of the catalogue.
const Text info_vorgabewerte_schuettgut_text{
    "info_vorgabewerte_schuettgut_text",
    "RHOB: bulk density. It increases with stress and can be entered in three ways: as a constant value, as a "
    "function of stress (RHOMIN, RHOMAX, SIGMA0), or as measured value pairs (SIGMA, RHOB) to which a curve is "
    "fitted. The value pairs should cover the range of stresses in the silo. Examine the fitted curve with the "
    "button \"Check\" of the value-pairs window.\n"
    "\n"
    "PHIE: effective angle of internal friction, a measure of the internal friction of the bulk solid at steady "
    "flow.\n"
    "\n"
    "K (LAMBDA): stress ratio, the ratio of the horizontal stress to the mean vertical stress in the sections with "
    "vertical walls. A common estimate is 0.4. K can also be calculated from the angle of internal friction as "
    "proposed in DIN 1055 part 6: K = 1.2*(1-sin(PHIE)). For PHIE above about 45° this formula underestimates K.\n"
    "\n"
    "PHIX: wall friction angle, the arc tangent of the coefficient of wall friction. It is entered for each section "
    "of the silo and, for wedge-shaped hoppers, separately for the end walls."
    "\n"
    "\n"
    "Further information is in the program's documentation; its address is shown in the window \"About\" of the "
    "menu Information."};

// The word "adjacent" carries a rule: the three parts allow six shapes, namely all three together,
// two neighbouring pairs and three single parts. An upper and a lower vertical section without the
// hopper between them is not among them. The text ties the applied vertical stress to a horizontal
// surface, so it is described as an alternative to the heap. "Bad Data" is quoted again in
// info_daten_text, and both quotations must keep the same spelling.
const Text info_vorgabewerte_silo_text{
    "info_vorgabewerte_silo_text",
    "Circular silos consist of a cylinder and a conical hopper, rectangular silos of a vertical section and a "
    "wedge-shaped hopper with vertical end walls.\n"
    "\n"
    "From the top, a vertical section, a hopper and a vertical section below the hopper may be present, or two "
    "adjacent ones of these parts, or one alone. Bins without hopper and tubes can thus be calculated as well.\n"
    "\n"
    "The surface of the bulk solid is horizontal or forms a heap, a cone in circular and an obelisk in rectangular "
    "silos. The heap is given by the angle of repose. A vertical stress can be applied to a horizontal surface, for "
    "example in a press.\n"
    "\n"
    "With impossible dimensions the silo sketch shows \"Bad Data\"."
    "\n"
    "\n"
    "Further information is in the program's documentation; its address is shown in the window \"About\" of the "
    "menu Information."};

// The menu paths are menue_parameter with menue_bearbeiten or menue_ansehen, written without "&".
// The four file columns carry the names of the headings spalte_z to spalte_sigmaw; the heading
// spalte_position has no counterpart in the list. At 1000 lines per section, a silo with all three
// parts gives 3000 lines. That figure, the semicolon and the ending *.par are plain words in a
// string, so they have to be edited by hand whenever the output or the file type changes.
const Text info_daten_text{
    "info_daten_text",
    "Input: the parameters are entered in the parameter window, which you open from the main window with the menu "
    "Parameters, Edit; Parameters, View shows the values only. The window draws the shape of the silo and shows "
    "\"Bad Data\" for impossible dimensions. Unrealistic values are reported when you click OK.\n"
    "\n"
    "After OK the calculation follows automatically. CANCEL discards the changes and calculates again with the "
    "previous values.\n"
    "\n"
    "Output: the results can be saved as a text file with four columns z, RHOB, SIGMAV and SIGMAW separated by "
    "semicolons, 1000 lines per section of the silo. The main window and the printout show a smaller selection of "
    "the lines. The table and the diagram can be printed.\n"
    "\n"
    "Parameter files: parameter sets are saved and loaded as parameter files (*.par) from the menu File. After "
    "loading, the parameter window opens."};

}  // namespace quarvel::tkonst
