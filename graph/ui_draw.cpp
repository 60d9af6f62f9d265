#include "ui_draw.h"

#include "graph_image.h"
#include "graph_picture.h"
#include "not_xor_painter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QPalette>

TDrawClass::TDrawClass(TGraphImage* Image, QObject* Parent)
    : QObject(Parent), GraphImage(Image), BackColor(QApplication::palette().color(QPalette::Window)),
      CurveLayer(std::make_unique<TNotXorPainter>()) {}

// Defined here because the header only declares TNotXorPainter, and unique_ptr needs the complete
// type to delete it.
TDrawClass::~TDrawClass() = default;

int TDrawClass::W() const {
  return GraphImage->width();
}

int TDrawClass::H() const {
  return GraphImage->height();
}

void TDrawClass::TellCurve() {
  if (Shown)
    emit CurveChanged(*Shown);
}

void TDrawClass::TellCaptions() {
  // The texts are made, and translated, only for someone listening.
  static const QMetaMethod Signal = QMetaMethod::fromSignal(&TDrawClass::CaptionsChanged);
  if (isSignalConnected(Signal))
    emit CaptionsChanged(GetCaptions());
}

// Needs a curve on show; the conversions below rely on it too, since they scale by this value.
std::int32_t TDrawClass::Resolution() const {
  return Shown->PressureResolution;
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
  PaintGraphGrid(GraphImage->Picture(), BackColor, Margin);
  GraphImage->update();
}

void TDrawClass::ShowPen(std::optional<Pen> Curve, std::optional<Pen> Saved) {
  // The owner hears of the drag's end before the new curve replaces it.
  EndDrag();
  TakePenMarkAway();
  FitPreview.reset();
  Shown = std::move(Curve);
  ShownSaved = Shown ? std::move(Saved) : std::nullopt;
  if (Shown) {
    PointPx[0] = QPoint(ValueToX(Shown->P1X), ValueToY(Shown->P1Y));
    PointPx[1] = QPoint(ValueToX(Shown->P2X), ValueToY(Shown->P2Y));
    PointPx[2] = QPoint(ValueToX(Shown->P3X), ValueToY(Shown->P3Y));
    UpperThresholdY = ValueToY(Shown->UpperThreshold);
    LowerThresholdY = ValueToY(Shown->LowerThreshold);
  }
  PaintPicture();
  ShowFocusMark();
}

// With the graph empty the preview is kept but not painted, and the next ShowPen drops it.
void TDrawClass::SetFitPreview(std::optional<TFitPreview> Preview) {
  FitPreview = std::move(Preview);
  PaintPicture();
}

void TDrawClass::PaintPicture() {
  DrawGrid();
  SavedDrawn = false;
  if (!CurveShown())
    return;
  SavedDrawn = ShowsSavedCurve();
  if (SavedDrawn)
    PaintSavedCurve(GraphImage->Picture(), *ShownSaved, Resolution(), Margin);
  if (FitPreview)
    PaintFitPreview(GraphImage->Picture(), *FitPreview, Resolution(), Margin);
  PaintCornerMarks(GraphImage->Picture(), Resolution(), {BackColor, QApplication::font(), GraphImage->logicalDpiX()},
                   Margin);
  GraphImage->update();
  // Comes last, because the layer inverts whatever pixels already lie beneath it.
  DrawCurve();
}

bool TDrawClass::ShowsSavedCurve() const {
  if (!Shown || !ShownSaved)
    return false;
  // Thresholds are not compared: a P2X of 501 against a saved 500 brings the saved curve up, a
  // changed UpperThreshold alone does not.
  for (std::int32_t Pen::*Field : {&Pen::P1X, &Pen::P1Y, &Pen::P2X, &Pen::P2Y, &Pen::P3X, &Pen::P3Y})
    if ((*ShownSaved).*Field != (*Shown).*Field)
      return true;
  return false;
}

// Expects the layer to be erased already; otherwise DrawCurve would remove it instead of painting
// it.
void TDrawClass::RedrawCurveLayer() {
  if (ShowsSavedCurve() != SavedDrawn)
    PaintPicture();
  else
    DrawCurve();
  // Tests whether a force is present, so a force of 0 still has its mark moved along with the
  // curve.
  if (PenForce)
    PlacePenMark();
}

void TDrawClass::DrawCurve() {
  // A drag step erases the curve painted just before: its vertices are kept.
  if (PointPx != VerticesFor) {
    Vertices = Polyline();
    VerticesFor = PointPx;
  }
  PaintCurveLayer(GraphImage->Picture(), *CurveLayer, {Vertices, PointPx, UpperThresholdY, LowerThresholdY}, Margin);
  GraphImage->update();
}

TCaptions TDrawClass::GetCaptions() const {
  const auto Shown = [](const char* Source) {
    return *Source ? QCoreApplication::translate("TDrawClass", Source).toStdString() : std::string();
  };
  return {Shown(Captions.CaptionX), Shown(Captions.CaptionY), Captions.ValueX, Captions.ValueY, Shown(Captions.Title)};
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
