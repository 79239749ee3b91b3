#include "hauptfenster.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>

#include <cmath>
#include <filesystem>
#include <system_error>

#include "berichtpdf.h"
#include "display/tabelle.h"
#include "drawing/diagramm.h"
#include "einstellungen.h"
#include "engine/spannungen.h"
#include "exportordner.h"
#include "files/datei_ersetzen.h"
#include "files/dateifehler.h"
#include "files/ergebnisdatei.h"
#include "files/ordner.h"
#include "files/parameterdatei.h"
#include "formular.h"
#include "massenflussfenster.h"
#include "parameterformular.h"
#include "pfad.h"
#include "qt_leinwand.h"
#include "qtext.h"
#include "qtuebersetzung.h"
#include "studienfenster.h"
#include "text/rechenfehlertext.h"
#include "text/tkonst.h"
#include "text/vorlage.h"
#include "text/zahlenformat.h"
#include "ui_hauptfenster.h"

namespace quarvel {

namespace {

// Widest of the texts, in the widget's font, with room for the frame of an
// edit field.
int breite_fuer(const QWidget* w, const QStringList& texte) {
  const QFontMetrics fm(w->font());
  int breite = 0;
  for (const QString& t : texte) breite = std::max(breite, fm.horizontalAdvance(t));
  return breite + fm.averageCharWidth() + 8;
}

// The entries in every language: a field sized for them keeps its place when
// the language changes.
QStringList in_allen_sprachen(std::initializer_list<const Text*> eintraege) {
  QStringList r;
  for (const int sprache : alle_sprachen()) {
    for (const Text* e : eintraege) r << qtext(*e, sprache);
  }
  return r;
}

}  // namespace

Hauptfenster::Hauptfenster(Programmzustand& programm, QWidget* parent)
    : QMainWindow(parent),
      programm_(programm),
      ui_(formular_aufbauen<Ui::Hauptfenster>(this)),
      zentral_(ui_->zentralRahmen),
      zustand_beschriftung_(ui_->zustandBeschriftung),
      zustand_feld_(ui_->zustandFeld),
      fuellmenge_beschriftung_(ui_->masseBeschriftung),
      fuellmenge_feld_(ui_->masseFeld),
      auslaufspannung_beschriftung_(ui_->sigmavAuslaufBeschriftung),
      auslaufspannung_feld_(ui_->sigmavAuslaufFeld),
      meldungen_beschriftung_(ui_->meldungenBeschriftung),
      meldung1_feld_(ui_->warnungenFeld),
      meldung2_feld_(ui_->gueltigkeitFeld),
      trichtermethode_feld_(ui_->trichtermethodeFeld),
      ergebnis_tabelle_(ui_->ergebnisTabelle),
      tabellenmodell_(new Ergebnistabellenmodell(this)),
      diagramm_flaeche_(ui_->diagrammBild),
      datei_menue_(ui_->dateiMenue),
      parameter_menue_(ui_->parameterMenue),
      sprache_menue_(ui_->spracheMenue),
      extras_menue_(ui_->extrasMenue),
      info_menue_(ui_->infoMenue),
      zuletzt_menue_(new QMenu(this)) {
  ergebnis_tabelle_->setModel(tabellenmodell_);
  // Rows of one text line and columns as wide as set here: the rows chosen
  // for the window are counted in these lines.
  ergebnis_tabelle_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ergebnis_tabelle_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setAcceptDrops(true);
  // The status bar is there from the start: made at its first note, it
  // would take its height from a diagram already drawn.
  statusBar()->setSizeGripEnabled(true);
  dateidialog_ = dateidialog();
  meldung_ = meldungsbox(this);

  namespace t = tkonst;
  menuetitel_ = {{datei_menue_, &t::menue_datei},
                 {ui_->druckenMenue, &t::menue_drucken},
                 {parameter_menue_, &t::menue_parameter},
                 {extras_menue_, &t::menue_extras},
                 {sprache_menue_, &t::menue_sprache},
                 {info_menue_, &t::menue_informationen},
                 {ui_->trichtermethodeMenue, &t::menue_trichtermethode}};
  menuepunkte_ = {{ui_->parameterdateiOeffnenAktion, &t::menue_parameterdatei_oeffnen},
                  {ui_->parameterdateiSpeichernAktion, &t::menue_parameterdatei_speichern},
                  {ui_->parameterdateiSpeichernUnterAktion, &t::menue_parameterdatei_speichern_unter},
                  {ui_->ergebnisdateiSpeichernAktion, &t::menue_ergebnisdatei_speichern},
                  {ui_->ergebnisdateiSpeichernUnterAktion, &t::menue_ergebnisdatei_speichern_unter},
                  {ui_->diagrammExportierenAktion, &t::menue_diagramm_exportieren},
                  {ui_->druckerEinrichtenAktion, &t::menue_drucker_einrichten},
                  {ui_->tabelleDruckenAktion, &t::menue_tabelle},
                  {ui_->diagrammDruckenAktion, &t::menue_diagramm},
                  {ui_->beendenAktion, &t::menue_beenden},
                  {ui_->parameterBearbeitenAktion, &t::menue_bearbeiten},
                  {ui_->parameterAnsehenAktion, &t::menue_ansehen},
                  {ui_->beideZustaendeAktion, &t::menue_beide_zustaende},
                  {ui_->naeherungAktion, &t::menue_naeherung},
                  {ui_->radialfeldAktion, &t::menue_radialfeld},
                  {ui_->andereMethodeAktion, &t::menue_andere_methode},
                  {ui_->massenflussdiagrammAktion, &t::menue_massenflussdiagramm},
                  {ui_->berichtAktion, &t::bericht_menue},
                  {ui_->parameterstudieAktion, &t::menue_parameterstudie},
                  {ui_->wasBerechnetAktion, &t::menue_was_berechnet},
                  {ui_->datenAktion, &t::menue_dateneingabe_ausgabe},
                  {ui_->vorgabewerteSchuettgutAktion, &t::menue_vorgabewerte_schuettgut},
                  {ui_->vorgabewerteSiloAktion, &t::menue_vorgabewerte_silo},
                  {ui_->berechnungsmethodenAktion, &t::menue_berechnungsmethoden},
                  {ui_->schuettgutkennwerteAktion, &t::menue_schuettgutkennwerte},
                  {ui_->buchAktion, &t::menue_buch},
                  {ui_->ueberAktion, &t::menue_ueber}};
  // One item per language of the list, named in its own language. One
  // language at a time: the check mark stays on the language shown.
  auto* sprachgruppe = new QActionGroup(this);
  sprachgruppe->setExclusive(true);
  for (const int s : alle_sprachen()) {
    const Sprache& l = sprachen[static_cast<std::size_t>(s)];
    auto* a = new QAction(qtext(l.menuepunkt), this);
    a->setObjectName(QStringLiteral("spracheAktion_") + qtext(l.kuerzel));
    a->setCheckable(true);
    sprachgruppe->addAction(a);
    sprache_menue_->addAction(a);
    connect(a, &QAction::triggered, this, [this, s] { sprache_waehlen(s); });
    sprachaktionen_.push_back(a);
  }

  connect(ui_->parameterdateiOeffnenAktion, &QAction::triggered, this, &Hauptfenster::parameterdatei_oeffnen);
  zuletzt_menue_->setObjectName(QStringLiteral("ZuletztGeoeffnet"));
  datei_menue_->insertMenu(ui_->parameterdateiSpeichernAktion, zuletzt_menue_);
  menuetitel_.push_back({zuletzt_menue_, &t::menue_zuletzt});
  connect(ui_->parameterdateiSpeichernAktion, &QAction::triggered, this, &Hauptfenster::parameterdatei_speichern);
  connect(ui_->parameterdateiSpeichernUnterAktion, &QAction::triggered, this,
          &Hauptfenster::parameterdatei_speichern_unter);
  connect(ui_->ergebnisdateiSpeichernAktion, &QAction::triggered, this, &Hauptfenster::ergebnisdatei_speichern);
  connect(ui_->ergebnisdateiSpeichernUnterAktion, &QAction::triggered, this,
          &Hauptfenster::ergebnisdatei_speichern_unter);
  connect(ui_->berichtAktion, &QAction::triggered, this, &Hauptfenster::bericht_speichern);
  connect(ui_->beendenAktion, &QAction::triggered, this, &Hauptfenster::beenden);
  connect(ui_->parameterBearbeitenAktion, &QAction::triggered, this, &Hauptfenster::parameter_bearbeiten);
  connect(ui_->parameterAnsehenAktion, &QAction::triggered, this, &Hauptfenster::parameter_ansehen);
  connect(ui_->druckerEinrichtenAktion, &QAction::triggered, this, [this] { drucker_.einrichten(this); });
  connect(ui_->tabelleDruckenAktion, &QAction::triggered, this, [this] {
    if (!ergebnis_vorhanden()) return;
    if (drucker_.tabelle_drucken(this, programm_, statustexte()) == Druckergebnis::gedruckt) {
      statusmeldung(tkonst::status_tabelle_gedruckt);
    }
  });
  connect(ui_->diagrammDruckenAktion, &QAction::triggered, this, [this] {
    if (ergebnis_vorhanden() && drucker_.diagramm_drucken(this, programm_) == Druckergebnis::gedruckt) {
      statusmeldung(tkonst::status_diagramm_gedruckt);
    }
  });
  programm_.sitzung.beide_zustaende = programm_.sitzung.beide_zustaende || einstellungen().beide_zustaende();
  ui_->beideZustaendeAktion->setChecked(programm_.sitzung.beide_zustaende);
  connect(ui_->beideZustaendeAktion, &QAction::toggled, this, &Hauptfenster::beide_zustaende_zeigen);
  {
    auto* methoden = new QActionGroup(this);
    methoden->addAction(ui_->naeherungAktion);
    methoden->addAction(ui_->radialfeldAktion);
    methode_anzeigen();
    connect(ui_->naeherungAktion, &QAction::triggered, this,
            [this] { trichtermethode_waehlen(Trichtermethode::naeherung); });
    connect(ui_->radialfeldAktion, &QAction::triggered, this,
            [this] { trichtermethode_waehlen(Trichtermethode::radialfeld); });
    programm_.sitzung.andere_methode = programm_.sitzung.andere_methode || einstellungen().andere_methode();
    ui_->andereMethodeAktion->setChecked(programm_.sitzung.andere_methode);
    connect(ui_->andereMethodeAktion, &QAction::toggled, this, &Hauptfenster::andere_methode_zeigen);
  }
  connect(ui_->massenflussdiagrammAktion, &QAction::triggered, this, &Hauptfenster::massenflussdiagramm_zeigen);
  connect(ui_->parameterstudieAktion, &QAction::triggered, this, &Hauptfenster::parameterstudie);
  const std::pair<QAction*, Infoseite> seiten[] = {
      {ui_->wasBerechnetAktion, Infoseite::was_berechnet},
      {ui_->datenAktion, Infoseite::daten},
      {ui_->vorgabewerteSchuettgutAktion, Infoseite::vorgabewerte_schuettgut},
      {ui_->vorgabewerteSiloAktion, Infoseite::vorgabewerte_silo},
      {ui_->berechnungsmethodenAktion, Infoseite::berechnungsmethoden},
      {ui_->schuettgutkennwerteAktion, Infoseite::schuettgutkennwerte},
      {ui_->buchAktion, Infoseite::buch},
      {ui_->ueberAktion, Infoseite::ueber}};
  for (const auto& [aktion, seite] : seiten) {
    connect(aktion, &QAction::triggered, this, [this, s = seite] { infofenster(s); });
  }
  // F1 in this window: the page on what the program computes. The form and
  // the value-pairs editor have their own F1 pages.
  ui_->wasBerechnetAktion->setShortcut(QKeySequence(Qt::Key_F1));
  ui_->tabelleDruckenAktion->setShortcut(QKeySequence(QKeySequence::Print));
  for (QAction* a : {ui_->wasBerechnetAktion, ui_->tabelleDruckenAktion}) a->setShortcutContext(Qt::WindowShortcut);

  // The stress diagram is drawn through one function for the screen, the
  // picture files and the clipboard.
  diagramm_flaeche_->zeichnung_setzen(
      [this](Leinwand& l, const Rechteck& ziel) { diagramm_malen(l, ziel); },
      Zeichnungsexport{
          [this] { return sprache(); }, [this] { return exportordner(programm_); }, &tkonst::zeichnung_name_diagramm,
          [this] { return programm_.sitzung.parameterdatei; },
          [this] { return programm_.sitzung.abgelehnt != Meldung::keine ? ablehnungstext() : QString(); }});
  connect(ui_->diagrammExportierenAktion, &QAction::triggered, diagramm_flaeche_, &Zeichenflaeche::speichern_unter);
  connect(diagramm_flaeche_, &Zeichenflaeche::gespeichert, this, [this](const QString& pfad) {
    exportordner_merken(programm_, pfad);
    statusmeldung(tkonst::status_diagramm_gespeichert, pfad);
  });
  // Copying, in the Tools menu and by their keys wherever the focus is in
  // this window.
  auto* kopieren = new QAction(this);
  kopieren->setObjectName(QStringLiteral("ErgebnisseKopieren"));
  kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  auto* bild_kopieren = new QAction(this);
  bild_kopieren->setObjectName(QStringLiteral("DiagrammKopieren"));
  bild_kopieren->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  for (QAction* a : {kopieren, bild_kopieren}) {
    a->setShortcutContext(Qt::WindowShortcut);
    extras_menue_->addAction(a);
  }
  menuepunkte_.push_back({kopieren, &t::menue_ergebnisse_kopieren});
  menuepunkte_.push_back({bild_kopieren, &t::menue_diagramm_kopieren});
  connect(kopieren, &QAction::triggered, this, &Hauptfenster::tabelle_kopieren);
  connect(bild_kopieren, &QAction::triggered, this, &Hauptfenster::diagramm_kopieren);

  neu_zeichnen_.setSingleShot(true);
  neu_zeichnen_.setInterval(30);
  connect(&neu_zeichnen_, &QTimer::timeout, this, [this] {
    // A new window size: lay out and show again, without recalculating.
    geometrie_anwenden();
    if (programm_.sitzung.abgelehnt != Meldung::keine) {
      ablehnung_anzeigen(false);
      return;
    }
    ergebnisse_anzeigen(false);
    diagramm_zeichnen();
  });
}

Hauptfenster::~Hauptfenster() = default;

char Hauptfenster::dezimaltrenner() {
  const QString p = QLocale().decimalPoint();
  return p == QStringLiteral(",") ? ',' : '.';
}

void Hauptfenster::an_bildschirm_anpassen() {
  QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
  const QRect ganz = bildschirm->geometry();
  const QRect frei = bildschirm->availableGeometry();
  // The available area is the screen less the task bar: a side panel narrows
  // it, a bar at the top or bottom lowers it.
  const int tw = ganz.width() - frei.width();
  const int th = ganz.height() - frei.height();
  resize(frei.size());
  const double c = width() > 0 ? static_cast<double>(frei.width()) / width() : 1.0;
  skalierung_ = hauptfenster_skalierung(width(), height(), c, tw, th);
  programm_.bildfaktor = bildfaktor_berechnen(ganz.width(), ganz.height());
  // However small the window is made, the diagram keeps room for its labels
  // and curves: the layout gives the window its minimum size from this.
  diagramm_flaeche_->setMinimumSize(skalierung_.skaliert(180), skalierung_.skaliert(160));
  parameterform();

  const QFont schrift = arial_schrift(skalierung_.skaliert(11));
  setFont(schrift);
  menuBar()->setFont(schrift);
  // The pop-ups are windows of their own, to which no font propagates.
  for (QMenu* m : menuBar()->findChildren<QMenu*>()) m->setFont(schrift);

  texte_setzen();
  // The method line reads as a note to the state, on the window's ground.
  QPalette grund = trichtermethode_feld_->palette();
  grund.setColor(QPalette::Base, grund.color(QPalette::Window));
  trichtermethode_feld_->setPalette(grund);
  zustand_feld_->setMinimumWidth(breite_fuer(
      zustand_feld_, in_allen_sprachen({&tkonst::status_fuellzustand, &tkonst::status_entleerungszustand})));
  const QString zahl = QStringLiteral("-99999999");
  fuellmenge_feld_->setMinimumWidth(breite_fuer(fuellmenge_feld_, {zahl + ".99"}));
  auslaufspannung_feld_->setMinimumWidth(breite_fuer(auslaufspannung_feld_, {zahl}));
  const int meldungsbreite = breite_fuer(
      meldung1_feld_, in_allen_sprachen({&tkonst::meldung_messbereich, &tkonst::meldung_kernfluss,
                                         &tkonst::meldung_ungueltig, &tkonst::meldung_schichten_instabil,
                                         &tkonst::meldung_negativ, &tkonst::meldung_dichte_unmoeglich,
                                         &tkonst::meldung_dichte_zu_gering, &tkonst::meldung_radialfeld_fehlt}));
  meldung1_feld_->setMinimumWidth(meldungsbreite);
  meldung2_feld_->setMinimumWidth(meldungsbreite);
  // The position column fits every label the table can show.
  spaltenbreiten_[0] = breite_fuer(
      ergebnis_tabelle_,
      in_allen_sprachen({&tkonst::position_ok_fuellung, &tkonst::position_uk_kegel, &tkonst::position_uk_schaft,
                         &tkonst::position_uk_trichter, &tkonst::position_auslauf}));
  for (std::size_t k = 0; k < anzahl_ergebnisspalten; ++k) {
    spaltenbreiten_[k + 1] = breite_fuer(ergebnis_tabelle_, {qtext(ergebnisspalten[k].muster)});
  }
  // Headings as plain text over their columns, like the labels of a form,
  // in the window's font (a style sheet does not take it from the window).
  ergebnis_tabelle_->horizontalHeader()->setStyleSheet(
      QStringLiteral("QHeaderView::section { border: none; background: palette(window); padding: 0px 4px 0px 0px; "
                     "font-family: \"%1\"; font-size: %2px; } QHeaderView::section:last { padding-right: 0px; }")
          .arg(schrift.family())
          .arg(schrift.pixelSize()));
  const QFontMetrics fm(ergebnis_tabelle_->font());
  ergebnis_tabelle_->verticalHeader()->setMinimumSectionSize(1);
  ergebnis_tabelle_->verticalHeader()->setDefaultSectionSize(fm.lineSpacing());
  tabellenbreiten_setzen();
}

void Hauptfenster::tabellenbreiten_setzen() {
  // Each column holds its usual entries, its heading and any wider entry of
  // the rows shown (a stress beyond eight digits comes in exponent
  // notation). The columns stand a few pixels apart, a heading ending at the
  // gap; the frame's width comes off the position column, whose labels have
  // room to spare.
  constexpr int abstand = 4;
  const QFontMetrics fm(ergebnis_tabelle_->font());
  const QFontMetricsF fmf(ergebnis_tabelle_->font());
  const auto koepfe = tabellenkoepfe(sprache());
  const int spalten = tabellenmodell_->columnCount();
  const int rahmen = 2 * ergebnis_tabelle_->frameWidth();
  int gesamt = rahmen;
  for (int k = 0; k < spalten; ++k) {
    const auto spalte = static_cast<std::size_t>(k);
    // An entry needs its text, the cell's margins and the frame.
    qreal text = 0.0;
    for (const Tabellenzeile& z : tabellenmodell_->zeilen()) {
      text = std::max(text, fmf.horizontalAdvance(qtext(Ergebnistabellenmodell::zelle(z, k))));
    }
    int breite = std::max({spaltenbreiten_[spalte], fm.size(Qt::TextSingleLine, qtext(koepfe[spalte])).width(),
                           static_cast<int>(std::ceil(text + 8.0)) + rahmen + 1});
    if (k + 1 < spalten) breite += abstand;
    if (k == 0) breite -= rahmen;
    ergebnis_tabelle_->setColumnWidth(k, breite);
    gesamt += breite;
  }
  ergebnis_tabelle_->setFixedWidth(gesamt);
}

bool Hauptfenster::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate) {
    // Only a window of this program can have changed the parameters. When
    // another application takes the focus no window of ours is active, and
    // its return must neither recalculate nor beep again. A modal dialog
    // counts even where the window system deactivates before it activates.
    // The mass-flow chart changes nothing: going there and back is no reason.
    const QWidget* neu = QApplication::activeWindow();
    const bool anderes_fenster = neu != nullptr && neu != this && neu != massenflussfenster_;
    if (anderes_fenster || QApplication::activeModalWidget() != nullptr) {
      deaktiviert_seit_lauf_ = true;
    }
  }
  if (e->type() == QEvent::WindowActivate && deaktiviert_seit_lauf_) rechenlauf();
  return QMainWindow::event(e);
}

