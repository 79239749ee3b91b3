#include "qt_leinwand.h"

#include <QFontDatabase>
#include <QString>

#include <algorithm>
#include <map>
#include <utility>

#include "qtext.h"

namespace quarvel {

namespace {

Qt::PenStyle linienart(Linienart a) {
  switch (a) {
    case Linienart::gestrichelt: return Qt::DashLine;
    case Linienart::gepunktet: return Qt::DotLine;
    case Linienart::strich_punkt: return Qt::DashDotLine;
    case Linienart::strich_punkt_punkt: return Qt::DashDotDotLine;
    case Linienart::durchgezogen: break;
  }
  return Qt::SolidLine;
}

// The drawings ask for the usual Windows faces. Where the system has the
// face (Windows, macOS) it is taken; elsewhere its metric twin stands in, so
// that texts take the widths the layouts were made with, whatever the font
// configuration would otherwise substitute.
QString schriftfamilie(const std::string& name) {
  static const std::pair<const char*, QString> zwillinge[] = {{"Arial", QStringLiteral("Liberation Sans")},
                                                              {"Courier New", QStringLiteral("Liberation Mono")},
                                                              {"Times New Roman", QStringLiteral("Liberation Serif")}};
  const QString gesucht = QString::fromStdString(name);
  for (const auto& [windows, zwilling] : zwillinge) {
    if (name != windows) continue;
    // Asked once per face: the font database is not cheap to ask.
    static std::map<QString, bool> vorhanden;
    auto [it, neu] = vorhanden.try_emplace(gesucht, false);
    if (neu) it->second = QFontDatabase::hasFamily(gesucht);
    return it->second ? gesucht : zwilling;
  }
  return gesucht;
}

}  // namespace

QtLeinwand::QtLeinwand(QPainter& painter) : p_(painter), font_(painter.font()) {
  p_.setRenderHint(QPainter::Antialiasing, false);
}

QFont QtLeinwand::schrift(const Schrift& s) {
  QFont f(schriftfamilie(s.name));
  f.setPixelSize(s.hoehe > 0 ? s.hoehe : 1);
  f.setBold(s.fett);
  return f;
}

void QtLeinwand::rechteck_fuellen(const Rechteck& r, Farbe f) {
  p_.fillRect(QRect(r.links, r.oben, r.breite, r.hoehe), farbe(f));
}

void QtLeinwand::stift_setzen(const Stift& s) {
  QPen pen(farbe(s.farbe));
  pen.setWidth(s.breite);
  pen.setStyle(linienart(s.art));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p_.setPen(pen);
  strecke_ = 0.0;
}

void QtLeinwand::pinsel_setzen(Farbe f) { pinsel_ = farbe(f); }

void QtLeinwand::schrift_setzen(const Schrift& s) {
  font_ = schrift(s);
  textfarbe_ = farbe(s.farbe);
  p_.setFont(font_);
}

void QtLeinwand::bewege_zu(int x, int y) {
  aktuell_ = QPoint(x, y);
  strecke_ = 0.0;
}

void QtLeinwand::linie_zu(int x, int y) {
  const QPoint ziel(x, y);
  QPen pen = p_.pen();
  if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen) {
    // Each line starts the dash pattern anew: a curve of many short segments
    // would come out solid. The pattern goes on where the last segment of
    // the same path left it (the offset counts in pen widths).
    pen.setDashOffset(strecke_);
    p_.setPen(pen);
    strecke_ += QLineF(aktuell_, ziel).length() / std::max(1.0, pen.widthF());
  }
  // Smoothed, so that curves are not jagged. A line of odd width is moved
  // by half a unit onto the middle of its pixels: then lines along the grid
  // (axes, grid, frames, table rules) cover whole pixels, as sharp as
  // unsmoothed ones, and a curve's straight runs join its slanted ones
  // without a step. On paper and in vector files the half unit is nothing.
  const double versatz = pen.width() % 2 == 1 ? 0.5 : 0.0;
  p_.setRenderHint(QPainter::Antialiasing, true);
  p_.drawLine(QLineF(aktuell_, ziel).translated(versatz, versatz));
  p_.setRenderHint(QPainter::Antialiasing, false);
  aktuell_ = ziel;
}

void QtLeinwand::rechteck(const Rechteck& r, std::optional<Farbe> fuellung) {
  const QRect q(r.links, r.oben, r.breite, r.hoehe);
  if (fuellung) p_.fillRect(q, farbe(*fuellung));
  p_.save();
  p_.setBrush(Qt::NoBrush);
  p_.drawRect(q.adjusted(0, 0, -1, -1));
  p_.restore();
}

void QtLeinwand::text_aus(int x, int y, std::string_view text, Texthintergrund hintergrund) {
  const QString t = qtext(text);
  const QFontMetrics fm(font_, p_.device());
  const QRect box(x, y, fm.horizontalAdvance(t), fm.height());
  if (hintergrund == Texthintergrund::deckend) p_.fillRect(box, pinsel_);
  p_.save();
  p_.setPen(textfarbe_);
  p_.drawText(QPoint(x, y + fm.ascent()), t);
  p_.restore();
}

int QtLeinwand::text_breite(std::string_view text) {
  return QFontMetrics(font_, p_.device()).horizontalAdvance(qtext(text));
}

int QtLeinwand::text_hoehe(std::string_view) { return QFontMetrics(font_, p_.device()).height(); }

}  // namespace quarvel
