#include "not_xor_painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The part of each row that a segment's stroke covers: the union of the
// discs around its ends and the band along it, which is one interval because
// the stroke of a segment is convex.
class TSegmentStroke {
public:
  TSegmentStroke(QPoint A, QPoint B) : Ax(A.x()), Ay(A.y()), Bx(B.x()), By(B.y()) {
    const double Dx = double(Bx) - Ax, Dy = double(By) - Ay;
    const double Length = std::sqrt(Dx * Dx + Dy * Dy);
    if (Length == 0)
      return;
    const double Ux = Dx / Length, Uy = Dy / Length;
    // Along a row Dy below A, at x = Ax + t, the band is where
    // −HalfWidth ≤ t·Uy − Dy·Ux ≤ HalfWidth (across the segment) and
    // 0 ≤ t·Ux + Dy·Uy ≤ Length (between the perpendiculars through its ends).
    double DyLow = -Infinity, DyHigh = Infinity;
    Limit(Uy, -Ux, -HalfWidth, HalfWidth, Across, DyLow, DyHigh);
    Limit(Ux, Uy, 0, Length, Along, DyLow, DyHigh);
    BandFirst = CeilToInt(A.y() + DyLow - Tolerance);
    BandLast = FloorToInt(A.y() + DyHigh + Tolerance);
  }

  // Widens [Left, Right] by what the stroke covers of row Y.
  void AddRow(int Y, double& Left, double& Right) const {
    AddDisc(Ax, Y - std::int64_t(Ay), Left, Right);
    AddDisc(Bx, Y - std::int64_t(By), Left, Right);
    if (Y >= BandFirst && Y <= BandLast) {
      const double Dy = double(Y) - Ay;
      const double Low = std::max(Across.LowStart + Across.Slope * Dy, Along.LowStart + Along.Slope * Dy);
      const double High = std::min(Across.HighStart + Across.Slope * Dy, Along.HighStart + Along.Slope * Dy);
      if (Low <= High) {
        Left = std::min(Left, Ax + Low);
        Right = std::max(Right, Ax + High);
      }
    }
  }

private:
  // t from Start + Slope·Dy at the low end to the same at the high end.
  struct TRange {
    double LowStart = -Infinity;
    double HighStart = Infinity;
    double Slope = 0;
  };

  // Lower ≤ t·TSlope + Dy·DySlope ≤ Upper, with TSlope and DySlope not both 0.
  // Where it does not depend on t, it narrows the rows the band lies on.
  static void Limit(double TSlope, double DySlope, double Lower, double Upper, TRange& Range, double& DyLow,
                    double& DyHigh) {
    if (TSlope == 0) {
      DyLow = std::max(DyLow, std::min(Lower / DySlope, Upper / DySlope));
      DyHigh = std::min(DyHigh, std::max(Lower / DySlope, Upper / DySlope));
      return;
    }
    Range.LowStart = std::min(Lower / TSlope, Upper / TSlope);
    Range.HighStart = std::max(Lower / TSlope, Upper / TSlope);
    Range.Slope = -DySlope / TSlope;
  }

  // Vertices are whole pixels, so the disc around one reaches the rows just
  // above and below it, 1.5 pixels across on its own row.
  static void AddDisc(int X, std::int64_t Dy, double& Left, double& Right) {
    static const double Half[2] = {HalfWidth, std::sqrt(HalfWidth * HalfWidth - 1)};
    if (Dy < -1 || Dy > 1)
      return;
    Left = std::min(Left, X - Half[Dy != 0]);
    Right = std::max(Right, X + Half[Dy != 0]);
  }

  int Ax, Ay, Bx, By;
  TRange Across, Along;
  // The band's rows; none for a segment of length 0.
  int BandFirst = 1;
  int BandLast = 0;
};

