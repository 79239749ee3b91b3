#include "startdialog.h"

#include <QKeyEvent>

#include "display/fenstermasse.h"
#include "formular.h"
#include "qtext.h"
#include "qtuebersetzung.h"
#include "text/tkonst.h"
#include "ui_startdialog.h"

namespace quarvel {

Startdialog::Startdialog(Programmzustand& programm, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programm_(programm),
      skalierung_(dialog_skalierung(programm.bildfaktor)),
      // The fonts in pixels, which a form cannot give.
      ui_(formular_aufbauen<Ui::Startdialog>(this, arial_schrift(skalierung_.skaliert(11)))),
      seiten_(ui_->seitenStapel),
      sprachfrage_(ui_->sprachfrageBeschriftung),
      englisch_(ui_->englischKnopf),
      deutsch_(ui_->deutschKnopf),
      bedingungen_(ui_->bedingungenTextfeld),
      zustimmen_(ui_->zustimmenKnopf),
      ablehnen_(ui_->ablehnenKnopf) {
  const Skalierung& s = skalierung_;
  sprachfrage_->setFont(arial_schrift(s.skaliert(19), true));
  for (QPushButton* b : {englisch_, deutsch_}) b->setFont(arial_schrift(s.skaliert(21), true));
  raender_skalieren(s, {ui_->aussen, ui_->sprachwahl_layout});
  abstaende_skalieren(s, {ui_->sprachwahl_layout});
  groessen_skalieren(s, {englisch_, deutsch_, bedingungen_, zustimmen_, ablehnen_});
  abstand_skalieren(s, ui_->knopfabstand, ui_->knoepfe);

  connect(englisch_, &QPushButton::clicked, this, &Startdialog::englisch_waehlen);
  connect(deutsch_, &QPushButton::clicked, this, &Startdialog::deutsch_waehlen);
  connect(zustimmen_, &QPushButton::clicked, this, &Startdialog::zustimmen);
  connect(ablehnen_, &QPushButton::clicked, this, &Startdialog::ablehnen);
  // The language of the session (the last run's) is preselected: Return
  // takes it, the other is a Tab away.
  QPushButton* vorwahl = programm_.sitzung.sprache == 1 ? englisch_ : deutsch_;
  vorwahl->setDefault(true);
  vorwahl->setFocus();
}

Startdialog::~Startdialog() = default;

void Startdialog::englisch_waehlen() {
  programm_.sitzung.sprache = 1;
  qt_sprache_setzen(1);
  bedingungen_zeigen();
}

void Startdialog::deutsch_waehlen() {
  programm_.sitzung.sprache = 0;
  qt_sprache_setzen(0);
  bedingungen_zeigen();
}

void Startdialog::bedingungen_zeigen() {
  texte_setzen();
  // The catalogue separates paragraphs by CR LF; the memo wants plain LF.
  bedingungen_->setPlainText(qtext(tkonst::start_bedingungen, programm_.sitzung.sprache));
  seiten_->setCurrentWidget(bedingungen_);
  zustimmen_->setVisible(true);
  ablehnen_->setVisible(true);
  zustimmen_->setDefault(true);
  zustimmen_->setFocus();
}

void Startdialog::texte_setzen() {
  const int s = programm_.sitzung.sprache;
  setWindowTitle(QStringLiteral("QUARVEL  -  ") + qtext(tkonst::start_nutzungsbedingungen, s));
  zustimmen_->setText(qtext(tkonst::start_zustimmen, s));
  ablehnen_->setText(qtext(tkonst::abbruch, s));
}

void Startdialog::keyPressEvent(QKeyEvent* e) {
  // Until a language is chosen no Cancel is shown, so Escape declines
  // nothing: a stray key must not end the program without a word. The
  // close box still declines.
  if (seiten_->currentWidget() != bedingungen_ && e->matches(QKeySequence::Cancel)) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void Startdialog::zustimmen() {
  programm_.sitzung.zugestimmt = true;
  accept();
}

void Startdialog::ablehnen() {
  programm_.sitzung.zugestimmt = false;
  reject();
}

}  // namespace quarvel
