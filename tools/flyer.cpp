// Writes the two PDF flyers: quarvel-flyer DIR puts FlyerQuarvelPulver.pdf
// (German) and FlyerQuarvelPowders.pdf (English) into DIR. Runs without a
// display; the build calls it on the offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <memory>

#include "drawing/flyer.h"
#include "qt_leinwand.h"
#include "text/tkonst.h"

namespace {

using namespace quarvel;

bool flyer_schreiben(const QString& pfad, int sprache) {
  auto z = std::make_unique<Berechnungszustand>();
  beispiel_berechnen(*z);

  QPdfWriter pdf(pfad);
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
  // One device unit is 0.1 mm, the unit of the page layout.
  pdf.setResolution(254);
  pdf.setTitle(sprache == 0 ? QStringLiteral("Quarvel: Spannungen von Schüttgütern in Silos")
                            : QStringLiteral("Quarvel: stresses of bulk solids in silos"));
  pdf.setCreator(QStringLiteral("Quarvel " QUARVEL_VERSION));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  QtLeinwand leinwand(painter);
  Flyervorgaben v;
  v.sprache = sprache;
  v.fusszeile = "Quarvel " QUARVEL_VERSION "   " + std::string(text(tkonst::copyright_hinweis, sprache));
  flyer_zeichnen(leinwand, *z, v);
  return painter.end();
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: quarvel-flyer DIR\n", stderr);
    return 2;
  }
  const QString ordner = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(ordner)) {
    std::fprintf(stderr, "quarvel-flyer: cannot create %s\n", argv[1]);
    return 1;
  }
  const struct {
    const char* name;
    int sprache;
  } flyer[] = {{"FlyerQuarvelPulver.pdf", 0}, {"FlyerQuarvelPowders.pdf", 1}};
  for (const auto& f : flyer) {
    const QString pfad = QDir(ordner).filePath(QString::fromLatin1(f.name));
    if (!flyer_schreiben(pfad, f.sprache)) {
      std::fprintf(stderr, "quarvel-flyer: cannot write %s\n", qPrintable(pfad));
      return 1;
    }
  }
  return 0;
}
