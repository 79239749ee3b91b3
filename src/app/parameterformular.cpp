#include "parameterformular.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "display/fenstermasse.h"
#include "drawing/siloskizze.h"
#include "exportordner.h"
#include "formular.h"
#include "infofenster.h"
#include "pfad.h"
#include "qt_leinwand.h"
#include "qtext.h"
#include "text/tkonst.h"
#include "text/zahlenformat.h"
#include "ui_parameterformular.h"
#include "wertepaareditor.h"
#include "zahlenfilter.h"
#include "zeichenflaeche.h"

namespace quarvel {

namespace {

// The sketch's size on an 800 x 600 screen.
constexpr int skizze_breite = 247;
constexpr int skizze_hoehe = 400;

QString qzahl(double wert) { return QString::fromStdString(formularzahl(wert)); }

// The caption of a group box, button or label.
void beschriften(QWidget* w, const QString& t) {
  if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(t);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(t);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(t);
  }
}

// A label on the yellowish background of hints: the form's computed values.
void als_anzeige(QLabel& l) {
  l.setAutoFillBackground(true);
  QPalette p = l.palette();
  p.setColor(QPalette::Window, p.color(QPalette::ToolTipBase));
  p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipText));
  l.setPalette(p);
}

}  // namespace

Parameterformular::Parameterformular(Programmzustand& programm, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      programm_(programm),
      ui_(formular_aufbauen<Ui::Parameterformular>(this)),
      meldung_(meldungsbox(this)),
      zahlenfilter_(new Zahlenfilter(this)),
      dichte_gruppe(*ui_->schuettdichteGruppe),
      dichte_konstant_knopf(*ui_->dichteKonstantWahl),
      dichte_funktion_knopf(*ui_->dichteFunktionWahl),
      dichte_anpassung_knopf(*ui_->dichteAnpassungWahl),
      rhomin_feld(*ui_->rhominFeld),
      rhomax_text(*ui_->rhomaxBeschriftung),
      rhomax_feld(*ui_->rhomaxFeld),
      sigma0_text(*ui_->sigma0Beschriftung),
      sigma0_feld(*ui_->sigma0Feld),
      wertepaare_knopf(*ui_->wertepaareKnopf),
      reibung_gruppe(*ui_->innereReibungGruppe),
      phie_text(*ui_->phieBeschriftung),
      phie_feld(*ui_->phieFeld),
      k_gruppe(*ui_->kGruppe),
      k_formel_knopf(*ui_->kFormelWahl),
      k_anzeige(*ui_->kAnzeige),
      k_04_knopf(*ui_->kFestWahl),
      k_wert_knopf(*ui_->kWertWahl),
      k_feld(*ui_->kFeld),
      spannungszustand_gruppe(*ui_->spannungszustandGruppe),
      fuellen_knopf(*ui_->fuellenWahl),
      entleeren_knopf(*ui_->entleerenWahl),
      trichtermethode_text(*ui_->trichtermethodeBeschriftung),
      trichtermethode_wahl(*ui_->trichtermethodeWahl),
      querschnitt_gruppe(*ui_->querschnittGruppe),
      kreis_knopf(*ui_->kreisWahl),
      rechteck_knopf(*ui_->rechteckWahl),
      oberflaeche_gruppe(*ui_->oberflaecheGruppe),
      ohne_auflast_knopf(*ui_->ohneAuflastWahl),
      kegel_knopf(*ui_->kegelWahl),
      boeschwinkel_text(*ui_->boeschwinkelBeschriftung),
      boeschwinkel_feld(*ui_->boeschwinkelFeld),
      auflast_knopf(*ui_->auflastWahl),
      auflast_text(*ui_->auflastBeschriftung),
      auflast_feld(*ui_->auflastFeld),
      fuellhoehe_gruppe(*ui_->fuellhoeheGruppe),
      fuellhoehe_text(*ui_->fuellhoeheBeschriftung),
      fuellhoehe_feld(*ui_->fuellhoeheFeld),
      hoehe_ohne_kegel_text(*ui_->hoeheOhneKegelBeschriftung),
      hoehe_ohne_kegel_anzeige(*ui_->hoeheOhneKegelAnzeige),
      schaft_gruppe(*ui_->schaftGruppe),
      schaft_box(*ui_->schaftKasten),
      h_schaft_text(*ui_->hSchaftBeschriftung),
      h_schaft_feld(*ui_->hSchaftFeld),
      phix_schaft_text(*ui_->phixSchaftBeschriftung),
      phix_schaft_feld(*ui_->phixSchaftFeld),
      abmessungen_gruppe(*ui_->abmessungenGruppe),
      durchmesser_text(*ui_->durchmesserBeschriftung),
      durchmesser_feld(*ui_->durchmesserFeld),
      laenge_text(*ui_->laengeBeschriftung),
      laenge_feld(*ui_->laengeFeld),
      trichter_gruppe(*ui_->trichterGruppe),
      trichter_box(*ui_->trichterKasten),
      fliessart_anzeige(*ui_->fliessartAnzeige),
      theta_text(*ui_->thetaBeschriftung),
      theta_feld(*ui_->thetaFeld),
      auslauf_text(*ui_->auslaufBeschriftung),
      auslauf_feld(*ui_->auslaufFeld),
      phix_trichter_text(*ui_->phixTrichterBeschriftung),
      phix_trichter_feld(*ui_->phixTrichterFeld),
      phix_stirnwand_text(*ui_->phixStirnwandBeschriftung),
      phix_stirnwand_feld(*ui_->phixStirnwandFeld),
      unterteil_gruppe(*ui_->vertuntenGruppe),
      unterteil_box(*ui_->vertuntenKasten),
      h_unten_text(*ui_->hUntenBeschriftung),
      h_unten_feld(*ui_->hUntenFeld),
      phix_unten_text(*ui_->phixUntenBeschriftung),
      phix_unten_feld(*ui_->phixUntenFeld),
      berechnet_gruppe(*ui_->berechnetGruppe),
      silohoehe_text(*ui_->silohoeheBeschriftung),
      silohoehe_anzeige(*ui_->silohoeheAnzeige),
      trichterhoehe_text(*ui_->trichterhoeheBeschriftung),
      trichterhoehe_anzeige(*ui_->trichterhoeheAnzeige),
      schuettgutvolumen_text(*ui_->schuettgutvolumenBeschriftung),
      schuettgutvolumen_anzeige(*ui_->schuettgutvolumenAnzeige),
      silovolumen_text(*ui_->silovolumenBeschriftung),
      silovolumen_anzeige(*ui_->silovolumenAnzeige),
      knopfflaeche(*ui_->knoepfeRahmen),
      ok_knopf(*ui_->okKnopf),
      abbrechen_knopf(*ui_->abbrechenKnopf),
      skizze(*ui_->skizzeBild),
      pruefhinweis(*ui_->pruefhinweisBeschriftung) {
  setModal(true);
  for (const Eingabe& e : eingabefelder()) {
    auto* feld = findChild<QLineEdit*>(QString::fromUtf8(e.objekt.data(), static_cast<qsizetype>(e.objekt.size())));
    Q_ASSERT(feld != nullptr);
    felder_.emplace_back(feld, &e);
  }
  masse_setzen();
  // The fields show the design defaults before anything listens to them.
  const Formulareintraege vorgabe;
  for (const auto& [feld, eingabe] : felder()) {
    feld->setText(QString::fromStdString(vorgabe.*eingabe->eintrag));
    feld->installEventFilter(zahlenfilter_);
  }
  verbinden();
  // The choices' design defaults; each runs its handler, as on every later
  // change.
  fuellen_knopf.setChecked(true);
  rechteck_knopf.setChecked(true);
  dichte_konstant_knopf.setChecked(true);
  ohne_auflast_knopf.setChecked(true);
  texte_setzen();
  regeln_anwenden(nullptr);
  // The sketch as a file draws the entries as they are, as the screen does.
  skizze.zeichnung_setzen([this](Leinwand& l, const Rechteck& ziel) { skizze_malen(l, ziel); },
                          Zeichnungsexport{[this] { return sprache(); },
                                           [this] { return exportordner(programm_); },
                                           &tkonst::zeichnung_name_siloskizze,
                                           [this] { return programm_.sitzung.parameterdatei; },
                                           {}});
  connect(&skizze, &Zeichenflaeche::gespeichert, this,
          [this](const QString& pfad) { exportordner_merken(programm_, pfad); });
  fenster_merken(*this, programm_.einstellungen, QStringLiteral("parameterformular"));
  // F1: the help page on the bulk solid's properties, the first part of the
  // form and the entries most asked about.
  hilfetaste_setzen(*this, Infoseite::vorgabewerte_schuettgut, programm_);
}

Parameterformular::~Parameterformular() = default;

// The design's sizes are those of an 800 x 600 screen: they grow with the
// screen like the font. The .ui holds the structure and the columns' design
// widths; the spacings follow here.
void Parameterformular::masse_setzen() {
  const Skalierung s = dialog_skalierung(programm_.bildfaktor);
  setFont(arial_schrift(s.skaliert(11)));
  const QFontMetrics metrik(font());

  // A group's margins are multiples of its spacing, taken after the spacing
  // is scaled, so that they stay in step with it.
  const int abstand = s.skaliert(4);
  for (QGroupBox* g : findChildren<QGroupBox*>()) {
    g->layout()->setSpacing(abstand);
    g->layout()->setContentsMargins(abstand * 2, abstand, abstand * 2, abstand * 2);
  }
  // Each column is at least its design width, wider where the texts of a
  // language need it (a minimum width set on the groups would override what
  // their contents need).
  const std::pair<QVBoxLayout*, QSpacerItem*> saeulen[] = {{ui_->saeule1, ui_->breite1},
                                                           {ui_->saeule2, ui_->breite2},
                                                           {ui_->saeule3, ui_->breite3},
                                                           {ui_->saeule4, ui_->breite4}};
  for (const auto& [saeule, breite] : saeulen) {
    saeule->setSpacing(abstand);
    breite->changeSize(s.skaliert(breite->sizeHint().width()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  }
  ui_->spalten->setContentsMargins(s.skaliert(12), s.skaliert(12), s.skaliert(12), s.skaliert(12));
  ui_->spalten->setSpacing(s.skaliert(6));
  ui_->knoepfe->setContentsMargins(s.skaliert(20), s.skaliert(12), s.skaliert(20), s.skaliert(12));
  ui_->knoepfe->setSpacing(s.skaliert(16));
  for (QPushButton* b : {&ok_knopf, &abbrechen_knopf}) b->setMinimumWidth(s.skaliert(65));
  // The panel is a disabled frame behind the buttons; the buttons belong to
  // the form and stay usable.
  knopfflaeche.setBackgroundRole(QPalette::Base);
  skizze.setFixedSize(s.skaliert(skizze_breite), s.skaliert(skizze_hoehe));  // narrowed by groesse_anpassen when needed

  // Room for an 8-digit number in the form's format; a calculated value is
  // at most 8 significant digits with an exponent.
  for (const auto& feld : felder()) {
    feld.first->setMinimumWidth(metrik.horizontalAdvance(QStringLiteral("1.2345E+08")) + 8);
  }
  for (QLabel* l : {&hoehe_ohne_kegel_anzeige, &silohoehe_anzeige, &trichterhoehe_anzeige, &schuettgutvolumen_anzeige,
                    &silovolumen_anzeige, &k_anzeige}) {
    l->setMinimumWidth(metrik.horizontalAdvance(QStringLiteral("1.2345679E+08")) + 4);
    als_anzeige(*l);
  }
  fliessart_anzeige.setMinimumWidth(metrik.horizontalAdvance(QStringLiteral("MMM")));
  als_anzeige(fliessart_anzeige);
  QPalette rot = pruefhinweis.palette();
  rot.setColor(QPalette::WindowText, Qt::red);
  pruefhinweis.setPalette(rot);
}

void Parameterformular::groesse_anpassen() {
  QLayout* l = layout();
  // The sketch at its design size, narrowed (to half of it at most) where
  // the texts of a language would otherwise push the form off a small screen.
  const Skalierung s = dialog_skalierung(programm_.bildfaktor);
  const QSize entwurf(s.skaliert(skizze_breite), s.skaliert(skizze_hoehe));
  skizze.setFixedSize(entwurf);
  l->invalidate();
  l->activate();
  QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
  const int zu_breit = l->totalMinimumSize().width() - (bildschirm ? bildschirm->availableGeometry().width() : 0);
  if (bildschirm && zu_breit > 0) {
    const int breite = std::max(entwurf.width() / 2, entwurf.width() - zu_breit);
    skizze.setFixedSize(breite, entwurf.height() * breite / entwurf.width());
    l->invalidate();
    l->activate();
  }
  // The layout's own minimum ignores how high wrapped labels become at the
  // width they get: the minimum size is set from the texts here.
  const QSize mindest = l->totalMinimumSize();
  const int hoehe = l->hasHeightForWidth() ? l->totalHeightForWidth(mindest.width()) : mindest.height();
  setMinimumSize(mindest.width(), std::max(hoehe, mindest.height()));
  if (width() < minimumWidth() || height() < minimumHeight()) resize(minimumSize());
}

void Parameterformular::verbinden() {
  connect(zahlenfilter_, &Zahlenfilter::getippt, this, [this] { formularsitzung_.unberuehrt = false; });
  for (QRadioButton* r : {&dichte_konstant_knopf, &dichte_funktion_knopf, &dichte_anpassung_knopf, &k_formel_knopf,
                          &k_04_knopf, &k_wert_knopf, &ohne_auflast_knopf, &kegel_knopf, &auflast_knopf, &fuellen_knopf,
                          &entleeren_knopf, &kreis_knopf, &rechteck_knopf}) {
    connect(r, &QRadioButton::toggled, this, [this, r](bool an) {
      if (an) aenderung(r);
    });
  }
  for (QCheckBox* c : {&schaft_box, &trichter_box, &unterteil_box}) {
    connect(c, &QCheckBox::toggled, this, [this, c] { aenderung(c); });
  }
  // Geometry fields redraw through auffrischen, the others through
  // aenderung. The surface load and the entered K are checked like every
  // other field, so that OK never takes a K of 0 over unseen.
  for (const auto& [feld, eingabe] : felder()) {
    if (eingabe->skizze) {
      connect(feld, &QLineEdit::textChanged, this, &Parameterformular::auffrischen);
    } else {
      connect(feld, &QLineEdit::textChanged, this, [this, f = feld] { aenderung(f); });
    }
  }
  // The method is the user's choice only when they pick it (activated):
  // like typing, that marks the set modified.
  connect(&trichtermethode_wahl, &QComboBox::activated, this, [this] {
    formularsitzung_.unberuehrt = false;
    aenderung(&trichtermethode_wahl);
  });
  connect(&trichtermethode_wahl, &QComboBox::currentIndexChanged, this, [this] { aenderung(&trichtermethode_wahl); });
  connect(&wertepaare_knopf, &QPushButton::clicked, this, &Parameterformular::wertepaare_bearbeiten);
  connect(&ok_knopf, &QPushButton::clicked, this, &Parameterformular::ok_geklickt);
  connect(&abbrechen_knopf, &QPushButton::clicked, this, &Parameterformular::abbrechen_geklickt);
}

Formulareintraege Parameterformular::eintraege() const {
  Formulareintraege e;
  for (const auto& [feld, eingabe] : felder()) e.*eingabe->eintrag = feld->text().toStdString();
  e.dichte = dichte_konstant_knopf.isChecked()   ? Dichtemodell::konstant
             : dichte_funktion_knopf.isChecked() ? Dichtemodell::funktion
                                                 : Dichtemodell::angepasst;
  e.k_wahl = k_formel_knopf.isChecked() ? k_formel
             : k_04_knopf.isChecked()   ? k_04
             : k_wert_knopf.isChecked() ? k_wert
                                        : k_keine;
  e.spannungszustand = entleeren_knopf.isChecked() ? zustand_entleeren : zustand_fuellen;
  e.trichtermethode =
      trichtermethode_wahl.currentIndex() == 1 ? Trichtermethode::radialfeld : Trichtermethode::naeherung;
  e.querschnitt = kreis_knopf.isChecked() ? querschnitt_kreis : querschnitt_rechteck;
  e.oberflaeche = kegel_knopf.isChecked()     ? oberflaeche_kegel
                  : auflast_knopf.isChecked() ? oberflaeche_auflast
                                              : oberflaeche_keine;
  e.schaftja = schaft_box.isChecked();
  e.trichterja = trichter_box.isChecked();
  e.vertunten = unterteil_box.isChecked();
  return e;
}

void Parameterformular::texte_setzen() {
  const int s = sprache();
  const std::pair<QWidget*, const Text*> texte[] = {
      {&dichte_gruppe, &tkonst::hinweis_rhob},
      {&abbrechen_knopf, &tkonst::abbruch},
      {&dichte_konstant_knopf, &tkonst::parameter_rho_konstant},
      {&dichte_funktion_knopf, &tkonst::parameter_rho_funktion},
      {&dichte_anpassung_knopf, &tkonst::parameter_rho_anpassung},
      {&wertepaare_knopf, &tkonst::parameter_werte},
      {&reibung_gruppe, &tkonst::parameter_innere_reibung},
      {&k_gruppe, &tkonst::parameter_k_lambda},
      {&k_wert_knopf, &tkonst::parameter_k_wert},
      {&spannungszustand_gruppe, &tkonst::parameter_spannungszustand},
      {&fuellen_knopf, &tkonst::status_fuellzustand},
      {&entleeren_knopf, &tkonst::status_entleerungszustand},
      {&trichtermethode_text, &tkonst::parameter_trichtermethode},
      {&querschnitt_gruppe, &tkonst::parameter_siloquerschnitt},
      {&kreis_knopf, &tkonst::parameter_kreis},
      {&rechteck_knopf, &tkonst::parameter_rechteck},
      {&oberflaeche_gruppe, &tkonst::parameter_auflast_oberflaeche},
      {&ohne_auflast_knopf, &tkonst::parameter_keine},
      {&kegel_knopf, &tkonst::parameter_schuettkegel},
      {&boeschwinkel_text, &tkonst::parameter_boeschungswinkel},
      {&auflast_knopf, &tkonst::parameter_druckspannung},
      {&fuellhoehe_gruppe, &tkonst::parameter_fuellhoehe},
      {&fuellhoehe_text, &tkonst::parameter_fuellhoehe_mit_kegel},
      {&hoehe_ohne_kegel_text, &tkonst::parameter_fuellhoehe_ohne_kegel},
      {&schaft_gruppe, &tkonst::parameter_siloschaft},
      {&schaft_box, &tkonst::parameter_ja},
      {&trichter_box, &tkonst::parameter_ja},
      {&h_schaft_text, &tkonst::parameter_hoehe},
      {&h_unten_text, &tkonst::parameter_hoehe},
      {&abmessungen_gruppe, &tkonst::parameter_schaft_ok_trichter},
      {&durchmesser_text, &tkonst::parameter_durchmesser_breite},
      {&laenge_text, &tkonst::parameter_laenge},
      {&trichter_gruppe, &tkonst::parameter_trichter},
      {&theta_text, &tkonst::parameter_wandneigung},
      {&auslauf_text, &tkonst::parameter_auslaufbreite},
      {&unterteil_gruppe, &tkonst::parameter_unter_trichter},
      {&unterteil_box, &tkonst::parameter_vertikalteil},
      {&berechnet_gruppe, &tkonst::parameter_berechnet},
      {&silohoehe_text, &tkonst::parameter_silohoehe},
      {&trichterhoehe_text, &tkonst::parameter_trichterhoehe},
      {&schuettgutvolumen_text, &tkonst::parameter_schuettgutvolumen},
      {&silovolumen_text, &tkonst::parameter_silovolumen},
      {&phix_stirnwand_text, &tkonst::parameter_phix_stirnwaende},
  };
  for (const auto& [w, t] : texte) beschriften(w, qtext(*t, s));
  {
    const QSignalBlocker still(&trichtermethode_wahl);  // a new language is no choice of the user's
    const int gewaehlt = std::max(trichtermethode_wahl.currentIndex(), 0);
    trichtermethode_wahl.clear();
    trichtermethode_wahl.addItems({qtext(tkonst::parameter_naeherung, s), qtext(tkonst::parameter_radialfeld, s)});
    trichtermethode_wahl.setCurrentIndex(gewaehlt);
  }

  // A vector, not an initializer_list: the lists must outlive this array's
  // initialisation.
  const std::pair<std::vector<QWidget*>, const Text*> hinweise[] = {
      {{&dichte_konstant_knopf}, &tkonst::parameter_hinweis_rho_konstant},
      {{&dichte_funktion_knopf}, &tkonst::parameter_hinweis_rho_funktion},
      {{&rhomin_feld, &rhomax_feld, &sigma0_feld, &rhomax_text, &sigma0_text},
       &tkonst::parameter_hinweis_rho_angepasst},
      {{&phie_text, &phie_feld}, &tkonst::parameter_hinweis_phie},
      {{&k_gruppe}, &tkonst::parameter_hinweis_k},
      {{&k_anzeige, &k_formel_knopf}, &tkonst::parameter_hinweis_k_berechnung},
      {{&k_04_knopf}, &tkonst::parameter_hinweis_k_schaetzwert},
      {{&spannungszustand_gruppe}, &tkonst::parameter_hinweis_spannungszustand},
      {{&trichtermethode_text, &trichtermethode_wahl}, &tkonst::parameter_hinweis_trichtermethode},
      {{&kegel_knopf, &boeschwinkel_text}, &tkonst::parameter_hinweis_schuettkegel},
      {{&boeschwinkel_feld}, &tkonst::parameter_hinweis_boeschungswinkel},
      {{&auflast_knopf, &auflast_feld, &auflast_text}, &tkonst::parameter_hinweis_auflast},
      {{&fuellhoehe_feld}, &tkonst::parameter_hinweis_fuellhoehe_mit_kegel},
      {{&hoehe_ohne_kegel_anzeige}, &tkonst::parameter_hinweis_fuellhoehe_ohne_kegel},
      {{&phix_schaft_text, &phix_schaft_feld}, &tkonst::parameter_hinweis_phix_schaft},
      {{&abmessungen_gruppe}, &tkonst::parameter_hinweis_querschnitt},
      {{&fliessart_anzeige}, &tkonst::parameter_hinweis_fliessart},
      {{&phix_trichter_text, &phix_trichter_feld}, &tkonst::parameter_hinweis_phix_trichter},
      {{&phix_stirnwand_text, &phix_stirnwand_feld}, &tkonst::parameter_hinweis_phix_stirnwand},
      {{&unterteil_gruppe}, &tkonst::parameter_hinweis_unter_trichter},
      {{&phix_unten_feld, &phix_unten_text}, &tkonst::parameter_hinweis_phix_unten},
      {{&schuettgutvolumen_text, &schuettgutvolumen_anzeige}, &tkonst::parameter_hinweis_schuettgutvolumen},
      {{&silovolumen_text, &silovolumen_anzeige}, &tkonst::parameter_hinweis_silovolumen},
      {{&ok_knopf}, &tkonst::parameter_hinweis_ok},
      {{&abbrechen_knopf}, &tkonst::parameter_hinweis_abbruch},
  };
  for (const auto& [steuerelemente, t] : hinweise) {
    for (QWidget* w : steuerelemente) w->setToolTip(qtext(*t, s));
  }
  titel_setzen();
  groesse_anpassen();
}

void Parameterformular::titel_setzen() {
  setWindowTitle(qtext(formulartitel(sprache(), programm_.sitzung.parameterdatei, programm_.sitzung.geaendert)));
}

// ---------------------------------------------------------------- rules

void Parameterformular::freigaben_anwenden(const Freigaben& f) {
  for (const auto& [feld, eingabe] : felder()) feld->setEnabled(f.feld(eingabe->feld));
  wertepaare_knopf.setEnabled(f.wertepaare);
  unterteil_box.setEnabled(f.vertunten);
  trichtermethode_wahl.setEnabled(f.trichtermethode);
}

void Parameterformular::regeln_anwenden(const QObject* ausloeser) {
  freigaben_anwenden(freigaben(eintraege()));
  // The hopper's flow mark goes with the hopper (with every change while the
  // form fills itself); the redraw writes what the check finds. A K that is
  // not computed shows no computed K.
  const bool alle = ausloeser == nullptr || formularsitzung_.unberuehrt;
  if ((alle || ausloeser == &trichter_box) && !trichter_box.isChecked()) fliessart_anzeige.clear();
  if (k_04_knopf.isChecked() || k_wert_knopf.isChecked()) k_anzeige.setText(QStringLiteral(" "));
}

// ---------------------------------------------------------------- showing

void Parameterformular::parameter_zeigen() {
  Berechnungszustand& z = programm_.z();
  // Normalises what the form cannot show (h_unten without the section below,
  // the angle of repose without heap, a surcharge that is not positive) and
  // fills the value-pair editor's working copy for the fitted density.
  const Formulareintraege e = formular_oeffnen(z);
  using E = Formulareintraege;
  // A stress state that is neither or both keeps the form's choice.
  QAbstractButton* const zustand = z.parameter.fuellen == z.parameter.entleeren ? nullptr
                                   : e.spannungszustand == zustand_entleeren    ? &entleeren_knopf
                                                                                : &fuellen_knopf;
  QAbstractButton& dichte = e.dichte == Dichtemodell::konstant   ? dichte_konstant_knopf
                            : e.dichte == Dichtemodell::funktion ? dichte_funktion_knopf
                                                                 : dichte_anpassung_knopf;
  QAbstractButton& querschnitt = e.querschnitt == querschnitt_kreis ? kreis_knopf : rechteck_knopf;
  QAbstractButton& oberflaeche = e.oberflaeche == oberflaeche_kegel     ? kegel_knopf
                                 : e.oberflaeche == oberflaeche_auflast ? auflast_knopf
                                                                        : ohne_auflast_knopf;
  QAbstractButton& k = e.k_wahl == k_formel ? k_formel_knopf : e.k_wahl == k_04 ? k_04_knopf : k_wert_knopf;

  // Each setting fires its handler as a click or a typed change would, and
  // the handlers apply the rules to the entries shown so far: the order is
  // part of what the form ends with (the coupled parts of the silo, the flow
  // mark, the last height without heap). While the form is untouched, none of
  // it marks the parameters as modified.
  struct Schritt {
    QAbstractButton* wahl = nullptr;  // checked; a check box set to `an`
    bool an = true;
    std::string E::*eintrag = nullptr;  // the field of this entry shows it
    bool zeigen = true;                 // false: the field keeps what it shows
  };
  trichtermethode_wahl.setCurrentIndex(e.trichtermethode == Trichtermethode::radialfeld ? 1 : 0);
  const Schritt schritte[] = {
      {.wahl = zustand},
      {.wahl = &dichte},
      {.eintrag = &E::rhomin},
      {.eintrag = &E::rhomax},
      {.eintrag = &E::sigma0},
      {.eintrag = &E::phie},
      {.eintrag = &E::phix_schaft},
      {.eintrag = &E::phix_trichter},
      {.eintrag = &E::phix_unten},
      {.eintrag = &E::phix_stirnwand},
      {.wahl = &querschnitt},
      {.eintrag = &E::durchmesser},
      {.eintrag = &E::laenge},
      {.eintrag = &E::auslauf},
      {.wahl = &trichter_box, .an = e.trichterja},
      {.wahl = &schaft_box, .an = e.schaftja},
      {.wahl = &unterteil_box, .an = e.vertunten},
      {.eintrag = &E::h_unten},
      {.wahl = &oberflaeche},
      {.eintrag = &E::boeschwinkel},
      {.eintrag = &E::auflast},
      {.eintrag = &E::theta},
      {.eintrag = &E::fuellhoehe},
      {.eintrag = &E::h_schaft},
      {.wahl = &k},
      // Only an entered K has a value to show.
      {.eintrag = &E::lambda, .zeigen = e.k_wahl == k_wert},
  };
  const auto& alle = felder();
  const auto feld_von = [&alle](std::string E::*eintrag) {
    return std::find_if(alle.begin(), alle.end(), [eintrag](const auto& p) { return p.second->eintrag == eintrag; });
  };
  for (const Schritt& s : schritte) {
    if (s.wahl != nullptr) s.wahl->setChecked(s.an);
    if (s.eintrag == nullptr || !s.zeigen) continue;
    feld_von(s.eintrag)->first->setText(QString::fromStdString(e.*s.eintrag));
  }
  // A field whose showing depends on no other comes last.
  for (const auto& [feld, eingabe] : alle) {
    const bool geschritten =
        std::ranges::any_of(schritte, [eingabe](const Schritt& s) { return s.eintrag == eingabe->eintrag; });
    if (!geschritten) feld->setText(QString::fromStdString(e.*eingabe->eintrag));
  }
}

void Parameterformular::sitzung_beginnen() {
  formularsitzung_ = Formularsitzung{.geaendert_beim_zeigen = programm_.sitzung.geaendert};
  parameter_zeigen();
  const bool ansehen = programm_.sitzung.nur_ansehen;
  ok_knopf.setEnabled(!ansehen);
  // Return confirms from any field: OK is the default button, or Cancel
  // (which closes) while the parameters are only viewed.
  ok_knopf.setDefault(!ansehen);
  abbrechen_knopf.setDefault(ansehen);
  // Viewing shows the values as they are, without fields that take an edit
  // only to discard it: the fields are read-only and the choices ignore
  // clicks and keys, while they stay as legible as in editing.
  for (const auto& [feld, eingabe] : felder()) feld->setReadOnly(ansehen);
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QRadioButton*>(b) == nullptr && qobject_cast<QCheckBox*>(b) == nullptr) continue;
    b->setAttribute(Qt::WA_TransparentForMouseEvents, ansehen);
    b->setFocusPolicy(ansehen ? Qt::NoFocus : Qt::StrongFocus);
    // The attribute only steers where the window system sends a click; an
    // event sent to the button itself, and its mnemonic, would still toggle
    // it. The filter holds them back.
    b->removeEventFilter(this);
    if (ansehen) b->installEventFilter(this);
  }
  (ansehen ? abbrechen_knopf : ok_knopf).setFocus();
}

bool Parameterformular::eventFilter(QObject* o, QEvent* e) {
  if (programm_.sitzung.nur_ansehen) {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Shortcut: return true;
      default: break;
    }
  }
  return QDialog::eventFilter(o, e);
}

