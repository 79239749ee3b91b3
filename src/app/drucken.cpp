#include "drucken.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "hauptfenster.h"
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

// A PDF file asked for one printout: the printer goes back to its own
// output afterwards, so the next printout asks again instead of silently
// overwriting this file.
class EinmaligeDatei {
 public:
  EinmaligeDatei(QPrinter& drucker, const QString& datei) : drucker_(drucker) {
    drucker_.setOutputFormat(QPrinter::PdfFormat);
    drucker_.setOutputFileName(datei);
  }
  ~EinmaligeDatei() {
    drucker_.setOutputFileName(QString());
    drucker_.setOutputFormat(QPrinter::NativeFormat);
  }
  EinmaligeDatei(const EinmaligeDatei&) = delete;
  EinmaligeDatei& operator=(const EinmaligeDatei&) = delete;

 private:
  QPrinter& drucker_;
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

void seite_einrichten(QPainter& painter, const QPrinter& drucker) {
  // Without full-page mode the painter's origin is already the printable
  // area's top-left corner; one unit is to be 0.1 mm of 25.4 mm per inch.
  const double punkte_je_einheit = drucker.resolution() / 254.0;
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
  const int sprache = programm.sitzung.sprache;
  std::unique_ptr<EinmaligeDatei> einmalig;
  if (!pdf_gewaehlt(*drucker_) && !drucker_vorhanden_()) {
    const QString vorschlag =
        QDir(QString::fromStdString(programm.ordner.ausgabeordner)).filePath(dokument + QStringLiteral(".pdf"));
    const QString datei = dateiwahl_(eltern, qtext(tkonst::ausdruck_pdf_speichern, sprache), vorschlag);
    if (datei.isEmpty()) return Druckergebnis::abgebrochen;
    einmalig = std::make_unique<EinmaligeDatei>(*drucker_, datei);
  }
  drucker_->setDocName(dokument);
  const QString ziel = druckziel(*drucker_);

  const Textpaar* fehler = nullptr;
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

void Druckausgabe::melden(QWidget* eltern, int sprache, const Textpaar& was, const QString& ziel) {
  const Meldungsfenster m = meldung_ ? meldung_ : meldungsbox(eltern);
  QString text = qtext(was, sprache);
  if (!ziel.isEmpty()) text += QStringLiteral("\n") + ziel;
  m(QMessageBox::Warning, qtext(tkonst::ausdruck_fehler_titel, sprache), text, QMessageBox::Ok);
}

}  // namespace quarvel
