#include "studienfenster.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>
#include <map>
#include <utility>

#include "drawing/studiendiagramm.h"
#include "exportordner.h"
#include "files/datei_ersetzen.h"
#include "files/dateifehler.h"
#include "pfad.h"
#include "qtext.h"
#include "text/zahlenformat.h"
#include "ui_studienfenster.h"
#include "zeichenflaeche.h"

namespace quarvel {

namespace {

// The CSV file's proposed name: the input's label in the window's language,
// lower case, its words joined by "_" ("Filling height" gives filling_height).
QString dateiname_aus(const QString& beschriftung) {
  QString n;
  for (const QChar c : beschriftung.toLower()) {
    if (c.isLetterOrNumber()) {
      n += c;
    } else if (!n.isEmpty() && !n.endsWith(QLatin1Char('_'))) {
      n += QLatin1Char('_');
    }
  }
  while (n.endsWith(QLatin1Char('_'))) n.chop(1);
  return n;
}

// Interval of the progress poll [ms]: short beside the 100 ms a Cancel may
// take, long beside the cost of a poll.
constexpr int abfrage_ms = 20;

// A field's number: "." or the user's separator; nothing for anything else.
std::optional<double> zahl_lesen(const QString& t) {
  bool ok = false;
  double v = QLocale::c().toDouble(t.trimmed(), &ok);
  if (!ok) v = QLocale().toDouble(t.trimmed(), &ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

Studienfenster::Studienfenster(Programmzustand& programm, Dateidialog dateidialog, QWidget* parent)
    : QDialog(parent),
      programm_(programm),
      dateidialog_(std::move(dateidialog)),
      ui_(std::make_unique<Ui::Studienfenster>()),
      eingabe_wahl_((ui_->setupUi(this), ui_->eingabeListe)),
      von_feld_(ui_->vonFeld),
      bis_feld_(ui_->bisFeld),
      punkte_feld_(ui_->punkteDrehfeld),
      starten_knopf_(ui_->startenKnopf),
      abbrechen_knopf_(ui_->abbrechenKnopf),
      csv_knopf_(ui_->csvSpeichernKnopf),
      schliessen_knopf_(ui_->schliessenKnopf),
      fortschritt_(ui_->fortschrittBalken),
      status_(ui_->statusBeschriftung),
      diagramm_(ui_->diagrammBild) {
  namespace t = tkonst;
  const int s = sprache();
  setWindowTitle(qtext(t::studie_titel, s));
  ui_->eingabeBeschriftung->setText(qtext(t::studie_eingabe, s));
  ui_->vonBeschriftung->setText(qtext(t::studie_von, s));
  ui_->bisBeschriftung->setText(qtext(t::studie_bis, s));
  ui_->punkteBeschriftung->setText(qtext(t::studie_punkte, s));
  starten_knopf_->setText(qtext(t::studie_starten, s));
  abbrechen_knopf_->setText(qtext(t::studie_abbrechen, s));
  csv_knopf_->setText(qtext(t::studie_csv_speichern, s));
  schliessen_knopf_->setText(qtext(t::studie_schliessen, s));
  for (const Studieneingabe& e : studieneingaben()) {
    QString name = qtext(text(*e.beschriftung, s));
    if (!e.einheit.empty()) name += QStringLiteral(" [") + qtext(e.einheit == "deg" ? "°" : e.einheit) + ']';
    eingabe_wahl_->addItem(name, qtext(e.name));
  }
  fortschritt_->setVisible(false);
  diagramm_->setMinimumSize(480, 300);
  diagramm_->installEventFilter(this);
  // The plot saves as PNG, SVG or PDF from its context menu, drawn by the
  // same function as on the screen.
  diagramm_->zeichnung_setzen([this](Leinwand& l, const Rechteck& ziel) { plot_malen(l, ziel); },
                              Zeichnungsexport{[this] { return sprache(); },
                                               [this] { return exportordner(programm_); },
                                               &tkonst::zeichnung_name_studie,
                                               [this] { return programm_.sitzung.parameterdatei; },
                                               {}});
  connect(diagramm_, &Zeichenflaeche::gespeichert, this,
          [this](const QString& pfad) { exportordner_merken(programm_, pfad); });

  connect(eingabe_wahl_, &QComboBox::currentIndexChanged, this, &Studienfenster::eingabe_gewaehlt);
  connect(starten_knopf_, &QPushButton::clicked, this, &Studienfenster::starten);
  connect(abbrechen_knopf_, &QPushButton::clicked, this, &Studienfenster::abbrechen);
  connect(csv_knopf_, &QPushButton::clicked, this, &Studienfenster::csv_speichern);
  connect(schliessen_knopf_, &QPushButton::clicked, this, &QDialog::accept);
  abfrage_.setInterval(abfrage_ms);
  connect(&abfrage_, &QTimer::timeout, this, &Studienfenster::nachsehen);

  eingabe_gewaehlt();
  fenster_merken(*this, programm_.einstellungen, QStringLiteral("studie"));
}

Studienfenster::~Studienfenster() = default;

const Studieneingabe& Studienfenster::eingabe() const {
  const auto alle = studieneingaben();
  const int i = std::clamp(eingabe_wahl_->currentIndex(), 0, static_cast<int>(alle.size()) - 1);
  return alle[static_cast<std::size_t>(i)];
}

void Studienfenster::eingabe_gewaehlt() {
  const Studieneingabe& e = eingabe();
  const auto [von, bis] = bereich_vorschlagen(e, programm_.z());
  von_feld_->setText(QString::fromStdString(formularzahl(von)));
  bis_feld_->setText(QString::fromStdString(formularzahl(bis)));
  bedienung_setzen();
}

void Studienfenster::starten() {
  if (lauf_) return;
  const auto von = zahl_lesen(von_feld_->text());
  const auto bis = zahl_lesen(bis_feld_->text());
  if (!von || !bis) {
    // The message names the field by its label, without mnemonic and colon.
    QLineEdit* feld = von ? bis_feld_ : von_feld_;
    QString name = qtext(von ? tkonst::studie_bis : tkonst::studie_von, sprache()).remove(QLatin1Char('&'));
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    status_->setText(qtext(tkonst::studie_keine_zahl, sprache()).arg(name, feld->text()));
    feld->setFocus();
    return;
  }
  plan_ = Studienplan{&eingabe(), *von, *bis, punkte_feld_->value()};
  abgebrochen_ = false;
  // The points are computed from the parameter set as the program holds it;
  // the workers copy it, so the program may go on with its own.
  lauf_ = std::make_unique<Studienlauf>(programm_.z().parameter, plan_);
  uhr_.start();
  fortschritt_->setRange(0, plan_.punkte);
  fortschritt_->setValue(0);
  status_->clear();
  bedienung_setzen();
  abfrage_.start();
}

void Studienfenster::abbrechen() {
  if (!lauf_) return;
  lauf_->abbrechen();
  abgebrochen_ = true;
  // Each worker ends its current point (well under a millisecond) and stops.
  beenden();
}

void Studienfenster::nachsehen() {
  if (!lauf_) return;
  if (lauf_->fertig()) {
    beenden();
    return;
  }
  if (uhr_.elapsed() >= fortschritt_nach_ms_) {
    fortschritt_->setVisible(true);
    fortschritt_->setValue(lauf_->erledigt());
  }
}

void Studienfenster::beenden() {
  abfrage_.stop();
  punkte_ = lauf_->ergebnis();
  punkte_eingabe_ = plan_.eingabe;
  lauf_.reset();
  fortschritt_->setVisible(false);
  bedienung_setzen();
  status_zeigen();
  zeichnen();
}

void Studienfenster::bedienung_setzen() {
  const bool l = laeuft();
  starten_knopf_->setEnabled(!l);
  eingabe_wahl_->setEnabled(!l);
  von_feld_->setEnabled(!l);
  bis_feld_->setEnabled(!l);
  punkte_feld_->setEnabled(!l);
  abbrechen_knopf_->setEnabled(l);
  csv_knopf_->setEnabled(!l && !punkte_.empty());
  if (l) {
    abbrechen_knopf_->setFocus();
  } else if (!starten_knopf_->hasFocus() && focusWidget() == abbrechen_knopf_) {
    starten_knopf_->setFocus();
  }
}

void Studienfenster::status_zeigen() {
  const int s = sprache();
  if (punkte_.empty()) {
    status_->setText(qtext(tkonst::studie_leer, s));
    return;
  }
  int abgelehnt = 0, ungueltig = 0;
  // Each reason once, with the range of values it holds for.
  std::map<std::string, std::pair<double, double>> gruende;
  for (const Studienpunkt& p : punkte_) {
    if (!p.berechnet())
      ++abgelehnt;
    else if (!p.gueltig())
      ++ungueltig;
    if (p.gueltig()) continue;
    const auto [it, neu] = gruende.try_emplace(punkt_grund(p, s), p.wert, p.wert);
    if (!neu) {
      it->second.first = std::min(it->second.first, p.wert);
      it->second.second = std::max(it->second.second, p.wert);
    }
  }
  QString t =
      abgebrochen_ ? qtext(tkonst::studie_abgebrochen, s).arg(punkte_.size()).arg(plan_.punkte) + ' ' : QString();
  t += qtext(tkonst::studie_fertig, s).arg(punkte_.size()).arg(abgelehnt).arg(ungueltig);
  for (const auto& [grund, bereich] : gruende) {
    t += QStringLiteral("\n") + QString::fromStdString(zahl_allgemein(bereich.first));
    if (bereich.second != bereich.first)
      t += QStringLiteral(" … ") + QString::fromStdString(zahl_allgemein(bereich.second));
    t += QStringLiteral(": ") + QString::fromStdString(grund);
  }
  status_->setText(t);
}

void Studienfenster::zeichnen() { diagramm_->neu_zeichnen(); }

void Studienfenster::plot_malen(Leinwand& leinwand, const Rechteck& ziel) const {
  Studiendiagrammvorgaben v;
  v.ziel = ziel;
  v.schrift.name = "Arial";
  v.schrift.hoehe = static_cast<int>(std::lround(std::nearbyint(8.0 * programm_.bildfaktor) * logicalDpiY() / 72.0));
  v.sprache = sprache();
  const Studieneingabe& e = punkte_eingabe_ != nullptr ? *punkte_eingabe_ : eingabe();
  studiendiagramm_zeichnen(leinwand, e, punkte_, eingabewert(e, programm_.z().parameter), v);
}

void Studienfenster::csv_speichern() {
  if (punkte_.empty() || punkte_eingabe_ == nullptr) return;
  Dateiwahl w;
  w.art = Dateiwahl::Art::speichern;
  w.ordner = exportordner(programm_);
  w.vorschlag = dateiname_aus(qtext(*punkte_eingabe_->beschriftung, sprache())) + QStringLiteral(".csv");
  w.filter = {qtext(tkonst::filter_csv, sprache()), qtext(tkonst::filter_alle_dateien, sprache())};
  w.endung = QStringLiteral("csv");
  const auto pfad = dateidialog_(this, w);
  if (!pfad) return;
  // The study of a parameter file is never saved over that file.
  Dateifehler f = eingabe_schuetzen(pfad_bytes(*pfad), programm_.sitzung.parameterdatei);
  if (f.ok()) f = datei_ersetzen(pfad_bytes(*pfad), studie_csv(*punkte_eingabe_, punkte_, sprache()));
  if (!f.ok()) {
    status_->setText(QString::fromStdString(fehlertext(f, sprache())));
    return;
  }
  exportordner_merken(programm_, *pfad);
}

void Studienfenster::reject() {
  // Escape stops a running study first; the next one closes the window.
  if (laeuft()) {
    abbrechen();
    return;
  }
  QDialog::reject();
}

bool Studienfenster::eventFilter(QObject* o, QEvent* e) {
  if (o == diagramm_ && e->type() == QEvent::Resize) zeichnen();
  return QDialog::eventFilter(o, e);
}

}  // namespace quarvel