// The rows of one stretch of the polyline along which y never turns back.
// Such a stretch covers one interval of each row it reaches: every point of
// it within reach of a row lies above or below a covered stretch of that row,
// and these stretches join up.
void AddMonotoneStretch(const QPoint* Vertices, std::size_t Count, const QRect& Clip, std::vector<TPixelSpan>& Spans) {
  int Top = Vertices[0].y(), Bottom = Vertices[0].y();
  for (std::size_t i = 1; i < Count; ++i) {
    Top = std::min(Top, Vertices[i].y());
    Bottom = std::max(Bottom, Vertices[i].y());
  }
  const int First = std::max(Clip.top(), CeilToInt(Top - HalfWidth));
  const int Last = std::min(Clip.bottom(), FloorToInt(Bottom + HalfWidth));
  if (First > Last)
    return;
  static thread_local std::vector<std::pair<double, double>> Rows;
  Rows.assign(std::size_t(Last - First) + 1, {Infinity, -Infinity});
  const std::size_t Segments = std::max<std::size_t>(Count - 1, 1);
  for (std::size_t k = 0; k < Segments; ++k) {
    const QPoint A = Vertices[k];
    const QPoint B = Vertices[std::min(k + 1, Count - 1)];
    const TSegmentStroke Segment(A, B);
    const int From = std::max(First, CeilToInt(std::min(A.y(), B.y()) - HalfWidth));
    const int To = std::min(Last, FloorToInt(std::max(A.y(), B.y()) + HalfWidth));
    for (int y = From; y <= To; ++y) {
      auto& [Left, Right] = Rows[std::size_t(y - First)];
      Segment.AddRow(y, Left, Right);
    }
  }
  const double ClipLeft = Clip.left(), ClipRight = Clip.right();
  Spans.reserve(Spans.size() + Rows.size());
  for (int y = First; y <= Last; ++y) {
    const auto [Left, Right] = Rows[std::size_t(y - First)];
    // Held to the clip first, the ends then fit an int.
    const double From = std::max(Left - Tolerance, ClipLeft);
    const double To = std::min(Right + Tolerance, ClipRight);
    if (From > To)
      continue;
    const int FirstPixel = int(From) + (int(From) < From);
    const int LastPixel = int(To) - (int(To) > To);
    if (FirstPixel <= LastPixel)
      Spans.push_back({y, FirstPixel, LastPixel});
  }
}

bool RowOrder(const TPixelSpan& P, const TPixelSpan& Q) {
  return P.Y != Q.Y ? P.Y < Q.Y : P.Left < Q.Left;
}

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
  // Cut the polyline where y turns back; the stretches share their end vertex.
  std::size_t Stretches = 0, Start = 0;
  int Direction = 0;
  for (std::size_t i = 1; i < Count; ++i) {
    const int Step = (Vertices[i].y() > Vertices[i - 1].y()) - (Vertices[i].y() < Vertices[i - 1].y());
    if (Step != 0 && Direction != 0 && Step != Direction) {
      const std::size_t Before = Spans.size();
      AddMonotoneStretch(Vertices + Start, i - Start, Clip, Spans);
      if (Stretches++ > 0)
        std::inplace_merge(Spans.begin(), Spans.begin() + std::ptrdiff_t(Before), Spans.end(), RowOrder);
      Start = i - 1;
    }
    if (Step != 0)
      Direction = Step;
  }
  const std::size_t Before = Spans.size();
  AddMonotoneStretch(Vertices + Start, Count - Start, Clip, Spans);
  if (Stretches == 0)
    return;
  std::inplace_merge(Spans.begin(), Spans.begin() + std::ptrdiff_t(Before), Spans.end(), RowOrder);
  // Stretches overlap where they meet and wherever the curve comes back on
  // itself; merged row by row, every pixel is covered once.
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
  const bool Same = StrokeClip == Picture.rect() &&
                    std::equal(Vertices, Vertices + Count, StrokeVertices.begin(), StrokeVertices.end());
  if (!Same) {
    StrokeVertices.assign(Vertices, Vertices + Count);
    StrokeClip = Picture.rect();
    StrokeSpans(Vertices, Count, StrokeClip, Stroke);
  }
  // The stroke's spans lie inside the picture already.
  const QRgb Mask = ~Colour & 0x00FFFFFFu;
  uchar* const Bits = Picture.bits();
  const qsizetype BytesPerLine = Picture.bytesPerLine();
  for (const TPixelSpan& Span : Stroke) {
    auto* Line = reinterpret_cast<QRgb*>(Bits + Span.Y * BytesPerLine);
    for (int x = Span.Left; x <= Span.Right; ++x)
      Line[x] ^= Mask;
  }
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
