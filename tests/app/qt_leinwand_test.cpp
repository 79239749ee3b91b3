// The painter canvas: slanted lines smoothed, lines along the pixel grid as
// sharp as without smoothing, on the screen and at twice its resolution.
#include <gtest/gtest.h>

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <utility>

#include "drawing/schriftmass.h"
#include "qt_leinwand.h"
#include "text/katalog.h"
#include "text/sprachen.h"
#include "text/tkonst.h"

namespace quarvel {
namespace {

// Pixels that are neither the background nor the pen's colour: the smoothed
// edge of a line.
int zwischentoene(const QImage& bild) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y) {
    for (int x = 0; x < bild.width(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      n += c != Qt::white && c != Qt::black ? 1 : 0;
    }
  }
  return n;
}

struct Linienfall {
  const char* name;
  int breite;
  qreal aufloesung;  // device pixels per unit
};

class Linien : public testing::TestWithParam<Linienfall> {};

TEST_P(Linien, SchraegGeglaettetAchsenparallelScharf) {
  const Linienfall f = GetParam();
  auto bild = [&](int x1, int y1, int x2, int y2) {
    QImage b(qRound(60 * f.aufloesung), qRound(60 * f.aufloesung), QImage::Format_RGB32);
    b.setDevicePixelRatio(f.aufloesung);
    b.fill(Qt::white);
    QPainter painter(&b);
    QtLeinwand l(painter);
    l.stift_setzen(Stift{farbe::schwarz, f.breite});
    l.bewege_zu(x1, y1);
    l.linie_zu(x2, y2);
    return b;
  };
  EXPECT_GT(zwischentoene(bild(5, 5, 55, 40)), 20);
  // Across a line along the grid: whole pixels of black, as many as the
  // line is wide in device pixels, and no grey beside them.
  for (const QImage& b : {bild(5, 30, 55, 30), bild(30, 5, 30, 55)}) {
    int schwarz = 0, grau = 0;
    for (int i = 0; i < b.height(); ++i) {
      for (const QColor c : {b.pixelColor(qRound(20 * f.aufloesung), i), b.pixelColor(i, qRound(20 * f.aufloesung))}) {
        schwarz += c == Qt::black ? 1 : 0;
        grau += c != Qt::black && c != Qt::white ? 1 : 0;
      }
    }
    EXPECT_EQ(schwarz, qRound(f.breite * f.aufloesung));
    EXPECT_EQ(grau, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Stifte, Linien,
                         testing::Values(Linienfall{"Duenn", 1, 1.0}, Linienfall{"Kurve", 3, 1.0},
                                         Linienfall{"Gerade", 2, 1.0}, Linienfall{"DuennDoppelt", 1, 2.0},
                                         Linienfall{"KurveDoppelt", 3, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Windows faces where the system has them, else their metric twins,
// so that texts keep the widths the layouts were made with.
TEST(Schriften, WindowsSchriftOderIhrZwilling) {
  for (const auto& [name, zwilling] :
       {std::pair{"Arial", "Liberation Sans"}, std::pair{"Courier New", "Liberation Mono"}}) {
    const QString erwartet =
        QFontDatabase::hasFamily(QString::fromLatin1(name)) ? QString::fromLatin1(name) : QString::fromLatin1(zwilling);
    EXPECT_EQ(QtLeinwand::schrift(Schrift{name, 12}).family(), erwartet) << name;
  }
  EXPECT_EQ(QtLeinwand::schrift(Schrift{"DejaVu Sans", 12}).family(), QStringLiteral("DejaVu Sans"));
}

// The report breaks its labels by the font's metric widths, taken without a
// font: they match the face the report is drawn in, for every line of every
// text in every language, normal and bold. Kerning only narrows a line, so
// the metric may be a little wide, never narrow.
TEST(Schriften, MetrischeBreitenWieDieSchrift) {
  for (const bool fett : {false, true}) {
    QFont f = QtLeinwand::schrift(Schrift{"Arial", 1000});
    f.setPixelSize(1000);
    f.setBold(fett);
    f.setKerning(false);
    const QFontMetricsF fm(f);
    for (const int sprache : alle_sprachen()) {
      for (const Text* e : tkonst::alle) {
        for (const QString& zeile : QString::fromUtf8(text(*e, sprache)).split(QLatin1Char('\n'))) {
          const std::string z = zeile.toStdString();
          const double echt = fm.horizontalAdvance(zeile);
          const int metrisch = arial_textbreite(z, 1000, fett);
          EXPECT_GE(metrisch, echt * 0.999 - 1.0) << e->name << " " << z;
          EXPECT_LE(metrisch, echt * 1.01 + 1.0) << e->name << " " << z;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quarvel
