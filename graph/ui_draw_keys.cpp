// Editing the shown curve from the keyboard: choosing a handle, moving it by
// the same drag steps the mouse makes, and Escape during a mouse drag.
#include "ui_draw.h"

#include "graph_image.h"

namespace {

// Handles 0..2 are the points in PointPx; 3 and 4 are the two thresholds, which cannot be chosen
// while LockThresholds is set.
constexpr int HandleCount = 5;
constexpr int UpperThresholdHandle = 3;
constexpr int LargeStep = 10;

} // namespace

bool TDrawClass::Selectable(int Handle) const {
  return Handle >= 0 && Handle < HandleCount && (Handle < UpperThresholdHandle || !LockThresholds);
}

void TDrawClass::SelectHandle(int Handle) {
  FocusHandle = Handle;
  ShowFocusMark();
}

void TDrawClass::ShowFocusMark() {
  if (!CurveShown()) {
    GraphImage->SetFocusMark({});
    return;
  }
  // A threshold chosen earlier may have been locked since, so the choice falls back to the lower
  // point.
  if (!Selectable(FocusHandle))
    FocusHandle = 0;
  const QPoint At = HandlePx(FocusHandle);
  const int Reach = FocusHandle < UpperThresholdHandle ? 8 : 6;
  GraphImage->SetFocusMark(QRect(At.x() - Reach, At.y() - Reach, 2 * Reach + 1, 2 * Reach + 1));
}

void TDrawClass::FocusIn(Qt::FocusReason Reason) {
  const bool ByTab = Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason;
  if (CurveShown()) {
    if (ByTab) {
      int Handle = Reason == Qt::TabFocusReason ? 0 : HandleCount - 1;
      while (!Selectable(Handle))
        --Handle;
      SelectHandle(Handle);
      ShowHandleCaptions(Handle);
    } else {
      ShowFocusMark();
    }
  }
  if (ByTab)
    TellCaptions();
}

bool TDrawClass::CancelDrag() {
  if (!Dragging)
    return false;
  DrawCurve();
  *Shown = DragStart.Record;
  PointPx = DragStart.PointPx;
  UpperThresholdY = DragStart.UpperThresholdY;
  LowerThresholdY = DragStart.LowerThresholdY;
  TellCurve();
  RedrawCurveLayer();
  Dragging = false;
  SetRestCaptions();
  ShowFocusMark();
  emit DragCancelled(HitIndex);
  return true;
}

bool TDrawClass::KeyDown(int Key, Qt::KeyboardModifiers Shift) {
  const bool Used = UseKey(Key, Shift);
  if (Used)
    TellCaptions();
  return Used;
}

bool TDrawClass::UseKey(int Key, Qt::KeyboardModifiers Shift) {
  if (!CurveShown())
    return false;
  if (Key == Qt::Key_Escape)
    return CancelDrag();
  // The mouse has the curve while it drags.
  if (Dragging)
    return false;
  if (!Selectable(FocusHandle))
    FocusHandle = 0;

  if (Key == Qt::Key_Tab || Key == Qt::Key_Backtab) {
    const int Direction = Key == Qt::Key_Tab ? 1 : -1;
    for (int Handle = FocusHandle + Direction; Handle >= 0 && Handle < HandleCount; Handle += Direction) {
      if (Selectable(Handle)) {
        SelectHandle(Handle);
        ShowHandleCaptions(Handle);
        return true;
      }
    }
    return false;
  }

  const int Step = Shift & Qt::ShiftModifier ? LargeStep : 1;
  QPoint Move;
  switch (Key) {
  case Qt::Key_Left:
    Move = {-Step, 0};
    break;
  case Qt::Key_Right:
    Move = {Step, 0};
    break;
  case Qt::Key_Up:
    Move = {0, -Step};
    break;
  case Qt::Key_Down:
    Move = {0, Step};
    break;
  default:
    return false;
  }
  const int Handle = FocusHandle;
  const Pen Before = *Shown;
  const QPoint To = HandlePx(Handle) + Move;
  DragStep(Handle, To.x(), To.y());
  emit KeyMoved(Handle, Before, *Shown);
  return true;
}