void Hauptfenster::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // Where the window system sends no activation (a bare X server, offscreen),
  // the first showing computes; an activation that came first has done it.
  QTimer::singleShot(0, this, [this] {
    if (laeufe_ == 0) rechenlauf();
  });
}

void Hauptfenster::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (laeufe_ > 0) neu_zeichnen_.start();
}

namespace {

// One local file dropped on the window opens as a parameter file.
std::optional<QString> abgelegte_datei(const QMimeData* daten) {
  if (daten == nullptr || !daten->hasUrls() || daten->urls().size() != 1) return std::nullopt;
  const QUrl url = daten->urls().first();
  if (!url.isLocalFile()) return std::nullopt;
  return url.toLocalFile();
}

}  // namespace

void Hauptfenster::dragEnterEvent(QDragEnterEvent* e) {
  if (abgelegte_datei(e->mimeData())) e->acceptProposedAction();
}

void Hauptfenster::dropEvent(QDropEvent* e) {
  const auto pfad = abgelegte_datei(e->mimeData());
  if (!pfad) return;
  e->acceptProposedAction();
  // After the drop has finished: the question and the form that follow are
  // modal.
  QTimer::singleShot(0, this, [this, p = *pfad] {
    if (aenderungen_sichern()) parameterdatei_laden(p);
  });
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
  // Every way out (the menu, Ctrl+Q, the close box, the desktop's logout)
  // comes here: modified parameters are not dropped without a question.
  if (aenderungen_sichern()) {
    einstellungen().geometrie_setzen(QStringLiteral("hauptfenster"), saveGeometry());
    einstellungen().fensterzustand_setzen(QStringLiteral("hauptfenster"), saveState());
    einstellungen().massenfluss_offen_setzen(massenflussfenster_ != nullptr && massenflussfenster_->isVisible());
    e->accept();
  } else {
    e->ignore();
  }
}

