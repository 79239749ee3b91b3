// The information windows of the help menu: five help pages, the page on
// where flow properties come from, the about box and the book window. Each is
// made anew when it is shown, so it always speaks the current language.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

#include "programmzustand.h"

class QWidget;

namespace quarvel {

enum class Infoseite {
  was_berechnet,            // what the program computes
  daten,                    // data input and output
  vorgabewerte_schuettgut,  // the bulk solid's properties
  vorgabewerte_silo,        // the silo parameters
  berechnungsmethoden,      // methods of the stress calculation
  schuettgutkennwerte,      // where flow properties come from
  ueber,                    // the about box
  buch,                     // the book window with the flyers
};

// Shows the window of `seite` modally over `eltern` and returns true when it
// was closed with OK (Close in the book window): the caller then runs its
// calculation cycle. The about box never returns true.
bool infofenster_zeigen(Infoseite seite, Programmzustand& programm, QWidget* eltern);

// F1 in the window `fenster` (wherever the focus is in it) shows `seite`.
void hilfetaste_setzen(QWidget& fenster, Infoseite seite, Programmzustand& programm);

// How the windows open a document or an address: the desktop's handler by
// default; false when no program took it. Tests put a recorder here.
std::function<bool(const QUrl&)>& adresse_oeffnen();

// Opens url through adresse_oeffnen; when no program can, a message over
// eltern says so, naming the file (or the address).
void verweis_oeffnen(QWidget* eltern, const QUrl& url, int sprache);

// The address of the documentation pages, without a trailing "/": the build's
// QUARVEL_WEBADRESSE when one was given, otherwise the file URL of the folder
// doc/ in the program folder (the folder of the running program when
// programmordner is empty). Pages are addressed by appending "/" and a name.
QString dokumentationsadresse(const std::string& programmordner);

// The version of the program, as the build names it.
QString programmversion();

}  // namespace quarvel
