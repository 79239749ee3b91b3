// Writes the PDF flyers: quarvel-flyer DIR puts one flyer per language into
// DIR, under the name the language list gives it (FlyerQuarvelPulver.pdf in
// German ...). Runs without a display; the build calls it on the offscreen
// platform.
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
#include "qtext.h"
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
  pdf.setTitle(qtext(tkonst::flyer_titel, sprache));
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
  for (const int sprache : alle_sprachen()) {
    const QString pfad = QDir(ordner).filePath(qtext(sprachen[static_cast<std::size_t>(sprache)].flyer));
    if (!flyer_schreiben(pfad, sprache)) {
      std::fprintf(stderr, "quarvel-flyer: cannot write %s\n", qPrintable(pfad));
      return 1;
    }
  }
  return 0;
}
