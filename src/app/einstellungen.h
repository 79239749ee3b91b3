// What the program remembers from one run to the next: the windows' places,
// the folders last used, the display choices, the last language and the
// recently used parameter files. The values live in one INI file (initext.h),
// read and written like every other file of the program: read only when it
// is a regular file, without waiting on anything else, and replaced whole
// through datei_ersetzen, never written onto a device, FIFO or folder. A file
// that cannot be read or written costs only the memory, never the run: its
// values are taken as absent and a failed write is reported once on stderr
// and otherwise dropped.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/zustand.h"
#include "initext.h"

class QIcon;
class QWidget;

namespace quarvel {

class Einstellungen {
 public:
  // How many parameter files the list of recent files keeps.
  static constexpr int zuletzt_hoechstens = 8;

  enum class Ordnerart { parameter, ergebnisse, export_ };

  // Keeps nothing: every read gives the default, every write is dropped.
  // What the tests and the windowless report use.
  Einstellungen();
  // The settings in the INI file `datei`, made (with its folder) on the
  // first write. A file larger than hoechstgroesse is not read.
  explicit Einstellungen(const QString& datei);

  static constexpr std::size_t hoechstgroesse = 1 << 20;

  // The user's settings file of the program: quarvel/quarvel.ini in the
  // user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), where
  // earlier versions (through QSettings) kept it. Worked out without
  // touching the file.
  static QString benutzerdatei();

  // False when the file's values were not taken (it cannot be read, is no
  // regular file, or its contents are broken): the defaults apply.
  bool gelesen() const { return gelesen_; }
  // True once a write failed; the failure was reported once.
  bool schreibfehler() const { return fehler_gemeldet_; }

  // The language of the last run: 0 German, 1 English; nothing when unknown.
  std::optional<int> sprache() const;
  void sprache_setzen(int sprache);
  bool beide_zustaende() const;
  void beide_zustaende_setzen(bool an);
  bool andere_methode() const;
  void andere_methode_setzen(bool an);
  bool massenfluss_offen() const;
  void massenfluss_offen_setzen(bool offen);

  // The folder last used for that kind of file, as the file system's bytes;
  // empty when none is remembered.
  std::string ordner(Ordnerart art) const;
  // Remembers the folder of `datei` (the file system's bytes).
  void ordner_merken(Ordnerart art, const std::string& datei);

  // A window's geometry (QWidget::saveGeometry) under its name; a main
  // window's state of bars and docks (QMainWindow::saveState) beside it.
  QByteArray geometrie(const QString& fenster) const;
  void geometrie_setzen(const QString& fenster, const QByteArray& geometrie);
  QByteArray fensterzustand(const QString& fenster) const;
  void fensterzustand_setzen(const QString& fenster, const QByteArray& zustand);

  // The recently used parameter files, the most recent first, as the file
  // system's bytes.
  std::vector<std::string> zuletzt() const;
  // Puts pfad first; an entry that names the same file (the same path, or
  // another name of one existing file) goes, and the list keeps at most
  // zuletzt_hoechstens entries.
  void zuletzt_aufnehmen(const std::string& pfad);
  void zuletzt_entfernen(const std::string& pfad);
  void zuletzt_leeren();

 private:
  QVariant lesen(const QString& schluessel) const;
  void schreiben(const QString& schluessel, const QVariant& wert);
  void zuletzt_schreiben(const std::vector<std::string>& liste);
  // Makes the change and writes the file now, so that a crash loses
  // nothing. The change goes onto the file as it is now: what another
  // running copy of the program wrote since stays. A failed write is
  // reported once and otherwise ignored; the run keeps the change, and the
  // next write tries it again.
  void aendern(std::function<void(Iniwerte&)> aenderung);

  std::optional<std::string> datei_;  // the file system's bytes; none: keeps nothing
  Iniwerte werte_;
  std::vector<std::function<void(Iniwerte&)>> offen_;  // changes not in the file yet, in their order
  bool gelesen_ = false;
  bool fehler_gemeldet_ = false;
};

// The folder a file dialog of that kind starts in: the one last used while it
// exists, else vorgabe (the program's working folder).
QString startordner(const Einstellungen& einstellungen, Einstellungen::Ordnerart art, const std::string& vorgabe);

// The program's icon in its sizes, from the program's resources.
QIcon programmsymbol();

// Gives fenster the geometry remembered under name now and remembers it
// again whenever the window is hidden (closed, or a dialog done). The
// watcher is the window's child; einstellungen must outlive the window.
void fenster_merken(QWidget& fenster, Einstellungen& einstellungen, const QString& name);

}  // namespace quarvel
