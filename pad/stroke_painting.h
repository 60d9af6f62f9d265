// How the test pad draws a stroke: each piece as wide and as dark as the
// output the shown curve gives the pen's force there, with a thin line below
// it that shows the same forces through the curve as the file holds it.
#pragma once

#include "pen_strokes.h"
#include "tt_typedef.h"

#include <QImage>
#include <QPainter>

#include <optional>

// The output Curve gives a force (fraction of full) as a fraction of full.
double OutputFraction(const Pen& Curve, float Force);

struct TStrokeCurves {
  const Pen* Shown = nullptr; // the curve being edited; nothing is drawn without it
  const Pen* Saved = nullptr; // the same curve as the file holds it; no thin line without it
  qreal Scale = 1;            // the screen's resolution over 96 dpi
};

// How far below a stroke its thin line runs, in pixels at 96 dpi.
inline constexpr qreal SavedLineGap = 12;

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

// The piece of Stroke from its sample From to its sample To (From == To: a dot).
void PaintStrokePiece(QPainter& Painter, const TPenStroke& Stroke, std::size_t From, std::size_t To,
                      const TStrokeCurves& Curves);

// Picture blank (white), then every stroke in its pieces, as a pad painting
// each piece as it comes leaves it.
void PaintStrokes(QImage& Picture, const TPenStrokes& Strokes, const TStrokeCurves& Curves);
