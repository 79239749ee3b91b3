/*
 * Turns a Dateiwahl into a configured QFileDialog, runs it modally and hands back one path or
 * nothing. The set-up is a function of its own, which the returned callable applies to a fresh
 * dialog on each call.
 */
#include "dateidialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace quarvel {

void dialog_einrichten(QFileDialog& dialog, const Dateiwahl& wahl) {
  const bool oeffnen = wahl.art == Dateiwahl::Art::oeffnen;
  dialog.setAcceptMode(oeffnen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(oeffnen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Saving onto an existing file asks first, with the platform's question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setNameFilters(wahl.filter);
  // first() must not be called on an empty list.
  if (!wahl.filter.isEmpty()) dialog.selectNameFilter(wahl.filter.first());
  dialog.setDefaultSuffix(wahl.endung);
  if (wahl.endung_nach_filter) {
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      // Captures the first pattern's suffix: "Bild (*.svg *.png)" gives "svg"; "(*)" does not
      // match, so the previous suffix stays.
      static const QRegularExpression muster(QStringLiteral("\\(\\*\\.(\\w+)"));
      const QRegularExpressionMatch m = muster.match(filter);
      if (m.hasMatch()) dialog.setDefaultSuffix(m.captured(1));
    });
  }
  // An empty path would pass exists(), since QDir takes it as the working directory.
  if (!wahl.ordner.isEmpty() && QDir(wahl.ordner).exists()) dialog.setDirectory(wahl.ordner);
  if (!wahl.vorschlag.isEmpty()) dialog.selectFile(wahl.vorschlag);
}

Dateidialog dateidialog() {
  return [](QWidget* eltern, const Dateiwahl& wahl) -> std::optional<QString> {
    QFileDialog dialog(eltern);
    dialog_einrichten(dialog, wahl);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList gewaehlt = dialog.selectedFiles();
    if (gewaehlt.isEmpty()) return std::nullopt;
    return gewaehlt.first();
  };
}

}  // namespace quarvel