void Parameterformular::auffrischen() {
  texte_setzen();
  skizze_zeichnen();
  if (formularsitzung_.unberuehrt) arbeitskopie_fuellen(programm_.z());
}

void Parameterformular::aenderung(const QObject* ausloeser) {
  programm_.sitzung.geaendert = geaendert_nach_aenderung(formularsitzung_, programm_.sitzung.geaendert);
  if (ausloeser == &trichter_box || ausloeser == &schaft_box) {
    // Each box that follows runs this handler for itself.
    const Formulareintraege e =
        teile_koppeln(eintraege(), ausloeser == &trichter_box ? Siloteil::trichter : Siloteil::schaft);
    unterteil_box.setChecked(e.vertunten);
    schaft_box.setChecked(e.schaftja);
    trichter_box.setChecked(e.trichterja);
  }
  regeln_anwenden(ausloeser);
  skizze_zeichnen();
}

Skizze Parameterformular::skizze_malen(Leinwand& leinwand, const Rechteck& ziel) {
  const Skalierung s = dialog_skalierung(programm_.bildfaktor);
  Skizzenvorgaben v;
  v.ziel = ziel;
  v.schrift.name = "Arial";
  v.schrift.hoehe = s.skaliert(11);
  return silo_zeichnen(leinwand, eintraege(), programm_.z(), v);
}