void Hauptfenster::rechenlauf() {
  Berechnungszustand& z = programm_.z();
  deaktiviert_seit_lauf_ = false;
  texte_setzen();
  titel_setzen();
  geometrie_anwenden();
  anzeige_loeschen();
  geometrie_anwenden();
  // The first run without a parameter file computes the default set.
  Sitzung& sitzung = programm_.sitzung;
  if (sitzung.vorgaben_laden && sitzung.parameterdatei.empty()) vorgabewerte_setzen(z);
  sitzung.vorgaben_laden = false;
  // A file, the default set or the form may have brought another method.
  methode_anzeigen();
  // A set that the form's OK would refuse is not computed: a file can hold
  // one, and Cancel in the form keeps it.
  const Uebernahme pruefung = satz_pruefen(z);
  sitzung.abgelehnt = pruefung.meldung;
  sitzung.abgelehnt_feld = pruefung.feld;
  felder_loeschen(z);
  if (sitzung.abgelehnt != Meldung::keine) {
    // Whatever reads the state meanwhile finds no valid result in it.
    z.ergebnis = {};
    z.ergebnis.ergebnis_gueltig = false;
    programm_.kennwerte = {};
    ablehnung_anzeigen();
  } else {
    berechnung_vorbereiten(z);
    berechnen_und_anzeigen();
  }
  ++laeufe_;
  emit berechnet();
}

