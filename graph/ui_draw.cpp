#include "ui_draw.h"

#include "graph_image.h"
#include "not_xor_painter.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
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

constexpr std::int32_t Pen::*PointFields[6] = {&Pen::P1X, &Pen::P1Y, &Pen::P2X, &Pen::P2Y, &Pen::P3X, &Pen::P3Y};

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

TDrawClass::TDrawClass(TGraphImage* Image)
    : GraphImage(Image), BackColor(QApplication::palette().color(QPalette::Window)),
      CurveLayer(std::make_unique<TNotXorPainter>()) {}

TDrawClass::~TDrawClass() = default;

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
    for (int i = 0; i <= 6; ++i)
      FillLine(Painter, m + i * StepX, m, m + i * StepX, Height - m, i == 0 || i == 6 ? Qt::black : GridColor);
    const int StepY = (Height - 2 * m) / 6;
    for (int i = 0; i <= 6; ++i)
      FillLine(Painter, m, m + i * StepY, Width - m, m + i * StepY, i == 0 || i == 6 ? Qt::black : GridColor);
  }
  GraphImage->update();
}

void TDrawClass::ShowPen(std::int32_t Index) {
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
  }
  PaintPicture();
  Dragging = false;
  ShowFocusMark();
}

void TDrawClass::SetSavedCurves(std::vector<Pen> Curves) {
  SavedCurves = std::move(Curves);
  if (CurveShown())
    PaintPicture();
}

void TDrawClass::PaintPicture() {
  DrawGrid();
  SavedDrawn = false;
  if (!CurveShown())
    return;
  {
    QPainter Painter(&GraphImage->Picture());
    SavedDrawn = ShowsSavedCurve();
    if (SavedDrawn)
      PaintSavedCurve(Painter);
    PaintCornerMarks(Painter, Resolution());
  }
  GraphImage->update();
  DrawCurve();
}

bool TDrawClass::ShowsSavedCurve() const {
  if (!CurveShown() || std::size_t(Selected) >= SavedCurves.size())
    return false;
  const Pen& Saved = SavedCurves[std::size_t(Selected)];
  const Pen& Shown = ShownPen();
  for (std::int32_t Pen::*Field : PointFields)
    if (Saved.*Field != Shown.*Field)
      return true;
  return false;
}

// On the shown curve's scale: the record is the same curve, read before.
void TDrawClass::PaintSavedCurve(QPainter& Painter) const {
  const Pen& Saved = SavedCurves[std::size_t(Selected)];
  const TCurvePolyline Line = CurvePolyline(QPoint(ValueToX(Saved.P1X), ValueToY(Saved.P1Y)),
                                            QPoint(ValueToX(Saved.P2X), ValueToY(Saved.P2Y)),
                                            QPoint(ValueToX(Saved.P3X), ValueToY(Saved.P3Y)));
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

void TDrawClass::RedrawCurveLayer() {
  if (ShowsSavedCurve() != SavedDrawn)
    PaintPicture();
  else
    DrawCurve();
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
  // The 7-point font grows with the screen's resolution, so the distances from
  // the plot area's edges grow with it, and the upper label is placed by its
  // real width: it ends inside the plot area whatever the resolution's digits.
  const QFontMetrics Metrics = Painter.fontMetrics();
  const int Ascent = Metrics.ascent();
  const int Dpi = GraphImage->logicalDpiX();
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

void TDrawClass::DrawCurve() {
  const int Width = W(), m = Margin;
  QImage& Picture = GraphImage->Picture();
  TNotXorPainter& Painter = *CurveLayer;
  // A drag step erases the curve painted just before: its vertices are kept.
  if (PointPx != VerticesFor) {
    Vertices = Polyline();
    VerticesFor = PointPx;
  }
  // The polyline is stroked as one figure, so that its joints are covered once.
  Painter.Polyline(Picture, Vertices.data(), Vertices.size(), CurveColor);
  for (const QPoint& Point : PointPx)
    Painter.Ellipse(Picture, Box(Point.x() - 4, Point.y() - 4, Point.x() + 4, Point.y() + 4), RingColor);
  Painter.HorizontalLine(Picture, m - 3, Width - m, UpperThresholdY, UpperThresholdColor);
  Painter.Ellipse(Picture, Box(m - 10, UpperThresholdY - 3, m - 4, UpperThresholdY + 3), UpperThresholdColor);
  Painter.HorizontalLine(Picture, m, Width - m + 3, LowerThresholdY, LowerThresholdColor);
  Painter.Ellipse(Picture, Box(Width - m + 4, LowerThresholdY - 3, Width - m + 10, LowerThresholdY + 3),
                  LowerThresholdColor);
  GraphImage->update();
}

TCaptions TDrawClass::GetCaptions() const {
  return Captions;
}

void TDrawClass::SetLockThresholds(bool Value) {
  LockThresholds = Value;
  // A threshold that can no longer be dragged can no longer be selected.
  if (GraphImage->HasFocusMark())
    ShowFocusMark();
}

void TDrawClass::SetLinearCurve(bool Value) {
  LinearCurve = Value;
}

void TDrawClass::SetRestrictPoints(bool Value) {
  RestrictPoints = Value;
}
