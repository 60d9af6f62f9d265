#include "graph_picture.h"

#include "not_xor_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <vector>

namespace {

const QColor GridColor(0xD0D0D0);
const QColor LabelColor(0xA0A0A0);
constexpr QRgb CurveColor = 0x2A72A0;
constexpr QRgb RingColor = 0xD00000;
constexpr QRgb UpperThresholdColor = 0x008000;
constexpr QRgb LowerThresholdColor = 0x0000FF;
// Lighter than the labels, darker than the grid, so it shows where it crosses the grid lines.
constexpr QRgb SavedCurveColor = 0xB8B8B8;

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

} // namespace

void PaintGraphGrid(QImage& Picture, const QColor& BackColor, int Margin) {
  const int Width = Picture.width(), Height = Picture.height(), m = Margin;
  QPainter Painter(&Picture);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  Painter.fillRect(Box(0, 0, Width, Height), BackColor);
  Painter.fillRect(Box(m, m, Width - m, Height - m), Qt::white);

  const int StepX = (Width - 2 * m) / 6;
  for (int i = 0; i <= 6; ++i)
    FillLine(Painter, m + i * StepX, m, m + i * StepX, Height - m, i == 0 || i == 6 ? Qt::black : GridColor);
  const int StepY = (Height - 2 * m) / 6;
  for (int i = 0; i <= 6; ++i)
    FillLine(Painter, m, m + i * StepY, Width - m, m + i * StepY, i == 0 || i == 6 ? Qt::black : GridColor);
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
  Painter.setPen(LabelColor);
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

  Painter.setPen(QPen(Qt::black, 1));
  Painter.setBrush(Qt::white);
  Painter.drawEllipse(Box(m - 3, Height - m - 3, m + 3, Height - m + 3));
  Painter.drawEllipse(Box(Width - m - 3, m - 3, Width - m + 3, m + 3));
}

void PaintSavedCurve(QImage& Picture, const Pen& Saved, std::int32_t Resolution, int Margin) {
  const int W = Picture.width(), H = Picture.height();
  const TCurvePolyline Line =
      CurvePolyline(QPoint(ValueToX(Saved.P1X, Resolution, W, Margin), ValueToY(Saved.P1Y, Resolution, H, Margin)),
                    QPoint(ValueToX(Saved.P2X, Resolution, W, Margin), ValueToY(Saved.P2Y, Resolution, H, Margin)),
                    QPoint(ValueToX(Saved.P3X, Resolution, W, Margin), ValueToY(Saved.P3Y, Resolution, H, Margin)));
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
  const std::int32_t R = Curve.PressureResolution, W = Size.width(), H = Size.height();
  TCurveLayer Layer;
  Layer.PointPx = {QPoint(ValueToX(Curve.P1X, R, W, Margin), ValueToY(Curve.P1Y, R, H, Margin)),
                   QPoint(ValueToX(Curve.P2X, R, W, Margin), ValueToY(Curve.P2Y, R, H, Margin)),
                   QPoint(ValueToX(Curve.P3X, R, W, Margin), ValueToY(Curve.P3Y, R, H, Margin))};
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
