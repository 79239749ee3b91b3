#include "flyer.h"

#include <algorithm>

#include "checks/parameterpruefung.h"
#include "diagramm.h"
#include "engine/spannungen.h"
#include "siloskizze.h"
#include "text/tkonst.h"

namespace quarvel {

namespace {

// The flyer's own texts. They are printed, not shown in a window, so they
// live here beside the layout rather than in the window catalogue.
constexpr Text titel{"Quarvel", "Quarvel"};
constexpr Text untertitel{"Spannungen von Schüttgütern in Silos und Bunkern",
                          "Stresses of bulk solids in silos and bins"};
constexpr Text absaetze[] = {
    {"Quarvel schätzt die Spannungen ab, die ein gelagertes Schüttgut in einem Silo oder Bunker ausübt: die "
     "mittlere Vertikalspannung SIGMAV über jedem waagerechten Querschnitt und die Wandnormalspannung SIGMAW von "
     "der Oberfläche bis zum Auslauf, dazu die spannungsabhängige Schüttgutdichte RHOB, die Masse des Siloinhalts "
     "und die Vertikalspannung am Auslauf. Die Ergebnisse dienen dazu, die Spannungen für Messungen der "
     "Fließfähigkeit festzulegen und die Lasten auf Austragorgane und Verschlüsse abzuschätzen.",
     "Quarvel estimates the stresses that a stored bulk solid exerts in a silo or bin: the mean vertical stress "
     "SIGMAV across each horizontal cross-section and the wall normal stress SIGMAW from the surface down to the "
     "outlet, together with the stress-dependent bulk density RHOB, the mass of the contents and the vertical "
     "stress at the outlet. The results serve to choose the stresses of flowability tests and to estimate the "
     "loads on feeders and gates."},
    {"Verfahren: Bereiche mit senkrechten Wänden nach Janssen; Trichter im Füllzustand nach Motzkus, im "
     "Entleerungszustand nach Arnold und McLean auf der Grundlage der Theorie von Jenike (nur bei Massenfluss; "
     "Kernfluss wird gemeldet). Jeder Bereich wird in 1000 dünne waagerechte Scheiben geteilt; das "
     "Kräftegleichgewicht an jeder Scheibe wird von der Oberfläche nach unten integriert, mit der Dichte bei der "
     "Spannung der Scheibe.",
     "Methods: sections with vertical walls after Janssen; hoppers in the filling state after Motzkus, in the "
     "discharge state after Arnold and McLean on the basis of Jenike's theory (mass flow only; funnel flow is "
     "reported). Every section is divided into 1000 thin horizontal slices; the balance of forces on each slice "
     "is integrated from the surface downwards, with the density at the stress of the slice."},
    {"Eingaben: effektiver Reibungswinkel PHIE, Wandreibungswinkel PHIX jedes Bereichs, Horizontallastverhältnis "
     "K und die Schüttgutdichte (konstant, als Funktion der Spannung oder an bis zu 50 Messwerte angepasst); "
     "kreisförmiger oder rechteckiger Querschnitt mit Schaft, Trichter und senkrechtem Teil unter dem Trichter, "
     "Füllhöhe, waagerechte Oberfläche, Schüttkegel oder Auflast; Füll- oder Entleerungszustand.",
     "Inputs: effective angle of internal friction PHIE, wall friction angle PHIX of every section, stress ratio "
     "K and the bulk density (constant, a function of stress, or fitted to up to 50 measured values); circular or "
     "rectangular cross-section with a vertical section, a hopper and a vertical section below the hopper, "
     "filling height, horizontal surface, heap or surface load; filling or discharge state."},
    {"Ausgaben: Tabelle und Diagramm auf dem Bildschirm, eine Ergebnisdatei mit den Spalten z, RHOB, SIGMAV und "
     "SIGMAW, getrennt durch Semikolons, der Ausdruck von Tabelle und Diagramm; Parametersätze werden als "
     "Textdateien gespeichert.",
     "Outputs: table and diagram on the screen, a result file with the columns z, RHOB, SIGMAV and SIGMAW "
     "separated by semicolons, printouts of the table and the diagram; parameter sets are stored as text files."},
};
constexpr Text warnung{
    "Quarvel ist nicht für die statische Bemessung von Silos bestimmt: Es berücksichtigt weder weitere Lastfälle "
    "noch Sicherheitsbeiwerte (siehe EN 1991-4). Die Ergebnisse sind grobe Abschätzungen.",
    "Quarvel is not for the structural design of silos: it takes neither further load cases nor safety factors "
    "into account (see EN 1991-4). The results are rough estimates."};
constexpr Text skizze_unterschrift{"Beispiel: der Vorgabesatz des Programms, Siloskizze",
                                   "Example: the program's default parameter set, silo sketch"};
constexpr Text diagramm_unterschrift{"Berechnete Spannungen: SIGMAV schwarz, SIGMAW blau",
                                     "Calculated stresses: SIGMAV black, SIGMAW blue"};

// Layout in 0.1 mm.
constexpr int rand = 180;
constexpr int satzbreite = flyer_seitenbreite - 2 * rand;
constexpr int bildabstand = 60;
constexpr int hoehe_titel = 150, hoehe_untertitel = 62, hoehe_text = 40, hoehe_klein = 32;

Schrift schrift(const Flyervorgaben& v, int hoehe, Farbe f = farbe::schwarz, bool fett = false) {
  return Schrift{v.schriftname, hoehe, f, fett};
}

// A paragraph from y down; returns the y below its last line.
int absatz(Leinwand& l, int x, int y, int breite, std::string_view text) {
  const int zeilenabstand = l.text_hoehe("Ag") * 23 / 20;
  for (const std::string& zeile : zeilen_umbrechen(l, text, breite)) {
    l.text_aus(x, y, zeile, Texthintergrund::durchsichtig);
    y += zeilenabstand;
  }
  return y;
}

}  // namespace

void beispiel_berechnen(Berechnungszustand& z) {
  vorgabewerte_setzen(z);
  felder_loeschen(z);
  berechnung_vorbereiten(z);
  spannungen_berechnen(z);
}

void beispielskizze_zeichnen(Leinwand& l, Berechnungszustand& z, const Rechteck& ziel, const Schrift& schrift) {
  silo_zeichnen(l, eintraege_aus_zustand(z), z, Skizzenvorgaben{ziel, schrift});
}

std::vector<std::string> zeilen_umbrechen(Leinwand& l, std::string_view text, int breite) {
  std::vector<std::string> zeilen;
  std::string zeile;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t anfang = text.find_first_not_of(' ', pos);
    if (anfang == std::string_view::npos) break;
    const std::size_t ende = std::min(text.find(' ', anfang), text.size());
    const std::string_view wort = text.substr(anfang, ende - anfang);
    pos = ende;
    std::string laenger = zeile.empty() ? std::string(wort) : zeile + ' ' + std::string(wort);
    if (zeile.empty() || l.text_breite(laenger) <= breite) {
      zeile = std::move(laenger);
    } else {
      zeilen.push_back(std::move(zeile));
      zeile = std::string(wort);
    }
  }
  if (!zeile.empty()) zeilen.push_back(std::move(zeile));
  return zeilen;
}