void Hauptfenster::statusmeldung(const Text& text, const QString& pfad) {
  // Long enough to be read, short enough not to be taken for the state of
  // the next command.
  constexpr int dauer_ms = 15000;
  const QString t = qtext(text, sprache());
  statusBar()->showMessage(pfad.isEmpty() ? t : t.arg(QDir::toNativeSeparators(pfad)), dauer_ms);
}

QString Hauptfenster::ablehnungstext() const {
  // The rule the set breaks, naming the field, rather than the code's
  // general message: the user sees what to change.
  const Meldung code = programm_.sitzung.abgelehnt;
  const Befund b =
      befund(code, programm_.sitzung.abgelehnt_feld, eintraege_aus_zustand(programm_.z()), sprache(), dezimaltrenner());
  return qtext(tkonst::meldung_abgelehnt, sprache()) + QLatin1Char(' ') +
         qtext(b.regel.empty() ? meldungstext(code, programm_.sitzung.abgelehnt_feld, sprache()) : b.regel) +
         QStringLiteral(" (") + QString::number(static_cast<int>(code)) + QLatin1Char(')');
}

void Hauptfenster::ablehnung_anzeigen(bool mit_signalton) {
  // No table, no figures and an empty diagram: only the reason, in the
  // message line, with the beep of every message there.
  anzeige_loeschen();
  const QString text = ablehnungstext();
  meldung2_feld_->setText(text);
  meldung2_feld_->setCursorPosition(0);
  meldung2_feld_->setToolTip(text);
  // The message field may be too narrow for the whole reason; the empty
  // diagram has room for it.
  QImage bild(diagramm_flaeche_->size(), QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter maler(&bild);
    maler.setFont(font());
    maler.setPen(Qt::darkRed);
    const int rand = bild.width() / 10;
    maler.drawText(bild.rect().adjusted(rand, rand, -rand, -rand), Qt::AlignCenter | Qt::TextWordWrap, text);
  }
  diagramm_flaeche_->bild_setzen(std::move(bild));
  signalton(mit_signalton);
}

