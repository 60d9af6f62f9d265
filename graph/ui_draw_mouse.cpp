// Dragging the shown curve's points and thresholds, and the hover feedback.
#include "ui_draw.h"

#include "graph_captions.h"
#include "graph_image.h"
#include "graph_style.h"

#include <cstdlib>
#include <string>

namespace {

using GraphStyle::GripHoverToleranceY;
using GraphStyle::GripOffset;
using GraphStyle::GripPressToleranceY;
using GraphStyle::GripToleranceX;
using GraphStyle::PointTolerance;

// Indexed by the handle numbers 0..2, like PointNames and PointPx, so the three tables must keep
// the same order.
constexpr std::int32_t Pen::*XFields[3] = {&Pen::P1X, &Pen::P2X, &Pen::P3X};
constexpr std::int32_t Pen::*YFields[3] = {&Pen::P1Y, &Pen::P2Y, &Pen::P3Y};

bool Near(int A, int B, int Tolerance) {
  // The bound itself is outside: a tolerance of 5 accepts distances up to 4. The subtraction is
  // done in long long so that it cannot overflow an int.
  return std::llabs(static_cast<long long>(A) - B) < Tolerance;
}

// High is applied last, so it wins when Low is above High, as in a control narrower than its two
// margins.
int Clamped(int Value, int Low, int High) {
  if (Value < Low)
    Value = Low;
  if (Value > High)
    Value = High;
  return Value;
}

} // namespace

void TDrawClass::SetRestCaptions() {
  Captions = {GraphCaptions::Opacity, GraphCaptions::Force, "-", "-", GraphCaptions::Info};
}

void TDrawClass::SetThresholdCaptions(const char* Title, std::int32_t Value) {
  Captions.Title = Title;
  Captions.CaptionX = GraphCaptions::Value;
  Captions.ValueX = ValueText(Value);
  Captions.CaptionY = "";
  Captions.ValueY.clear();
}

// The mouse works only while a curve is shown; otherwise
// (no file loaded, no curve chosen) its events are ignored, but for the texts,
// which the listener is told all the same.

void TDrawClass::MouseDown(int X, int Y) {
  if (CurveShown())
    Press(X, Y);
  TellCaptions();
}

void TDrawClass::Press(int X, int Y) {
  const int m = Margin;
  const bool WasDragging = Dragging;
  for (int i = 0; i < 3; ++i) {
    if (Near(X, PointPx[i].x(), PointTolerance) && Near(Y, PointPx[i].y(), PointTolerance)) {
      Dragging = true;
      HitIndex = i;
    }
  }
  if (Near(X, m - GripOffset, GripToleranceX) && Near(Y, UpperThresholdY, GripPressToleranceY)) {
    HitIndex = 3;
    if (!LockThresholds)
      Dragging = true;
  }
  if (Near(X, W() - m + GripOffset, GripToleranceX) && Near(Y, LowerThresholdY, GripPressToleranceY)) {
    HitIndex = 4;
    if (!LockThresholds)
      Dragging = true;
  }
  if (Dragging && !WasDragging) {
    DragStart = {*Shown, PointPx, UpperThresholdY, LowerThresholdY};
    // The keyboard goes on with the handle the mouse took.
    SelectHandle(HitIndex);
    emit DragBegan(HitIndex);
  }
}

void TDrawClass::MouseMove(int X, int Y) {
  if (CurveShown()) {
    if (Dragging)
      DragStep(HitIndex, X, Y);
    else
      Hover(X, Y);
  }
  TellCaptions();
}

void TDrawClass::DragStep(int Index, int X, int Y) {
  DrawCurve();
  switch (Index) {
  case 0:
  case 1:
  case 2:
    DragPoint(Index, X, Y);
    break;
  case 3:
    DragUpperThreshold(Y);
    break;
  case 4:
    DragLowerThreshold(Y);
    break;
  }
  TellCurve();
  RedrawCurveLayer();
  ShowFocusMark();
}

std::string TDrawClass::ValueText(std::int32_t Value) {
  std::string Text = "~";
  Text += std::to_string(Value);
  return Text;
}

void TDrawClass::MouseUp() {
  if (CurveShown()) {
    SetRestCaptions();
    GraphImage->setCursor(Qt::PointingHandCursor);
    EndDrag();
  }
  TellCaptions();
}

void TDrawClass::EndDrag() {
  if (!Dragging)
    return;
  Dragging = false;
  emit DragEnded(HitIndex, DragStart.Record, *Shown);
}

