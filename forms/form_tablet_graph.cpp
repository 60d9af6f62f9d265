// The graph from the keyboard: its keys go to the graph object, and the
// information line follows, as it does for the mouse.
#include "form_tablet.h"

#include "ui_draw.h"

bool TTabletForm::ImageKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  const bool Used = Graph->KeyDown(Key, Shift);
  if (Used)
    ShowCaptions();
  return Used;
}

void TTabletForm::ImageFocusIn(Qt::FocusReason Reason) {
  Graph->FocusIn(Reason);
  if (Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason)
    ShowCaptions();
}
