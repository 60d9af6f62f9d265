// How the test pad draws a stroke: while the tip would touch through the shown
// curve, each piece as wide and as dark as the output that curve gives the
// pen's force there; where it would not touch, a faint dotted trace. A thin
// line below it shows the same forces through the curve as the file holds it.
#pragma once

#include "pen_strokes.h"
#include "tt_typedef.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <optional>

// The output Curve gives a force (fraction of full) as a fraction of full,
// from the curve alone.
double OutputFraction(const Pen& Curve, float Force);

struct TStrokeCurves {
  const Pen* Shown = nullptr; // the curve being edited; nothing is drawn without it
  const Pen* Saved = nullptr; // the same curve as the file holds it; no thin line without it
  qreal Scale = 1;            // the screen's resolution over 96 dpi
};

// How far below a stroke its thin line runs, in pixels at 96 dpi.
inline constexpr qreal SavedLineGap = 12;
// How far apart the dots of a trace that would not touch are, at 96 dpi.
inline constexpr qreal TraceDotStep = 4;

// Which pieces a stroke is painted in, the same for the piece painted as it
// comes and for the whole redraw: the first sample as a dot, then from the last
// painted sample to each one at least KeyStep pixels (at 96 dpi) away, and to
// the last sample once the stroke is done. A tablet's events come closer
// together than that when the pen moves slowly; they add nothing to see and
// would cost most of a redraw.
inline constexpr qreal KeyStep = 1;
class TStrokePieces {
public:
  struct TPiece {
    std::size_t From = 0;
    std::size_t To = 0;
  };
  // Sample Newest of Stroke has come (Done: and the stroke has ended): the
  // piece to paint now, if there is one.
  std::optional<TPiece> Next(const TPenStroke& Stroke, std::size_t Newest, bool Done, qreal Scale);

private:
  std::optional<std::size_t> Painted;
};

// Paints one stroke piece by piece as its samples come, the same way for the
// stroke in progress and for a redraw. The tip's contact is followed through
// every sample (the thresholds switch with hysteresis, so it depends on all the
// forces before), and the trace's dots keep their spacing from piece to piece.
class TStrokePainter {
public:
  // Sample Newest of Stroke has come (Done: and the stroke has ended): paints
  // the piece it completes, if any, and returns the area it painted.
  std::optional<QRectF> PaintNext(QPainter& Painter, const TPenStroke& Stroke, std::size_t Newest, bool Done,
                                  const TStrokeCurves& Curves);
  // Whether the tip touches through the shown curve at the newest sample given.
  bool Touching() const { return Shown.Touching; }

private:
  // The contact and the trace of one curve along the stroke.
  struct TLine {
    bool Touching = false;
    qreal SinceDot = 0; // path length since the trace's last dot
    bool Dotted = false;
  };
  void Follow(const TPenStroke& Stroke, std::size_t Upto, const TStrokeCurves& Curves);
  // Saved: the thin line below, through the file's curve.
  void PaintLine(QPainter& Painter, TLine& Line, const Pen& Curve, const TPenSample& From, const TPenSample& To,
                 bool ForSaved, bool Eraser, qreal Scale);

  TStrokePieces Pieces;
  std::optional<std::size_t> Followed; // the last sample whose contact is known
  TLine Shown;
  TLine Saved;
};

// Picture blank (white), then every stroke in its pieces, as a pad painting
// each piece as it comes leaves it. InProgress, when given, becomes the painter
// of the stroke in progress, to go on with as its samples come.
void PaintStrokes(QImage& Picture, const TPenStrokes& Strokes, const TStrokeCurves& Curves,
                  TStrokePainter* InProgress = nullptr);
