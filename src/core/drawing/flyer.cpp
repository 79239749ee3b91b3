/*
 * Calculates the default parameter set and lays it out as one printed page on any canvas. The page
 * grows from the top down: a running y passes through the paragraphs, the footer is fixed from the
 * bottom margin, and the two pictures take the height left between them. The state must have gone
 * through beispiel_berechnen first, since flyer_zeichnen does not call it. Widths and heights of
 * text depend on the font set last on the canvas, so a font has to be set before the lines that
 * measure or break text in it.
 */
#include "flyer.h"

#include <algorithm>

#include "checks/parameterpruefung.h"
#include "diagramm.h"
#include "engine/spannungen.h"
#include "siloskizze.h"
#include "text/sprachen.h"
#include "text/tkonst.h"

namespace quarvel {

namespace {

// Layout in 0.1 mm.
constexpr int rand = 180;
constexpr int satzbreite = flyer_seitenbreite - 2 * rand;
// Serves three gaps: text to pictures, sketch to diagram, and captions to footer.
constexpr int bildabstand = 60;
constexpr int hoehe_titel = 150, hoehe_untertitel = 62, hoehe_text = 40, hoehe_klein = 32;

Schrift schrift(const Flyervorgaben& v, int hoehe, Farbe f = farbe::schwarz, bool fett = false) {
  return Schrift{v.schriftname, hoehe, f, fett};
}

// A paragraph from y down; returns the y below its last line.
int absatz(Leinwand& l, int x, int y, int breite, std::string_view text) {
  // Line pitch of 1.15 text heights in whole units; multiplying first matters, as 23 / 20 alone
  // would be 1. A height of 40 gives 46.
  const int zeilenabstand = l.text_hoehe("Ag") * 23 / 20;
  for (const std::string& zeile : zeilen_umbrechen(l, text, breite)) {
    l.text_aus(x, y, zeile, Texthintergrund::durchsichtig);
    y += zeilenabstand;
  }
  // One full pitch below the top of the last line; an empty text returns y unchanged.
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
    // find gives npos for the last word; min turns that into the end of the text.
    const std::size_t ende = std::min(text.find(' ', anfang), text.size());
    const std::string_view wort = text.substr(anfang, ende - anfang);
    pos = ende;
    std::string laenger = zeile.empty() ? std::string(wort) : zeile + ' ' + std::string(wort);
    // An empty line takes any word, even one wider than breite; without this test an empty line
    // would be pushed before it. At one unit per character and breite 10, "ab cdefgh ij" breaks
    // after "ab cdefgh" (9), because adding " ij" makes 12.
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
  l.text_aus(rand, y, "Quarvel", Texthintergrund::durchsichtig);
  y += l.text_hoehe("Ag");
  l.schrift_setzen(schrift(v, hoehe_untertitel, farbe::dunkelblau, true));
  y = absatz(l, rand, y, satzbreite, text(tkonst::flyer_untertitel, s)) + 20;
  l.stift_setzen(Stift{farbe::dunkelblau, 6, Linienart::durchgezogen});
  l.bewege_zu(rand, y);
  l.linie_zu(rand + satzbreite, y);
  y += 50;

  l.schrift_setzen(schrift(v, hoehe_text));
  for (const Text* a :
       {&tkonst::flyer_zweck, &tkonst::flyer_verfahren, &tkonst::flyer_eingaben, &tkonst::flyer_ausgaben}) {
    y = absatz(l, rand, y, satzbreite, text(*a, s)) + 25;
  }
  l.schrift_setzen(schrift(v, hoehe_text, farbe::dunkelrot, true));
  y = absatz(l, rand, y, satzbreite, text(tkonst::flyer_warnung, s));
  seite.text_unten = y;

  // The footer sits on the bottom margin; the pictures share what is left
  // between the text and the footer, each with its caption below it.
  l.schrift_setzen(schrift(v, hoehe_klein, farbe::grau));
  // Reserves the height of a single line, so the footer text has to fit satzbreite without
  // wrapping.
  seite.fusszeile_oben = flyer_seitenhoehe - rand - l.text_hoehe("Ag");
  // Room for two caption lines. The captions start 20 below the pictures, and that offset comes
  // out of the bildabstand kept above the footer.
  const int unterschrift_hoehe = 2 * l.text_hoehe("Ag") * 23 / 20;
  const int bild_oben = y + bildabstand;
  // A long text shrinks the pictures, down to height 0 but never to a negative one.
  const int bild_hoehe = std::max(0, seite.fusszeile_oben - bildabstand - unterschrift_hoehe - bild_oben);
  // Two fifths of 1740 give 696; the diagram gets 1740 - 696 - 60 = 984 and so ends exactly at the
  // right margin, 1920.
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
  d.dezimaltrenner = dezimaltrenner_der_sprache(s);
  diagramm_zeichnen(l, z, d);
  l.stift_setzen(Stift{farbe::silber, 3, Linienart::durchgezogen});
  // Drawn after the pictures and without a fill, so that the frames lie on top and hide nothing
  // inside them.
  for (const Rechteck& r : {seite.skizze, seite.diagramm}) l.rechteck(r, std::nullopt);

  l.schrift_setzen(schrift(v, hoehe_klein));
  const int unterschrift_y = bild_oben + bild_hoehe + 20;
  absatz(l, seite.skizze.links, unterschrift_y, seite.skizze.breite, text(tkonst::flyer_skizze_unterschrift, s));
  absatz(l, seite.diagramm.links, unterschrift_y, seite.diagramm.breite, text(tkonst::flyer_diagramm_unterschrift, s));

  l.schrift_setzen(schrift(v, hoehe_klein, farbe::grau));
  absatz(l, rand, seite.fusszeile_oben, satzbreite, v.fusszeile);
  return seite;
}

}  // namespace quarvel
