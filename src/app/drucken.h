// Printing the result table and the stress diagram, one page each, on the
// printer chosen in the set-up dialog. The pages are the core's drawings in
// tenths of a millimetre; here they get a printer, a painter mapped to that
// unit, and the handling of what can go wrong on the way to paper.
#pragma once

#include <QPrinter>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "drawing/ausdruck.h"
#include "meldungen.h"
#include "programmzustand.h"
#include "text/tkonst.h"

class QPainter;
class QWidget;

namespace quarvel {

// The main window's status fields as shown there when the table is printed.
struct Statustexte {
  QString zustand;          // zustandFeld: filling or discharging
  QString fuellmenge;       // masseFeld: mass of the contents [kg]
  QString auslaufspannung;  // sigmavAuslaufFeld: SIGMAV at the outlet [Pa]
};

enum class Druckergebnis : std::uint8_t {
  gedruckt,
  abgebrochen,  // the user cancelled the choice of a PDF file: nothing printed
  fehler,       // the printer failed; the user was told, the job aborted
};

// Owns the one printer both printouts use. Without an installed printer
// (typical where no print system runs), or with printing to a file chosen in
// the set-up, each printout asks for its own PDF file (proposing
// QUARVEL_Table.pdf or QUARVEL_Diagram.pdf) and replaces it whole or not at
// all; it never prints into nothing, and says where the file went. A printer
// that cannot start or fails on the way is reported in a message box, and
// its job aborted.
class Druckausgabe {
 public:
  Druckausgabe();
  ~Druckausgabe();
  Druckausgabe(const Druckausgabe&) = delete;
  Druckausgabe& operator=(const Druckausgabe&) = delete;

  // The printer set-up dialog (it also offers printing to a PDF file); the
  // printer chosen there is the one both printouts use. True for OK.
  bool einrichten(QWidget* eltern);

  // The table page as a job "QUARVEL_Table", with the wait cursor while it
  // prints. `status`: the main window's status fields as shown.
  Druckergebnis tabelle_drucken(QWidget* eltern, const Programmzustand& programm, const Statustexte& status);
  // The diagram page as a job "QUARVEL_Diagram".
  Druckergebnis diagramm_drucken(QWidget* eltern, const Programmzustand& programm);

  QPrinter& drucker() { return *drucker_; }

  // Seams, so that tests neither wait for a dialog nor reach a real printer.
  // Asks for the PDF file to print into; an empty name cancels. Default: a
  // save dialog for "PDF (*.pdf)" with the suffix pdf added.
  using Dateiwahl = std::function<QString(QWidget* eltern, const QString& titel, const QString& vorschlag)>;
  void dateiwahl_setzen(Dateiwahl f) { dateiwahl_ = std::move(f); }
  // Whether the system has a printer installed. Default: QPrinterInfo.
  void drucker_vorhanden_setzen(std::function<bool()> f) { drucker_vorhanden_ = std::move(f); }
  // The message boxes. Default: a modal box over the window that printed.
  void meldungsfenster_setzen(Meldungsfenster m) { meldung_ = std::move(m); }

 private:
  Druckergebnis drucken(QWidget* eltern, const Programmzustand& programm, const QString& dokument, bool sanduhr,
                        const std::function<void(Leinwand&)>& seite);
  // Into a PDF file asked for now, replaced through the atomic writer; the
  // user is told where it went, or why it failed.
  Druckergebnis in_datei_drucken(QWidget* eltern, const Programmzustand& programm, const QString& dokument,
                                 bool sanduhr, const std::function<void(Leinwand&)>& seite);
  // The page as a PDF document in memory, on the printer's page layout;
  // empty when it cannot be made.
  QByteArray pdf_seite(const QString& dokument, const std::function<void(Leinwand&)>& seite) const;
  void melden(QWidget* eltern, int sprache, const Text& was, const QString& ziel);

  std::unique_ptr<QPrinter> drucker_;
  Dateiwahl dateiwahl_;
  std::function<bool()> drucker_vorhanden_;
  Meldungsfenster meldung_;
};

// Maps the painter on an active printer to the pages' unit: 0.1 mm, origin at
// the top-left corner of the printable area, y downwards.
void seite_einrichten(QPainter& painter, const QPrinter& drucker);
void seite_einrichten(QPainter& painter, int aufloesung);

// What a page shows besides the state: the session and the status fields.
Ausdruckangaben ausdruckangaben(const Programmzustand& programm, const Statustexte& status);

}  // namespace quarvel
