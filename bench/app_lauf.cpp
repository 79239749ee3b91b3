// Times of the main window, offscreen: one run cycle (calculation, table and
// diagram) in a 1400 x 900 window, with one stress state and with both, the
// way from the accepted start-up dialog to the first painted main window, and
// the redraw of the mass-flow chart.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

#include "drawing/massenflussdiagramm.h"
#include "hauptfenster.h"
#include "massenflussfenster.h"
#include "programmzustand.h"
#include "qt_leinwand.h"

namespace {

using namespace quarvel;

// state.range(0): 1 with the other stress state computed and drawn too.
void BM_Laufzyklus(benchmark::State& state) {
  Programmzustand programm;
  programm.sitzung.beide_zustaende = state.range(0) != 0;
  Hauptfenster fenster(programm);
  fenster.an_bildschirm_anpassen();
  fenster.resize(1400, 900);
  fenster.show();
  if (!QTest::qWaitFor([&] { return fenster.laeufe() > 0; })) state.SkipWithError("no first run");
  for (auto _ : state) {
    fenster.rechenlauf();
    fenster.repaint();  // the cleared and refilled window reaches the screen
  }
}
BENCHMARK(BM_Laufzyklus)->ArgName("beide_zustaende")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From creating the main window (the program's start after the dialog was
// accepted) to the first painted window with its results.
void BM_StartBisZumBild(benchmark::State& state) {
  for (auto _ : state) {
    Programmzustand programm;
    Hauptfenster fenster(programm);
    fenster.an_bildschirm_anpassen();
    fenster.showMaximized();
    while (fenster.laeufe() == 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    fenster.repaint();
    state.PauseTiming();
    fenster.hide();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartBisZumBild)->Unit(benchmark::kMillisecond);

// The default silo in discharge with a 20-degree hopper, prepared as the run
// cycle prepares it; circular (mass flow) or rectangular.
void massenfluss_silo(Berechnungszustand& z, bool kreis) {
  vorgabewerte_setzen(z);
  z.parameter.querschnitt = kreis ? Querschnitt::kreis : Querschnitt::rechteck;
  z.parameter.fuellen = false;
  z.parameter.entleeren = true;
  z.parameter.theta = grad_zu_rad(20.0);
  z.parameter.phix_trichter = grad_zu_rad(20.0);
  geometrie_ableiten(z);
  felder_loeschen(z);
  berechnung_vorbereiten(z);
}

// The chart drawn with the Qt canvas into an image of the window's size on a
// 1280 x 1024 screen.
void BM_Massenflussdiagramm_Bild(benchmark::State& state) {
  Programmzustand programm;
  massenfluss_silo(programm.z(), state.range(0) == 1);
  Massenflussvorgaben v;
  v.ziel = Rechteck{0, 0, 760, 620};
  v.schrift.hoehe = 16;
  for (auto _ : state) {
    QImage bild(v.ziel.breite, v.ziel.hoehe, QImage::Format_RGB32);
    QPainter painter(&bild);
    QtLeinwand leinwand(painter);
    benchmark::DoNotOptimize(massenflussdiagramm_zeichnen(leinwand, programm.z(), v).marke_x);
  }
}
BENCHMARK(BM_Massenflussdiagramm_Bild)
    ->ArgName("kreis")
    ->Arg(0)
    ->Arg(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// What follows a run cycle in the open window: drawn anew and painted.
void BM_Massenflussfenster(benchmark::State& state) {
  Programmzustand programm;
  programm.bildfaktor = 1.6;  // a 1280 x 1024 screen
  massenfluss_silo(programm.z(), true);
  Massenflussfenster fenster(programm);
  fenster.show();
  if (!QTest::qWaitForWindowExposed(&fenster)) state.SkipWithError("window not shown");
  for (auto _ : state) {
    fenster.neu_zeichnen();
    fenster.repaint();
  }
}
BENCHMARK(BM_Massenflussfenster)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
