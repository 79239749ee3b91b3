#include "einstellungen.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/datei_ersetzen.h"
#include "pfad.h"

// The resources of a static library are linked only when referenced.
static void symbol_laden() { Q_INIT_RESOURCE(programmsymbol); }

namespace quarvel {

namespace {

// Paths are kept as bytes: a file name that is not valid in the locale's
// encoding would come back as another name from a text value.
QByteArray als_bytes(const std::string& pfad) { return QByteArray::fromStdString(pfad); }

std::string als_pfad(const QVariant& wert) {
  return wert.typeId() == QMetaType::QByteArray || wert.typeId() == QMetaType::QString
             ? wert.toByteArray().toStdString()
             : std::string();
}

// A switch is on only when the file says so: the INI file gives "true", and
// any other text (which QVariant would take as true) is not.
bool eingeschaltet(const QVariant& wert) {
  if (wert.typeId() == QMetaType::Bool) return wert.toBool();
  return wert.toString() == QStringLiteral("true");
}

QString ordnerschluessel(Einstellungen::Ordnerart art) {
  switch (art) {
    case Einstellungen::Ordnerart::parameter: return QStringLiteral("ordner/parameter");
    case Einstellungen::Ordnerart::ergebnisse: return QStringLiteral("ordner/ergebnisse");
    case Einstellungen::Ordnerart::export_: break;
  }
  return QStringLiteral("ordner/export");
}

const QString zuletzt_gruppe = QStringLiteral("zuletzt");
const QString zuletzt_pfad = QStringLiteral("pfad");

}  // namespace

Einstellungen::Einstellungen() = default;

Einstellungen::Einstellungen(const QString& datei) : datei_(std::make_unique<QSettings>(datei, QSettings::IniFormat)) {
  gelesen_ = datei_->status() == QSettings::NoError;
  // A broken file is not half trusted: its values go, and the next write
  // replaces it with a sound one.
  if (datei_->status() == QSettings::FormatError) datei_->clear();
}

Einstellungen::~Einstellungen() = default;
Einstellungen::Einstellungen(Einstellungen&&) noexcept = default;
Einstellungen& Einstellungen::operator=(Einstellungen&&) noexcept = default;

QString Einstellungen::benutzerdatei() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarvel"), QStringLiteral("quarvel"))
      .fileName();
}

QVariant Einstellungen::lesen(const QString& schluessel) const {
  if (!datei_ || !gelesen_) return {};
  return datei_->value(schluessel);
}

void Einstellungen::schreiben(const QString& schluessel, const QVariant& wert) {
  if (!datei_) return;
  datei_->setValue(schluessel, wert);
  sichern();
}

void Einstellungen::sichern() {
  datei_->sync();
  if (datei_->status() == QSettings::NoError) {
    // What is written now is what a read gives.
    gelesen_ = true;
    return;
  }
  if (!fehler_gemeldet_) {
    std::fprintf(stderr, "quarvel: the settings cannot be written to %s\n", qPrintable(datei_->fileName()));
    fehler_gemeldet_ = true;
  }
}

std::optional<int> Einstellungen::sprache() const {
  bool ok = false;
  const int s = lesen(QStringLiteral("sprache")).toInt(&ok);
  if (!ok || (s != 0 && s != 1)) return std::nullopt;
  return s;
}

void Einstellungen::sprache_setzen(int sprache) { schreiben(QStringLiteral("sprache"), sprache); }

bool Einstellungen::beide_zustaende() const { return eingeschaltet(lesen(QStringLiteral("anzeige/beide_zustaende"))); }

void Einstellungen::beide_zustaende_setzen(bool an) { schreiben(QStringLiteral("anzeige/beide_zustaende"), an); }

bool Einstellungen::andere_methode() const { return eingeschaltet(lesen(QStringLiteral("anzeige/andere_methode"))); }

void Einstellungen::andere_methode_setzen(bool an) { schreiben(QStringLiteral("anzeige/andere_methode"), an); }

Trichtermethode Einstellungen::trichtermethode() const {
  // Anything but the one word keeps the default, which every stored result
  // was computed with.
  return lesen(QStringLiteral("rechnung/trichter")).toString() == QStringLiteral("radialfeld")
             ? Trichtermethode::radialfeld
             : Trichtermethode::naeherung;
}

void Einstellungen::trichtermethode_setzen(Trichtermethode m) {
  schreiben(QStringLiteral("rechnung/trichter"),
            m == Trichtermethode::radialfeld ? QStringLiteral("radialfeld") : QStringLiteral("naeherung"));
}

bool Einstellungen::massenfluss_offen() const {
  return eingeschaltet(lesen(QStringLiteral("anzeige/massenfluss_offen")));
}

void Einstellungen::massenfluss_offen_setzen(bool offen) {
  schreiben(QStringLiteral("anzeige/massenfluss_offen"), offen);
}

