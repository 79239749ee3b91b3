#include "buchfenster.h"

#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "drawing/diagramm.h"
#include "drawing/flyer.h"
#include "formular.h"
#include "infofenster.h"
#include "pfad.h"
#include "qt_leinwand.h"
#include "qtext.h"
#include "text/tkonst.h"
#include "ui_buchfenster.h"

namespace quarvel {

namespace {

// The book window was designed larger than the other dialogs and grows more
// slowly with the screen: Round(sqrt(bildfaktor) * 800) : 1100.
Skalierung buch_skalierung(double bildfaktor) {
  return Skalierung{static_cast<int>(std::lround(std::sqrt(std::max(bildfaktor, 0.0)) * 800.0)), 1100};
}

}  // namespace

Buchfenster::Buchfenster(Programmzustand& programm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programm_(programm),
      skalierung_(buch_skalierung(programm.bildfaktor)),
      ui_(formular_aufbauen<Ui::Buchfenster>(this, arial_schrift(skalierung_.skaliert(19)))),
      beispiel_(std::make_unique<Berechnungszustand>()),
      skizze_(ui_->skizzeBild),
      diagramm_(ui_->diagrammBild),
      flyer_beschriftung_(ui_->flyerBeschriftung),
      weitere_(ui_->weitereInformationenBeschriftung),
      adresse_(ui_->adresseVerweis),
      schliessen_(ui_->schliessenKnopf) {
  const Skalierung& s = skalierung_;
  QPalette weiss = palette();
  weiss.setColor(QPalette::Window, Qt::white);
  setPalette(weiss);
  raender_skalieren(s, {ui_->aussen, ui_->fuss});
  abstaende_skalieren(s, {ui_->aussen, ui_->fuss});
  ui_->bilder->setHorizontalSpacing(s.skaliert(ui_->bilder->horizontalSpacing()));
  ui_->bilder->setVerticalSpacing(s.skaliert(ui_->bilder->verticalSpacing()));
  groessen_skalieren(s, {skizze_, diagramm_, schliessen_});
  for (const int sprache : alle_sprachen()) {
    const Sprache& l = sprachen[static_cast<std::size_t>(sprache)];
    auto* verweis = new Verweis(this);
    verweis->setObjectName(QStringLiteral("flyerVerweis_") + qtext(l.kuerzel));
    verweis->setText(qtext(l.name));
    // Before the stretch that closes the row.
    ui_->flyerzeile->insertWidget(ui_->flyerzeile->count() - 1, verweis);
    connect(verweis, &Verweis::angeklickt, this, [this, datei = l.flyer] { flyer_oeffnen(datei); });
    flyer_verweise_.push_back(verweis);
  }
  abstaende_skalieren(s, {ui_->flyerzeile});
  // Tab follows the reading order: the flyers, the address, Close.
  QWidget* vorher = flyer_verweise_.back();
  for (QWidget* w : std::initializer_list<QWidget*>{adresse_, schliessen_}) {
    setTabOrder(vorher, w);
    vorher = w;
  }
  // A long address is cut off in a narrow window rather than widening it;
  // its hint shows it whole.
  adresse_->setMinimumWidth(s.skaliert(120));

  const QSize frei = screen()->availableGeometry().size() * 9 / 10;
  resize(std::min(s.skaliert(913), frei.width()), std::min(s.skaliert(647), frei.height()));

  beispiel_berechnen(*beispiel_);
  texte_setzen();

  connect(adresse_, &Verweis::angeklickt, this, &Buchfenster::literatur_oeffnen);
  connect(schliessen_, &QPushButton::clicked, this, &QDialog::accept);
  schliessen_->setFocus();
  fenster_merken(*this, programm.einstellungen, QStringLiteral("buch"));
}

Buchfenster::~Buchfenster() = default;

void Buchfenster::texte_setzen() {
  const int sprache = programm_.sitzung.sprache;
  setWindowTitle(qtext(tkonst::info_buch_titel, sprache));
  flyer_beschriftung_->setText(qtext(tkonst::info_buch_flyer, sprache));
  for (std::size_t i = 0; i < flyer_verweise_.size(); ++i) {
    // A screen reader hears what the link does, not just a language's name.
    flyer_verweise_[i]->setAccessibleName(flyer_beschriftung_->text() + QLatin1Char(' ') + flyer_verweise_[i]->text());
    flyer_verweise_[i]->setToolTip(pfad_text(programm_.ordner.flyerordner) + qtext(sprachen[i].flyer));
  }
  weitere_->setText(qtext(tkonst::info_buch_weitere_informationen, sprache));
  schliessen_->setText(qtext(tkonst::buch_schliessen, sprache));
  // The page itself, as the about box shows its own: the link says where it
  // leads, not the folder around it.
  const QString adresse = dokumentationsadresse(programm_.ordner.programmordner) + QLatin1Char('/') +
                          qtext(sprachen.at(static_cast<std::size_t>(sprache)).buchseite);
  adresse_->setText(adresse);
  adresse_->setToolTip(adresse);
}

void Buchfenster::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  bilder_zeichnen();
}

void Buchfenster::bilder_zeichnen() {
  const int sprache = programm_.sitzung.sprache;
  const int schrift = skalierung_.skaliert(14);
  const auto zeichnen = [](Zeichenflaeche* flaeche, const auto& malen) {
    const QSize groesse = flaeche->size();
    if (groesse.isEmpty()) return;
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
      QPainter painter(&bild);
      QtLeinwand leinwand(painter);
      malen(leinwand, Rechteck{0, 0, groesse.width(), groesse.height()});
    }
    flaeche->bild_setzen(std::move(bild));
  };
  zeichnen(skizze_, [&](QtLeinwand& l, const Rechteck& ziel) {
    beispielskizze_zeichnen(l, *beispiel_, ziel, Schrift{"Arial", schrift});
  });
  zeichnen(diagramm_, [&](QtLeinwand& l, const Rechteck& bild) {
    Diagrammvorgaben v;
    // The height title stands left of the stress 0, which a narrow diagram
    // puts close to its edge: the diagram leaves it room in the picture.
    const int titelraum = 2 * schrift;
    v.ziel = Rechteck{titelraum, 0, bild.breite - titelraum, bild.hoehe};
    const Rechteck& ziel = v.ziel;
    // The grid density of a main window about three diagram widths wide.
    v.fensterbreite = 3.0 * ziel.breite / 2.0;
    v.schrift = Schrift{"Arial", schrift};
    v.sprache = sprache;
    v.dezimaltrenner = dezimaltrenner_der_sprache(sprache);
    diagramm_zeichnen(l, *beispiel_, v);
  });
}

void Buchfenster::flyer_oeffnen(std::string_view datei) {
  // A missing file is the viewer's to report; only where no viewer opens it
  // at all does the program say so.
  verweis_oeffnen(this, QUrl::fromLocalFile(pfad_text(programm_.ordner.flyerordner) + qtext(datei)),
                  programm_.sitzung.sprache);
}

void Buchfenster::literatur_oeffnen() { verweis_oeffnen(this, QUrl(adresse_->text()), programm_.sitzung.sprache); }

}  // namespace quarvel
