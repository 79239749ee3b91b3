// The file dialogs of the main window behind one seam: the window asks its
// Dateidialog, and a test puts a script in its place that answers at once.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace quarvel {

// What a file dialog is asked for.
struct Dateiwahl {
  enum class Art { oeffnen, speichern };
  Art art = Art::oeffnen;
  QString ordner;      // folder to start in; one that does not exist is left to the platform
  QString vorschlag;   // file name proposed, empty for none
  QStringList filter;  // Qt name filters, the first one selected
  QString endung;      // suffix added to a name typed without one
  // The suffix added follows the filter chosen (the first pattern's, as
  // "svg" of "(*.svg)"), starting with endung.
  bool endung_nach_filter = false;
};

// Returns the chosen path, or nothing when the user cancelled.
using Dateidialog = std::function<std::optional<QString>(QWidget* eltern, const Dateiwahl& wahl)>;

// The platform's file dialog: opening takes only an existing file; saving
// onto an existing file asks before it is replaced. A typed path is taken as
// it is.
Dateidialog dateidialog();

// Sets a dialog up for wahl, as dateidialog() shows it.
void dialog_einrichten(QFileDialog& dialog, const Dateiwahl& wahl);

}  // namespace quarvel
