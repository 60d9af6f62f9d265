// The pen on Windows when Qt was built without tablet events: Windows Ink's pointer
// messages are read before Qt lets Windows turn the pen into a mouse, and handed to
// the pad's sink as its pen. The mouse messages Windows then makes of the pen still reach
// every widget (the pad ignores them while the pen is down).
#pragma once

#include "pen_input.h"

#include <QAbstractNativeEventFilter>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

// What Windows knows of a pen pointer.
struct TInkPen {
  QPoint Screen;         // in the screen's pixels
  double Pressure = 0.5; // 0..1; a pen that reports none presses at half
  bool Eraser = false;
  bool InContact = false; // pressing on the tablet
};

// Reads a pointer; nothing when it is not a pen (or Windows has no pointer calls).
using TInkReader = std::function<std::optional<TInkPen>(unsigned PointerId)>;
std::optional<TInkPen> ReadInkPen(unsigned PointerId);

class TWindowsInkPen : public QAbstractNativeEventFilter {
public:
  // Surface: the widget the pen draws on, seen by where its window takes the pen;
  // Sink: who takes the pen over it, in Surface's pixels.
  TWindowsInkPen(const QWidget& Surface, TPenSink& Sink, TInkReader Read = ReadInkPen);

  void ReadWith(TInkReader NewRead) { Read = std::move(NewRead); }

  bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr* Result) override;

private:
  const QWidget& Surface;
  TPenSink& Sink;
  TInkReader Read;
};
