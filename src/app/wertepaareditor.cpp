#include "wertepaareditor.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/paareinfuegen.h"
#include "drawing/dichtediagramm.h"
#include "exportordner.h"
#include "formular.h"
#include "hauptfenster.h"
#include "infofenster.h"
#include "pfad.h"
#include "qt_leinwand.h"
#include "qtext.h"
#include "text/anpassungstext.h"
#include "text/tkonst.h"
#include "text/zahlenformat.h"
#include "ui_wertepaareditor.h"
#include "zahlenfilter.h"

namespace quarvel {

namespace {

constexpr int zeilen = max_wertepaare;  // grid rows 1..50 are table rows 0..49
constexpr int spalte_sigma = 1;
constexpr int spalte_rhob = 2;

// A cell as a number: the whole text (blanks around it aside) must be one
// finite number of at least 0 with "." as the decimal point, whatever the
// locale. Anything else, e.g. "1.2.3" or a pasted "-5", is no number.
std::optional<double> zahl_lesen(const QString& zelle) {
  const std::string t = zelle.trimmed().toStdString();
  if (t.empty()) return std::nullopt;
  double v = 0.0;
  const char* ende = t.data() + t.size();
  const auto [p, fehler] = std::from_chars(t.data(), ende, v);
  if (fehler != std::errc() || p != ende || !std::isfinite(v) || v < 0.0) return std::nullopt;
  return v;
}

}  // namespace

void Dichtebild::mousePressEvent(QMouseEvent* e) {
  Zeichenflaeche::mousePressEvent(e);
  // The right button opens the context menu; only the left one tests.
  if (e->button() == Qt::LeftButton) emit angeklickt();
}

// The cell editor of the grid: the number-key filter takes its keys, and an
// edit still open when the pairs are read is taken into the cell first (a
// click on the diagram does not take the focus from it).
class Zahlendelegat : public QStyledItemDelegate {
 public:
  Zahlendelegat(QObject* tastenfilter, QObject* eltern) : QStyledItemDelegate(eltern), filter_(tastenfilter) {}

  QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(eltern, option, index);
    if (editor != nullptr) editor->installEventFilter(filter_);
    editor_ = editor;
    return editor;
  }

  void offene_eingabe_uebernehmen() {
    if (editor_) emit commitData(editor_);
  }

 private:
  QObject* filter_;
  mutable QPointer<QWidget> editor_;
};

