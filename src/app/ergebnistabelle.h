// The model of the main window's result table: the rows the core chose for
// the window (tabellenzeilen_fenster), a column for the position and one per
// result column, with the headings, alignments and hints of the table.
#pragma once

#include <QAbstractTableModel>

#include <span>
#include <vector>

#include "display/tabelle.h"

namespace quarvel {

class Ergebnistabellenmodell final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // New rows, or the headings and hints of another language.
  void setzen(std::vector<Tabellenzeile> zeilen, int sprache);
  void leeren() { setzen({}, sprache_); }
  // The headings and hints of another language; the rows stay.
  void sprache_setzen(int sprache);
  std::span<const Tabellenzeile> zeilen() const { return zeilen_; }
  int sprache() const { return sprache_; }

  // A cell's text; the position column is column 0.
  static const std::string& zelle(const Tabellenzeile& z, int spalte);

  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;
  QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

 private:
  std::vector<Tabellenzeile> zeilen_;
  int sprache_ = 0;
};

}  // namespace quarvel
