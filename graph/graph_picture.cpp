#include "graph_picture.h"

#include "graph_style.h"
#include "not_xor_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace GraphStyle;

// Dashes of 4 pixels with gaps of 3, counted along the line's longer axis.
constexpr int DashOn = 4;
constexpr int DashPeriod = 7;

// A box given by its edges. Filled, it leaves out its right and bottom edge.
QRect Box(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, Right - Left, Bottom - Top);
}

// A one-pixel line across or down, end pixel left out, filled as a box:
// Qt's own one-pixel lines go pixel by pixel and cost far more.
void FillLine(QPainter& Painter, int X1, int Y1, int X2, int Y2, const QColor& Colour) {
  if (Y1 == Y2)
    Painter.fillRect(X2 >= X1 ? Box(X1, Y1, X2, Y1 + 1) : Box(X2 + 1, Y1, X1 + 1, Y1 + 1), Colour);
  else
    Painter.fillRect(Y2 >= Y1 ? Box(X1, Y1, X1 + 1, Y2) : Box(X1, Y2 + 1, X1 + 1, Y1 + 1), Colour);
}

// The pixels from From towards To, To left out, each on its own step along the
// longer axis, the other axis rounded: dashed from From on, so that a polyline
// drawn segment by segment has every vertex painted. Only the steps inside
// the picture are walked, however far away the ends are.
void DashedLine(QImage& Picture, QPoint From, QPoint To, QRgb Colour) {
  const std::int64_t Dx = std::int64_t(To.x()) - From.x(), Dy = std::int64_t(To.y()) - From.y();
  const std::int64_t Steps = std::max(std::abs(Dx), std::abs(Dy));
  if (Steps == 0)
    return;
  const bool AlongX = std::abs(Dx) >= std::abs(Dy);
  const std::int64_t Start = AlongX ? From.x() : From.y(), Other = AlongX ? From.y() : From.x();
  const std::int64_t Direction = (AlongX ? Dx : Dy) > 0 ? 1 : -1, Slope = AlongX ? Dy : Dx;
  const std::int64_t Size = AlongX ? Picture.width() : Picture.height();
  const std::int64_t OtherSize = AlongX ? Picture.height() : Picture.width();
  // Start + k × Direction within 0..Size − 1.
  const std::int64_t First = std::max<std::int64_t>(0, Direction > 0 ? -Start : Start - (Size - 1));
  const std::int64_t Last = std::min<std::int64_t>(Steps - 1, Direction > 0 ? Size - 1 - Start : Start);
  for (std::int64_t k = First; k <= Last; ++k) {
    if (k % DashPeriod >= DashOn)
      continue;
    const std::int64_t Along = Start + (k * Direction);
    const std::int64_t Across = Other + RoundHalfEven((long double)(k) * (long double)(Slope) / (long double)(Steps));
    if (Across < 0 || Across >= OtherSize)
      continue;
    if (AlongX)
      Picture.setPixel(int(Along), int(Across), 0xFF000000u | Colour);
    else
      Picture.setPixel(int(Across), int(Along), 0xFF000000u | Colour);
  }
}

// The histogram of the rounds' forces. Bars of one slice overlap, the longest
// behind and the shortest in front, so each round shows where it reaches
// beyond the shorter ones; of equal bars the harder round's is the one seen.
// The bars colour only the plot area's white, so the grid reads through them.
void PaintForceHistogram(QImage& Picture, const std::vector<std::array<int, 3>>& Bins, int Margin) {
  const int Width = Picture.width(), Height = Picture.height(), m = Margin;
  const int Span = Height - (2 * m), PlotWidth = Width - (2 * m);
  int Largest = 0;
  for (const auto& Bin : Bins)
    for (const int Count : Bin)
      Largest = std::max(Largest, Count);
  if (Largest <= 0 || Span <= 0 || PlotWidth <= 0)
    return;
  // A third of the plot width would end on the second grid line, which
  // would hide where the longest bar ends.
  const long double Full = RoundHalfEven((long double)(PlotWidth)*0.3L);
  const std::size_t Slices = Bins.size();
  // The row of force i × resolution ÷ Slices.
  const auto EdgeRow = [&](std::size_t i) {
    return Height - m - RoundHalfEven((long double)(i) * (long double)(Span) / (long double)(Slices));
  };
  std::vector<QRgb> Row;
  for (std::size_t i = 0; i < Slices; ++i) {
    std::array<int, 3> Length{};
    for (std::size_t r = 0; r < 3; ++r)
      Length[r] = RoundHalfEven((long double)(std::max(Bins[i][r], 0)) * Full / (long double)(Largest));
    std::array<std::size_t, 3> Order = {0, 1, 2};
    std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) { return Length[A] > Length[B]; });
    Row.assign(std::size_t(Length[Order[0]]), 0);
    for (const std::size_t r : Order)
      std::fill_n(Row.begin(), Length[r], RoundColors[r]);
    // The slice's rows are those of its forces, from its lower edge's force
    // up to the next slice's left out; the top slice takes the top row too.
    const int Top = std::max(i + 1 == Slices ? m : EdgeRow(i + 1) + 1, 0);
    const int Bottom = std::min(EdgeRow(i), Height - 1);
    for (int y = Top; y <= Bottom; ++y)
      for (std::size_t x = 0; x < Row.size() && m + int(x) < Width; ++x)
        if ((Picture.pixel(m + int(x), y) & 0xFFFFFFu) == 0xFFFFFFu)
          Picture.setPixel(m + int(x), y, 0xFF000000u | Row[x]);
  }
}

} // namespace

