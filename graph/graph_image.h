// The main window's graph control: holds the picture the graph paints into,
// shows it, and hands its mouse events on as signals.
#pragma once

#include <QImage>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <optional>

// Where a pen pressing now is on the shown curve, in the control's pixels: a
// line on row LineY across the columns Left to Right (both included), and a
// dot of radius Reach around AtCurve, both Thickness pixels wide. The dot is
// a hollow ring while the tip does not touch.
struct TPenMark {
  QPoint AtCurve;
  int LineY = 0;
  int Left = 0;
  int Right = 0;
  int Reach = 3;
  int Thickness = 1;
  bool Hollow = false;

  bool operator==(const TPenMark&) const = default;
};

class TGraphImage : public QWidget {
  Q_OBJECT

public:
  explicit TGraphImage(QWidget* Parent = nullptr);

  // The picture, RGB32 and the control's size in pixels. Made on first use and
  // made anew, blank, whenever the control's size has changed since.
  QImage& Picture();

  // The mark around the handle the keyboard works on, shown over the picture
  // (never painted into it) while the control has the focus. Empty: no mark.
  void SetFocusMark(QRect Mark);
  QRect FocusMark() const { return Mark; }
  bool HasFocusMark() const { return !Mark.isEmpty(); }

  // The pen's mark, shown over the picture (never painted into it) whether or
  // not the control has the focus. Only the pixels it leaves and the pixels it
  // takes are repainted: a tablet moves it hundreds of times a second.
  void SetPenMark(std::optional<TPenMark> NewMark);
  const std::optional<TPenMark>& PenMark() const { return ShownPenMark; }

  // Keys go to KeyHandler first, Tab and Backtab included; a key it does not
  // use goes on to the window, and a Tab it does not use moves the focus on.
  void SetKeyHandler(std::function<bool(int Key, Qt::KeyboardModifiers Shift)> Handler);

  QVariant inputMethodQuery(Qt::InputMethodQuery Query) const override;

signals:
  // Positions are in the control's pixels and may lie outside it while a
  // button is held.
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void FocusIn(Qt::FocusReason Reason);

protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  bool focusNextPrevChild(bool Next) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;

private:
  void OpenContextMenuAtMark();

  QImage Image;
  QRect Mark;
  std::optional<TPenMark> ShownPenMark;
  std::function<bool(int, Qt::KeyboardModifiers)> KeyHandler;
};
