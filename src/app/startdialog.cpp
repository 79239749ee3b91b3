#include "startdialog.h"

#include <QKeyEvent>
#include <QStringList>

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
      bedingungen_(ui_->bedingungenTextfeld),
      zustimmen_(ui_->zustimmenKnopf),
      ablehnen_(ui_->ablehnenKnopf) {
  const Skalierung& s = skalierung_;
  sprachfrage_->setFont(arial_schrift(s.skaliert(19), true));
  // The question in every language, as no language is chosen yet.
  QStringList frage;
  for (const int sprache : alle_sprachen()) frage << qtext(tkonst::start_sprachfrage, sprache);
  sprachfrage_->setText(frage.join(QStringLiteral(" / ")) + QLatin1Char(':'));
  // English, the source language, first; the others in the list's order.
  std::vector<int> reihe{quellsprache};
  for (const int sprache : alle_sprachen()) {
    if (sprache != quellsprache) reihe.push_back(sprache);
  }
  QPushButton* vorwahl = nullptr;
  for (const int sprache : reihe) {
    const Sprache& l = sprachen[static_cast<std::size_t>(sprache)];
    auto* b = new QPushButton(qtext(l.name), this);
    b->setObjectName(QStringLiteral("sprachwahlKnopf_") + qtext(l.kuerzel));
    b->setAutoDefault(false);
    b->setMinimumSize(441, 73);
    b->setFont(arial_schrift(s.skaliert(21), true));
    // Below the question, above the stretch that takes the rest.
    ui_->sprachwahl_layout->insertWidget(ui_->sprachwahl_layout->count() - 1, b);
    connect(b, &QPushButton::clicked, this, [this, sprache] { sprache_waehlen(sprache); });
    sprachknoepfe_.push_back(b);
    // The language of the session (the last run's) is preselected: Return
    // takes it, the others are a Tab away.
    if (sprache == programm_.sitzung.sprache || vorwahl == nullptr) vorwahl = b;
  }
  raender_skalieren(s, {ui_->aussen, ui_->sprachwahl_layout});
  abstaende_skalieren(s, {ui_->sprachwahl_layout});
  for (QPushButton* b : sprachknoepfe_) groessen_skalieren(s, {b});
  groessen_skalieren(s, {bedingungen_, zustimmen_, ablehnen_});
  abstand_skalieren(s, ui_->knopfabstand, ui_->knoepfe);

  connect(zustimmen_, &QPushButton::clicked, this, &Startdialog::zustimmen);
  connect(ablehnen_, &QPushButton::clicked, this, &Startdialog::ablehnen);
  vorwahl->setDefault(true);
  vorwahl->setFocus();
}

Startdialog::~Startdialog() = default;

void Startdialog::sprache_waehlen(int sprache) {
  programm_.sitzung.sprache = sprache;
  qt_sprache_setzen(sprache);
  bedingungen_zeigen();
}

void Startdialog::bedingungen_zeigen() {
  texte_setzen();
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
