// Windows made from their Qt Designer forms (the .ui files beside them).
#pragma once

#include <QBoxLayout>
#include <QFont>
#include <QSpacerItem>
#include <QWidget>

#include <initializer_list>
#include <memory>

#include "display/fenstermasse.h"

namespace quarvel {

// The form's widgets made on the window, so that the window can bind its own
// names to them as it initialises its members. Events reach the window while
// the widgets are made: the members its event handlers read come first.
template <class Form, class Fenster>
std::unique_ptr<Form> formular_aufbauen(Fenster* fenster) {
  auto form = std::make_unique<Form>();
  form->setupUi(fenster);
  return form;
}

// The same in the window's font, given before the widgets are made: a table
// whose header items exist before its window has a font keeps the
// application's font in that header.
template <class Form, class Fenster>
std::unique_ptr<Form> formular_aufbauen(Fenster* fenster, const QFont& schrift) {
  fenster->setFont(schrift);
  return formular_aufbauen<Form>(fenster);
}

// Arial at a height in pixels: the dialogs give their fonts in pixels of the
// design screen, which a form cannot.
QFont arial_schrift(int pixel, bool fett = false);

// The dialogs' forms give their sizes in pixels of the 800 x 600 design
// screen; these grow them to the screen at hand. Only what a form sets is
// passed: a spacing or margin left to the style stays the style's.
void groessen_skalieren(const Skalierung& s, std::initializer_list<QWidget*> widgets);  // minimum and maximum
void raender_skalieren(const Skalierung& s, std::initializer_list<QLayout*> layouts);
void abstaende_skalieren(const Skalierung& s, std::initializer_list<QBoxLayout*> layouts);
// A fixed spacer of the layout im.
void abstand_skalieren(const Skalierung& s, QSpacerItem* abstand, QLayout* im);

}  // namespace quarvel
