// Every output of a stress profile shows every result column: the result
// file, its tab text, the JSON, the window's table, the printed table page
// and the report's table each carry the columns of ergebnisspalten in their
// order, with the heading and the value of the column. A column added to the
// table but left out of one output fails here.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QTest>

#include <algorithm>
#include <deque>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "display/tabelle.h"
#include "drawing/ausdruck.h"
#include "drawing/bericht.h"
#include "files/ergebnisdatei.h"
#include "hauptfenster.h"
#include "hauptfensterhilfe.h"
#include "json_ausgabe.h"
#include "programmzustand.h"
#include "text/zahlenformat.h"

namespace quarvel {
namespace {

// An output as a table: its headings and its first row, left to right. A
// table with a position column holds it first.
struct Ausgabe {
  std::string name;
  bool mit_position = false;
  std::vector<std::string> koepfe;
  std::vector<std::string> erste_zeile;
};

std::vector<std::string> teilen(const std::string& zeile, char trenner) {
  std::vector<std::string> felder;
  std::stringstream s(zeile);
  for (std::string f; std::getline(s, f, trenner);) felder.push_back(f);
  return felder;
}

std::vector<std::string> zeilen_von(const std::string& text, std::string_view ende) {
  std::vector<std::string> zeilen;
  for (std::size_t a = 0, e; (e = text.find(ende, a)) != std::string::npos; a = e + ende.size()) {
    zeilen.push_back(text.substr(a, e - a));
  }
  return zeilen;
}

// Keeps the texts of a drawing with their top-left corners; a character is
// ten units wide.
class Textsammler final : public Leinwand {
 public:
  struct Text {
    int x = 0, y = 0;
    std::string text;
  };
  void rechteck_fuellen(const Rechteck&, Farbe) override {}
  void stift_setzen(const Stift&) override {}
  void pinsel_setzen(Farbe) override {}
  void schrift_setzen(const Schrift&) override {}
  void bewege_zu(int, int) override {}
  void linie_zu(int, int) override {}
  void rechteck(const Rechteck&, std::optional<Farbe>) override {}
  void text_aus(int x, int y, std::string_view t, Texthintergrund) override { texte.push_back({x, y, std::string(t)}); }
  int text_breite(std::string_view t) override { return 10 * static_cast<int>(t.size()); }
  int text_hoehe(std::string_view) override { return 10; }
  bool hat(std::string_view t) const {
    return std::any_of(texte.begin(), texte.end(), [t](const Text& x) { return x.text == t; });
  }
  std::vector<Text> texte;
};

// A drawn table: the texts on the line of the heading `erster_kopf`, and on
// the next line below it, each left to right.
Ausgabe gezeichnet(std::string name, const Textsammler& l, std::string_view erster_kopf) {
  Ausgabe a{std::move(name), true, {}, {}};
  const auto& texte = l.texte;
  const auto kopf = std::find_if(texte.begin(), texte.end(), [&](const auto& t) { return t.text == erster_kopf; });
  if (kopf == texte.end()) return a;
  int naechste = std::numeric_limits<int>::max();
  for (const auto& t : texte) {
    if (t.y > kopf->y) naechste = std::min(naechste, t.y);
  }
  auto zeile = [&](int y) {
    std::vector<Textsammler::Text> z;
    std::copy_if(texte.begin(), texte.end(), std::back_inserter(z), [y](const auto& t) { return t.y == y; });
    std::sort(z.begin(), z.end(), [](const auto& p, const auto& q) { return p.x < q.x; });
    std::vector<std::string> r;
    for (const auto& t : z) r.push_back(t.text);
    return r;
  };
  a.koepfe = zeile(kopf->y);
  a.erste_zeile = zeile(naechste);
  return a;
}

class Seiten final : public Seitenziel {
 public:
  Leinwand& seite_beginnen(int) override { return seiten.emplace_back(); }
  std::deque<Textsammler> seiten;  // a page keeps its place while more follow
};

TEST(Ergebnisspalten, JedeAusgabeZeigtJedeSpalte) {
  Programmzustand programm;
  Hauptfenster fenster(programm);
  ASSERT_TRUE(testhilfe::gezeigt(fenster));
  const Berechnungszustand& z = programm.z();
  ASSERT_TRUE(z.ergebnis.ergebnis_gueltig);
  ASSERT_FALSE(z.parameter.kegelja);  // the first row of every output is the top slice boundary

  std::optional<Profilpunkt> oben;
  profilpunkte_durchlaufen(z, [&](const Profilpunkt& p) {
    if (!oben) oben = p;
  });
  ASSERT_TRUE(oben);
  const char trenner = Hauptfenster::dezimaltrenner();

  std::vector<Ausgabe> ausgaben;
  {
    const std::vector<std::string> datei = zeilen_von(ergebnisse_als_text(z), "\r\n");
    ASSERT_GE(datei.size(), 2U);
    ausgaben.push_back({"Ergebnisdatei", false, teilen(datei[0], ';'), teilen(datei[1], ';')});
  }
  {
    const std::vector<std::string> tab = zeilen_von(ergebnisse_als_tabulatortext(z, '.'), "\n");
    ASSERT_GE(tab.size(), 2U);
    ausgaben.push_back({"Tabulatortext", false, teilen(tab[0], '\t'), teilen(tab[1], '\t')});
  }
  {
    const auto j = nlohmann::json::parse(ergebnis_json(z, "", {}, quellsprache));
    Ausgabe a{"JSON", false, {}, {}};
    for (const auto& s : j.at("spalten")) a.koepfe.push_back(s.get<std::string>());
    const auto& zeile = j.at("rows").at(0);
    for (std::size_t k = 0; k < zeile.size(); ++k) {
      // The numbers back in the file's decimals: what the document says.
      const int stellen = k < anzahl_ergebnisspalten ? ergebnisspalten[k].nachkomma_datei : 0;
      a.erste_zeile.push_back(festkomma(zeile[k].get<double>(), stellen, 0));
    }
    ausgaben.push_back(a);
  }
  {
    const QAbstractItemModel* m = testhilfe::ergebnistabelle(fenster)->model();
    Ausgabe a{"Fenstertabelle", true, {}, {}};
    for (int k = 0; k < m->columnCount(); ++k) {
      a.koepfe.push_back(m->headerData(k, Qt::Horizontal).toString().toStdString());
      a.erste_zeile.push_back(m->index(0, k).data().toString().toStdString());
    }
    ausgaben.push_back(a);
  }
  {
    Textsammler l;
    Ausdruckangaben angaben;
    angaben.dezimaltrenner = trenner;
    tabellenseite_zeichnen(l, z, angaben);
    ausgaben.push_back(gezeichnet("Tabellenseite", l, "Position"));
  }
  {
    Seiten seiten;
    Berichtangaben angaben;
    angaben.dezimaltrenner = trenner;
    bericht_zeichnen(seiten, z, angaben);
    Ausgabe a{"Bericht", true, {}, {}};
    for (const Textsammler& s : seiten.seiten) {
      if (s.hat("Position")) a = gezeichnet("Bericht", s, "Position");
    }
    ausgaben.push_back(a);
  }

  for (const Ausgabe& a : ausgaben) {
    SCOPED_TRACE(a.name);
    const std::size_t versatz = a.mit_position ? 1 : 0;
    ASSERT_EQ(a.koepfe.size(), versatz + anzahl_ergebnisspalten);
    ASSERT_EQ(a.erste_zeile.size(), versatz + anzahl_ergebnisspalten);
    for (std::size_t k = 0; k < anzahl_ergebnisspalten; ++k) {
      const Ergebnisspalte& s = ergebnisspalten[k];
      SCOPED_TRACE(s.name);
      const long double wert = s.wert(z, *oben).value();
      const std::string kopf = std::string(s.name) + "[" + std::string(s.einheit) + "]";
      const std::string& zelle = a.erste_zeile[versatz + k];
      if (a.name == "Ergebnisdatei") {
        EXPECT_EQ(a.koepfe[k], kopf);
        EXPECT_EQ(zelle, festkomma(wert, s.nachkomma_datei, s.breite_datei));
      } else if (a.name == "Tabulatortext") {
        EXPECT_EQ(a.koepfe[k], kopf);
        EXPECT_EQ(zelle, festkomma(wert, s.nachkomma_datei, 0));
      } else if (a.name == "JSON") {
        EXPECT_EQ(a.koepfe[k], s.json);
        EXPECT_EQ(zelle, festkomma(wert, s.nachkomma_datei, 0));
      } else {
        EXPECT_EQ(a.koepfe[versatz + k], text(*s.kopf, 0));
        const int stellen = s.nachkomma_tabelle == nachkomma_nach_fuellhoehe
                                ? z_nachkommastellen(z.parameter.fuellhoehe)
                                : s.nachkomma_tabelle;
        EXPECT_EQ(zelle, zahl_fest(static_cast<double>(wert), stellen, trenner));
      }
    }
  }
}

}  // namespace
}  // namespace quarvel
