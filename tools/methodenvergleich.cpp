// The comparison of the discharging hopper's two methods for the
// documentation: quarvel-methodenvergleich DIR draws DIR/hopper-methods.png
// with the program's own drawing code and prints the tables (Markdown) and
// the largest deviations over every wall angle on standard output.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/methodenvergleich.h"
#include "engine/trichter.h"
#include "qt_leinwand.h"

namespace {

using namespace quarvel;

// "+12.3 / -4.5": cone, then wedge; "–" where there is nothing to compare.
std::string zelle(double phie, double phix, double anteil) {
  std::string r;
  for (const Querschnitt art : {Querschnitt::kreis, Querschnitt::rechteck}) {
    if (!r.empty()) r += " / ";
    const Fliessart f = fliessart_berechnen(art, 0.0, grad_zu_rad(phie), grad_zu_rad(phix));
    const auto a = phix <= phie - phix_abstand_grad && f.definiert && f.theta_grenz > 0.0
                       ? methodenabweichung(art, anteil * f.theta_grenz, phie, phix)
                       : std::nullopt;
    char puffer[32];
    if (a) {
      const double prozent = 100.0 * *a;
      // No sign on what rounds to zero.
      std::snprintf(puffer, sizeof puffer, std::abs(prozent) < 0.05 ? "0.0" : "%+.1f", prozent);
    } else {
      std::snprintf(puffer, sizeof puffer, "–");
    }
    r += puffer;
  }
  return r;
}

void tabelle(double anteil) {
  std::printf("| PHIE \\ PHIX |");
  for (double phix = 10.0; phix <= 35.0; phix += 5.0) std::printf(" %.0f° |", phix);
  std::printf("\n|---|");
  for (double phix = 10.0; phix <= 35.0; phix += 5.0) std::printf("---|");
  std::printf("\n");
  for (double phie = 30.0; phie <= 60.0; phie += 5.0) {
    std::printf("| %.0f° |", phie);
    for (double phix = 10.0; phix <= 35.0; phix += 5.0) std::printf(" %s |", zelle(phie, phix, anteil).c_str());
    std::printf("\n");
  }
}

// The largest deviations over every wall angle up to the limit, for PHIE
// 30 to 60 deg in steps of 5 and PHIX 10 to 35 deg in steps of 1 (up to
// PHIE - 3 deg), with where they lie.
void groesste_abweichungen() {
  for (const Querschnitt art : {Querschnitt::kreis, Querschnitt::rechteck}) {
    struct Stelle {
      double wert, phie, phix, theta;
    };
    Stelle oben{-1e9, 0, 0, 0}, unten{1e9, 0, 0, 0};
    for (double phie = 30.0; phie <= 60.0; phie += 5.0) {
      for (double phix = 10.0; phix <= 35.0; phix += 1.0) {
        const auto b = abweichungsbereich(art, phie, phix);
        if (!b) continue;
        if (b->groesste > oben.wert) oben = {b->groesste, phie, phix, b->theta_groesste};
        if (b->kleinste < unten.wert) unten = {b->kleinste, phie, phix, b->theta_kleinste};
      }
    }
    std::printf("- %s: %+.1f %% (PHIE %.0f°, PHIX %.0f°, θ %.1f°) … %+.1f %% (PHIE %.0f°, PHIX %.0f°, θ %.1f°)\n",
                art == Querschnitt::kreis ? "cones" : "wedges", 100.0 * unten.wert, unten.phie, unten.phix, unten.theta,
                100.0 * oben.wert, oben.phie, oben.phix, oben.theta);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: quarvel-methodenvergleich DIR\n", stderr);
    return 2;
  }
  const QString ordner = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(ordner)) return 1;

  std::vector<Vergleichskurve> kurven;
  for (const double phie : {30.0, 40.0, 50.0, 60.0}) {
    for (const Querschnitt art : {Querschnitt::kreis, Querschnitt::rechteck}) {
      kurven.push_back(vergleichskurve(art, phie, 10.0, 35.0));
    }
  }
  QImage bild(1600, 1000, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    QPainter painter(&bild);
    QtLeinwand leinwand(painter);
    methodenvergleich_zeichnen(leinwand, Rechteck{0, 0, 1600, 1000}, kurven, Schrift{"Arial", 24});
  }
  const QString pfad = QDir(ordner).filePath(QStringLiteral("hopper-methods.png"));
  if (!bild.save(pfad)) {
    std::fprintf(stderr, "quarvel-methodenvergleich: cannot write %s\n", qPrintable(pfad));
    return 1;
  }
  std::printf("At the limit angle of the flow check (cone / wedge, %%):\n\n");
  tabelle(1.0);
  std::printf("\nAt half that angle (cone / wedge, %%):\n\n");
  tabelle(0.5);
  std::printf("\nOver every wall angle up to the limit (PHIX in steps of 1°):\n\n");
  groesste_abweichungen();
  return 0;
}