void Parameterformular::skizze_zeichnen() {
  for (QLabel* l : {&trichterhoehe_anzeige, &silohoehe_anzeige, &silovolumen_anzeige, &schuettgutvolumen_anzeige}) {
    l->clear();
  }
  programm_.sitzung.geaendert = geaendert_nach_aenderung(formularsitzung_, programm_.sitzung.geaendert);
  titel_setzen();

  QImage bild(skizze.size(), QImage::Format_RGB32);
  Skizze ergebnis;
  {
    QPainter painter(&bild);
    QtLeinwand leinwand(painter);
    ergebnis = skizze_malen(leinwand, Rechteck{0, 0, bild.width(), bild.height()});
  }
  skizze.bild_setzen(std::move(bild));

  const Liveergebnis& r = ergebnis.pruefung;
  programm_.sitzung.meldung = r.meldung;
  meldungsfeld_ = r.feld;
  // The sketch marks bad data; the line under it says what is wrong. The
  // numbers as the fields hold them, with a point.
  pruefhinweis.setText(r.meldung == Meldung::keine ? QString()
                                                   : qtext(befund(r.meldung, r.feld, eintraege(), sprache()).regel));
  if (r.berechnet) {
    trichterhoehe_anzeige.setText(qzahl(r.berechnet->trichterhoehe));
    silohoehe_anzeige.setText(qzahl(r.berechnet->silohoehe));
    silovolumen_anzeige.setText(qzahl(r.berechnet->silobrutvol));
    schuettgutvolumen_anzeige.setText(qzahl(r.berechnet->silonetvol));
    hoehe_ohne_kegel_anzeige.setText(qzahl(r.berechnet->hoehe_ohne_kegel));
  }
  if (r.k_berechnet) k_anzeige.setText(QString::fromStdString(zahl_allgemein(*r.k_berechnet)));
  if (!r.bad_data) {
    switch (r.fliessart) {
      case Fliessanzeige::massenfluss:
        fliessart_anzeige.setText(qtext(tkonst::parameter_massenfluss, sprache()));
        break;
      case Fliessanzeige::kernfluss: fliessart_anzeige.setText(qtext(tkonst::parameter_kernfluss, sprache())); break;
      case Fliessanzeige::leer: fliessart_anzeige.setText(QStringLiteral(" ")); break;
    }
  }
}

