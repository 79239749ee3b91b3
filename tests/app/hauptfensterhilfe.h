// The main window as the window tests show it and read its result table.
#pragma once

#include <QAbstractItemModel>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "hauptfenster.h"

namespace quarvel::testhilfe {

// Shown at the tests' usual size, with its first run cycle done.
inline bool gezeigt(Hauptfenster& fenster, QSize groesse = {1200, 800}) {
  fenster.an_bildschirm_anpassen();
  fenster.resize(groesse);
  fenster.show();
  return QTest::qWaitFor([&] { return fenster.laeufe() > 0; }, 2000);
}

inline QTableView* ergebnistabelle(QWidget& fenster) {
  return fenster.findChild<QTableView*>(QStringLiteral("ergebnisTabelle"));
}

// The number of the column under a heading ("SIGMAV [Pa]"); -1 for none.
inline int spaltennummer(QWidget& fenster, const QString& kopf) {
  const QAbstractItemModel* m = ergebnistabelle(fenster)->model();
  for (int k = 0; k < m->columnCount(); ++k) {
    if (m->headerData(k, Qt::Horizontal).toString() == kopf) return k;
  }
  return -1;
}

// The cells of the column under a heading, top down.
inline QStringList tabellenspalte(QWidget& fenster, const QString& kopf) {
  const QAbstractItemModel* m = ergebnistabelle(fenster)->model();
  const int k = spaltennummer(fenster, kopf);
  QStringList zellen;
  for (int i = 0; k >= 0 && i < m->rowCount(); ++i) zellen << m->index(i, k).data().toString();
  return zellen;
}

}  // namespace quarvel::testhilfe
