// The parameter form's rules as functions of what it holds: which fields the
// choices enable, how the hopper and the vertical section keep each other,
// the caption, and what the modified mark does from showing to closing. The
// window only applies them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "checks/parameterpruefung.h"

namespace quarvel {

// The controls that depend on a choice: true is enabled. A field that does
// not belong to the chosen silo or density keeps its text but takes no entry.
struct Freigaben {
  std::array<bool, anzahl_formularfelder> felder{};  // each edit field's, at Formularfeld - 1
  bool wertepaare = false;                           // the value-pairs editor: density fitted to pairs
  bool vertunten = false;                            // the box of the section below: only under a hopper
  bool trichtermethode = false;                      // the hopper's method: only where it acts (discharging)

  bool feld(Formularfeld f) const { return felder[static_cast<std::size_t>(f) - 1]; }
  bool operator==(const Freigaben&) const = default;
};

Freigaben freigaben(const Formulareintraege& e);

// The two boxes of the silo's parts the user can take away.
enum class Siloteil { schaft, trichter };

// The entries after the user toggled the box of `geaendert`: a silo keeps a
// hopper or a vertical section (taking the last one away brings back the
// other), and the section below goes with the hopper.
Formulareintraege teile_koppeln(Formulareintraege e, Siloteil geaendert);

// The caption: the form's title; while the parameters are modified, the
// file (if any) and the modified mark.
std::string formulartitel(int sprache, std::string_view parameterdatei, bool geaendert);

// One showing of the form, from showing to closing.
struct Formularsitzung {
  // No character typed in a field and the value-pairs editor not opened:
  // the changes so far are the form filling itself, not the user's.
  bool unberuehrt = true;
  // The modified mark when the form was shown.
  bool geaendert_beim_zeigen = false;
  // A take-over stored the entries, then the form stayed open (a code only
  // the take-over finds).
  bool uebernahme_gespeichert = false;
};

// The modified mark after the entries changed.
bool geaendert_nach_aenderung(const Formularsitzung& s, bool geaendert);

// How a close request comes.
enum class Schliessweg {
  uebernahme,  // OK after the take-over
  abbruch,     // Cancel, Escape: the edits are discarded, always closes
  verwerfen,   // the close box, OK while viewing: discards the edits if it closes
};

struct Schliessentscheid {
  bool schliesst = false;
  bool geaendert = false;  // the modified mark afterwards
};

// A close request with the code meldung pending and the modified mark
// `geaendert`. The form stays open while a code is pending on modified
// parameters. Closing without take-over discards the edits of this showing
// and with them their mark: the mark returns to what it was when shown, or
// stays set when a take-over stored the entries meanwhile.
Schliessentscheid schliessen_anfragen(const Formularsitzung& s, Schliessweg weg, Meldung meldung, bool geaendert);

}  // namespace quarvel