Wertepaareditor::Wertepaareditor(Programmzustand& programm, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programm_(programm),
      skalierung_(dialog_skalierung(programm.bildfaktor)),
      meldung_(meldungsbox(this)),
      // The fonts in pixels, which a form cannot give.
      ui_(formular_aufbauen<Ui::Wertepaareditor>(this, arial_schrift(skalierung_.skaliert(11)))),
      eingabehinweis_(ui_->eingabehinweisBeschriftung),
      paartabelle_(ui_->wertepaareTabelle),
      zahlenfilter_(new Zahlenfilter(this)),
      delegat_(new Zahlendelegat(zahlenfilter_, paartabelle_)),
      diagramm_(ui_->dichtediagrammBild),
      anpassungsmeldung_(ui_->anpassungsmeldungBeschriftung),
      gleichung_(ui_->gleichungAnzeige),
      anpassart_gruppe_(ui_->anpassartGruppe),
      anpassarten_(new QButtonGroup(this)),
      anpassart_knoepfe_{ui_->linearWahl, ui_->logarithmischWahl, ui_->exponentiellWahl, ui_->interpolationWahl},
      testen_knopf_(ui_->testenKnopf),
      ok_knopf_(ui_->okKnopf),
      abbrechen_knopf_(ui_->abbrechenKnopf) {
  const Skalierung& s = skalierung_;
  eingabehinweis_->setFont(arial_schrift(s.skaliert(13)));
  raender_skalieren(s, {ui_->aussen, ui_->arten});
  abstaende_skalieren(s, {ui_->aussen, ui_->mitte, ui_->unten, ui_->knoepfe, ui_->arten});
  groessen_skalieren(s, {eingabehinweis_, diagramm_, testen_knopf_, ok_knopf_, abbrechen_knopf_});
  // Room for two lines, so that a message does not make the window jump.
  anpassungsmeldung_->setMinimumHeight(2 * QFontMetrics(font()).lineSpacing());
  // The equation under the diagram, as wide as it; three lines leave room for
  // a long exponential equation wrapped once, and R².
  gleichung_->setFixedWidth(diagramm_->minimumWidth());
  gleichung_->setMinimumHeight(3 * QFontMetrics(font()).lineSpacing());
  tabelle_anlegen();

  const int sp = sprache();
  paartabelle_->setToolTip(qtext(tkonst::dichte_hinweis_tabelle, sp));
  diagramm_->setToolTip(qtext(tkonst::dichte_hinweis_diagramm, sp));
  anpassart_gruppe_->setToolTip(qtext(tkonst::dichte_hinweis_anpassung, sp));
  testen_knopf_->setToolTip(qtext(tkonst::dichte_hinweis_testen, sp));
  // The ids are the kind numbers.
  for (int i = 0; i < 4; ++i) anpassarten_->addButton(anpassart_knoepfe_[static_cast<std::size_t>(i)], i);

  connect(testen_knopf_, &QPushButton::clicked, this, &Wertepaareditor::testen);
  connect(diagramm_, &Dichtebild::angeklickt, this, &Wertepaareditor::testen);
  diagramm_->zeichnung_setzen([this](Leinwand& l, const Rechteck& ziel) { diagramm_malen(l, ziel); },
                              Zeichnungsexport{[this] { return sprache(); },
                                               [this] { return exportordner(programm_); },
                                               &tkonst::zeichnung_name_dichtediagramm,
                                               [this] { return programm_.sitzung.parameterdatei; },
                                               {}});
  connect(diagramm_, &Zeichenflaeche::gespeichert, this,
          [this](const QString& pfad) { exportordner_merken(programm_, pfad); });
  // Another kind of curve is drawn at once.
  connect(anpassarten_, &QButtonGroup::idClicked, this, [this] {
    kurve_anpassen();
    diagramm_zeichnen();
  });
  // Ctrl+V in the grid takes rows copied from a spreadsheet.
  auto* einfuegen = new QShortcut(QKeySequence::Paste, paartabelle_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
  connect(einfuegen, &QShortcut::activated, this, [this] { einfuegen_aus_text(QGuiApplication::clipboard()->text()); });
  connect(ok_knopf_, &QPushButton::clicked, this, &Wertepaareditor::ok_geklickt);
  // Typing asks for a new test before OK, also where the key is refused.
  connect(zahlenfilter_, &Zahlenfilter::getippt, this, [this] { ok_freigeben(false); });
  connect(abbrechen_knopf_, &QPushButton::clicked, this, &Wertepaareditor::reject);
  texte_setzen();
  fenster_merken(*this, programm_.einstellungen, QStringLiteral("wertepaare"));
  // F1: the page on where flow properties, the measured pairs among them,
  // come from.
  hilfetaste_setzen(*this, Infoseite::schuettgutkennwerte, programm_);
}

Wertepaareditor::~Wertepaareditor() = default;

void Wertepaareditor::tabelle_anlegen() {
  const Skalierung& s = skalierung_;
  paartabelle_->setRowCount(zeilen);
  paartabelle_->setItemDelegate(delegat_);
  // The grid takes the first key of an edit, before it opens the editor.
  paartabelle_->installEventFilter(zahlenfilter_);
  const QColor fest = palette().color(QPalette::Button);
  const QColor schrift = palette().color(QPalette::Active, QPalette::Text);
  for (int r = 0; r < zeilen; ++r) {
    auto* nr = new QTableWidgetItem(QString::number(r + 1));
    // Not enabled, so that no click, arrow key or Tab makes a number current:
    // Tab walks SIGMA, RHOB, the next row's SIGMA. The text keeps the colour
    // of an enabled cell.
    nr->setFlags(Qt::NoItemFlags);
    nr->setTextAlignment(Qt::AlignCenter);
    nr->setBackground(fest);
    nr->setForeground(schrift);
    paartabelle_->setItem(r, 0, nr);
    for (int c : {spalte_sigma, spalte_rhob}) paartabelle_->setItem(r, c, new QTableWidgetItem);
  }
  // Columns 28, 80 and 90 wide, rows twice the font size; the grid is as
  // wide as its columns plus frame and scroll bar, and as high as the image.
  const int breiten[] = {s.skaliert(28), s.skaliert(80), s.skaliert(90)};
  paartabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  int breite = 2 * paartabelle_->frameWidth() + paartabelle_->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < 3; ++c) {
    paartabelle_->setColumnWidth(c, breiten[c]);
    breite += breiten[c];
  }
  QHeaderView* zeilenkopf = paartabelle_->verticalHeader();
  zeilenkopf->setSectionResizeMode(QHeaderView::Fixed);
  zeilenkopf->setDefaultSectionSize(QFontMetrics(font()).height() + s.skaliert(4));
  paartabelle_->setFixedSize(breite, diagramm_->minimumHeight());
}

void Wertepaareditor::texte_setzen() {
  const int sp = sprache();
  setWindowTitle(qtext(tkonst::dichte_titel, sp));
  eingabehinweis_->setText(qtext(tkonst::dichte_eingabe, sp));
  testen_knopf_->setText(qtext(tkonst::dichte_testen, sp));
  abbrechen_knopf_->setText(qtext(tkonst::abbruch, sp));
  anpassart_gruppe_->setTitle(qtext(tkonst::dichte_art_der_anpassung, sp));
  const Text* arten[] = {&tkonst::dichte_anpassung_linear, &tkonst::dichte_anpassung_logarithmisch,
                         &tkonst::dichte_anpassung_exponentiell, &tkonst::dichte_anpassung_interpolation};
  for (std::size_t i = 0; i < anpassart_knoepfe_.size(); ++i) anpassart_knoepfe_[i]->setText(qtext(*arten[i], sp));
  anpassungsmeldung_->setText(anpassungstext(letzte_anpassung_));
}

void Wertepaareditor::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) arbeitskopie_zeigen();
}