std::array<QPoint, 3> ControlPointsPx(const Pen& Curve, std::int32_t Resolution, QSize Size, int Margin) {
  const int W = Size.width(), H = Size.height();
  return {QPoint(ValueToX(Curve.P1X, Resolution, W, Margin), ValueToY(Curve.P1Y, Resolution, H, Margin)),
          QPoint(ValueToX(Curve.P2X, Resolution, W, Margin), ValueToY(Curve.P2Y, Resolution, H, Margin)),
          QPoint(ValueToX(Curve.P3X, Resolution, W, Margin), ValueToY(Curve.P3Y, Resolution, H, Margin))};
}

void PaintGraphGrid(QImage& Picture, const QColor& BackColor, int Margin) {
  const int Width = Picture.width(), Height = Picture.height(), m = Margin;
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  Painter.fillRect(Box(0, 0, Width, Height), BackColor);
  Painter.fillRect(Box(m, m, Width - m, Height - m), QColor(PlotAreaColor));

  const int StepX = (Width - 2 * m) / 6;
  for (int i = 0; i <= 6; ++i)
    FillLine(Painter, m + i * StepX, m, m + i * StepX, Height - m,
             i == 0 || i == 6 ? QColor(FrameColor) : QColor(GridColor));
  const int StepY = (Height - 2 * m) / 6;
  for (int i = 0; i <= 6; ++i)
    FillLine(Painter, m, m + i * StepY, Width - m, m + i * StepY,
             i == 0 || i == 6 ? QColor(FrameColor) : QColor(GridColor));
}

void PaintCornerMarks(QImage& Picture, std::int32_t Resolution, const TGraphLook& Look, int Margin) {
  const int Width = Picture.width(), Height = Picture.height(), m = Margin;
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);

  QFont Font = Look.Font;
  Font.setPointSize(7);
  // Unsmoothed glyphs keep exactly the label colour.
  Font.setStyleStrategy(QFont::NoAntialias);
  Painter.setFont(Font);
  Painter.setPen(QColor(LabelColor));
  // Texts are placed by the top-left corner of their line, not their baseline.
  // The 7-point font grows with the screen's resolution, so the distances from
  // the plot area's edges grow with it, and the upper label is placed by its
  // real width: it ends inside the plot area whatever the resolution's digits.
  const QFontMetrics Metrics = Painter.fontMetrics();
  const int Ascent = Metrics.ascent();
  const int Dpi = Look.Dpi;
  const auto Scaled = [Dpi](int Value) { return (Value * Dpi + 48) / 96; };
  const QString Full = QString::number(Resolution);
  const QString UpperText = "[" + Full + "," + Full + "]";
  Painter.drawText(m + Scaled(5), Height - m - Scaled(14) + Ascent, QStringLiteral("[0,0]"));
  Painter.drawText(Width - m - Scaled(5) - Metrics.horizontalAdvance(UpperText), m + 5 + Ascent, UpperText);

  Painter.setPen(QPen(QColor(FrameColor), 1));
  Painter.setBrush(QColor(PlotAreaColor));
  Painter.drawEllipse(Box(m - 3, Height - m - 3, m + 3, Height - m + 3));
  Painter.drawEllipse(Box(Width - m - 3, m - 3, Width - m + 3, m + 3));
}