bool Hauptfenster::ergebnis_vorhanden() {
  if (programm_.sitzung.abgelehnt == Meldung::keine) return true;
  meldung_(QMessageBox::Warning, QStringLiteral("QUARVEL"), ablehnungstext(), QMessageBox::Ok);
  return false;
}

bool Hauptfenster::ziel_erlaubt(const QString& pfad) {
  const Dateifehler f = eingabe_schuetzen(pfad_bytes(pfad), programm_.sitzung.parameterdatei);
  if (f.ok()) return true;
  dateifehler_melden(f);
  return false;
}

void Hauptfenster::berechnen_und_anzeigen() {
  spannungen_berechnen(programm_.z());
  programm_.kennwerte = kennwerte_berechnen(programm_.z());
  programm_.anderen_zustand_aktualisieren();
  ergebnisse_anzeigen();
  diagramm_zeichnen();
}

void Hauptfenster::titel_setzen() {
  QString titel = QStringLiteral("QUARVEL    ") + qtext(tkonst::copyright_hinweis, sprache());
  if (!programm_.sitzung.parameterdatei.empty()) {
    titel += QStringLiteral("      [") + qtext(tkonst::caption_parameterdatei, sprache()) + QStringLiteral(": ") +
             pfad_text(programm_.sitzung.parameterdatei) + QStringLiteral("]");
  }
  // An edited set without a file is as much at risk as one with a file.
  if (programm_.sitzung.geaendert) titel += QLatin1Char(' ') + qtext(tkonst::caption_geaendert, sprache());
  setWindowTitle(titel);
}

void Hauptfenster::texte_setzen() {
  const int s = sprache();
  for (const auto& [menue, text] : menuetitel_) menue->setTitle(qtext(*text, s));
  for (const auto& [punkt, text] : menuepunkte_) punkt->setText(qtext(*text, s));
  sprachaktionen_.at(static_cast<std::size_t>(s))->setChecked(true);
  zuletzt_menue_fuellen();

  tabellenmodell_->sprache_setzen(s);
  ergebnis_tabelle_->setAccessibleName(qtext(tkonst::tabelle_name, s));
  meldungen_beschriftung_->setText(qtext(tkonst::beschriftung_meldungen, s));
  auslaufspannung_beschriftung_->setText(qtext(tkonst::beschriftung_sigmav_auslauf, s));
  fuellmenge_beschriftung_->setText(qtext(tkonst::beschriftung_fuellmenge, s));
  zustand_beschriftung_->setText(qtext(tkonst::beschriftung_zustand, s));

  zentral_->setToolTip(qtext(tkonst::hinweis_hauptfenster, s));
  zustand_feld_->setToolTip(qtext(tkonst::hinweis_zustand, s));
  fuellmenge_feld_->setToolTip(qtext(tkonst::hinweis_fuellmenge, s));
  auslaufspannung_feld_->setToolTip(qtext(tkonst::hinweis_sigmav_auslauf, s));
  diagramm_flaeche_->setToolTip(qtext(tkonst::hinweis_position, s));
}

Statustexte Hauptfenster::statustexte() const {
  QString zustand;
  if (!zustand_feld_->text().isEmpty()) {
    zustand = QString::fromStdString(zustandstext(programm_.z(), programm_.sitzung.sprache));
  }
  return {zustand, fuellmenge_feld_->text(), auslaufspannung_feld_->text()};
}

void Hauptfenster::anzeige_loeschen() {
  tabellenmodell_->leeren();
  fuellmenge_feld_->clear();
  zustand_feld_->clear();
  trichtermethode_feld_->clear();
  auslaufspannung_feld_->clear();
  meldung1_feld_->clear();
  meldung2_feld_->clear();
  meldung2_feld_->setToolTip(QString());
  QImage weiss(diagramm_flaeche_->size(), QImage::Format_RGB32);
  weiss.fill(Qt::white);
  diagramm_flaeche_->bild_setzen(std::move(weiss));
}

void Hauptfenster::geometrie_anwenden() {
  // The layouts give the diagram and the columns their sizes; only pending
  // geometry changes have to be applied before the sizes are read.
  zentral_->layout()->activate();
}

void Hauptfenster::signalton(bool wirklich) {
  if (!wirklich) return;
  ++signaltoene_;
  QApplication::beep();
}