void Wertepaareditor::arbeitskopie_zeigen() {
  Berechnungszustand& z = programm_.z();
  const int n = std::clamp(z.arbeitskopie.anpassung.anzahl_wertepaare, 0, zeilen);
  letzte_anpassung_ = Anpassung::zu_wenige_paare;
  texte_setzen();
  anpassungsmeldung_->clear();
  gleichung_->clear();

  // Every row, also those beyond the count: Cancel puts them all back.
  alt_ = z.arbeitskopie;
  const Dichteanpassung& a = z.arbeitskopie.anpassung;

  for (int r = 1; r <= zeilen; ++r) {
    const auto k = static_cast<std::size_t>(r);
    const bool belegt = r <= n;
    paartabelle_->item(r - 1, spalte_sigma)
        ->setText(belegt ? QString::fromStdString(zahl_allgemein(a.werte_sigma[k])) : QString());
    paartabelle_->item(r - 1, spalte_rhob)
        ->setText(belegt ? QString::fromStdString(zahl_allgemein(a.werte_rhob[k])) : QString());
  }
  // The cursor in the first empty row; with all 50 rows in use, the last.
  paartabelle_->scrollToTop();
  paartabelle_->setCurrentCell(std::min(n, zeilen - 1), spalte_sigma, QItemSelectionModel::ClearAndSelect);

  // The buttons' ids are the fit kinds' numbers; a kind no button shows checks the first.
  const auto art = static_cast<std::int32_t>(a.anpassart);
  anpassart_knoepfe_[static_cast<std::size_t>(art >= 0 && art <= 3 ? art : 0)]->setChecked(true);

  QImage weiss(diagramm_->size(), QImage::Format_RGB32);
  weiss.fill(Qt::white);
  diagramm_->bild_setzen(weiss);
  if (n > 1) {
    kurve_anpassen();
    diagramm_zeichnen();
  }
  // Typing asks for a new test (button or diagram) before OK.
  ok_freigeben(false);
}

