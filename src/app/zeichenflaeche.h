// A drawing surface of the windows: an image that the drawing code paints
// into and the widget shows as it is. A surface given its drawing function
// draws its image through it and can save the picture as PNG, SVG or PDF
// ("Save as…" in its context menu).
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "bildexport.h"
#include "dateidialoge.h"
#include "meldungen.h"
#include "text/tkonst.h"

class QMenu;

namespace quarvel {

// What the save command of a surface needs from its window.
struct Zeichnungsexport {
  std::function<int()> sprache;     // language of the menu, dialog and messages; German when not set
  std::function<QString()> ordner;  // folder the dialog starts in; the platform's choice when not set
  // File name proposed, without suffix, in the language above; none when not set.
  const Text* name = nullptr;
  // The open parameter file (the file system's bytes), which no picture may
  // replace; nothing is protected when not set.
  std::function<std::string()> eingabe;
  // Why there is no picture worth saving (a refused parameter set): the
  // message shown instead of the dialog; empty, or not set, when there is one.
  std::function<QString()> sperre;
};

class Zeichenflaeche : public QWidget {
  Q_OBJECT
 public:
  explicit Zeichenflaeche(QWidget* parent = nullptr);

  // The image is replaced as a whole; the widget only shows it.
  void bild_setzen(QImage bild);
  const QImage& bild() const { return bild_; }
  QSize sizeHint() const override { return {425, 441}; }

  // The function that draws this surface's picture; with one set, the
  // context menu offers "Save as…", which draws it anew at the widget's
  // size onto the file's target. The function is called whenever a picture
  // is wanted, so it must draw the window's present state.
  void zeichnung_setzen(Zeichnung zeichnung, Zeichnungsexport vorgaben = {});
  const Zeichnung& zeichnung() const { return zeichnung_; }
  // Draws the image through the drawing function at the widget's size.
  void neu_zeichnen();

  // The picture as an image at `faktor` times the screen resolution (null
  // without a drawing function or size).
  QImage als_bild(int faktor) const;
  // The picture's bytes in a format (empty without a drawing function).
  QByteArray als_datei(Bildformat format) const;

  // The save command: asks for a file (PNG, SVG or PDF by its suffix) and
  // writes the picture; a failure is reported and keeps an existing file.
  // True when a file was written.
  bool speichern_unter();
  // The context menu (null without a drawing function); the caller owns it.
  std::unique_ptr<QMenu> kontextmenue();

  // Seams for the tests: the file dialog and the message box.
  void dateidialog_setzen(Dateidialog d) { dateidialog_ = std::move(d); }
  void meldungsfenster_setzen(Meldungsfenster m) { meldung_ = std::move(m); }

 signals:
  // A picture was saved to pfad.
  void gespeichert(const QString& pfad);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int sprache() const { return vorgaben_.sprache ? vorgaben_.sprache() : 0; }

  QImage bild_;
  Zeichnung zeichnung_;
  Zeichnungsexport vorgaben_;
  Dateidialog dateidialog_;
  Meldungsfenster meldung_;
  // The last file saved: the dialog proposes it again.
  QString letzte_datei_;
};

}  // namespace quarvel
