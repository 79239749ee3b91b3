#include "bildexport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <cmath>

#include "drawing/svgleinwand.h"
#include "files/datei_ersetzen.h"
#include "pfad.h"
#include "qt_leinwand.h"

namespace quarvel {

namespace {

// The resolution the screen pixels are taken at for the physical size of the
// files: the usual desktop's 96 dpi.
constexpr double bildschirm_dpi = 96.0;
constexpr double zoll_pro_meter = 1.0 / 0.0254;

void zeichnen_auf(QPaintDevice& geraet, const Zeichnung& zeichnung, QSize groesse, double faktor) {
  QPainter painter(&geraet);
  if (faktor != 1.0) painter.scale(faktor, faktor);
  painter.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
  QtLeinwand leinwand(painter);
  zeichnung(leinwand, Rechteck{0, 0, groesse.width(), groesse.height()});
}

}  // namespace

std::optional<Bildformat> bildformat_fuer(const QString& pfad) {
  const QString endung = QFileInfo(pfad).suffix().toLower();
  if (endung == QLatin1String("png")) return Bildformat::png;
  if (endung == QLatin1String("svg")) return Bildformat::svg;
  if (endung == QLatin1String("pdf")) return Bildformat::pdf;
  return std::nullopt;
}

QImage bild_zeichnen(const Zeichnung& zeichnung, QSize groesse, int faktor) {
  QImage bild(groesse * faktor, QImage::Format_RGB32);
  if (bild.isNull()) return bild;
  // The painter scales, not the fonts: the drawing keeps its screen layout,
  // with every line and glyph drawn at the finer resolution.
  zeichnen_auf(bild, zeichnung, groesse, faktor);
  // Set after drawing, so that it cannot change what was drawn: on paper the
  // image takes the screen's size.
  const int punkte_pro_meter = static_cast<int>(std::lround(bildschirm_dpi * zoll_pro_meter * faktor));
  bild.setDotsPerMeterX(punkte_pro_meter);
  bild.setDotsPerMeterY(punkte_pro_meter);
  return bild;
}

QByteArray bilddatei(const Zeichnung& zeichnung, QSize groesse, Bildformat format, const QString& titel) {
  if (groesse.isEmpty()) return {};
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  switch (format) {
    case Bildformat::png: {
      const QImage bild = bild_zeichnen(zeichnung, groesse, 2);
      if (bild.isNull() || !bild.save(&puffer, "PNG")) return {};
      break;
    }
    case Bildformat::svg: {
      // Written by the core's own canvas: the same drawing, texts laid out
      // with the widths the report uses.
      const std::string svg = svg_zeichnen(zeichnung, groesse.width(), groesse.height(), titel.toStdString());
      puffer.write(svg.data(), static_cast<qint64>(svg.size()));
      break;
    }
    case Bildformat::pdf: {
      // At 72 dpi a device unit is a point: the screen's pixel geometry and
      // font heights carry over unchanged, on a page of the picture's size.
      QPdfWriter pdf(&puffer);
      pdf.setResolution(72);
      pdf.setTitle(titel);
      pdf.setCreator(QStringLiteral("QUARVEL"));
      pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(groesse), QPageSize::Point, QString(), QPageSize::ExactMatch),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      zeichnen_auf(pdf, zeichnung, groesse, 1.0);
      break;
    }
  }
  puffer.close();
  return bytes;
}

Dateifehler bild_speichern(const Zeichnung& zeichnung, QSize groesse, Bildformat format, const QString& pfad,
                           const QString& titel) {
  const QByteArray bytes = bilddatei(zeichnung, groesse, format, titel);
  if (bytes.isEmpty()) {
    // Nothing to write (no picture, or no memory for it): the file stays.
    Dateifehler f;
    f.art = Dateifehlerart::schreiben;
    f.code = ENOMEM;
    f.datei = pfad_bytes(pfad);
    return f;
  }
  return datei_ersetzen(pfad_bytes(pfad), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace quarvel
