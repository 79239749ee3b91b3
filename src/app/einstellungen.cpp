#include "einstellungen.h"

#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/datei_ersetzen.h"
#include "files/datei_lesen.h"
#include "files/utf8pfad.h"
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

const QString zuletzt_gruppe = QStringLiteral("zuletzt/");
const QString zuletzt_groesse = QStringLiteral("zuletzt/size");

// The entry of the list's item i (0-based), numbered from 1 as QSettings'
// arrays are.
QString zuletzt_eintrag(int i) { return zuletzt_gruppe + QString::number(i + 1) + QStringLiteral("/pfad"); }

// The entries of the settings file, or nothing when it cannot be read, is
// no regular file, or is broken. A missing file is an empty one.
std::optional<Iniwerte> einstellungen_lesen(const std::string& datei) {
  std::string inhalt;
  const Dateifehler f = datei_lesen(datei, Einstellungen::hoechstgroesse, inhalt);
  if (f.art == Dateifehlerart::oeffnen && f.code == ENOENT) return Iniwerte{};
  if (!f.ok()) return std::nullopt;
  return ini_lesen(QByteArrayView(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
}

}  // namespace

Einstellungen::Einstellungen() = default;

Einstellungen::Einstellungen(const QString& datei) : datei_(pfad_bytes(datei)) {
  // A broken file is not half trusted: none of its values count, and the
  // next write replaces it with a sound one.
  if (std::optional<Iniwerte> w = einstellungen_lesen(*datei_)) {
    werte_ = std::move(*w);
    gelesen_ = true;
  }
}

QString Einstellungen::benutzerdatei() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quarvel/quarvel.ini");
}

QVariant Einstellungen::lesen(const QString& schluessel) const {
  if (!datei_ || !gelesen_) return {};
  const auto eintrag = werte_.find(schluessel);
  return eintrag == werte_.end() ? QVariant() : ini_wert(eintrag->second);
}

void Einstellungen::schreiben(const QString& schluessel, const QVariant& wert) {
  aendern([schluessel, roh = ini_roh(wert)](Iniwerte& w) { w[schluessel] = roh; });
}

void Einstellungen::aendern(std::function<void(Iniwerte&)> aenderung) {
  if (!datei_) return;
  offen_.push_back(std::move(aenderung));
  std::optional<Iniwerte> neu = einstellungen_lesen(*datei_);
  if (neu) {
    // The file as another copy may have left it, with every change of this
    // run that is not in it yet.
    for (const auto& a : offen_) a(*neu);
  } else {
    // Nothing to go by but what this run holds, the earlier changes in it.
    neu = werte_;
    offen_.back()(*neu);
  }
  // The folder, ~/.config/quarvel at the first start; a failure shows in the
  // write.
  std::error_code egal;
  std::filesystem::create_directories(pfad_aus_utf8(*datei_).parent_path(), egal);
  const Dateifehler f = datei_ersetzen(*datei_, ini_text(*neu).toStdString());
  // The run keeps the change even when the file does not; values of a file
  // that could not be read still do not count.
  werte_ = std::move(*neu);
  if (f.ok()) {
    // What is written now is what a read gives.
    offen_.clear();
    gelesen_ = true;
    return;
  }
  if (!fehler_gemeldet_) {
    std::fprintf(stderr, "quarvel: the settings cannot be written, the program goes on without them: %s\n",
                 fehlertext(f, 1).c_str());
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
  // The size a broken file states is no reason to look further than the
  // list can be long.
  bool ok = false;
  const int n = std::min(lesen(zuletzt_groesse).toInt(&ok), 64);
  for (int i = 0; ok && i < n && static_cast<int>(liste.size()) < zuletzt_hoechstens; ++i) {
    std::string pfad = als_pfad(lesen(zuletzt_eintrag(i)));
    if (!pfad.empty() && std::find(liste.begin(), liste.end(), pfad) == liste.end()) liste.push_back(std::move(pfad));
  }
  return liste;
}

void Einstellungen::zuletzt_schreiben(const std::vector<std::string>& liste) {
  std::vector<QByteArray> eintraege;
  for (const std::string& pfad : liste) eintraege.push_back(ini_roh(als_bytes(pfad)));
  aendern([eintraege](Iniwerte& w) {
    std::erase_if(w, [](const auto& e) { return e.first.startsWith(zuletzt_gruppe); });
    for (std::size_t i = 0; i < eintraege.size(); ++i) w[zuletzt_eintrag(static_cast<int>(i))] = eintraege[i];
    w[zuletzt_groesse] = ini_roh(static_cast<int>(eintraege.size()));
  });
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