void PaintSavedCurve(QImage& Picture, const Pen& Saved, std::int32_t Resolution, int Margin) {
  const std::array<QPoint, 3> Points = ControlPointsPx(Saved, Resolution, Picture.size(), Margin);
  const TCurvePolyline Line = CurvePolyline(Points[0], Points[1], Points[2]);
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  QPen Stroke(QColor(SavedCurveColor), 1);
  Stroke.setCosmetic(true);
  Painter.setPen(Stroke);
  Painter.setBrush(Qt::NoBrush);
  // Qt's one-pixel polyline leaves out the first pixel after a vertex given twice.
  std::vector<QPoint> Vertices(Line.begin(), Line.end());
  Vertices.erase(std::unique(Vertices.begin(), Vertices.end()), Vertices.end());
  Painter.drawPolyline(Vertices.data(), int(Vertices.size()));
}

void PaintFitPreview(QImage& Picture, const TFitPreview& Preview, std::int32_t Resolution, int Margin) {
  const int W = Picture.width(), H = Picture.height(), m = Margin;
  PaintForceHistogram(Picture, Preview.Bins, Margin);
  const Pen& Curve = Preview.Proposal;
  for (const std::int32_t Threshold : {Curve.UpperThreshold, Curve.LowerThreshold}) {
    const int Y = ValueToY(Threshold, Resolution, H, Margin);
    DashedLine(Picture, QPoint(m + 1, Y), QPoint(W - m, Y), FitThresholdColor);
  }
  const std::array<QPoint, 3> Points = ControlPointsPx(Curve, Resolution, Picture.size(), Margin);
  const TCurvePolyline Line = CurvePolyline(Points[0], Points[1], Points[2]);
  for (std::size_t i = 0; i + 1 < Line.size(); ++i)
    DashedLine(Picture, Line[i], Line[i + 1], FitCurveColor);
  const QPoint End = Line.back();
  if (Picture.rect().contains(End))
    Picture.setPixel(End, 0xFF000000u | FitCurveColor);
}

void PaintCurveLayer(QImage& Picture, TNotXorPainter& Painter, const TCurveLayer& Layer, int Margin) {
  const int Width = Picture.width(), m = Margin;
  // The polyline is stroked as one figure, so that its joints are covered once.
  Painter.Polyline(Picture, Layer.Vertices.data(), Layer.Vertices.size(), CurveColor);
  for (const QPoint& Point : Layer.PointPx)
    Painter.Ellipse(Picture, Box(Point.x() - 4, Point.y() - 4, Point.x() + 4, Point.y() + 4), RingColor);
  const int Upper = Layer.UpperThresholdY, Lower = Layer.LowerThresholdY;
  Painter.HorizontalLine(Picture, m - 3, Width - m, Upper, UpperThresholdColor);
  Painter.Ellipse(Picture, Box(m - 10, Upper - 3, m - 4, Upper + 3), UpperThresholdColor);
  Painter.HorizontalLine(Picture, m, Width - m + 3, Lower, LowerThresholdColor);
  Painter.Ellipse(Picture, Box(Width - m + 4, Lower - 3, Width - m + 10, Lower + 3), LowerThresholdColor);
}

TCurveLayer CurveLayerOf(const Pen& Curve, QSize Size, int Margin) {
  const std::int32_t R = Curve.PressureResolution, H = Size.height();
  TCurveLayer Layer;
  Layer.PointPx = ControlPointsPx(Curve, R, Size, Margin);
  Layer.Vertices = CurvePolyline(Layer.PointPx[0], Layer.PointPx[1], Layer.PointPx[2]);
  Layer.UpperThresholdY = ValueToY(Curve.UpperThreshold, R, H, Margin);
  Layer.LowerThresholdY = ValueToY(Curve.LowerThreshold, R, H, Margin);
  return Layer;
}

QImage GraphPicture(const Pen& Curve, QSize Size, const TGraphLook& Look, int Margin) {
  QImage Picture(Size, QImage::Format_RGB32);
  PaintGraphGrid(Picture, Look.BackColor, Margin);
  PaintCornerMarks(Picture, Curve.PressureResolution, Look, Margin);
  TNotXorPainter Painter;
  PaintCurveLayer(Picture, Painter, CurveLayerOf(Curve, Size, Margin), Margin);
  return Picture;
}
