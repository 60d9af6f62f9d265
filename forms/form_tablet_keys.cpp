// The main window from the keyboard: Enter on buttons and the default button,
// and the graph's keys, which go to the graph object while the information
// line follows as it does for the mouse.
#include "form_tablet.h"

#include "ui_draw.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>

// Enter reaches the window when the focused control has no use for it. A
// focused button is pressed, as on Windows; from anything else Enter goes to
// the default button.
void TTabletForm::keyPressEvent(QKeyEvent* Event) {
  const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
  if (Enter) {
    if (auto* Focused = qobject_cast<QAbstractButton*>(focusWidget())) {
      if (Focused->isEnabled())
        Focused->click();
      return;
    }
    if (DefaultButton && DefaultButton->isVisible() && DefaultButton->isEnabled()) {
      DefaultButton->click();
      return;
    }
  }
  QWidget::keyPressEvent(Event);
}

// The graph tells a key move, which the history merges with the next on the
// same handle; during a mouse drag the keys belong to the drag, and Escape ends it.
bool TTabletForm::ImageKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  return Graph->KeyDown(Key, Shift);
}

void TTabletForm::ImageFocusIn(Qt::FocusReason Reason) {
  Graph->FocusIn(Reason);
}