Anpassung Wertepaareditor::kurve_anpassen() {
  delegat_->offene_eingabe_uebernehmen();
  Berechnungszustand& z = programm_.z();

  std::vector<std::pair<double, double>> paare;
  for (int r = 0; r < zeilen; ++r) {
    const auto sigma = zahl_lesen(paartabelle_->item(r, spalte_sigma)->text());
    const auto rhob = zahl_lesen(paartabelle_->item(r, spalte_rhob)->text());
    if (sigma && rhob && *sigma * *rhob != 0.0) paare.emplace_back(*sigma, *rhob);
  }
  // Equal SIGMAs keep the order of their rows.
  std::stable_sort(paare.begin(), paare.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  const int n = static_cast<int>(paare.size());
  Dichteanpassung& a = z.arbeitskopie.anpassung;
  a.anzahl_wertepaare = n;
  for (int k = 1; k <= zeilen; ++k) {
    const auto i = static_cast<std::size_t>(k);
    a.werte_sigma[i] = k <= n ? paare[i - 1].first : 0.0;
    a.werte_rhob[i] = k <= n ? paare[i - 1].second : 0.0;
  }
  a.anpassart = static_cast<Anpassart>(std::max(0, anpassarten_->checkedId()));

  // Only a fit of these pairs can be judged: coefficients left from other
  // pairs (fewer than two now, or a fit that failed) never make the curve valid.
  letzte_anpassung_ = n >= 2 ? anpassung_berechnen(z.arbeitskopie) : Anpassung::zu_wenige_paare;
  z.arbeitskopie.fit_gueltig = letzte_anpassung_ == Anpassung::ok && rhob_sigma_kopie(z.arbeitskopie, 0.1) > 0.0;
  anpassungsmeldung_->setText(anpassungstext(letzte_anpassung_));
  // The equation of the curve the diagram draws; none where it draws none.
  QString gleichung;
  if (kurve_gezeichnet()) {
    gleichung = QString::fromStdString(anpassung_gleichung(a, sprache(), Hauptfenster::dezimaltrenner()));
    // A line may break after a hyphen; a minus sign must stay with its
    // number, so the label wraps at the blanks around "+" only.
    gleichung.replace(QLatin1Char('-'), QStringLiteral("-\u2060"));
  }
  gleichung_->setText(gleichung);
  return letzte_anpassung_;
}

QString Wertepaareditor::anpassungstext(Anpassung a) const {
  switch (a) {
    case Anpassung::ok: return {};
    case Anpassung::zu_wenige_paare: return qtext(tkonst::dichte_meldung_zu_wenige_paare, sprache());
    case Anpassung::nicht_bestimmt: return qtext(tkonst::dichte_meldung_sigma_gleich, sprache());
    // From the editor only the exponential fit meets an undefined logarithm:
    // the grid holds no SIGMA below 0 and drops the zeros.
    case Anpassung::logarithmus_undefiniert: return qtext(tkonst::dichte_meldung_rhob_nicht_groesster, sprache());
    case Anpassung::keine_saettigung: return qtext(tkonst::dichte_meldung_keine_saettigung, sprache());
  }
  return {};
}

void Wertepaareditor::diagramm_zeichnen() { diagramm_->neu_zeichnen(); }

void Wertepaareditor::diagramm_malen(Leinwand& leinwand, const Rechteck& ziel) const {
  // The stored curve of a search that hit its bound still belongs to these
  // pairs and is worth a look; a failed fit left coefficients of others.
  dichtediagramm_zeichnen(leinwand, programm_.z().arbeitskopie.anpassung, ziel,
                          Schrift{"Arial", skalierung_.skaliert(11), farbe::grau, false}, kurve_gezeichnet());
}

std::optional<int> Wertepaareditor::halbe_zeile() const {
  for (int r = 0; r < zeilen; ++r) {
    const bool sigma = !paartabelle_->item(r, spalte_sigma)->text().trimmed().isEmpty();
    const bool rhob = !paartabelle_->item(r, spalte_rhob)->text().trimmed().isEmpty();
    if (sigma != rhob) return r + 1;
  }
  return std::nullopt;
}

bool Wertepaareditor::halbe_zeile_melden() {
  delegat_->offene_eingabe_uebernehmen();
  const auto zeile = halbe_zeile();
  if (!zeile) return false;
  meldung_(QMessageBox::Warning, qtext(tkonst::dichte_problem, sprache()),
           qtext(tkonst::dichte_halbe_zeile, sprache()).arg(*zeile), QMessageBox::Ok);
  paartabelle_->setCurrentCell(*zeile - 1, paartabelle_->item(*zeile - 1, spalte_sigma)->text().trimmed().isEmpty()
                                               ? spalte_sigma
                                               : spalte_rhob);
  return true;
}

bool Wertepaareditor::einfuegen_aus_text(const QString& text) {
  const Paareinfuegung e = paare_aus_text(text.toStdString());
  const QString titel = qtext(tkonst::dichte_problem, sprache());
  if (e.fehlerzeile != 0) {
    meldung_(QMessageBox::Warning, titel, qtext(tkonst::dichte_einfuegen_fehler, sprache()).arg(e.fehlerzeile),
             QMessageBox::Ok);
    return false;
  }
  const int erste = std::max(0, paartabelle_->currentRow());
  if (erste + static_cast<int>(e.paare.size()) > zeilen) {
    meldung_(QMessageBox::Warning, titel, qtext(tkonst::dichte_einfuegen_zu_viele, sprache()), QMessageBox::Ok);
    return false;
  }
  delegat_->offene_eingabe_uebernehmen();
  for (std::size_t i = 0; i < e.paare.size(); ++i) {
    const int r = erste + static_cast<int>(i);
    paartabelle_->item(r, spalte_sigma)->setText(QString::fromStdString(zahl_allgemein(e.paare[i].first)));
    paartabelle_->item(r, spalte_rhob)->setText(QString::fromStdString(zahl_allgemein(e.paare[i].second)));
  }
  // The pasted pairs are tested and drawn at once, as Test does.
  testen();
  return true;
}

void Wertepaareditor::testen() {
  if (halbe_zeile_melden()) return;
  kurve_anpassen();
  if (programm_.z().arbeitskopie.anpassung.anzahl_wertepaare >= 2) {
    diagramm_zeichnen();
    ok_freigeben(true);
  }
}

void Wertepaareditor::ok_freigeben(bool frei) {
  ok_knopf_->setEnabled(frei);
  // Return outside the grid (whose editor takes it to close the cell) does
  // the next step: Test while the pairs are untested, then OK.
  (frei ? ok_knopf_ : testen_knopf_)->setDefault(true);
  (frei ? testen_knopf_ : ok_knopf_)->setDefault(false);
}

void Wertepaareditor::ok_geklickt() {
  // A row with one value is the user's unfinished entry: it is named, never
  // silently left out of the fit.
  if (halbe_zeile_melden()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Anpassung a = kurve_anpassen();
  QApplication::restoreOverrideCursor();
  if (programm_.z().arbeitskopie.fit_gueltig) {
    accept();
    return;
  }
  meldung_zeigen(a);
}

void Wertepaareditor::meldung_zeigen(Anpassung a) {
  const QString titel = qtext(tkonst::dichte_problem, sprache());
  if (a == Anpassung::ok) {
    // A fitted curve that is not positive at 0.1 Pa. Whatever the answer,
    // the window stays open for other pairs or another kind of curve.
    meldung_(QMessageBox::Question, titel, qtext(tkonst::dichte_meldung_rhob_zu_klein, sprache()),
             QMessageBox::Ok | QMessageBox::Cancel);
  } else {
    meldung_(QMessageBox::Warning, titel, anpassungstext(a), QMessageBox::Ok);
  }
}

void Wertepaareditor::reject() {
  programm_.z().arbeitskopie = alt_;
  QDialog::reject();
}

}  // namespace quarvel
