#include "berichtpdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <memory>

#include "files/datei_ersetzen.h"
#include "infofenster.h"
#include "qt_leinwand.h"
#include "qtext.h"

namespace quarvel {
namespace {

// Pages of a PDF writer whose device unit is 0.1 mm.
class Pdfseiten final : public Seitenziel {
 public:
  Pdfseiten(QPdfWriter& pdf, QPainter& painter) : pdf_(pdf), leinwand_(painter) {}
  Leinwand& seite_beginnen(int n) override {
    if (n > 1) pdf_.newPage();
    return leinwand_;
  }

 private:
  QPdfWriter& pdf_;
  QtLeinwand leinwand_;
};

}  // namespace

Berichtangaben berichtangaben(const Programmzustand& programm) {
  Berichtangaben a;
  a.version = programmversion().toStdString();
  a.zeitpunkt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
  a.parameterdatei = programm.sitzung.parameterdatei;
  a.geaendert = programm.sitzung.geaendert;
  a.sprache = programm.sitzung.sprache;
  a.dezimaltrenner = bericht_dezimaltrenner(a.sprache);
  a.anderer_zustand = programm.zweiter_zustand();
  return a;
}

Dateifehler bericht_pdf_schreiben(const std::string& pfad, const Berechnungszustand& z, const Berichtangaben& a,
                                  int* seiten) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  int anzahl = 0;
  {
    QPdfWriter pdf(&puffer);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setResolution(254);  // one device unit is 0.1 mm, the report's unit
    pdf.setTitle(qtext(tkonst::bericht_titel, a.sprache));
    pdf.setCreator(QStringLiteral("Quarvel ") + QString::fromStdString(a.version));
    QPainter painter;
    if (!painter.begin(&pdf)) {
      Dateifehler f;
      f.art = Dateifehlerart::schreiben;
      f.code = EIO;
      f.datei = pfad;
      return f;
    }
    Pdfseiten ziel(pdf, painter);
    anzahl = bericht_zeichnen(ziel, z, a);
    painter.end();
  }
  if (seiten != nullptr) *seiten = anzahl;
  const QByteArray& daten = puffer.data();
  return datei_ersetzen(pfad, std::string_view(daten.constData(), static_cast<std::size_t>(daten.size())));
}

}  // namespace quarvel