void Hauptfenster::ergebnisse_anzeigen(bool mit_signalton) {
  const Berechnungszustand& z = programm_.z();
  const Kennwerte& k = programm_.kennwerte;
  const int s = sprache();
  const char trenner = dezimaltrenner();

  tabellenmodell_->leeren();
  meldung1_feld_->clear();
  meldung2_feld_->clear();
  // The warnings of a result that holds, in the order of the report and the
  // batch command; the tooltip keeps all of them readable in a narrow window.
  QStringList warnungen;
  const Sitzung& sitzung = programm_.sitzung;
  for (const Fremdschluessel& u : sitzung.dateizusatz.unbekannt) {
    warnungen << QString::fromStdString(unbekannter_schluessel_text(sitzung.parameterdatei, u.zeile, u.schluessel, s));
  }
  for (const Text* w : ergebnis_warnungen(z)) warnungen << qtext(*w, s);
  if (!warnungen.isEmpty()) {
    meldung1_feld_->setText(warnungen.join(QLatin1Char(' ')));
    meldung1_feld_->setCursorPosition(0);
    meldung1_feld_->setToolTip(warnungen.join(QLatin1Char('\n')));
    signalton(mit_signalton);
  } else {
    meldung1_feld_->setToolTip(QString());
  }
  if (k.kernfluss) {
    meldung2_feld_->setText(qtext(tkonst::meldung_kernfluss, s));
    signalton(mit_signalton);
  } else if (!k.ergebnis_gueltig) {
    meldung2_feld_->setText(qtext(ungueltig_meldung(k.rechenfehler), s));
    signalton(mit_signalton);
  }
  zustand_feld_->setText(
      qtext(z.parameter.fuellen ? tkonst::status_fuellzustand : tkonst::status_entleerungszustand, s));
  // Under the state, in the row the other status fields leave free: the
  // discharge results of one file differ by the hopper method.
  trichtermethode_feld_->setText(
      trichtermethode_wirkt(z.parameter)
          ? QString::fromStdString(einsetzen(text(tkonst::trichtermethode_anzeige, s),
                                             {trichtermethode_text(z.parameter.trichtermethode, s)}))
          : QString());
  fuellmenge_feld_->setText(QString::fromStdString(masse_text(k.masse, trenner)));

  // The lines that fit whole below the headings; the selection keeps its
  // rows within them, so the outlet row is never cut off.
  const int zeilenhoehe = ergebnis_tabelle_->verticalHeader()->defaultSectionSize();
  const int passen = zeilenhoehe > 0 ? std::max(ergebnis_tabelle_->viewport()->height(), 0) / zeilenhoehe : 0;
  tabellenmodell_->setzen(tabellenzeilen_fenster(z, passen, s, trenner), s);
  // A wider entry widens its column, and the diagram gets its new size
  // before it is drawn.
  tabellenbreiten_setzen();
  geometrie_anwenden();

  auslaufspannung_feld_->setText(QString::fromStdString(zahl_fest(k.sigmav_auslauf, 0, trenner)));
}

void Hauptfenster::diagramm_zeichnen() { diagramm_flaeche_->neu_zeichnen(); }

void Hauptfenster::diagramm_malen(Leinwand& leinwand, const Rechteck& ziel) const {
  Diagrammvorgaben v;
  v.ziel = ziel;
  v.fensterbreite = width();
  // Arial at Round(8 * bildfaktor) points, in pixels of this screen.
  const double punkte = std::nearbyint(8.0 * programm_.bildfaktor);
  v.schrift.name = "Arial";
  v.schrift.hoehe = static_cast<int>(std::lround(punkte * logicalDpiY() / 72.0));
  v.sprache = sprache();
  v.dezimaltrenner = dezimaltrenner();
  v.zweiter = programm_.zweiter_zustand();
  quarvel::diagramm_zeichnen(leinwand, programm_.z(), v);
}

void Hauptfenster::ergebnisse_kopieren() {
  if (!ergebnis_vorhanden()) return;
  const std::string text = ergebnisse_als_tabulatortext(programm_.z(), dezimaltrenner());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  statusmeldung(tkonst::status_tabelle_kopiert);
}

void Hauptfenster::tabelle_kopieren() {
  const QModelIndexList gewaehlt = ergebnis_tabelle_->selectionModel()->selectedRows();
  if (gewaehlt.isEmpty()) {
    ergebnisse_kopieren();
    return;
  }
  if (!ergebnis_vorhanden()) return;
  // The rows in the table's order, however they were picked.
  std::vector<int> nummern;
  for (const QModelIndex& i : gewaehlt) nummern.push_back(i.row());
  std::ranges::sort(nummern);
  std::vector<Tabellenzeile> auswahl;
  for (const int n : nummern) auswahl.push_back(tabellenmodell_->zeilen()[static_cast<std::size_t>(n)]);
  QGuiApplication::clipboard()->setText(qtext(tabellenzeilen_als_tabulatortext(auswahl, sprache())));
  statusmeldung(tkonst::status_zeilen_kopiert);
}

void Hauptfenster::diagramm_kopieren() {
  if (!ergebnis_vorhanden()) return;
  // The image at twice the resolution, as the PNG file; a program that takes
  // SVG gets the vector drawing beside it.
  const QImage bild = diagramm_flaeche_->als_bild(2);
  if (bild.isNull()) return;
  auto* daten = new QMimeData;
  daten->setImageData(bild);
  daten->setData(QStringLiteral("image/svg+xml"), diagramm_flaeche_->als_datei(Bildformat::svg));
  QGuiApplication::clipboard()->setMimeData(daten);
  statusmeldung(tkonst::status_diagramm_kopiert);
}

void Hauptfenster::beide_zustaende_zeigen(bool an) {
  programm_.sitzung.beide_zustaende = an;
  einstellungen().beide_zustaende_setzen(an);
  zweiten_zustand_zeichnen();
}

void Hauptfenster::andere_methode_zeigen(bool an) {
  // Where both are on, the other stress state is the one drawn.
  programm_.sitzung.andere_methode = an;
  einstellungen().andere_methode_setzen(an);
  zweiten_zustand_zeichnen();
}

void Hauptfenster::zweiten_zustand_zeichnen() {
  // Only the diagram changes: the table, the status fields and the result
  // file stay with the chosen state and method, which are computed already.
  if (programm_.sitzung.abgelehnt != Meldung::keine) return;
  programm_.anderen_zustand_aktualisieren();
  diagramm_zeichnen();
}

void Hauptfenster::trichtermethode_waehlen(Trichtermethode m) {
  // The method belongs to the parameter set, like the stress state: a
  // change marks the parameters modified and is saved with them.
  if (programm_.z().parameter.trichtermethode == m) return;
  programm_.z().parameter.trichtermethode = m;
  programm_.sitzung.geaendert = true;
  rechenlauf();
}

void Hauptfenster::methode_anzeigen() {
  (programm_.z().parameter.trichtermethode == Trichtermethode::radialfeld ? ui_->radialfeldAktion
                                                                          : ui_->naeherungAktion)
      ->setChecked(true);
}

void Hauptfenster::sprache_waehlen(int sprache) { sprache_wechseln(sprache); }

void Hauptfenster::sprache_wechseln(int neue_sprache) {
  programm_.sitzung.sprache = neue_sprache;
  qt_sprache_setzen(neue_sprache);
  einstellungen().sprache_setzen(neue_sprache);
  texte_setzen();
  titel_setzen();
  if (programm_.sitzung.abgelehnt != Meldung::keine) {
    ablehnung_anzeigen();
  } else {
    diagramm_zeichnen();
    ergebnisse_anzeigen();
  }
  if (massenflussfenster_ != nullptr && massenflussfenster_->isVisible()) massenflussfenster_->neu_zeichnen();
}

