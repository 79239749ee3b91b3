/*
 * Answers the view's queries from two members, the rows and the language number. Column 0 is the
 * position, so column 3 reads entry 2 of a row's values and of the result columns. New rows reset
 * the model; a new language alone only signals changes, so a selection survives it.
 */
#include "ergebnistabelle.h"

#include "qtext.h"
#include "text/tkonst.h"

namespace quarvel {
namespace {

constexpr int anzahl_spalten = 1 + static_cast<int>(anzahl_ergebnisspalten);

// Labels read left-aligned, numbers right-aligned so that their decimal
// points line up.
Qt::Alignment ausrichtung(int spalte) { return (spalte == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter; }

const Text& hinweis(int spalte) {
  return spalte == 0 ? tkonst::hinweis_position : *ergebnisspalten[static_cast<std::size_t>(spalte - 1)].hinweis;
}

}  // namespace

void Ergebnistabellenmodell::setzen(std::vector<Tabellenzeile> zeilen, int sprache) {
  beginResetModel();
  zeilen_ = std::move(zeilen);
  sprache_ = sprache;
  endResetModel();
  emit headerDataChanged(Qt::Horizontal, 0, anzahl_spalten - 1);
}

void Ergebnistabellenmodell::sprache_setzen(int sprache) {
  sprache_ = sprache;
  emit headerDataChanged(Qt::Horizontal, 0, anzahl_spalten - 1);
  // Without rows the last index would have row -1 and be invalid. Cell texts are stored strings
  // that stay until setzen replaces them, so only the tooltips change here.
  if (!zeilen_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, anzahl_spalten - 1), {Qt::ToolTipRole});
}

const std::string& Ergebnistabellenmodell::zelle(const Tabellenzeile& z, int spalte) {
  return spalte == 0 ? z.position : z.werte[static_cast<std::size_t>(spalte - 1)];
}

int Ergebnistabellenmodell::rowCount(const QModelIndex& eltern) const {
  // A valid parent is a cell, and cells of a table have no children.
  return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Ergebnistabellenmodell::columnCount(const QModelIndex& eltern) const {
  return eltern.isValid() ? 0 : anzahl_spalten;
}

QVariant Ergebnistabellenmodell::data(const QModelIndex& index, int rolle) const {
  // A valid index has no negative row or column, so the upper bounds are enough before the vector
  // is read.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= anzahl_spalten) return {};
  switch (rolle) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return qtext(zelle(zeilen_[static_cast<std::size_t>(index.row())], index.column()));
    case Qt::TextAlignmentRole: return QVariant::fromValue(ausrichtung(index.column()));
    case Qt::ToolTipRole: return qtext(hinweis(index.column()), sprache_);
    default: return {};
  }
}

QVariant Ergebnistabellenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
  if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= anzahl_spalten) return {};
  switch (rolle) {
    case Qt::DisplayRole: return qtext(tabellenkoepfe(sprache_)[static_cast<std::size_t>(abschnitt)]);
    case Qt::TextAlignmentRole:
      // Keeps the column's left or right alignment but swaps the vertical centring for the bottom
      // edge.
      return QVariant::fromValue((ausrichtung(abschnitt) & Qt::AlignHorizontal_Mask) | Qt::AlignBottom);
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: return qtext(hinweis(abschnitt), sprache_);
    default: return {};
  }
}

}  // namespace quarvel
