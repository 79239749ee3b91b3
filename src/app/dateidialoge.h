// The file dialogs of the main window behind one seam: the window asks its
// Dateidialog, and a test puts a script in its place that answers at once.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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
// replaces an existing file without asking. A typed path is taken as it is.
Dateidialog dateidialog();

}  // namespace quarvel
