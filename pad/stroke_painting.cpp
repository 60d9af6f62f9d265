#include "stroke_painting.h"

#include "curve_response.h"

#include <QPen>

#include <algorithm>

namespace {

// Pen ends by colour: the tip in greys, the eraser in blues.
QColor InkOf(bool Eraser, double Output) {
  const double Light = 0.9 * (1 - Output);
  return Eraser ? QColor::fromRgbF(float(Light * 0.8), float(Light * 0.9), float(0.5 + (Light * 0.5)))
                : QColor::fromRgbF(float(Light), float(Light), float(Light));
}

} // namespace

double OutputFraction(const Pen& Curve, float Force) {
  if (Curve.PressureResolution <= 0)
    return 0;
  const double Full = Curve.PressureResolution;
  return std::clamp(Response(Curve, Force * Full) / Full, 0.0, 1.0);
}

namespace {

// The outputs of one sample through the shown and the saved curve.
struct TOutputs {
  double Shown = 0;
  double Saved = 0;
};

TOutputs OutputsOf(const TPenSample& Sample, const TStrokeCurves& Curves) {
  return {OutputFraction(*Curves.Shown, Sample.Force), Curves.Saved ? OutputFraction(*Curves.Saved, Sample.Force) : 0};
}

// The piece from From to To, each with its outputs.
void PaintPiece(QPainter& Painter, const TPenSample& From, const TPenSample& To, TOutputs AtFrom, TOutputs AtTo,
                bool Eraser, const TStrokeCurves& Curves) {
  const QPointF A(From.X, From.Y), B(To.X, To.Y);
  const qreal Scale = Curves.Scale;
  if (Curves.Saved) {
    const double Saved = (AtFrom.Saved + AtTo.Saved) / 2;
    if (Saved > 0) {
      const QPointF Below(0, SavedLineGap * Scale);
      QColor Line(170, 40, 40);
      Line.setAlphaF(float(0.2 + (0.8 * Saved)));
      Painter.setPen(QPen(Line, Scale, Qt::SolidLine, Qt::RoundCap));
      Painter.drawLine(A + Below, B + Below);
    }
  }
  const double Output = (AtFrom.Shown + AtTo.Shown) / 2;
  // No output, no ink: the pen is below the curve's lower threshold.
  if (Output <= 0)
    return;
  Painter.setPen(QPen(InkOf(Eraser, Output), Scale * (1 + (14 * Output)), Qt::SolidLine, Qt::RoundCap));
  Painter.drawLine(A, B);
}

} // namespace

bool IsKeySample(const TPenSample& LastKey, const TPenSample& Sample, qreal Scale) {
  const qreal Step = KeyStep * Scale;
  const qreal Dx = Sample.X - LastKey.X, Dy = Sample.Y - LastKey.Y;
  return (Dx * Dx) + (Dy * Dy) >= Step * Step;
}

void PaintStrokePiece(QPainter& Painter, const TPenStroke& Stroke, std::size_t From, std::size_t To,
                      const TStrokeCurves& Curves) {
  if (!Curves.Shown || From > To || To >= Stroke.Samples.size())
    return;
  Painter.setRenderHint(QPainter::Antialiasing, true);
  const TPenSample& A = Stroke.Samples[From];
  const TPenSample& B = Stroke.Samples[To];
  PaintPiece(Painter, A, B, OutputsOf(A, Curves), OutputsOf(B, Curves), Stroke.Eraser, Curves);
}

void PaintStrokes(QImage& Picture, const TPenStrokes& Strokes, const TStrokeCurves& Curves) {
  Picture.fill(Qt::white);
  if (!Curves.Shown)
    return;
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing, true);
  const std::vector<TPenStroke>& All = Strokes.Strokes();
  for (std::size_t S = 0; S < All.size(); ++S) {
    const std::vector<TPenSample>& Samples = All[S].Samples;
    if (Samples.empty())
      continue;
    std::size_t Key = 0;
    TOutputs AtKey = OutputsOf(Samples[0], Curves);
    PaintPiece(Painter, Samples[0], Samples[0], AtKey, AtKey, All[S].Eraser, Curves);
    const auto PaintTo = [&](std::size_t I) {
      const TOutputs Now = OutputsOf(Samples[I], Curves);
      PaintPiece(Painter, Samples[Key], Samples[I], AtKey, Now, All[S].Eraser, Curves);
      Key = I;
      AtKey = Now;
    };
    for (std::size_t I = 1; I < Samples.size(); ++I)
      if (IsKeySample(Samples[Key], Samples[I], Curves.Scale))
        PaintTo(I);
    const bool Done = S + 1 < All.size() || !Strokes.IsDrawing();
    if (Done && Key + 1 < Samples.size())
      PaintTo(Samples.size() - 1);
  }
}
