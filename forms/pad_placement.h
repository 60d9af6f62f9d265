// Where the test pad opens when no place of the user's own is kept: beside the
// main window, which steps aside when the screen has room for both only that way,
// and over the window's side away from the graph when the screen is too narrow.
// Geometry alone, in the screen's pixels, every rectangle with its window frame.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct TPadRoom {
  QRect Free;      // the screen's free area (without task bars)
  QRect Window;    // the main window where it is now
  QRect Graph;     // the graph's plot on the main window, on the screen
  QSize Pad;       // the pad's own size
  int PadMinWidth; // the narrowest the pad can be
  int Gap = 8;     // between the window and the pad
};

struct TPadPlace {
  QRect Pad;     // where the pad opens
  QPoint Window; // where the main window's top-left goes; Room.Window's own when it stays
};

// The pad beside the window, as wide as the screen allows up to its own width,
// on the side where the window has to move the least for it (not at all when the
// pad fits as things are; the side with more room when both sides need the same).
// When even the pad's narrowest does not fit beside the window, the pad lies at
// the screen's edge away from the graph, over the window's other side, and the
// window moves towards the graph's edge only as far as it takes to clear the
// graph, as far as the screen allows. A window that moves keeps its size and is
// put wholly on the screen where it fits (its top-left where it does not); one
// that does not move is left where the user put it. The pad's top is the
// window's, kept on the screen.
TPadPlace PlacePadBeside(const TPadRoom& Room);
