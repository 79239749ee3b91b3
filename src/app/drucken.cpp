#include "drucken.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <cerrno>
#include <string_view>

#include "files/datei_ersetzen.h"
#include "hauptfenster.h"
#include "infofenster.h"
#include "pfad.h"
#include "qt_leinwand.h"
#include "qtext.h"
#include "text/tkonst.h"

namespace quarvel {

namespace {

QString standard_dateiwahl(QWidget* eltern, const QString& titel, const QString& vorschlag) {
  QFileDialog dialog(eltern, titel, vorschlag, QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

// The wait cursor for as long as the guard lives, on every way out.
class Sanduhr {
 public:
  explicit Sanduhr(bool an) : an_(an) {
    if (an_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~Sanduhr() {
    if (an_) QGuiApplication::restoreOverrideCursor();
  }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;

 private:
  bool an_;
};

bool pdf_gewaehlt(const QPrinter& d) {
  return d.outputFormat() == QPrinter::PdfFormat && !d.outputFileName().isEmpty();
}

// The printer or file the user knows the job by.
QString druckziel(const QPrinter& d) {
  return pdf_gewaehlt(d) ? QDir::toNativeSeparators(d.outputFileName()) : d.printerName();
}

}  // namespace

Druckausgabe::Druckausgabe()
    : drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      dateiwahl_(standard_dateiwahl),
      drucker_vorhanden_([] { return !QPrinterInfo::availablePrinters().isEmpty(); }) {}

Druckausgabe::~Druckausgabe() = default;

bool Druckausgabe::einrichten(QWidget* eltern) {
  QPrintDialog dialog(drucker_.get(), eltern);
  return dialog.exec() == QDialog::Accepted;
}

Ausdruckangaben ausdruckangaben(const Programmzustand& programm, const Statustexte& status) {
  Ausdruckangaben a;
  a.parameterdatei = programm.sitzung.parameterdatei;
  a.geaendert = programm.sitzung.geaendert;
  a.sprache = programm.sitzung.sprache;
  a.dezimaltrenner = Hauptfenster::dezimaltrenner();
  a.zustand = status.zustand.toStdString();
  a.fuellmenge = status.fuellmenge.toStdString();
  a.auslaufspannung = status.auslaufspannung.toStdString();
  a.zweiter = programm.zweiter_zustand();
  return a;
}

void seite_einrichten(QPainter& painter, const QPrinter& drucker) { seite_einrichten(painter, drucker.resolution()); }

void seite_einrichten(QPainter& painter, int aufloesung) {
  // Without full-page mode the painter's origin is already the printable
  // area's top-left corner; one unit is to be 0.1 mm of 25.4 mm per inch.
  const double punkte_je_einheit = aufloesung / 254.0;
  painter.resetTransform();
  painter.scale(punkte_je_einheit, punkte_je_einheit);
}

Druckergebnis Druckausgabe::tabelle_drucken(QWidget* eltern, const Programmzustand& programm,
                                            const Statustexte& status) {
  const Ausdruckangaben a = ausdruckangaben(programm, status);
  return drucken(eltern, programm, QStringLiteral("QUARVEL_Table"), true,
                 [&](Leinwand& l) { tabellenseite_zeichnen(l, programm.z(), a); });
}

Druckergebnis Druckausgabe::diagramm_drucken(QWidget* eltern, const Programmzustand& programm) {
  const Ausdruckangaben a = ausdruckangaben(programm, {});
  return drucken(eltern, programm, QStringLiteral("QUARVEL_Diagram"), false,
                 [&](Leinwand& l) { diagrammseite_zeichnen(l, programm.z(), a); });
}

Druckergebnis Druckausgabe::drucken(QWidget* eltern, const Programmzustand& programm, const QString& dokument,
                                    bool sanduhr, const std::function<void(Leinwand&)>& seite) {
  drucker_->setDocName(dokument);
  if (pdf_gewaehlt(*drucker_) || !drucker_vorhanden_())
    return in_datei_drucken(eltern, programm, dokument, sanduhr, seite);
  const int sprache = programm.sitzung.sprache;
  const QString ziel = druckziel(*drucker_);

  const Text* fehler = nullptr;
  {
    const Sanduhr uhr(sanduhr);
    QPainter painter;
    if (!painter.begin(drucker_.get())) {
      fehler = &tkonst::ausdruck_fehler_beginn;
    } else {
      seite_einrichten(painter, *drucker_);
      {
        QtLeinwand leinwand(painter);
        seite(leinwand);
      }
      if (drucker_->printerState() == QPrinter::Error) {
        drucker_->abort();
        painter.end();
        fehler = &tkonst::ausdruck_fehler_abbruch;
      } else if (!painter.end() || drucker_->printerState() == QPrinter::Error) {
        fehler = &tkonst::ausdruck_fehler_abbruch;
      }
    }
  }
  // The message comes after the wait cursor is gone.
  if (fehler == nullptr) return Druckergebnis::gedruckt;
  melden(eltern, sprache, *fehler, ziel);
  return Druckergebnis::fehler;
}

Druckergebnis Druckausgabe::in_datei_drucken(QWidget* eltern, const Programmzustand& programm, const QString& dokument,
                                             bool sanduhr, const std::function<void(Leinwand&)>& seite) {
  // Each printout asks for its own file, beside the file of the set-up if
  // there is one: the table and the diagram never end up in one file, the
  // second replacing the first.
  const int sprache = programm.sitzung.sprache;
  const QString ordner = pdf_gewaehlt(*drucker_) ? QFileInfo(drucker_->outputFileName()).absolutePath()
                                                 : pfad_text(programm.ordner.ausgabeordner);
  const QString datei =
      dateiwahl_(eltern, qtext(tkonst::ausdruck_pdf_speichern, sprache), QDir(ordner).filePath(dokument + ".pdf"));
  if (datei.isEmpty()) return Druckergebnis::abgebrochen;

  // The page goes into memory first and then through the one writer that
  // replaces a file whole or not at all: a full disk, a link to a device or
  // a FIFO never costs the old file, and never goes unreported.
  Dateifehler f = eingabe_schuetzen(pfad_bytes(datei), programm.sitzung.parameterdatei);
  if (f.ok()) {
    const Sanduhr uhr(sanduhr);
    const QByteArray bytes = pdf_seite(dokument, seite);
    if (bytes.isEmpty()) {
      f.art = Dateifehlerart::schreiben;
      f.code = EIO;
      f.datei = pfad_bytes(datei);
    } else {
      f = datei_ersetzen(pfad_bytes(datei),
                         std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
  }
  const Meldungsfenster m = meldung_ ? meldung_ : meldungsbox(eltern);
  if (!f.ok()) {
    m(QMessageBox::Warning, qtext(tkonst::ausdruck_fehler_titel, sprache), qtext(fehlertext(f, sprache)),
      QMessageBox::Ok);
    return Druckergebnis::fehler;
  }
  m(QMessageBox::Information, qtext(tkonst::ausdruck_fehler_titel, sprache),
    qtext(tkonst::ausdruck_gespeichert, sprache) + QStringLiteral("\n") + QDir::toNativeSeparators(datei),
    QMessageBox::Ok);
  return Druckergebnis::gedruckt;
}

QByteArray Druckausgabe::pdf_seite(const QString& dokument, const std::function<void(Leinwand&)>& seite) const {
  // The page as the printer would print it: its paper, orientation, margins
  // and resolution.
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    pdf.setPageLayout(drucker_->pageLayout());
    pdf.setResolution(drucker_->resolution());
    pdf.setTitle(dokument);
    pdf.setCreator(QStringLiteral("Quarvel ") + programmversion());
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    seite_einrichten(painter, pdf.resolution());
    {
      QtLeinwand leinwand(painter);
      seite(leinwand);
    }
    if (!painter.end()) return {};
  }
  return puffer.data();
}

void Druckausgabe::melden(QWidget* eltern, int sprache, const Text& was, const QString& ziel) {
  const Meldungsfenster m = meldung_ ? meldung_ : meldungsbox(eltern);
  QString text = qtext(was, sprache);
  if (!ziel.isEmpty()) text += QStringLiteral("\n") + ziel;
  m(QMessageBox::Warning, qtext(tkonst::ausdruck_fehler_titel, sprache), text, QMessageBox::Ok);
}

}  // namespace quarvel