void Hauptfenster::beenden() { close(); }

Parameterformular& Hauptfenster::parameterform() {
  if (parameterform_ == nullptr) parameterform_ = new Parameterformular(programm_, this);
  return *parameterform_;
}

void Hauptfenster::massenflussdiagramm_zeigen() {
  if (massenflussfenster_ == nullptr) {
    massenflussfenster_ = new Massenflussfenster(programm_, this);
    fenster_merken(*massenflussfenster_, einstellungen(), QStringLiteral("massenfluss"));
    // A closed chart is drawn anew when it is shown again, not with every run.
    connect(this, &Hauptfenster::berechnet, massenflussfenster_, [this] {
      if (massenflussfenster_->isVisible()) massenflussfenster_->neu_zeichnen();
    });
  }
  massenflussfenster_->neu_zeichnen();
  massenflussfenster_->show();
  massenflussfenster_->raise();
  massenflussfenster_->activateWindow();
}

void Hauptfenster::parameterform_zeigen() {
  // The form takes the activation; when this window gets it back, the run
  // cycle runs. Where no activation event arrives, it runs here, once.
  deaktiviert_seit_lauf_ = true;
  parameterform().exec();
  if (deaktiviert_seit_lauf_) rechenlauf();
}

void Hauptfenster::infofenster(Infoseite seite) {
  deaktiviert_seit_lauf_ = true;
  if (infofenster_zeigen(seite, programm_, this)) {
    if (deaktiviert_seit_lauf_) rechenlauf();
  } else {
    // Closed without OK (the about box always): nothing to calculate, also
    // when this window gets the activation back.
    deaktiviert_seit_lauf_ = false;
  }
}

void Hauptfenster::parameter_bearbeiten() { parameterform_zeigen(); }

void Hauptfenster::parameter_ansehen() {
  programm_.sitzung.nur_ansehen = true;
  parameterform_zeigen();
}

void Hauptfenster::parameterstudie() {
  if (!ergebnis_vorhanden()) return;
  // The study reads the parameters and changes nothing; the run cycle that
  // follows the window only shows the same result again.
  Studienfenster fenster(programm_, dateidialog_, this);
  fenster.exec();
}

void Hauptfenster::dateifehler_melden(const QString& text) {
  meldung_(QMessageBox::Warning, QStringLiteral("QUARVEL"), text, QMessageBox::Ok);
}

void Hauptfenster::dateifehler_melden(const Dateifehler& f) { dateifehler_melden(qtext(fehlertext(f, sprache()))); }

std::optional<QString> Hauptfenster::parameterdatei_waehlen(Dateiwahl::Art art) {
  Dateiwahl wahl;
  wahl.art = art;
  wahl.filter = {qtext(tkonst::filter_parameterdatei, sprache()), qtext(tkonst::filter_alle_dateien, sprache())};
  wahl.endung = QStringLiteral("par");
  const std::string& ordner = programm_.ordner.parameterordner;
  const std::string& datei = programm_.sitzung.parameterdatei;
  if (art == Dateiwahl::Art::oeffnen) {
    wahl.ordner = startordner(einstellungen(), Einstellungen::Ordnerart::parameter, ohne_backslash(ordner));
    wahl.vorschlag = oeffnen_vorschlag_;
  } else if (!datei.empty()) {
    // Saving under another name starts beside the current file.
    const QFileInfo aktuell(pfad_text(datei));
    wahl.ordner = aktuell.absolutePath();
    wahl.vorschlag = aktuell.fileName();
  } else {
    wahl.ordner = startordner(einstellungen(), Einstellungen::Ordnerart::parameter, ordner);
  }
  auto pfad = dateidialog_(this, wahl);
  if (!pfad || pfad->isEmpty()) return std::nullopt;
  return pfad;
}

std::optional<QString> Hauptfenster::ergebnisdatei_waehlen() {
  Dateiwahl wahl;
  wahl.art = Dateiwahl::Art::speichern;
  wahl.filter = {qtext(tkonst::filter_ergebnisdatei, sprache()), qtext(tkonst::filter_alle_dateien, sprache())};
  wahl.endung = QStringLiteral("txt");
  wahl.ordner = startordner(einstellungen(), Einstellungen::Ordnerart::ergebnisse, programm_.ordner.ausgabeordner);
  auto pfad = dateidialog_(this, wahl);
  if (!pfad || pfad->isEmpty()) return std::nullopt;
  return pfad;
}

void Hauptfenster::parameterdatei_oeffnen() {
  if (!aenderungen_sichern()) return;
  if (const auto pfad = parameterdatei_waehlen(Dateiwahl::Art::oeffnen)) parameterdatei_laden(*pfad);
}

void Hauptfenster::parameterdatei_laden(const QString& pfad) { parameterdatei_laden(pfad_bytes(pfad)); }

void Hauptfenster::parameterdatei_laden(const std::string& pfad) {
  // The reader changes nothing unless the whole file reads; a refused file
  // leaves the parameters, the file name, the caption and the results as
  // they were.
  Parameterzusatz zusatz;
  const Dateifehler f = parameter_lesen(programm_.z(), pfad, &zusatz);
  if (!f.ok()) {
    dateifehler_melden(qtext(tkonst::meldung_fehler, sprache()) + QLatin1Char(' ') + QString::number(fehlernummer(f)) +
                       QStringLiteral("\n\n") + QString::fromStdString(fehlertext(f, sprache())));
    return;
  }
  Sitzung& sitzung = programm_.sitzung;
  sitzung.parameterdatei = pfad;
  sitzung.dateizusatz = std::move(zusatz);
  sitzung.geaendert = false;
  parameterdatei_merken(pfad);
  texte_setzen();
  titel_setzen();
  anzeige_loeschen();
  statusmeldung(tkonst::status_parameter_geoeffnet, pfad_text(pfad));
  // The form shows what was read; OK takes over its entries after the
  // checks, Cancel keeps the file's values. The run cycle follows either way.
  parameterform_zeigen();
}

bool Hauptfenster::parameter_speichern_nach(const QString& pfad) {
  const Dateifehler f = parameter_schreiben(programm_.z(), pfad_bytes(pfad), &programm_.sitzung.dateizusatz);
  if (!f.ok()) {
    dateifehler_melden(f);
    return false;
  }
  programm_.sitzung.parameterdatei = pfad_bytes(pfad);
  programm_.sitzung.geaendert = false;
  parameterdatei_merken(programm_.sitzung.parameterdatei);
  texte_setzen();
  titel_setzen();
  statusmeldung(tkonst::status_parameter_gespeichert, pfad);
  return true;
}

