/*
 * Builds each help dialog from one shared form: seite_von picks the texts, size and border, and
 * the constructor applies them, scaled by the factor taken from the program state. texte_setzen
 * fills in what depends on the language, once during construction and again on each show. The key
 * given to fenster_merken is the number of the Infoseite value, hilfe1 for daten, so reordering
 * that enum hands a page the memory of another.
 */
#include "hilfetextfenster.h"

#include <QScreen>

#include <algorithm>

#include "formular.h"
#include "qtext.h"
#include "text/tkonst.h"
#include "ui_hilfetextfenster.h"

namespace quarvel {

namespace {

// What tells the pages apart: caption, text, heading, and the size and
// border each was designed with (pixels of the 800 x 600 design screen).
struct Seite {
  const Text& titel;
  const Text& text;
  // Null for a page without a heading; a reference could not express that.
  const Text* kopf;
  int breite, hoehe, rand;
};

Seite seite_von(Infoseite s) {
  switch (s) {
    case Infoseite::daten: return {tkonst::info_daten_titel, tkonst::info_daten_text, nullptr, 489, 329, 12};
    case Infoseite::vorgabewerte_schuettgut:
      return {
          tkonst::info_vorgabewerte_schuettgut_titel, tkonst::info_vorgabewerte_schuettgut_text, nullptr, 547, 324, 12};
    case Infoseite::vorgabewerte_silo:
      return {tkonst::info_vorgabewerte_silo_titel, tkonst::info_vorgabewerte_silo_text, nullptr, 465, 321, 12};
    case Infoseite::berechnungsmethoden:
      return {tkonst::info_methoden_titel, tkonst::info_methoden_text, nullptr, 547, 324, 20};
    case Infoseite::schuettgutkennwerte:
      return {tkonst::info_schuettgutkennwerte_titel,
              tkonst::info_schuettgutkennwerte_text,
              &tkonst::info_schuettgutkennwerte_kopf,
              463,
              343,
              20};
    // The about box and the book have no entry of their own here; asked for them, the function
    // returns the was_berechnet page below.
    case Infoseite::was_berechnet:
    case Infoseite::ueber:
    case Infoseite::buch: break;
  }
  return {tkonst::info_was_berechnet_titel, tkonst::info_was_berechnet_text, nullptr, 489, 324, 12};
}

}  // namespace

// Members are initialised in the order the header declares them: skalierung_ has to exist before
// the form's font is computed from it, and ui_ before the three widget pointers are taken out of
// it.
Hilfetextfenster::Hilfetextfenster(Infoseite seite, Programmzustand& programm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programm_(programm),
      seite_(seite),
      skalierung_(dialog_skalierung(programm.bildfaktor)),
      ui_(formular_aufbauen<Ui::Hilfetextfenster>(this, arial_schrift(skalierung_.skaliert(11), false))),
      kopf_(ui_->ueberschriftBeschriftung),
      text_(ui_->hilfeTextfeld),
      ok_(ui_->okKnopf) {
  const Skalierung& s = skalierung_;
  const Seite daten = seite_von(seite_);
  QPalette weiss = palette();
  weiss.setColor(QPalette::Window, Qt::white);
  weiss.setColor(QPalette::Base, Qt::white);
  setPalette(weiss);

  kopf_->setVisible(daten.kopf != nullptr);
  kopf_->setFont(arial_schrift(s.skaliert(17), true));
  QPalette navy = kopf_->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  kopf_->setPalette(navy);

  ui_->aussen->setContentsMargins(daten.rand, daten.rand, daten.rand, daten.rand);
  raender_skalieren(s, {ui_->aussen});
  abstaende_skalieren(s, {ui_->aussen});
  groessen_skalieren(s, {ok_});

  // The design size grown to the screen, but never beyond what the screen
  // offers; the text scrolls in a smaller window.
  const QSize frei = screen()->availableGeometry().size() * 9 / 10;
  // With 480 x 320 available the limit is 432 x 288, so a page that scales to 489 x 329 opens at
  // 432 x 288.
  resize(std::min(s.skaliert(daten.breite), frei.width()), std::min(s.skaliert(daten.hoehe), frei.height()));

  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();
  texte_setzen();
  // Each page has a size of its own, and so its own memory.
  fenster_merken(*this, programm.einstellungen, QStringLiteral("hilfe%1").arg(static_cast<int>(seite)));
}

// Defined here because the header only declares Ui::Hilfetextfenster, and the unique_ptr needs the
// complete type to delete it.
Hilfetextfenster::~Hilfetextfenster() = default;

void Hilfetextfenster::showEvent(QShowEvent* e) {
  texte_setzen();
  QDialog::showEvent(e);
}

void Hilfetextfenster::texte_setzen() {
  const int sprache = programm_.sitzung.sprache;
  const Seite daten = seite_von(seite_);
  setWindowTitle(qtext(daten.titel, sprache));
  if (daten.kopf != nullptr) kopf_->setText(qtext(*daten.kopf, sprache));
  const QString text = qtext(daten.text, sprache);
  // Setting an unchanged text again would throw the reader's scroll position back to the top.
  if (text_->toPlainText() != text) text_->setPlainText(text);
}

}  // namespace quarvel
