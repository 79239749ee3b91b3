#include "ueberfenster.h"

#include "formular.h"
#include "infofenster.h"
#include "qtext.h"
#include "text/tkonst.h"
#include "ui_ueberfenster.h"

namespace quarvel {

Ueberfenster::Ueberfenster(Programmzustand& programm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programm_(programm),
      skalierung_(dialog_skalierung(programm.bildfaktor)),
      ui_(formular_aufbauen<Ui::Ueberfenster>(this, arial_schrift(skalierung_.skaliert(11)))),
      adresse_(ui_->adresseVerweis),
      ok_(ui_->okKnopf) {
  const Skalierung& s = skalierung_;
  ui_->programmnameBeschriftung->setFont(arial_schrift(s.skaliert(13)));
  raender_skalieren(s, {ui_->aussen, ui_->tafel});
  abstaende_skalieren(s, {ui_->aussen, ui_->tafel});
  groessen_skalieren(s, {ok_});
  setMinimumSize(s.skaliert(263), s.skaliert(169));

  // The texts are the same in both languages but the notice.
  ui_->versionBeschriftung->setText(QStringLiteral("Version ") + programmversion());
  ui_->copyrightBeschriftung->setText(qtext(tkonst::copyright_hinweis, programm_.sitzung.sprache));
  // The start page, not the folder: a browser shows a folder as a bare list.
  adresse_->setText(dokumentationsadresse(programm_.ordner.programmordner) + QStringLiteral("/index.html"));
  ui_->anklickenBeschriftung->setText(qtext(tkonst::ueber_anklicken, programm_.sitzung.sprache));

  connect(adresse_, &Verweis::angeklickt, this, &Ueberfenster::adresse_oeffnen_geklickt);
  // OK only closes: the box reports no result the caller could act on.
  connect(ok_, &QPushButton::clicked, this, &QDialog::reject);
  ok_->setFocus();
}

Ueberfenster::~Ueberfenster() = default;

void Ueberfenster::adresse_oeffnen_geklickt() {
  verweis_oeffnen(this, QUrl(adresse_->text()), programm_.sitzung.sprache);
}

}  // namespace quarvel