Flyerseite flyer_zeichnen(Leinwand& l, Berechnungszustand& z, const Flyervorgaben& v) {
  const int s = v.sprache;
  Flyerseite seite;
  l.rechteck_fuellen(Rechteck{0, 0, flyer_seitenbreite, flyer_seitenhoehe}, farbe::weiss);

  int y = rand;
  l.schrift_setzen(schrift(v, hoehe_titel, farbe::dunkelblau, true));
  l.text_aus(rand, y, text(titel, s), Texthintergrund::durchsichtig);
  y += l.text_hoehe("Ag");
  l.schrift_setzen(schrift(v, hoehe_untertitel, farbe::dunkelblau, true));
  y = absatz(l, rand, y, satzbreite, text(untertitel, s)) + 20;
  l.stift_setzen(Stift{farbe::dunkelblau, 6, Linienart::durchgezogen});
  l.bewege_zu(rand, y);
  l.linie_zu(rand + satzbreite, y);
  y += 50;

  l.schrift_setzen(schrift(v, hoehe_text));
  for (const Text& a : absaetze) y = absatz(l, rand, y, satzbreite, text(a, s)) + 25;
  l.schrift_setzen(schrift(v, hoehe_text, farbe::dunkelrot, true));
  y = absatz(l, rand, y, satzbreite, text(warnung, s));
  seite.text_unten = y;

  // The footer sits on the bottom margin; the pictures share what is left
  // between the text and the footer, each with its caption below it.
  l.schrift_setzen(schrift(v, hoehe_klein, farbe::grau));
  seite.fusszeile_oben = flyer_seitenhoehe - rand - l.text_hoehe("Ag");
  const int unterschrift_hoehe = 2 * l.text_hoehe("Ag") * 23 / 20;
  const int bild_oben = y + bildabstand;
  const int bild_hoehe = std::max(0, seite.fusszeile_oben - bildabstand - unterschrift_hoehe - bild_oben);
  const int skizzenbreite = satzbreite * 2 / 5;
  seite.skizze = Rechteck{rand, bild_oben, skizzenbreite, bild_hoehe};
  seite.diagramm =
      Rechteck{rand + skizzenbreite + bildabstand, bild_oben, satzbreite - skizzenbreite - bildabstand, bild_hoehe};

  beispielskizze_zeichnen(l, z, seite.skizze, schrift(v, hoehe_text));
  Diagrammvorgaben d;
  d.ziel = seite.diagramm;
  // The grid density of a main window about three diagram widths wide.
  d.fensterbreite = 3.0 * d.ziel.breite / 2.0;
  d.schrift = schrift(v, 28);
  d.kurvenbreite = 6;
  d.sprache = s;
  d.dezimaltrenner = s == 0 ? ',' : '.';
  diagramm_zeichnen(l, z, d);
  l.stift_setzen(Stift{farbe::silber, 3, Linienart::durchgezogen});
  for (const Rechteck& r : {seite.skizze, seite.diagramm}) l.rechteck(r, std::nullopt);

  l.schrift_setzen(schrift(v, hoehe_klein));
  const int unterschrift_y = bild_oben + bild_hoehe + 20;
  absatz(l, seite.skizze.links, unterschrift_y, seite.skizze.breite, text(skizze_unterschrift, s));
  absatz(l, seite.diagramm.links, unterschrift_y, seite.diagramm.breite, text(diagramm_unterschrift, s));

  l.schrift_setzen(schrift(v, hoehe_klein, farbe::grau));
  absatz(l, rand, seite.fusszeile_oben, satzbreite, v.fusszeile);
  return seite;
}

}  // namespace quarvel
