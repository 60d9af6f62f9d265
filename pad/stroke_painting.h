// How the test pad draws a stroke: each piece as wide and as dark as the
// output the shown curve gives the pen's force there, with a thin line below
// it that shows the same forces through the curve as the file holds it.
#pragma once

#include "pen_strokes.h"
#include "tt_typedef.h"

#include <QImage>
#include <QPainter>

// The output Curve gives a force (fraction of full) as a fraction of full.
double OutputFraction(const Pen& Curve, float Force);

struct TStrokeCurves {
  const Pen* Shown = nullptr; // the curve being edited; nothing is drawn without it
  const Pen* Saved = nullptr; // the same curve as the file holds it; no thin line without it
  qreal Scale = 1;            // the screen's resolution over 96 dpi
};

// How far below a stroke its thin line runs, in pixels at 96 dpi.
inline constexpr qreal SavedLineGap = 12;

// The piece of Stroke from its sample Index − 1 to Index (Index 0: a dot).
void PaintStrokePiece(QPainter& Painter, const TPenStroke& Stroke, std::size_t Index, const TStrokeCurves& Curves);

// Picture blank (white), then every stroke.
void PaintStrokes(QImage& Picture, const TPenStrokes& Strokes, const TStrokeCurves& Curves);
