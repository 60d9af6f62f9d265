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

double OutputFraction(const Pen& Curve, float Force) {
  if (Curve.PressureResolution <= 0)
    return 0;
  const double Full = Curve.PressureResolution;
  return std::clamp(Response(Curve, Force * Full) / Full, 0.0, 1.0);
}

std::optional<TStrokePieces::TPiece> TStrokePieces::Next(const TPenStroke& Stroke, std::size_t Newest, bool Done,
                                                         qreal Scale) {
  if (Newest >= Stroke.Samples.size() || Newest == Painted)
    return std::nullopt;
  if (Painted && !Done) {
    const TPenSample& From = Stroke.Samples[*Painted];
    const TPenSample& To = Stroke.Samples[Newest];
    const qreal Step = KeyStep * Scale, Dx = To.X - From.X, Dy = To.Y - From.Y;
    if ((Dx * Dx) + (Dy * Dy) < Step * Step)
      return std::nullopt;
  }
  const TPiece Piece{Painted.value_or(Newest), Newest};
  Painted = Newest;
  return Piece;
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
  const std::vector<TPenStroke>& All = Strokes.Strokes();
  for (std::size_t S = 0; S < All.size(); ++S) {
    const std::vector<TPenSample>& Samples = All[S].Samples;
    TStrokePieces Pieces;
    const auto Paint = [&](std::optional<TStrokePieces::TPiece> Piece) {
      if (Piece)
        PaintStrokePiece(Painter, All[S], Piece->From, Piece->To, Curves);
    };
    for (std::size_t I = 0; I < Samples.size(); ++I)
      Paint(Pieces.Next(All[S], I, false, Curves.Scale));
    const bool Done = S + 1 < All.size() || !Strokes.IsDrawing();
    if (Done && !Samples.empty())
      Paint(Pieces.Next(All[S], Samples.size() - 1, true, Curves.Scale));
  }
}
