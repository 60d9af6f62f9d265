// What the graph costs: painting a whole curve against one drag step, which
// repaints only the curve layer, at the designed size and at 144 dpi; and one
// step of the pen's mark, which a tablet asks for hundreds of times a second.
#include "fastest.h"
#include "graph_image.h"
#include "ui_draw.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

Pen BenchPen() {
  Pen Curve;
  Curve.PressureResolution = 1023;
  Curve.P1X = 0;
  Curve.P1Y = 80;
  Curve.P2X = 400;
  Curve.P2Y = 500;
  Curve.P3X = 1023;
  Curve.P3Y = 950;
  Curve.UpperThreshold = 80;
  Curve.LowerThreshold = 70;
  return Curve;
}

struct TBenchGraph {
  explicit TBenchGraph(int Size) {
    Image.resize(Size, Size);
    Pens.push_back(BenchPen());
    // Each drag step is told and taken, as the window puts it into the session.
    QObject::connect(&Graph, &TDrawClass::CurveChanged, [this](const Pen& Values) {
      for (std::int32_t Pen::*Field : CurveFields)
        Pens[0].*Field = Values.*Field;
    });
    Graph.ShowPen(Pens[0]);
  }
  APen Pens;
  TGraphImage Image;
  TDrawClass Graph{&Image};
};

void ShowPen(benchmark::State& State) {
  TBenchGraph Bench(int(State.range(0)));
  for (auto _ : State) {
    Bench.Graph.ShowPen(Bench.Pens[0]);
    benchmark::DoNotOptimize(Bench.Image.Picture().constBits());
  }
}

// The middle point dragged to and fro, so that every step moves the curve.
void DragStep(benchmark::State& State) {
  TBenchGraph Bench(int(State.range(0)));
  const QPoint Middle = Bench.Graph.GetPointPx()[1];
  Bench.Graph.MouseDown(Middle.x(), Middle.y());
  int Step = 0;
  for (auto _ : State) {
    const int Offset = (Step++ & 1) ? 40 : 0;
    Bench.Graph.MouseMove(Middle.x() + Offset, Middle.y() - Offset);
    benchmark::DoNotOptimize(Bench.Image.Picture().constBits());
  }
}

// The lower point under the threshold lock, which also moves both thresholds.
void DragLowerPointStep(benchmark::State& State) {
  TBenchGraph Bench(int(State.range(0)));
  const QPoint Lower = Bench.Graph.GetPointPx()[0];
  Bench.Graph.MouseDown(Lower.x(), Lower.y());
  int Step = 0;
  for (auto _ : State) {
    const int Offset = (Step++ & 1) ? 60 : 0;
    Bench.Graph.MouseMove(Lower.x(), Lower.y() - Offset);
    benchmark::DoNotOptimize(Bench.Image.Picture().constBits());
  }
}

// One pen event: the mark moved to the next force of a stroke rising and
// falling through the whole range. The picture is left alone, and the control,
// not on screen, drops its repaint requests: this is the graph's own share.
void PenForceStep(benchmark::State& State) {
  TBenchGraph Bench(int(State.range(0)));
  const double Resolution = Bench.Pens[0].PressureResolution;
  int Step = 0;
  for (auto _ : State) {
    const int Phase = Step++ % 128;
    Bench.Graph.ShowPenForce(Resolution * (Phase < 64 ? Phase : 128 - Phase) / 64);
    benchmark::DoNotOptimize(Bench.Image.PenMark());
  }
}

// The same with the control on the (offscreen) screen and the events handled
// after each step, so that the rectangles the mark left and took are repainted.
void PenForceStepPainted(benchmark::State& State) {
  TBenchGraph Bench(int(State.range(0)));
  Bench.Image.setFocusPolicy(Qt::NoFocus);
  Bench.Image.show();
  QApplication::processEvents();
  const double Resolution = Bench.Pens[0].PressureResolution;
  int Step = 0;
  for (auto _ : State) {
    const int Phase = Step++ % 128;
    Bench.Graph.ShowPenForce(Resolution * (Phase < 64 ? Phase : 128 - Phase) / 64);
    QApplication::processEvents();
  }
}

BENCHMARK(ShowPen)->Arg(500)->Arg(750)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(DragStep)->Arg(500)->Arg(750)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(DragLowerPointStep)->Arg(500)->Arg(750)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(PenForceStep)->Arg(500)->Arg(750)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK(PenForceStepPainted)->Arg(500)->Arg(750)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

} // namespace
