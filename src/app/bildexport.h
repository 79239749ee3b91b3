// A drawing as a picture file: PNG at twice the screen's resolution, SVG and
// PDF as vector drawings. Every format is drawn by the same drawing function
// that draws the screen image, in the screen's pixel geometry, so that the
// file shows what the window shows.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "drawing/leinwand.h"
#include "files/dateifehler.h"

namespace quarvel {

// Draws a picture on the canvas into ziel (target units: pixels of the
// screen image, also on the vector targets). The background is white already.
using Zeichnung = std::function<void(Leinwand& leinwand, const Rechteck& ziel)>;

enum class Bildformat { png, svg, pdf };

// The format a file name asks for by its suffix (any case); nothing for
// another suffix or none.
std::optional<Bildformat> bildformat_fuer(const QString& pfad);

// The picture of `groesse` screen pixels, drawn at `faktor` times the
// resolution on white; the image keeps the screen's size on paper (its
// dots per metre, 96 dpi on the screen, grow by the factor).
QImage bild_zeichnen(const Zeichnung& zeichnung, QSize groesse, int faktor = 1);

// The bytes of the file: PNG at twice the resolution; SVG with a view box of
// `groesse`; PDF on a page of `groesse` points (one screen pixel a point),
// fonts embedded. `titel` goes into the SVG and PDF metadata. Empty when
// the picture could not be made.
QByteArray bilddatei(const Zeichnung& zeichnung, QSize groesse, Bildformat format, const QString& titel);

// Writes the picture to pfad through a temporary file: a failed save keeps
// an existing file as it was. The error names the file and the reason.
Dateifehler bild_speichern(const Zeichnung& zeichnung, QSize groesse, Bildformat format, const QString& pfad,
                           const QString& titel);

}  // namespace quarvel
