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

void PaintStrokePiece(QPainter& Painter, const TPenStroke& Stroke, std::size_t Index, const TStrokeCurves& Curves) {
  if (!Curves.Shown || Index >= Stroke.Samples.size())
    return;
  const TPenSample& To = Stroke.Samples[Index];
  const TPenSample& From = Index == 0 ? To : Stroke.Samples[Index - 1];
  const QPointF A(From.X, From.Y), B(To.X, To.Y);
  const qreal Scale = Curves.Scale;
  Painter.setRenderHint(QPainter::Antialiasing, true);

  if (Curves.Saved) {
    const double Saved = (OutputFraction(*Curves.Saved, From.Force) + OutputFraction(*Curves.Saved, To.Force)) / 2;
    if (Saved > 0) {
      const QPointF Below(0, SavedLineGap * Scale);
      QColor Line(170, 40, 40);
      Line.setAlphaF(float(0.2 + (0.8 * Saved)));
      Painter.setPen(QPen(Line, Scale, Qt::SolidLine, Qt::RoundCap));
      Painter.drawLine(A + Below, B + Below);
    }
  }
  const double Output = (OutputFraction(*Curves.Shown, From.Force) + OutputFraction(*Curves.Shown, To.Force)) / 2;
  // No output, no ink: the pen is below the curve's lower threshold.
  if (Output <= 0)
    return;
  Painter.setPen(QPen(InkOf(Stroke.Eraser, Output), Scale * (1 + (14 * Output)), Qt::SolidLine, Qt::RoundCap));
  Painter.drawLine(A, B);
}

void PaintStrokes(QImage& Picture, const TPenStrokes& Strokes, const TStrokeCurves& Curves) {
  Picture.fill(Qt::white);
  QPainter Painter(&Picture);
  for (const TPenStroke& Stroke : Strokes.Strokes())
    for (std::size_t I = 0; I < Stroke.Samples.size(); ++I)
      PaintStrokePiece(Painter, Stroke, I, Curves);
}