bool Hauptfenster::parameterdatei_speichern() {
  const std::string& bisher = programm_.sitzung.parameterdatei;
  if (!bisher.empty()) return parameter_speichern_nach(pfad_text(bisher));
  return parameterdatei_speichern_unter();
}

bool Hauptfenster::parameterdatei_speichern_unter() {
  const auto pfad = parameterdatei_waehlen(Dateiwahl::Art::speichern);
  if (!pfad || !parameter_speichern_nach(*pfad)) return false;
  oeffnen_vorschlag_ = *pfad;
  return true;
}

bool Hauptfenster::aenderungen_sichern() {
  if (!programm_.sitzung.geaendert) return true;
  const QMessageBox::StandardButton antwort =
      meldung_(QMessageBox::Warning, QStringLiteral("QUARVEL"), qtext(tkonst::frage_aenderungen_speichern, sprache()),
               QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  if (antwort == QMessageBox::Discard) return true;
  // A save that fails or is cancelled keeps the set, and the program, as
  // they are.
  if (antwort == QMessageBox::Save) return parameterdatei_speichern();
  return false;
}

void Hauptfenster::ergebnisse_speichern_nach(const QString& pfad) {
  // The results are written as they are, valid or not: the file format has
  // no room for the reason, which the window shows.
  if (!ziel_erlaubt(pfad)) return;
  const Dateifehler f = ergebnisse_schreiben(programm_.z(), pfad_bytes(pfad));
  if (!f.ok()) {
    dateifehler_melden(f);
    return;
  }
  programm_.sitzung.ergebnisdatei = pfad_bytes(pfad);
  einstellungen().ordner_merken(Einstellungen::Ordnerart::ergebnisse, programm_.sitzung.ergebnisdatei);
  texte_setzen();
  titel_setzen();
  statusmeldung(tkonst::status_ergebnisse_gespeichert, pfad);
}

void Hauptfenster::ergebnisdatei_speichern() {
  if (!ergebnis_vorhanden()) return;
  const std::string& bisher = programm_.sitzung.ergebnisdatei;
  if (!bisher.empty()) {
    ergebnisse_speichern_nach(pfad_text(bisher));
    return;
  }
  if (const auto pfad = ergebnisdatei_waehlen()) ergebnisse_speichern_nach(*pfad);
}

void Hauptfenster::ergebnisdatei_speichern_unter() {
  if (!ergebnis_vorhanden()) return;
  if (const auto pfad = ergebnisdatei_waehlen()) ergebnisse_speichern_nach(*pfad);
}

void Hauptfenster::bericht_speichern() {
  if (!ergebnis_vorhanden()) return;
  Dateiwahl wahl;
  wahl.art = Dateiwahl::Art::speichern;
  wahl.filter = {qtext(tkonst::zeichnung_filter_pdf, sprache())};
  wahl.endung = QStringLiteral("pdf");
  wahl.ordner = startordner(einstellungen(), Einstellungen::Ordnerart::export_, programm_.ordner.ausgabeordner);
  const auto pfad = dateidialog_(this, wahl);
  if (!pfad || pfad->isEmpty() || !ziel_erlaubt(*pfad)) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const Dateifehler f = bericht_pdf_schreiben(pfad_bytes(*pfad), programm_.z(), berichtangaben(programm_));
  QGuiApplication::restoreOverrideCursor();
  if (!f.ok()) {
    dateifehler_melden(f);
    return;
  }
  einstellungen().ordner_merken(Einstellungen::Ordnerart::export_, pfad_bytes(*pfad));
  statusmeldung(tkonst::status_bericht_gespeichert, *pfad);
}

void Hauptfenster::parameterdatei_merken(const std::string& pfad) {
  einstellungen().zuletzt_aufnehmen(pfad);
  einstellungen().ordner_merken(Einstellungen::Ordnerart::parameter, pfad);
  zuletzt_menue_fuellen();
}

void Hauptfenster::zuletzt_menue_fuellen() {
  const int s = sprache();
  // The entries go later, not now: this runs also while one of them is
  // being triggered (the file it opens becomes the first), and the menu
  // still uses that action after its signal.
  for (QAction* a : zuletzt_menue_->actions()) {
    zuletzt_menue_->removeAction(a);
    a->deleteLater();
  }
  const std::vector<std::string> liste = einstellungen().zuletzt();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    // The number is the entry's key; an "&" in the name is no mnemonic.
    QString name = pfad_text(liste[i]);
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* a = zuletzt_menue_->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(name));
    a->setObjectName(QStringLiteral("Zuletzt%1").arg(i + 1));
    connect(a, &QAction::triggered, this, [this, p = liste[i]] { zuletzt_oeffnen(p); });
  }
  zuletzt_menue_->addSeparator();
  QAction* leeren = zuletzt_menue_->addAction(qtext(tkonst::menue_zuletzt_leeren, s));
  leeren->setObjectName(QStringLiteral("ZuletztLeeren"));
  leeren->setEnabled(!liste.empty());
  connect(leeren, &QAction::triggered, this, [this] {
    einstellungen().zuletzt_leeren();
    zuletzt_menue_fuellen();
  });
}

void Hauptfenster::zuletzt_oeffnen(const std::string& pfad) {
  std::error_code fehler;
  if (!std::filesystem::exists(pfad, fehler)) {
    einstellungen().zuletzt_entfernen(pfad);
    zuletzt_menue_fuellen();
    dateifehler_melden(qtext(tkonst::meldung_zuletzt_fehlt, sprache()).arg(pfad_text(pfad)));
    return;
  }
  if (aenderungen_sichern()) parameterdatei_laden(pfad);
}

void Hauptfenster::wie_zuletzt_zeigen() {
  const QByteArray geometrie = einstellungen().geometrie(QStringLiteral("hauptfenster"));
  if (!geometrie.isEmpty() && restoreGeometry(geometrie)) {
    restoreState(einstellungen().fensterzustand(QStringLiteral("hauptfenster")));
    show();
  } else {
    showMaximized();
  }
  if (einstellungen().massenfluss_offen()) massenflussdiagramm_zeigen();
}

}  // namespace quarvel
