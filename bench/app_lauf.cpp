// Times of the main window, offscreen: one run cycle (calculation, table and
// diagram) in a 1400 x 900 window, with one stress state and with both, and the way from the accepted start-up
// dialog to the first painted main window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <memory>

#include "hauptfenster.h"
#include "programmzustand.h"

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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
