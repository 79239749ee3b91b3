#include "massenflussfenster.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include "exportordner.h"
#include "formular.h"
#include "hauptfenster.h"
#include "pfad.h"
#include "qt_leinwand.h"
#include "qtext.h"
#include "text/tkonst.h"
#include "ui_massenflussfenster.h"

namespace quarvel {

namespace {

// The height of the chart's texts in design pixels of the 800 x 600 screen.
constexpr int schrifthoehe = 10;

}  // namespace

Massenflussfenster::Massenflussfenster(Programmzustand& programm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      programm_(programm),
      skalierung_(dialog_skalierung(programm.bildfaktor)),
      ui_(formular_aufbauen<Ui::Massenflussfenster>(this, arial_schrift(skalierung_.skaliert(11)))),
      flaeche_(ui_->diagrammBild),
      schliessen_(ui_->schliessenKnopf) {
  const Skalierung& s = skalierung_;
  raender_skalieren(s, {ui_->aussen});
  abstaende_skalieren(s, {ui_->aussen});
  groessen_skalieren(s, {flaeche_, schliessen_});
  resize(s.skaliert(480), s.skaliert(420));
  setModal(false);
  connect(schliessen_, &QPushButton::clicked, this, &QDialog::reject);
  flaeche_->installEventFilter(this);
  // The chart saves as PNG, SVG or PDF from its context menu, drawn by the
  // same function as on the screen.
  flaeche_->zeichnung_setzen([this](Leinwand& l, const Rechteck& ziel) { zeichnen(l, ziel); },
                             Zeichnungsexport{[this] { return programm_.sitzung.sprache; },
                                              [this] { return exportordner(programm_); },
                                              &tkonst::zeichnung_name_massenfluss,
                                              [this] { return programm_.sitzung.parameterdatei; },
                                              {}});
  connect(flaeche_, &Zeichenflaeche::gespeichert, this,
          [this](const QString& pfad) { exportordner_merken(programm_, pfad); });
  schliessen_->setFocus();
}

Massenflussfenster::~Massenflussfenster() = default;

Massenflussbild Massenflussfenster::zeichnen(Leinwand& l, const Rechteck& ziel) const {
  Massenflussvorgaben v;
  v.ziel = ziel;
  v.schrift.name = "Arial";
  v.schrift.hoehe = skalierung_.skaliert(schrifthoehe);
  v.sprache = programm_.sitzung.sprache;
  v.dezimaltrenner = Hauptfenster::dezimaltrenner();
  return massenflussdiagramm_zeichnen(l, programm_.z(), v);
}

void Massenflussfenster::neu_zeichnen() {
  const int s = programm_.sitzung.sprache;
  setWindowTitle(qtext(tkonst::massenfluss_titel, s));
  schliessen_->setText(qtext(tkonst::massenfluss_schliessen, s));

  const QSize groesse = flaeche_->size();
  if (groesse.isEmpty()) return;
  QImage bild(groesse, QImage::Format_RGB32);
  {
    QPainter painter(&bild);
    QtLeinwand leinwand(painter);
    bild_ = zeichnen(leinwand, Rechteck{0, 0, groesse.width(), groesse.height()});
  }
  flaeche_->bild_setzen(std::move(bild));
  ++zeichnungen_;
}

bool Massenflussfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == flaeche_ && ereignis->type() == QEvent::Resize) neu_zeichnen();
  return QDialog::eventFilter(objekt, ereignis);
}

}  // namespace quarvel
