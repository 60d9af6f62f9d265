#include "pad_placement.h"

#include <algorithm>

namespace {

// Start moved so that Length pixels from it lie within Low..High as far as they
// can; from Low on when they cannot.
int KeptWithin(int Start, int Length, int Low, int High) {
  return std::max(Low, std::min(Start, High - Length + 1));
}

// The window's top-left with its left at Left: where it is when that is its own
// left, else all of it on the screen as far as it goes.
QPoint WindowAt(int Left, const TPadRoom& Room) {
  const QRect& Free = Room.Free;
  const QRect& Window = Room.Window;
  if (Left == Window.left())
    return Window.topLeft();
  return {KeptWithin(Left, Window.width(), Free.left(), Free.right()),
          KeptWithin(Window.top(), Window.height(), Free.top(), Free.bottom())};
}

// The pad from Left, Width wide, level with the window's top and on the screen.
QRect PadAt(int Left, int Width, int WindowTop, const TPadRoom& Room) {
  const int Height = std::min(Room.Pad.height(), Room.Free.height());
  return {Left, KeptWithin(WindowTop, Height, Room.Free.top(), Room.Free.bottom()), Width, Height};
}

// Room for both: the pad beside the window, on the side the window has to move
// the least for.
TPadPlace BesideWindow(const TPadRoom& Room) {
  const QRect& Free = Room.Free;
  const QRect& Window = Room.Window;
  const int Width = std::min(Room.Pad.width(), Free.width() - Window.width() - Room.Gap);
  const int RoomRight = Free.right() - Window.right() - Room.Gap;
  const int RoomLeft = Window.left() - Free.left() - Room.Gap;
  // How far the window moves for the pad on its right (to the left), or on its left.
  const int ForRight = std::max(0, Width - RoomRight);
  const int ForLeft = std::max(0, Width - RoomLeft);
  if (ForRight != ForLeft ? ForRight < ForLeft : RoomRight >= RoomLeft) {
    const QPoint At = WindowAt(Window.left() - ForRight, Room);
    return {PadAt(At.x() + Window.width() + Room.Gap, Width, At.y(), Room), At};
  }
  const QPoint At = WindowAt(Window.left() + ForLeft, Room);
  return {PadAt(At.x() - Room.Gap - Width, Width, At.y(), Room), At};
}

// Too narrow for both, the graph on the window's right: the pad at the screen's
// left edge, clear of the graph when the window can move right far enough.
TPadPlace OverLeftSide(const TPadRoom& Room) {
  const QRect& Free = Room.Free;
  const QRect& Window = Room.Window;
  const int GraphLeft = Room.Graph.left() - Window.left(); // in the window
  const int Rightmost = std::max(Free.left(), Free.right() - Window.width() + 1);
  const int Clear = Rightmost + GraphLeft - Room.Gap - Free.left();
  const int Width = std::min(Free.width(), std::max(Room.PadMinWidth, std::min(Clear, Room.Pad.width())));
  // Where the window's left clears the graph of the pad, when the screen lets it.
  const int Clearing = Free.left() + Width + Room.Gap - GraphLeft;
  const QPoint At = WindowAt(Window.left() >= Clearing ? Window.left() : std::min(Clearing, Rightmost), Room);
  return {PadAt(Free.left(), Width, At.y(), Room), At};
}

QRect Mirrored(const QRect& Place) {
  return {-Place.right(), Place.top(), Place.width(), Place.height()};
}

} // namespace

TPadPlace PlacePadBeside(const TPadRoom& Room) {
  if (Room.Free.width() - Room.Window.width() - Room.Gap >= Room.PadMinWidth)
    return BesideWindow(Room);
  if (Room.Graph.center().x() >= Room.Window.center().x())
    return OverLeftSide(Room);
  // The graph on the window's left: the same, seen in a mirror.
  TPadRoom Flipped = Room;
  Flipped.Free = Mirrored(Room.Free);
  Flipped.Window = Mirrored(Room.Window);
  Flipped.Graph = Mirrored(Room.Graph);
  const TPadPlace Place = OverLeftSide(Flipped);
  return {Mirrored(Place.Pad), {-(Place.Window.x() + Room.Window.width() - 1), Place.Window.y()}};
}