void TDrawClass::DragPoint(int Index, int X, int Y) {
  const int m = Margin, Width = W(), Height = H();
  Pen& Curve = *Shown; // the graph's own copy; DragStep tells it
  QPoint& Lower = PointPx[0];
  QPoint& Middle = PointPx[1];
  QPoint& Upper = PointPx[2];

  PointPx[Index] = QPoint(Clamped(X, m, Width - m), Clamped(Y, m, Height - m));

  if (RestrictPoints) {
    if (Index == 0) {
      Lower.setX(m);
      if (Upper.y() > Lower.y())
        Lower.setY(Upper.y());
    } else if (Index == 2) {
      Upper.setX(Width - m);
      if (Lower.y() < Upper.y())
        Upper.setY(Lower.y());
    }
  }

  if (LinearCurve) {
    Middle = QPoint(Upper.x() - (Upper.x() - Lower.x()) / 2, Upper.y() - (Upper.y() - Lower.y()) / 2);
    Curve.P2X = XToValue(Middle.x());
    Curve.P2Y = YToValue(Middle.y());
  }

  if (Index == 0 && LockThresholds) {
    const int Gap = ThresholdGap(Height, m);
    if (Lower.y() + Gap + 1 > Height - m) {
      Lower.setY(Height - m - Gap - 1);
      UpperThresholdY = Height - m - Gap - 1;
      LowerThresholdY = Height - m - 1;
    } else {
      UpperThresholdY = Lower.y();
      LowerThresholdY = Lower.y() + Gap;
    }
    Curve.UpperThreshold = YToValue(UpperThresholdY);
    Curve.LowerThreshold = YToValue(LowerThresholdY);
  }

  const QPoint& Moved = PointPx[Index];
  Curve.*XFields[Index] = XToValue(Moved.x());
  Captions.CaptionX = GraphCaptions::Opacity;
  Captions.ValueX = ValueText(Curve.*XFields[Index]);
  Curve.*YFields[Index] = YToValue(Moved.y());
  Captions.CaptionY = GraphCaptions::Force;
  Captions.ValueY = ValueText(Curve.*YFields[Index]);
}

void TDrawClass::DragUpperThreshold(int Y) {
  UpperThresholdY = Clamped(Y, Margin, H() - Margin);
  if (UpperThresholdY > LowerThresholdY)
    UpperThresholdY = LowerThresholdY;
  Shown->UpperThreshold = YToValue(UpperThresholdY);
  SetThresholdCaptions(GraphCaptions::UpperThreshold, Shown->UpperThreshold);
}

void TDrawClass::DragLowerThreshold(int Y) {
  LowerThresholdY = Clamped(Y, Margin, H() - Margin);
  if (UpperThresholdY > LowerThresholdY)
    LowerThresholdY = UpperThresholdY;
  Shown->LowerThreshold = YToValue(LowerThresholdY);
  SetThresholdCaptions(GraphCaptions::LowerThreshold, Shown->LowerThreshold);
}

void TDrawClass::Hover(int X, int Y) {
  const int m = Margin;
  SetRestCaptions();
  Qt::CursorShape Cursor = Qt::CrossCursor;
  if (Near(X, m - GripOffset, GripToleranceX) && Near(Y, UpperThresholdY, GripHoverToleranceY)) {
    if (!LockThresholds)
      Cursor = Qt::SplitVCursor;
    SetThresholdCaptions(GraphCaptions::UpperThreshold, YToValue(UpperThresholdY));
  }
  if (Near(X, W() - m + GripOffset, GripToleranceX) && Near(Y, LowerThresholdY, GripHoverToleranceY)) {
    if (!LockThresholds)
      Cursor = Qt::SplitVCursor;
    SetThresholdCaptions(GraphCaptions::LowerThreshold, YToValue(LowerThresholdY));
  }
  for (int i = 0; i < 3; ++i) {
    if (Near(X, PointPx[i].x(), PointTolerance) && Near(Y, PointPx[i].y(), PointTolerance)) {
      Captions.Title = GraphCaptions::PointNames[i];
      Captions.ValueX = ValueText(XToValue(PointPx[i].x()));
      Captions.ValueY = ValueText(YToValue(PointPx[i].y()));
      Cursor = Qt::PointingHandCursor;
    }
  }
  GraphImage->setCursor(Cursor);
}

// Where a drag of the handle stands now: a point itself, a threshold's grip.
QPoint TDrawClass::HandlePx(int Handle) const {
  switch (Handle) {
  case 3:
    return {Margin - GripOffset, UpperThresholdY};
  case 4:
    return {W() - Margin + GripOffset, LowerThresholdY};
  default:
    // Handle must be 0..2 here; nothing checks it.
    return PointPx[std::size_t(Handle)];
  }
}

// The texts the pointer shows over the handle.
void TDrawClass::ShowHandleCaptions(int Handle) {
  if (Handle >= 3) {
    const std::int32_t Row = Handle == 3 ? UpperThresholdY : LowerThresholdY;
    SetThresholdCaptions(Handle == 3 ? GraphCaptions::UpperThreshold : GraphCaptions::LowerThreshold, YToValue(Row));
    return;
  }
  SetRestCaptions();
  const QPoint At = PointPx[std::size_t(Handle)];
  Captions.Title = GraphCaptions::PointNames[Handle];
  Captions.ValueX = ValueText(XToValue(At.x()));
  Captions.ValueY = ValueText(YToValue(At.y()));
}
