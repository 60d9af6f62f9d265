// The pen as the test pad takes it, whoever reads it from the system: Qt's tablet
// events, or Windows Ink where Qt has none (windows_ink_pen.h).
#pragma once

#include <QPointF>

enum class TPenPhase { Press, Move, Release };

// Takes what the pen does. Positions in the drawing surface's pixels, Pressure
// 0..1; Touching: the pen presses on the tablet as it moves.
class TPenSink {
public:
  virtual ~TPenSink() = default;
  virtual void TakePen(TPenPhase Phase, QPointF At, double Pressure, bool Eraser, bool Touching) = 0;
};
