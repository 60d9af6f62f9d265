#include "not_xor_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace {

constexpr double HalfWidth = 1.5;
// Pixel centres exactly on the stroke's edge belong to it.
constexpr double Tolerance = 1e-9;
constexpr double Infinity = std::numeric_limits<double>::infinity();

constexpr double IntMin = std::numeric_limits<int>::min();
constexpr double IntMax = std::numeric_limits<int>::max();

// ceil and floor, held to the int range.
int CeilToInt(double X) {
  X = std::clamp(X, IntMin, IntMax);
  const int Whole = int(X);
  return Whole + (Whole < X);
}

int FloorToInt(double X) {
  X = std::clamp(X, IntMin, IntMax);
  const int Whole = int(X);
  return Whole - (Whole > X);
}

// The part of one row that a segment's stroke covers: the union of the discs
// around its ends and the band along it, which is one interval because the
// stroke of a segment is convex.
class TSegmentStroke {
public:
  TSegmentStroke(QPoint A, QPoint B) : Ax(A.x()), Ay(A.y()), Bx(B.x()), By(B.y()) {
    const double Dx = Bx - Ax, Dy = By - Ay;
    const double Length = std::hypot(Dx, Dy);
    if (Length == 0)
      return;
    const double Ux = Dx / Length, Uy = Dy / Length;
    // Along a row Dy below A, at x = Ax + t, the band is where
    // −HalfWidth ≤ t·Uy − Dy·Ux ≤ HalfWidth (across the segment) and
    // 0 ≤ t·Ux + Dy·Uy ≤ Length (between the perpendiculars through its ends).
    Band = true;
    Across = Limit(Uy, -Ux, -HalfWidth, HalfWidth);
    Along = Limit(Ux, Uy, 0, Length);
  }

  // False when the row misses the stroke; otherwise [Left, Right] in pixel centres.
  bool Row(double RowY, double& Left, double& Right) const {
    Left = Infinity;
    Right = -Infinity;
    AddDisc(Ax, RowY - Ay, Left, Right);
    AddDisc(Bx, RowY - By, Left, Right);
    const double Dy = RowY - Ay;
    if (Band && Across.Holds(Dy) && Along.Holds(Dy)) {
      const double Low = std::max(Across.Low(Dy), Along.Low(Dy));
      const double High = std::min(Across.High(Dy), Along.High(Dy));
      if (Low <= High) {
        Left = std::min(Left, Ax + Low);
        Right = std::max(Right, Ax + High);
      }
    }
    return Left <= Right;
  }

private:
  // The t meeting one condition, Start + Slope·Dy at either end, on the rows
  // DyLow..DyHigh.
  struct TRange {
    double LowStart = -Infinity;
    double HighStart = Infinity;
    double Slope = 0;
    double DyLow = -Infinity;
    double DyHigh = Infinity;

    bool Holds(double Dy) const { return Dy >= DyLow - Tolerance && Dy <= DyHigh + Tolerance; }
    double Low(double Dy) const { return LowStart + Slope * Dy; }
    double High(double Dy) const { return HighStart + Slope * Dy; }
  };

  // Lower ≤ t·TSlope + Dy·DySlope ≤ Upper, with TSlope and DySlope not both 0.
  static TRange Limit(double TSlope, double DySlope, double Lower, double Upper) {
    TRange Range;
    if (TSlope == 0) {
      Range.DyLow = std::min(Lower / DySlope, Upper / DySlope);
      Range.DyHigh = std::max(Lower / DySlope, Upper / DySlope);
      return Range;
    }
    Range.LowStart = std::min(Lower / TSlope, Upper / TSlope);
    Range.HighStart = std::max(Lower / TSlope, Upper / TSlope);
    Range.Slope = -DySlope / TSlope;
    return Range;
  }

  static void AddDisc(double X, double Dy, double& Left, double& Right) {
    const double Square = HalfWidth * HalfWidth - Dy * Dy;
    if (Square < -Tolerance)
      return;
    const double Half = std::sqrt(std::max(Square, 0.0));
    Left = std::min(Left, X - Half);
    Right = std::max(Right, X + Half);
  }

  double Ax, Ay, Bx, By;
  bool Band = false;
  TRange Across, Along;
};

// Where the painter writes: the picture's pixels, fetched once per figure.
class TTarget {
public:
  explicit TTarget(QImage& Picture)
      : Bits(Picture.bits()), BytesPerLine(Picture.bytesPerLine()), Width(Picture.width()), Height(Picture.height()) {}

  // NOT (colour XOR pixel) is pixel XOR (NOT colour); the alpha byte of RGB32 stays 0xFF.
  void Invert(int Y, int Left, int Right, QRgb Colour) const {
    if (Y < 0 || Y >= Height)
      return;
    Left = std::max(Left, 0);
    Right = std::min(Right, Width - 1);
    const QRgb Mask = ~Colour & 0x00FFFFFFu;
    auto* Line = reinterpret_cast<QRgb*>(Bits + Y * BytesPerLine);
    for (int x = Left; x <= Right; ++x)
      Line[x] ^= Mask;
  }

private:
  uchar* Bits;
  qsizetype BytesPerLine;
  int Width;
  int Height;
};

} // namespace

