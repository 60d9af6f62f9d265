// Scales the designed windows, laid out at 96 dots per inch, to the screen's resolution.
#pragma once

#include <QList>

class QWidget;

struct TScreenDpi {
  int X = 96;
  int Y = 96;
};

// v × ToDpi / FromDpi, rounded to the nearest whole pixel, halves away from zero.
int ScaleFromDpi(int Value, int ToDpi, int FromDpi);

// Sets the control's left, top, width and height, one after the other, to their
// scaled values, then does the same for each of its designed child controls.
// A window keeps its place: it is centred on the screen when shown. Fonts set
// in pixels and the glyphs of buttons are scaled with their controls.
void ScaleControlFromDpi(QWidget* Control, int FromDpi, TScreenDpi Screen);

// Nothing happens when the screen already has FromDpi; otherwise every window is scaled.
void ScaleFormsFromDpi(const QList<QWidget*>& Forms, int FromDpi, TScreenDpi Screen);

// The resolution of the primary screen, as Qt reports it.
TScreenDpi PrimaryScreenDpi();
