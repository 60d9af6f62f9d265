#include "ui_draw.h"

#include "graph_image.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>

namespace {

const QColor GridColor(0xD0D0D0);
const QColor LabelColor(0xA0A0A0);
const QColor CurveColor(0x2A72A0);
const QColor RingColor(0xD00000);
const QColor UpperThresholdColor(0x008000);
const QColor LowerThresholdColor(0x0000FF);

// A box given by its edges. Filled, it leaves out its right and bottom edge.
QRect Box(int Left, int Top, int Right, int Bottom) {
  return QRect(Left, Top, Right - Left, Bottom - Top);
}

// One-pixel lines leave out their end pixel, which Qt's flat cap does.
QPen ThinPen(const QColor& Colour) {
  return QPen(Colour, 1, Qt::SolidLine, Qt::FlatCap);
}

QPen WidePen(const QColor& Colour) {
  return QPen(Colour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

TDrawClass::TDrawClass(TGraphImage* Image)
    : GraphImage(Image), BackColor(QApplication::palette().color(QPalette::Window)) {}

void TDrawClass::SetPenArray(const APen& Pens) {
  PenArray = Pens;
}

APen TDrawClass::GetPenArray() const {
  return PenArray;
}

std::int32_t TDrawClass::GetSelected() const {
  return Selected;
}

int TDrawClass::W() const {
  return GraphImage->width();
}

int TDrawClass::H() const {
  return GraphImage->height();
}

bool TDrawClass::CurveShown() const {
  return Selected >= 0 && std::size_t(Selected) < PenArray.size();
}

Pen& TDrawClass::ShownPen() const {
  return PenArray[std::size_t(Selected)];
}

std::int32_t TDrawClass::Resolution() const {
  return ShownPen().PressureResolution;
}

std::int32_t TDrawClass::ValueToX(std::int32_t Value) const {
  return ::ValueToX(Value, Resolution(), W(), Margin);
}

std::int32_t TDrawClass::ValueToY(std::int32_t Value) const {
  return ::ValueToY(Value, Resolution(), H(), Margin);
}

std::int32_t TDrawClass::XToValue(std::int32_t X) const {
  return ::XToValue(X, Resolution(), W(), Margin);
}

std::int32_t TDrawClass::YToValue(std::int32_t Y) const {
  return ::YToValue(Y, Resolution(), H(), Margin);
}

TCurvePolyline TDrawClass::Polyline() const {
  return CurvePolyline(PointPx[0], PointPx[1], PointPx[2]);
}

void TDrawClass::DrawGrid() {
  const int Width = W(), Height = H(), m = Margin;
  {
    QPainter Painter(&GraphImage->Picture());
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.fillRect(Box(0, 0, Width, Height), BackColor);
    Painter.fillRect(Box(m, m, Width - m, Height - m), Qt::white);

    const int StepX = (Width - 2 * m) / 6;
    for (int i = 0; i <= 6; ++i) {
      Painter.setPen(ThinPen(i == 0 || i == 6 ? Qt::black : GridColor));
      Painter.drawLine(m + i * StepX, m, m + i * StepX, Height - m);
    }
    const int StepY = (Height - 2 * m) / 6;
    for (int i = 0; i <= 6; ++i) {
      Painter.setPen(ThinPen(i == 0 || i == 6 ? Qt::black : GridColor));
      Painter.drawLine(m, m + i * StepY, Width - m, m + i * StepY);
    }
  }
  GraphImage->update();
}

void TDrawClass::ShowPen(std::int32_t Index) {
  DrawGrid();
  Selected = Index;
  // An index past the end shows the empty graph like −1 does, and the mouse
  // then leaves the graph alone.
  if (CurveShown()) {
    const Pen& Shown = ShownPen();
    PointPx[0] = QPoint(ValueToX(Shown.P1X), ValueToY(Shown.P1Y));
    PointPx[1] = QPoint(ValueToX(Shown.P2X), ValueToY(Shown.P2Y));
    PointPx[2] = QPoint(ValueToX(Shown.P3X), ValueToY(Shown.P3Y));
    UpperThresholdY = ValueToY(Shown.UpperThreshold);
    LowerThresholdY = ValueToY(Shown.LowerThreshold);
    {
      QPainter Painter(&GraphImage->Picture());
      PaintCornerMarks(Painter, Shown.PressureResolution);
    }
    GraphImage->update();
    DrawCurve();
  }
  Dragging = false;
}

void TDrawClass::PaintCornerMarks(QPainter& Painter, std::int32_t Resolution) {
  const int Width = W(), Height = H(), m = Margin;
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);

  QFont Font = QApplication::font();
  Font.setPointSize(7);
  // Unsmoothed glyphs keep exactly the label colour.
  Font.setStyleStrategy(QFont::NoAntialias);
  Painter.setFont(Font);
  Painter.setPen(LabelColor);
  // Texts are placed by the top-left corner of their line, not their baseline.
  const int Ascent = Painter.fontMetrics().ascent();
  const QString Full = QString::number(Resolution);
  Painter.drawText(m + 5, Height - m - 14 + Ascent, QStringLiteral("[0,0]"));
  Painter.drawText(Width - m - 52, m + 5 + Ascent, "[" + Full + "," + Full + "]");

  Painter.setPen(ThinPen(Qt::black));
  Painter.setBrush(Qt::white);
  Painter.drawEllipse(Box(m - 3, Height - m - 3, m + 3, Height - m + 3));
  Painter.drawEllipse(Box(Width - m - 3, m - 3, Width - m + 3, m + 3));
}

void TDrawClass::DrawCurve() {
  const int Width = W(), m = Margin;
  {
    QPainter Painter(&GraphImage->Picture());
    // Every pixel must be inverted the same way each time for a second
    // painting to erase the first, so no smoothing.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    Painter.setBrush(Qt::white);

    // One polyline, so that its joints are covered once.
    const TCurvePolyline Vertices = Polyline();
    Painter.setPen(WidePen(CurveColor));
    Painter.drawPolyline(Vertices.data(), int(Vertices.size()));

    Painter.setPen(WidePen(RingColor));
    for (const QPoint& Point : PointPx)
      Painter.drawEllipse(Box(Point.x() - 4, Point.y() - 4, Point.x() + 4, Point.y() + 4));

    Painter.setPen(ThinPen(UpperThresholdColor));
    Painter.drawLine(m - 3, UpperThresholdY, Width - m, UpperThresholdY);
    Painter.setPen(WidePen(UpperThresholdColor));
    Painter.drawEllipse(Box(m - 10, UpperThresholdY - 3, m - 4, UpperThresholdY + 3));

    Painter.setPen(ThinPen(LowerThresholdColor));
    Painter.drawLine(m, LowerThresholdY, Width - m + 3, LowerThresholdY);
    Painter.setPen(WidePen(LowerThresholdColor));
    Painter.drawEllipse(Box(Width - m + 4, LowerThresholdY - 3, Width - m + 10, LowerThresholdY + 3));
  }
  GraphImage->update();
}

TCaptions TDrawClass::GetCaptions() const {
  return Captions;
}

void TDrawClass::SetLockThresholds(bool Value) {
  LockThresholds = Value;
}

void TDrawClass::SetLinearCurve(bool Value) {
  LinearCurve = Value;
}

void TDrawClass::SetRestrictPoints(bool Value) {
  RestrictPoints = Value;
}