void StrokeSpans(const QPoint* Vertices, std::size_t Count, const QRect& Clip, std::vector<TPixelSpan>& Spans) {
  Spans.clear();
  if (Count == 0 || Clip.isEmpty())
    return;
  // A lone vertex is a segment of length 0, whose round caps make a disc.
  const std::size_t Segments = std::max<std::size_t>(Count - 1, 1);
  for (std::size_t k = 0; k < Segments; ++k) {
    const QPoint A = Vertices[k];
    const QPoint B = Vertices[std::min(k + 1, Count - 1)];
    const TSegmentStroke Segment(A, B);
    const int First = std::max(Clip.top(), CeilToInt(std::min(A.y(), B.y()) - HalfWidth));
    const int Last = std::min(Clip.bottom(), FloorToInt(std::max(A.y(), B.y()) + HalfWidth));
    for (int y = First; y <= Last; ++y) {
      double Left, Right;
      if (!Segment.Row(y, Left, Right))
        continue;
      Left -= Tolerance;
      Right += Tolerance;
      if (Left > Clip.right() || Right < Clip.left())
        continue;
      const int From = Left <= Clip.left() ? Clip.left() : CeilToInt(Left);
      const int To = Right >= Clip.right() ? Clip.right() : FloorToInt(Right);
      if (From > To)
        continue;
      Spans.push_back({y, From, To});
    }
  }
  if (Spans.empty())
    return;
  // The segments overlap at their joints and wherever the curve comes back on
  // itself; merged row by row, every pixel is covered once.
  std::sort(Spans.begin(), Spans.end(), [](const TPixelSpan& P, const TPixelSpan& Q) {
    return P.Y != Q.Y ? P.Y < Q.Y : P.Left < Q.Left;
  });
  std::size_t Kept = 0;
  for (std::size_t i = 0; i < Spans.size(); ++i) {
    if (Kept > 0 && Spans[Kept - 1].Y == Spans[i].Y && Spans[i].Left <= Spans[Kept - 1].Right + 1)
      Spans[Kept - 1].Right = std::max(Spans[Kept - 1].Right, Spans[i].Right);
    else
      Spans[Kept++] = Spans[i];
  }
  Spans.resize(Kept);
}

const std::vector<TPixelSpan>& EllipseOutline(QSize Box) {
  // Qt's outline for one box size is the same wherever the box lies, so it is
  // rasterised once, by Qt itself, and then only moved.
  static std::map<std::pair<int, int>, std::vector<TPixelSpan>> Outlines;
  const auto Key = std::make_pair(Box.width(), Box.height());
  const auto Found = Outlines.find(Key);
  if (Found != Outlines.end())
    return Found->second;

  constexpr int Border = 8;
  QImage Scratch(Box + QSize(2 * Border + 1, 2 * Border + 1), QImage::Format_RGB32);
  Scratch.fill(Qt::white);
  {
    QPainter Painter(&Scratch);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Painter.setBrush(Qt::white);
    Painter.drawEllipse(QRect(QPoint(Border, Border), Box));
  }
  std::vector<TPixelSpan>& Outline = Outlines[Key];
  for (int y = 0; y < Scratch.height(); ++y) {
    const auto* Line = reinterpret_cast<const QRgb*>(Scratch.constScanLine(y));
    for (int x = 0; x < Scratch.width();) {
      if ((Line[x] & 0xFFFFFFu) != 0) {
        ++x;
        continue;
      }
      const int Left = x;
      while (x < Scratch.width() && (Line[x] & 0xFFFFFFu) == 0)
        ++x;
      Outline.push_back({y - Border, Left - Border, x - 1 - Border});
    }
  }
  return Outline;
}

void TNotXorPainter::Polyline(QImage& Picture, const QPoint* Vertices, std::size_t Count, QRgb Colour) {
  if (StrokeClip != Picture.rect() || !std::equal(Vertices, Vertices + Count, StrokeVertices.begin(), StrokeVertices.end())) {
    StrokeVertices.assign(Vertices, Vertices + Count);
    StrokeClip = Picture.rect();
    StrokeSpans(Vertices, Count, StrokeClip, Stroke);
  }
  const TTarget Target(Picture);
  for (const TPixelSpan& Span : Stroke)
    Target.Invert(Span.Y, Span.Left, Span.Right, Colour);
}

void TNotXorPainter::Ellipse(QImage& Picture, const QRect& Box, QRgb Colour) {
  const TTarget Target(Picture);
  for (const TPixelSpan& Span : EllipseOutline(Box.size()))
    Target.Invert(Box.top() + Span.Y, Box.left() + Span.Left, Box.left() + Span.Right, Colour);
}

void TNotXorPainter::HorizontalLine(QImage& Picture, int X1, int X2, int Y, QRgb Colour) {
  const TTarget Target(Picture);
  if (X2 > X1)
    Target.Invert(Y, X1, X2 - 1, Colour);
  else if (X2 < X1)
    Target.Invert(Y, X2 + 1, X1, Colour);
}