// ---------------------------------------------------------------- events

void Parameterformular::keyPressEvent(QKeyEvent* e) {
  // Escape presses the cancel button.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    abbrechen_geklickt();
    return;
  }
  QDialog::keyPressEvent(e);
}

void Parameterformular::showEvent(QShowEvent* e) {
  sitzung_beginnen();
  QDialog::showEvent(e);
  // The activation that follows the showing redraws; where the window system
  // sends none (offscreen), this does.
  auffrischen();
}

bool Parameterformular::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && isVisible()) auffrischen();
  return QDialog::event(e);
}

void Parameterformular::hideEvent(QHideEvent* e) {
  programm_.sitzung.nur_ansehen = false;
  QDialog::hideEvent(e);
}

void Parameterformular::wertepaare_bearbeiten() {
  formularsitzung_.unberuehrt = false;
  Wertepaareditor werte(programm_, this);
  werte.exec();
  auffrischen();
}

// ---------------------------------------------------------------- OK, Cancel, closing

void Parameterformular::ok_geklickt() {
  Berechnungszustand& z = programm_.z();
  if (programm_.sitzung.nur_ansehen) {
    schliessen(Schliessweg::verwerfen);
    return;
  }
  if (programm_.sitzung.meldung != Meldung::keine) {
    // The live check holds a code: the form stays open for the correction.
    if (problem_melden(programm_.sitzung.meldung, meldungsfeld_) == QMessageBox::Ok) {
      programm_.sitzung.vorgaben_laden = false;
    }
    return;
  }
  felder_loeschen(z);
  const Uebernahme u = neue_par_uebernehmen(eintraege(), z);
  programm_.sitzung.meldung = u.meldung;
  meldungsfeld_ = u.feld;
  if (u.uebernommen) formularsitzung_.uebernahme_gespeichert = true;
  programm_.sitzung.vorgaben_laden = false;
  // The take-over found a code the live check had not (a density curve
  // that is not used, for instance): say why the form stays open instead
  // of leaving the OK without an answer.
  if (!schliessen(Schliessweg::uebernahme)) problem_melden(programm_.sitzung.meldung, meldungsfeld_);
}