std::string Einstellungen::ordner(Ordnerart art) const { return als_pfad(lesen(ordnerschluessel(art))); }

void Einstellungen::ordner_merken(Ordnerart art, const std::string& datei) {
  const QString ordner = QFileInfo(pfad_text(datei)).absolutePath();
  schreiben(ordnerschluessel(art), als_bytes(pfad_bytes(ordner)));
}

QByteArray Einstellungen::geometrie(const QString& fenster) const {
  return lesen(QStringLiteral("fenster/") + fenster + QStringLiteral("/geometrie")).toByteArray();
}

void Einstellungen::geometrie_setzen(const QString& fenster, const QByteArray& geometrie) {
  schreiben(QStringLiteral("fenster/") + fenster + QStringLiteral("/geometrie"), geometrie);
}

QByteArray Einstellungen::fensterzustand(const QString& fenster) const {
  return lesen(QStringLiteral("fenster/") + fenster + QStringLiteral("/zustand")).toByteArray();
}

void Einstellungen::fensterzustand_setzen(const QString& fenster, const QByteArray& zustand) {
  schreiben(QStringLiteral("fenster/") + fenster + QStringLiteral("/zustand"), zustand);
}

std::vector<std::string> Einstellungen::zuletzt() const {
  std::vector<std::string> liste;
  if (!datei_ || !gelesen_) return liste;
  const int n = datei_->beginReadArray(zuletzt_gruppe);
  for (int i = 0; i < n && static_cast<int>(liste.size()) < zuletzt_hoechstens; ++i) {
    datei_->setArrayIndex(i);
    std::string pfad = als_pfad(datei_->value(zuletzt_pfad));
    if (!pfad.empty() && std::find(liste.begin(), liste.end(), pfad) == liste.end()) liste.push_back(std::move(pfad));
  }
  datei_->endArray();
  return liste;
}

void Einstellungen::zuletzt_schreiben(const std::vector<std::string>& liste) {
  if (!datei_) return;
  datei_->remove(zuletzt_gruppe);
  datei_->beginWriteArray(zuletzt_gruppe, static_cast<int>(liste.size()));
  for (int i = 0; i < static_cast<int>(liste.size()); ++i) {
    datei_->setArrayIndex(i);
    datei_->setValue(zuletzt_pfad, als_bytes(liste[static_cast<std::size_t>(i)]));
  }
  datei_->endArray();
  sichern();
}

void Einstellungen::zuletzt_aufnehmen(const std::string& pfad) {
  if (pfad.empty()) return;
  std::vector<std::string> liste = zuletzt();
  std::erase_if(liste, [&](const std::string& p) { return p == pfad || dieselbe_datei(p, pfad); });
  liste.insert(liste.begin(), pfad);
  if (liste.size() > static_cast<std::size_t>(zuletzt_hoechstens)) liste.resize(zuletzt_hoechstens);
  zuletzt_schreiben(liste);
}

void Einstellungen::zuletzt_entfernen(const std::string& pfad) {
  std::vector<std::string> liste = zuletzt();
  std::erase(liste, pfad);
  zuletzt_schreiben(liste);
}

void Einstellungen::zuletzt_leeren() { zuletzt_schreiben({}); }

QIcon programmsymbol() {
  symbol_laden();
  QIcon symbol;
  for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
    symbol.addFile(QStringLiteral(":/quarvel/quarvel_%1.png").arg(groesse), QSize(groesse, groesse));
  }
  return symbol;
}

QString startordner(const Einstellungen& einstellungen, Einstellungen::Ordnerart art, const std::string& vorgabe) {
  const std::string ordner = einstellungen.ordner(art);
  std::error_code fehler;
  if (!ordner.empty() && std::filesystem::is_directory(ordner, fehler)) return pfad_text(ordner);
  return pfad_text(vorgabe);
}

namespace {

// Remembers its window's geometry each time the window is hidden.
class Fensterwaechter : public QObject {
 public:
  Fensterwaechter(QWidget& fenster, Einstellungen& einstellungen, QString name)
      : QObject(&fenster), fenster_(fenster), einstellungen_(einstellungen), name_(std::move(name)) {
    fenster.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objekt, QEvent* e) override {
    if (objekt == &fenster_ && e->type() == QEvent::Hide && !e->spontaneous()) {
      einstellungen_.geometrie_setzen(name_, fenster_.saveGeometry());
    }
    return QObject::eventFilter(objekt, e);
  }

 private:
  QWidget& fenster_;
  Einstellungen& einstellungen_;
  const QString name_;
};

}  // namespace

void fenster_merken(QWidget& fenster, Einstellungen& einstellungen, const QString& name) {
  const QByteArray geometrie = einstellungen.geometrie(name);
  // A geometry that does not restore (another Qt, garbage) leaves the
  // window's own size.
  if (!geometrie.isEmpty()) fenster.restoreGeometry(geometrie);
  new Fensterwaechter(fenster, einstellungen, name);
}

}  // namespace quarvel
