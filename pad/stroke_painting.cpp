/*
 * Draws strokes through the curve on show and, when there is one, a thin shifted line through a
 * saved curve. Follow runs each sample through the touch state, TStrokePieces joins samples into
 * pieces long enough to draw, and PaintLine draws a piece as ink or as dots. A TStrokePainter
 * holds this state for a single stroke, so samples must reach it in order. PaintStrokes redraws
 * everything and can hand back the painter of the stroke in progress, so that drawing continues
 * where it stopped.
 */
#include "stroke_painting.h"

#include "curve_response.h"

#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Pen ends by colour: the tip in greys, the eraser in blues.
QColor InkOf(bool Eraser, double Output) {
  // Zero output gives a light grey of 0.9, not white, so that faint ink shows on the white
  // picture; full output gives black, or a dark blue for the eraser.
  const double Light = 0.9 * (1 - Output);
  return Eraser ? QColor::fromRgbF(float(Light * 0.8), float(Light * 0.9), float(0.5 + (Light * 0.5)))
                : QColor::fromRgbF(float(Light), float(Light), float(Light));
}

const QColor SavedRed(170, 40, 40);

// The dots of a trace that would not touch: light, and fainter for the thin line.
QColor TraceOf(bool Eraser, bool ForSaved) {
  if (ForSaved) {
    QColor Red = SavedRed;
    Red.setAlphaF(0.45F);
    return Red;
  }
  return Eraser ? QColor(170, 185, 225) : QColor(175, 175, 175);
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
  // Moves shorter than KeyStep wait, measured from the last painted sample, and Done lets the
  // short tail through. The first sample has nothing before it and becomes a piece from itself to
  // itself.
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

void TStrokePainter::Follow(const TPenStroke& Stroke, std::size_t Upto, const TStrokeCurves& Curves) {
  if (Followed && *Followed >= Upto)
    return;
  for (std::size_t I = Followed ? *Followed + 1 : 0; I <= Upto; ++I) {
    const double Force = Stroke.Samples[I].Force;
    // The new state depends on the previous one, so every sample has to pass here once, including
    // those that complete no piece.
    Shown.Touching = Touches(*Curves.Shown, Force * Curves.Shown->PressureResolution, Shown.Touching);
    if (Curves.Saved)
      Saved.Touching = Touches(*Curves.Saved, Force * Curves.Saved->PressureResolution, Saved.Touching);
  }
  Followed = Upto;
}

void TStrokePainter::PaintLine(QPainter& Painter, TLine& Line, const Pen& Curve, const TPenSample& From,
                               const TPenSample& To, bool ForSaved, bool Eraser, qreal Scale) {
  const QPointF Shift(0, ForSaved ? SavedLineGap * Scale : 0);
  const QPointF A = QPointF(From.X, From.Y) + Shift, B = QPointF(To.X, To.Y) + Shift;
  if (Line.Touching) {
    Line.Dotted = false;
    const double Output = (OutputFraction(Curve, From.Force) + OutputFraction(Curve, To.Force)) / 2;
    if (ForSaved) {
      QColor Red = SavedRed;
      Red.setAlphaF(float(0.2 + (0.8 * Output)));
      Painter.setPen(QPen(Red, Scale, Qt::SolidLine, Qt::RoundCap));
    } else {
      Painter.setPen(QPen(InkOf(Eraser, Output), Scale * (1 + (14 * Output)), Qt::SolidLine, Qt::RoundCap));
    }
    Painter.drawLine(A, B);
    return;
  }
  // Not touching: a dot every TraceDotStep along the path, the first where the
  // trace begins.
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(TraceOf(Eraser, ForSaved));
  const qreal Radius = 0.8 * Scale;
  const auto Dot = [&](QPointF At) { Painter.drawEllipse(At, Radius, Radius); };
  const qreal Step = TraceDotStep * Scale;
  if (!Line.Dotted) {
    Dot(A);
    Line.Dotted = true;
    Line.SinceDot = 0;
  }
  const QPointF Along = B - A;
  const qreal Length = std::hypot(Along.x(), Along.y());
  // SinceDot carries the distance since the last dot from piece to piece: with Step 6, SinceDot 4
  // and Length 10, dots fall at 2 and 8, and 2 is carried on.
  qreal Next = Step - Line.SinceDot;
  for (; Next <= Length; Next += Step)
    Dot(A + (Along * (Next / Length)));
  Line.SinceDot = Length - (Next - Step);
  Painter.setBrush(Qt::NoBrush);
}

std::optional<QRectF> TStrokePainter::PaintNext(QPainter& Painter, const TPenStroke& Stroke, std::size_t Newest,
                                                bool Done, const TStrokeCurves& Curves) {
  if (!Curves.Shown || Newest >= Stroke.Samples.size())
    return std::nullopt;
  // Comes before the piece is chosen, as the touch state must advance even when the move is too
  // short to paint.
  Follow(Stroke, Newest, Curves);
  const std::optional<TStrokePieces::TPiece> Piece = Pieces.Next(Stroke, Newest, Done, Curves.Scale);
  if (!Piece)
    return std::nullopt;
  Painter.setRenderHint(QPainter::Antialiasing, true);
  const TPenSample& From = Stroke.Samples[Piece->From];
  const TPenSample& To = Stroke.Samples[Piece->To];
  const qreal Scale = Curves.Scale;
  if (Curves.Saved)
    PaintLine(Painter, Saved, *Curves.Saved, From, To, true, Stroke.Eraser, Scale);
  PaintLine(Painter, Shown, *Curves.Shown, From, To, false, Stroke.Eraser, Scale);
  // The widest ink is 15 times Scale, 7.5 to each side, so 10 covers it with some room; the bottom
  // edge also takes in the saved line's shift.
  const qreal Reach = Scale * 10;
  return QRectF(QPointF(From.X, From.Y), QPointF(To.X, To.Y))
      .normalized()
      .adjusted(-Reach, -Reach, Reach, Reach + (SavedLineGap * Scale));
}

void PaintStrokes(QImage& Picture, const TPenStrokes& Strokes, const TStrokeCurves& Curves,
                  TStrokePainter* InProgress) {
  Picture.fill(Qt::white);
  if (InProgress)
    *InProgress = {};
  if (!Curves.Shown)
    return;
  QPainter Painter(&Picture);
  const std::vector<TPenStroke>& All = Strokes.Strokes();
  for (std::size_t S = 0; S < All.size(); ++S) {
    const std::size_t Count = All[S].Samples.size();
    TStrokePainter Stroke;
    for (std::size_t I = 0; I < Count; ++I)
      Stroke.PaintNext(Painter, All[S], I, false, Curves);
    const bool Done = S + 1 < All.size() || !Strokes.IsDrawing();
    // Repeats the last sample with Done set to paint a held-back tail; if that sample is already
    // painted, nothing more is drawn.
    if (Done && Count > 0)
      Stroke.PaintNext(Painter, All[S], Count - 1, true, Curves);
    if (!Done && InProgress)
      *InProgress = Stroke;
  }
}
