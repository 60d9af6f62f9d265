// Windows Ink's reader on its own: real pointer messages sent to a window, what
// Windows would say of the pointer given from here (Wine has no pen), and a sink
// that records what the reader hands on.
#include "form_test_pad.h"

#if QUILLMERE_WINDOWS_INK
#include "windows_ink_pen.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

namespace {

struct TTaken {
  TPenPhase Phase;
  QPointF At;
  double Pressure;
  bool Eraser;
  bool Touching;
};

class TRecordingSink : public TPenSink {
public:
  void TakePen(TPenPhase Phase, QPointF At, double Pressure, bool Eraser, bool Touching) override {
    Taken.push_back({Phase, At, Pressure, Eraser, Touching});
  }
  std::vector<TTaken> Taken;
};

constexpr unsigned PenPointer = 7;

// A window with the drawing surface in its middle and room around it.
class WindowsInkPen : public testing::Test {
protected:
  void SetUp() override {
    Window.resize(300, 200);
    Surface.setGeometry(50, 40, 100, 80);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QCoreApplication::instance()->installNativeEventFilter(&Ink);
  }
  void TearDown() override { QCoreApplication::instance()->removeNativeEventFilter(&Ink); }

  // One message for the pen at At, in the surface's pixels; nothing known of the
  // pointer when Known is false (a finger or a mouse).
  void Send(UINT Message, QPointF At, bool Touching, bool Known = true) {
    const QPoint Screen = (Surface.mapToGlobal(At) * Surface.devicePixelRatioF()).toPoint();
    Pen = TInkPen{Screen, Touching ? 0.75 : 0, Eraser, Touching};
    PenKnown = Known;
    SendMessageW(reinterpret_cast<HWND>(Window.winId()), Message,
                 MAKEWPARAM(PenPointer, POINTER_FLAG_INRANGE | (Touching ? POINTER_FLAG_INCONTACT : 0)),
                 MAKELPARAM(Screen.x(), Screen.y()));
  }

  QWidget Window;
  QWidget Surface{&Window};
  TRecordingSink Sink;
  TInkPen Pen;
  bool PenKnown = true;
  bool Eraser = false;
  TWindowsInkPen Ink{Surface, Sink, [this](unsigned Id) {
                       return Id == PenPointer && PenKnown ? std::optional<TInkPen>(Pen) : std::nullopt;
                     }};
};

// Where At lies in the surface's pixels, within the pixel Windows rounds to.
void ExpectNear(QPointF At, QPointF Expected) {
  EXPECT_NEAR(At.x(), Expected.x(), 1);
  EXPECT_NEAR(At.y(), Expected.y(), 1);
}

TEST_F(WindowsInkPen, AStrokeOnTheSurfaceIsHandedOnInItsPixelsAndGoesOnBeyondItsEdge) {
  // Lifted, taken out of reach, or taken by another window: each ends the stroke.
  for (const UINT Ending : {WM_POINTERUP, WM_POINTERLEAVE, WM_POINTERCAPTURECHANGED}) {
    SCOPED_TRACE(Ending);
    Sink.Taken.clear();
    Eraser = Ending == WM_POINTERLEAVE;
    Send(WM_POINTERDOWN, {10, 20}, true);
    Send(WM_POINTERUPDATE, {-20, 90}, true);
    Send(Ending, {-20, 90}, false);
    ASSERT_EQ(Sink.Taken.size(), 3U);
    const TPenPhase Phases[] = {TPenPhase::Press, TPenPhase::Move, TPenPhase::Release};
    for (std::size_t I = 0; I < 3; ++I) {
      EXPECT_EQ(Sink.Taken[I].Phase, Phases[I]);
      EXPECT_EQ(Sink.Taken[I].Eraser, Eraser);
      EXPECT_EQ(Sink.Taken[I].Touching, I < 2);
      EXPECT_DOUBLE_EQ(Sink.Taken[I].Pressure, I < 2 ? 0.75 : 0);
    }
    ExpectNear(Sink.Taken[0].At, {10, 20});
    ExpectNear(Sink.Taken[1].At, {-20, 90});
  }
}

TEST_F(WindowsInkPen, WhatIsNotAPenOnTheShownSurfaceIsLeftAlone) {
  struct TCase {
    const char* Name;
    UINT Message;
    QPointF At;
    bool Known = true;
    bool Hidden = false;
  };
  const TCase Cases[] = {
      {"a press beside the surface, on the rest of its window", WM_POINTERDOWN, {-20, 10}},
      {"a press just past the surface's far corner", WM_POINTERDOWN, {101, 81}},
      {"a pointer Windows does not know as a pen", WM_POINTERDOWN, {10, 10}, false},
      {"a message that is not a pointer's", WM_MOUSEMOVE, {10, 10}},
      {"a press on a hidden surface", WM_POINTERDOWN, {10, 10}, true, true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Sink.Taken.clear();
    Surface.setVisible(!Case.Hidden);
    Send(Case.Message, Case.At, true, Case.Known);
    EXPECT_TRUE(Sink.Taken.empty());
  }
  // The same press, on the shown surface, is taken.
  Sink.Taken.clear();
  Surface.show();
  Send(WM_POINTERDOWN, {10, 10}, true);
  EXPECT_EQ(Sink.Taken.size(), 1U);
}

} // namespace
#endif
