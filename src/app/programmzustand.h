// What the whole program shares: the one calculation state, the session's
// files and flags, the working folders and the screen scale factor. It lives
// for the whole run; every window refers to it.
#pragma once

#include <memory>
#include <string>

#include "checks/parameterpruefung.h"
#include "einstellungen.h"
#include "engine/zustand.h"
#include "engine/zustandswechsel.h"
#include "ergebnis/kennwerte.h"
#include "files/ordner.h"
#include "files/parameterdatei.h"

namespace quarvel {

// The session around the calculation: which files it belongs to, what the
// user chose, and the flags the windows pass to each other.
struct Sitzung {
  // Paths as the file system's bytes (pfad.h converts for Qt).
  std::string parameterdatei;        // the parameter file last opened or saved; empty for none
  std::string ergebnisdatei;         // the result file last saved
  bool geaendert = false;            // parameters modified since they were loaded or saved
  bool vorgaben_laden = true;        // the default set is still to be applied at the next run
  Meldung meldung = Meldung::keine;  // code of the last parameter check
  // The checks of the form's OK refuse the set in the state (a file holds
  // it, or the form was cancelled on it): nothing is computed, shown,
  // written or printed until it is mended. Keine otherwise.
  Meldung abgelehnt = Meldung::keine;
  Formularfeld abgelehnt_feld = Formularfeld::keines;  // the field it names, if any
  bool nur_ansehen = false;                            // the parameter form is open for viewing only
  bool zugestimmt = false;                             // the conditions of use were accepted
  int sprache = 0;                                     // 0 German, 1 English
  bool beide_zustaende = false;                        // the diagrams show the other stress state too
  // The diagrams show the discharging hopper's other method too (dashed);
  // "both states" wins where both are on.
  bool andere_methode = false;
  // What the parameter file held beyond the set (keys this version does not
  // know): written back when the set is saved.
  Parameterzusatz dateizusatz;
};

struct Programmzustand {
  // The calculation state is large (the slice arrays); it lives on the heap.
  std::unique_ptr<Berechnungszustand> zustand = std::make_unique<Berechnungszustand>();
  Sitzung sitzung;
  Arbeitsordner ordner;
  double bildfaktor = 1.0;
  // What is remembered between runs; keeps nothing unless the program gives
  // it the user's file.
  Einstellungen einstellungen;

  // The same silo in the other stress state, for the diagrams while the
  // session shows both states; made at the first use and kept for the next.
  std::unique_ptr<Berechnungszustand> anderer;

  // The characteristic values of the last calculation of z, made once by the
  // run cycle for every window that shows them; empty (all 0, not valid)
  // while the set is refused.
  Kennwerte kennwerte;

  Berechnungszustand& z() { return *zustand; }
  const Berechnungszustand& z() const { return *zustand; }

  // After a calculation of z: the other state from it, when both are shown,
  // or the same state with the hopper's other method, when that is shown.
  void anderen_zustand_aktualisieren() {
    if (!sitzung.beide_zustaende && !methode_zeigbar()) return;
    if (!anderer) anderer = std::make_unique<Berechnungszustand>();
    if (sitzung.beide_zustaende) {
      anderen_zustand_berechnen(*zustand, *anderer);
    } else {
      andere_methode_berechnen(*zustand, *anderer);
    }
  }
  // What a diagram draws as its second state (Diagrammvorgaben::zweiter):
  // the other state while both are shown, the other method while that is
  // shown and matters (a discharging hopper), else nothing.
  const Berechnungszustand* zweiter_zustand() const {
    return sitzung.beide_zustaende || methode_zeigbar() ? anderer.get() : nullptr;
  }

 private:
  bool methode_zeigbar() const {
    return sitzung.andere_methode && zustand->parameter.trichterja && !zustand->parameter.fuellen;
  }
};

}  // namespace quarvel
