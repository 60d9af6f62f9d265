// What the test pad costs under a pen: one tablet event replayed into the real
// pad and graph (the force read back through the applied curve, the stroke's
// new piece painted and shown, the graph's mark moved and repainted), and all
// strokes drawn again when the curve on show changes.
#include "curve_records.h"
#include "fastest.h"
#include "form_test_pad.h"
#include "graph_image.h"
#include "ui_draw.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// P1X P1Y P2X P2Y P3X P3Y UPPER LOWER, the thresholds as the driver keeps them:
// the touch at the curve's start, letting go a 128th of the range below it.
const Pen Edited = CurveOf(8191, {0, 300, 5600, 2600, 8191, 7900, 300, 236});
const Pen Saved = CurveOf(8191, {0, 160, 4096, 4096, 8191, 8191, 160, 96});
const Pen Firmer = CurveOf(8191, {0, 300, 2600, 5600, 8191, 7900, 300, 236});

struct TSample {
  QPointF At;
  double Pressure;
};

// A stroke as a tablet reports one: 2,000 events of a loop across the pad, the
// pressure swelling and fading as a hand's does.
std::vector<TSample> RecordedStroke() {
  std::vector<TSample> Stroke;
  for (int I = 0; I < 2000; ++I) {
    const double T = I / 2000.0;
    Stroke.push_back({QPointF(40 + (380 * T) + (20 * std::sin(T * 40)), 60 + (200 * T) + (30 * std::cos(T * 23))),
                      0.05 + (0.9 * std::pow(std::sin(T * 3.14159 * 3), 2))});
  }
  return Stroke;
}

struct TBenchPad {
  TBenchPad() {
    Pens.push_back(Edited);
    Image.resize(500, 500);
    Image.setFocusPolicy(Qt::NoFocus);
    Graph.ShowPen(Pens[0]);
    Pad.SetCurves(&Pens[0], &Saved);
    Pad.SetAppliedCurve(false, Saved, QStringLiteral("all other applications"));
    QObject::connect(&Pad, &TFormTestPad::ForceChanged,
                     [this](std::optional<double> Force, bool Touching) { Graph.ShowPenForce(Force, Touching); });
    Image.show();
    Pad.show();
    QApplication::processEvents();
  }
  APen Pens;
  TGraphImage Image;
  TDrawClass Graph{&Image};
  TFormTestPad Pad{nullptr};
};

// One event of the recorded stroke per iteration, its repaints handled.
void PenEvent(benchmark::State& State) {
  TBenchPad Bench;
  const std::vector<TSample> Stroke = RecordedStroke();
  TPenPad* Canvas = Bench.Pad.Canvas();
  std::size_t Next = 0;
  for (auto _ : State) {
    const TSample& Sample = Stroke[Next % Stroke.size()];
    if (Next % Stroke.size() == 0) {
      State.PauseTiming();
      emit Canvas->PenUp();
      Bench.Pad.BtClearClick();
      QApplication::processEvents();
      State.ResumeTiming();
      emit Canvas->PenDown(Sample.At, Sample.Pressure, false);
    } else {
      emit Canvas->PenMove(Sample.At, Sample.Pressure);
    }
    QApplication::processEvents();
    ++Next;
  }
}

// Ten strokes of 2,000 events drawn again through another curve.
void RedrawAfterCurveChange(benchmark::State& State) {
  TBenchPad Bench;
  const std::vector<TSample> Stroke = RecordedStroke();
  TPenPad* Canvas = Bench.Pad.Canvas();
  for (int Copy = 0; Copy < 10; ++Copy) {
    const QPointF Shift(0, Copy * 8);
    emit Canvas->PenDown(Stroke.front().At + Shift, Stroke.front().Pressure, false);
    for (std::size_t I = 1; I < Stroke.size(); ++I)
      emit Canvas->PenMove(Stroke[I].At + Shift, Stroke[I].Pressure);
    emit Canvas->PenUp();
  }
  QApplication::processEvents();
  bool Flip = false;
  for (auto _ : State) {
    Flip = !Flip;
    Bench.Pad.SetCurves(Flip ? &Firmer : &Edited, &Saved);
    QApplication::processEvents();
  }
  State.counters["samples"] = double(Bench.Pad.Strokes().SampleCount());
}

BENCHMARK(PenEvent)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(RedrawAfterCurveChange)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

} // namespace
