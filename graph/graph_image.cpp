#include "graph_image.h"

#include "graph_style.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

using GraphStyle::PenMarkColor;

QRect LineArea(const TPenMark& Mark) {
  return QRect(Mark.Left, Mark.LineY - ((Mark.Thickness - 1) / 2), Mark.Right - Mark.Left + 1, Mark.Thickness);
}

// The ring's box with its outline's width around it.
QRect RingArea(const TPenMark& Mark) {
  const int Reach = Mark.Reach + Mark.Thickness;
  return QRect(Mark.AtCurve.x() - Reach, Mark.AtCurve.y() - Reach, (2 * Reach) + 1, (2 * Reach) + 1);
}

} // namespace

TGraphImage::TGraphImage(QWidget* Parent) : QWidget(Parent) {
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  // The picture covers every pixel, so nothing needs erasing below it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void TGraphImage::SetFocusMark(QRect NewMark) {
  if (NewMark == Mark)
    return;
  update(Mark);
  Mark = NewMark;
  update(Mark);
}

void TGraphImage::SetPenMark(std::optional<TPenMark> NewMark) {
  if (NewMark == ShownPenMark)
    return;
  // The line stays on its row while the force holds and only the ring moves.
  const bool LineMoves = !ShownPenMark || !NewMark || LineArea(*ShownPenMark) != LineArea(*NewMark);
  if (ShownPenMark) {
    if (LineMoves)
      update(LineArea(*ShownPenMark));
    update(RingArea(*ShownPenMark));
  }
  ShownPenMark = NewMark;
  if (ShownPenMark) {
    if (LineMoves)
      update(LineArea(*ShownPenMark));
    update(RingArea(*ShownPenMark));
  }
}

void TGraphImage::SetKeyHandler(std::function<bool(int, Qt::KeyboardModifiers)> Handler) {
  KeyHandler = std::move(Handler);
}

// The desktop opens a context menu asked for by keyboard at this rectangle.
QVariant TGraphImage::inputMethodQuery(Qt::InputMethodQuery Query) const {
  if (Query == Qt::ImCursorRectangle)
    return HasFocusMark() ? Mark : rect();
  return QWidget::inputMethodQuery(Query);
}

QImage& TGraphImage::Picture() {
  if (Image.size() != size()) {
    Image = QImage(size(), QImage::Format_RGB32);
    Image.fill(palette().color(QPalette::Window));
  }
  return Image;
}

void TGraphImage::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  const QRect Area = Event->rect();
  Painter.drawImage(Area, Picture(), Area);
  if (ShownPenMark) {
    Painter.fillRect(LineArea(*ShownPenMark), QColor(PenMarkColor));
    Painter.setPen(QPen(QColor(PenMarkColor), ShownPenMark->Thickness));
    Painter.setBrush(ShownPenMark->Hollow ? QBrush(Qt::NoBrush) : QBrush(QColor(PenMarkColor)));
    const QPoint At = ShownPenMark->AtCurve;
    const int Reach = ShownPenMark->Reach;
    Painter.drawEllipse(QRect(At.x() - Reach, At.y() - Reach, 2 * Reach, 2 * Reach));
  }
  if (hasFocus() && HasFocusMark()) {
    Painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Mark.adjusted(0, 0, -1, -1));
  }
}

void TGraphImage::keyPressEvent(QKeyEvent* Event) {
  const bool MenuKey =
      Event->key() == Qt::Key_Menu || (Event->key() == Qt::Key_F10 && Event->modifiers() == Qt::ShiftModifier);
  if (MenuKey) {
    // A desktop that turns the key into a context-menu event has opened the
    // menu already, and the key then goes to the menu rather than here.
    OpenContextMenuAtMark();
    return;
  }
  if (KeyHandler && KeyHandler(Event->key(), Event->modifiers())) {
    Event->accept();
    return;
  }
  QWidget::keyPressEvent(Event);
}

bool TGraphImage::focusNextPrevChild(bool Next) {
  if (KeyHandler && KeyHandler(Next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier))
    return true;
  return QWidget::focusNextPrevChild(Next);
}

void TGraphImage::focusInEvent(QFocusEvent* Event) {
  QWidget::focusInEvent(Event);
  emit FocusIn(Event->reason());
  update(Mark);
}

void TGraphImage::focusOutEvent(QFocusEvent* Event) {
  QWidget::focusOutEvent(Event);
  update(Mark);
}

void TGraphImage::OpenContextMenuAtMark() {
  const QPoint At = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent Event(QContextMenuEvent::Keyboard, At, mapToGlobal(At));
  QCoreApplication::sendEvent(this, &Event);
}

void TGraphImage::mousePressEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  emit MouseDown(Event->button(), Event->modifiers(), At.x(), At.y());
}

void TGraphImage::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  emit MouseMove(Event->modifiers(), At.x(), At.y());
}

void TGraphImage::mouseReleaseEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  emit MouseUp(Event->button(), Event->modifiers(), At.x(), At.y());
}