void Parameterformular::abbrechen_geklickt() { schliessen(Schliessweg::abbruch); }

void Parameterformular::done(int r) {
  schliessen(r == QDialog::Accepted ? Schliessweg::uebernahme : Schliessweg::verwerfen);
}

bool Parameterformular::schliessen(Schliessweg weg) {
  const Schliessentscheid d =
      schliessen_anfragen(formularsitzung_, weg, programm_.sitzung.meldung, programm_.sitzung.geaendert);
  programm_.sitzung.geaendert = d.geaendert;
  if (!d.schliesst) return false;
  programm_.sitzung.nur_ansehen = false;
  QDialog::done(weg == Schliessweg::uebernahme ? QDialog::Accepted : QDialog::Rejected);
  return true;
}

QLineEdit* Parameterformular::feld_widget(Formularfeld feld) const {
  // felder() lists the fields in the order of Formularfeld, after keines.
  const auto i = static_cast<std::size_t>(feld);
  return i >= 1 && i <= felder().size() ? felder()[i - 1].first : nullptr;
}

QMessageBox::StandardButton Parameterformular::problem_melden(Meldung meldung, Formularfeld feld) {
  const Befund b = befund(meldung, feld, eintraege(), sprache());
  QString text = qtext(meldungstext(meldung, feld, sprache()));
  if (!b.regel.empty() && qtext(b.regel) != text) text += QStringLiteral("\n\n") + qtext(b.regel);
  const QMessageBox::StandardButton antwort =
      meldung_(QMessageBox::Question, QStringLiteral("PROBLEM"), text, QMessageBox::Ok | QMessageBox::Cancel);
  if (QLineEdit* f = feld_widget(b.feld); f != nullptr && f->isEnabled()) {
    f->setFocus(Qt::OtherFocusReason);
    f->selectAll();
  }
  return antwort;
}

}  // namespace quarvel
