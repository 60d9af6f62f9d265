// The test pad through the real window: opened by its button, key and menu item
// beside the window (which steps aside for it on a narrow screen), fed with
// tablet events as a platform plugin delivers them, it shows where the pen
// presses on the graph, switches between the pen's ends, draws its strokes again
// through an edited curve, and says when a mouse draws.
#include "curve_fit.h"
#include "curve_response.h"
#include "form_fixture.h"
#include "form_test_pad.h"
#include "graph_image.h"
#include "graph_picture.h"
#include "polyline_distance.h"
#include "preference_xml.h"
#include "settings_file.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPointingDevice>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#if QUILLMERE_WINDOWS_INK
#include <windows.h>
#endif

namespace {

#if QUILLMERE_WINDOWS_INK
// A pen played through Windows: real pointer messages sent to the pad's window, with
// what Windows Ink would say of the pointer read from here (Wine has no pen).
class TPlayedPen {
public:
  // One message at At, in Widget's pixels; Pressure above 0 presses, 0 with
  // Touching false lifts or hovers.
  void Play(QWidget* Widget, QPointF At, double Pressure, bool Touching, bool Eraser = false) {
    auto* Pad = qobject_cast<TPenPad*>(Widget);
    ASSERT_NE(Pad, nullptr);
    const QPoint Screen = (Widget->mapToGlobal(At) * Widget->devicePixelRatioF()).toPoint();
    const TInkPen Pen{Screen, Touching ? Pressure : 0, Eraser, Touching};
    Pad->ReadInkWith([Pen](unsigned Id) { return Id == PenPointer ? std::optional<TInkPen>(Pen) : std::nullopt; });
    const UINT Message =
        Touching ? (WasTouching ? WM_POINTERUPDATE : WM_POINTERDOWN) : (WasTouching ? WM_POINTERUP : WM_POINTERUPDATE);
    const WPARAM Flags = POINTER_FLAG_INRANGE | (Touching ? POINTER_FLAG_INCONTACT : 0);
    SendMessageW(reinterpret_cast<HWND>(Widget->window()->winId()), Message, MAKEWPARAM(PenPointer, Flags),
                 MAKELPARAM(Screen.x(), Screen.y()));
    WasTouching = Touching;
    LastScreen = Screen;
  }

  // The pen taken out of reach where it was last played, pressing or not.
  void LeaveReach(QWidget* Widget) {
    SendMessageW(reinterpret_cast<HWND>(Widget->window()->winId()), WM_POINTERLEAVE, MAKEWPARAM(PenPointer, 0),
                 MAKELPARAM(LastScreen.x(), LastScreen.y()));
    WasTouching = false;
  }

private:
  static constexpr unsigned PenPointer = 7;
  QPoint LastScreen;
  bool WasTouching = false;
};
#define SKIP_WITHOUT_TABLET_EVENTS()
#else
// A pen's two ends, known to Qt as a tablet's driver would announce them.
class TPlayedPen {
public:
  TPlayedPen() {
    for (const bool Eraser : {false, true}) {
      const auto Type = Eraser ? QPointingDevice::PointerType::Eraser : QPointingDevice::PointerType::Pen;
      Ends[Eraser] = new QPointingDevice(Eraser ? QStringLiteral("test eraser") : QStringLiteral("test stylus"),
                                         9000 + int(Eraser), QInputDevice::DeviceType::Stylus, Type,
                                         QInputDevice::Capability::Position | QInputDevice::Capability::Pressure |
                                             QInputDevice::Capability::Hover,
                                         1, 3, QString(), QPointingDeviceUniqueId::fromNumericId(4242), qApp);
      QWindowSystemInterface::registerInputDevice(Ends[Eraser]);
    }
  }

  // One event at At, in Widget's pixels; Pressure above 0 presses, 0 with
  // Touching false lifts or hovers.
  void Play(QWidget* Widget, QPointF At, double Pressure, bool Touching, bool Eraser = false) {
    QWindow* Window = Widget->window()->windowHandle();
    const QPointF Local = Widget->mapTo(Widget->window(), At);
    const QPointF Global = Widget->mapToGlobal(At);
    QWindowSystemInterface::handleTabletEvent(Window, ++Clock, Ends[Eraser], Local, Global,
                                              Touching ? Qt::LeftButton : Qt::NoButton, Touching ? Pressure : 0, 0, 0,
                                              0, 0, 0, Qt::NoModifier);
    QWindowSystemInterface::flushWindowSystemEvents();
  }

  // The pen taken out of the tablet's reach, pressing or not.
  void LeaveReach(QWidget* Widget) {
    QWindowSystemInterface::handleTabletEnterLeaveProximityEvent(Widget->window()->windowHandle(), ++Clock, Ends[0],
                                                                 false);
    QWindowSystemInterface::flushWindowSystemEvents();
  }

private:
  QPointingDevice* Ends[2] = {};
  ulong Clock = 0;
};

// A Qt built without tablet events, and without Windows Ink to stand in, hands the
// pad no pen.
#define SKIP_WITHOUT_TABLET_EVENTS()                                                                                   \
  if (!QT_CONFIG(tabletevent))                                                                                         \
  GTEST_SKIP() << "this Qt takes no tablet events"
#endif

// The offscreen platform's screen given another size for a test's time; false
// on another platform, where a test cannot choose the screen.
class TScreenSized {
public:
  TScreenSized(int Width, int Height) {
    QPlatformNativeInterface* Native = QGuiApplication::platformNativeInterface();
    if (QGuiApplication::platformName() != QLatin1String("offscreen") || !Native)
      return;
    Read = reinterpret_cast<TRead>(Native->nativeResourceForIntegration("configuration"));
    Write = reinterpret_cast<TWrite>(Native->nativeResourceForIntegration("setConfiguration"));
    if (!Read || !Write)
      return;
    Was = Read(Native);
    QJsonObject Configuration = Was;
    QJsonArray Screens = Configuration[QLatin1String("screens")].toArray();
    if (Screens.isEmpty())
      return;
    QJsonObject First = Screens[0].toObject();
    First[QLatin1String("width")] = Width;
    First[QLatin1String("height")] = Height;
    Screens[0] = First;
    Configuration[QLatin1String("screens")] = Screens;
    Write(Configuration, Native);
    QWindowSystemInterface::flushWindowSystemEvents();
    Sized = true;
  }
  ~TScreenSized() {
    if (!Sized)
      return;
    Write(Was, QGuiApplication::platformNativeInterface());
    QWindowSystemInterface::flushWindowSystemEvents();
  }
  TScreenSized(const TScreenSized&) = delete;
  TScreenSized& operator=(const TScreenSized&) = delete;

  explicit operator bool() const { return Sized; }

private:
  using TRead = QJsonObject (*)(QPlatformNativeInterface*);
  using TWrite = void (*)(const QJsonObject&, QPlatformNativeInterface*);
  TRead Read = nullptr;
  TWrite Write = nullptr;
  QJsonObject Was;
  bool Sized = false;
};

// A stroke from From to To, pressing with each of Pressures in turn.
void PlayStroke(TPlayedPen& Pen, QWidget* Widget, QPointF From, QPointF To, const std::vector<double>& Pressures,
                bool Eraser = false) {
  for (std::size_t I = 0; I < Pressures.size(); ++I) {
    const double T = Pressures.size() == 1 ? 0 : double(I) / double(Pressures.size() - 1);
    Pen.Play(Widget, From + (T * (To - From)), Pressures[I], true, Eraser);
  }
  Pen.Play(Widget, To, 0, false, Eraser);
}

// The pad's driver file, laid out as the graph menu's tests have it (Intuos 0..3:
// Default tip, eraser; Krita tip, eraser; Cintiq 4: a tip only; Empty none), with
// curves as the driver writes them: the tip touches a 128th of the range above
// letting go, near the force where the curve starts.
std::string PadCurvesXml() {
  return PreferenceXml({{0, "Default"}, {1, "Krita"}},
                       {{"Intuos",
                         {{0, TCurveEntry{"Tip", 1023, 20, 12, "20 0 512 512 1023 1023"},
                           TCurveEntry{"Eraser", 1023, 41, 33, "40 0 512 512 1023 1023"}},
                          {1, TCurveEntry{"Tip", 1023, 9, 1, "20 0 119 11 703 1023"},
                           TCurveEntry{"Eraser", 1023, 20, 12, "20 0 512 512 1023 1023"}}}},
                        {"Cintiq", {{0, TCurveEntry{"Tip", 2047, 17, 1, "40 0 239 23 1407 2047"}, std::nullopt}}},
                        {"Empty", {}}});
}

class TFormTestPadFixture : public TFormFixture {
protected:
  TTabletForm& Load() {
    WriteDriverFile("Wacom_Tablet.dat", PadCurvesXml());
    TTabletForm& Window = ShowForm();
    EXPECT_EQ(Window.GetSelectedPen(), 0);
    return Window;
  }

  TFormTestPad& OpenPad() {
    Part<QToolButton>(*Form, "BtTestPad")->click();
    TFormTestPad* Pad = Form->GetTestPad();
    EXPECT_NE(Pad, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Pad));
    return *Pad;
  }

  QString Label(const char* Name) const { return Part<QLabel>(*Form, Name)->text(); }
  QString PadText(const char* Name) const { return Part<QLabel>(*Form->GetTestPad(), Name)->text(); }

  TPlayedPen Stylus;
};

TEST_F(TFormTestPadFixture, TheButtonTheKeyAndTheMenuOpenOneNonModalPadOnTheScreen) {
  Load();
  EXPECT_EQ(Form->GetTestPad(), nullptr);
  QTest::keyClick(Part<QComboBox>(*Form, "ComboBox"), Qt::Key_T, Qt::ControlModifier);
  TFormTestPad* Pad = Form->GetTestPad();
  ASSERT_NE(Pad, nullptr);
  EXPECT_TRUE(Pad->isVisible());
  EXPECT_EQ(Pad->windowTitle(), "Test pad");
  EXPECT_TRUE(Pad->isWindow());
  EXPECT_EQ(Pad->windowModality(), Qt::NonModal);
  EXPECT_TRUE(Pad->screen()->availableGeometry().contains(Pad->geometry())) << "off the screen";

  Pad->close();
  Part<QAction>(*Form, "PMTestPad")->trigger();
  EXPECT_EQ(Form->GetTestPad(), Pad);
  EXPECT_TRUE(Pad->isVisible());
  EXPECT_TRUE(Part<QMenu>(*Form, "PopupPenSettings")->actions().contains(Part<QAction>(*Form, "PMTestPad")));
  EXPECT_FALSE(Part<QToolButton>(*Form, "BtTestPad")->toolTip().isEmpty());
}

TEST_F(TFormTestPadFixture, ThePensForceIsShownOnTheGraphWhileItTouches) {
  SKIP_WITHOUT_TABLET_EVENTS();
  Load();
  TFormTestPad& Pad = OpenPad();
  EXPECT_TRUE(PadText("PadNotice").startsWith("No tablet event has arrived yet"));
  // Here the pressure is the force itself; the shown curve is of 1023.
  Pad.findChild<QComboBox*>("PadPressure")->setCurrentIndex(1);
  TPenPad* Canvas = Pad.Canvas();
  Stylus.Play(Canvas, {40, 40}, 0.25, true);
  Stylus.Play(Canvas, {60, 42}, 0.5, true);
  ASSERT_TRUE(Form->GetGraph()->GetPenForce());
  EXPECT_NEAR(*Form->GetGraph()->GetPenForce(), 0.5 * 1023, 0.01);
  EXPECT_EQ(Label("LabelPt"), "Pen");
  EXPECT_EQ(Label("LabelIP"), "Force:");
  EXPECT_EQ(Label("LabelPY"), "~512");
  EXPECT_TRUE(Part<TGraphImage>(*Form, "Image")->PenMark().has_value());

  Stylus.Play(Canvas, {60, 42}, 0, false);
  EXPECT_FALSE(Form->GetGraph()->GetPenForce());
  EXPECT_FALSE(Part<TGraphImage>(*Form, "Image")->PenMark().has_value());
  EXPECT_EQ(Label("LabelPt"), "Info");
  EXPECT_TRUE(PadText("PadStrokeInfo").contains("512 of 1023 (50 %)")) << PadText("PadStrokeInfo").toStdString();
  EXPECT_EQ(Pad.Strokes().Strokes().size(), 1u);
}

// Some tablets send no release when the pen is taken out of reach while it presses.
TEST_F(TFormTestPadFixture, APenTakenOutOfReachEndsItsStroke) {
  SKIP_WITHOUT_TABLET_EVENTS();
  Load();
  TFormTestPad& Pad = OpenPad();
  Stylus.Play(Pad.Canvas(), {40, 40}, 0.4, true);
  Stylus.Play(Pad.Canvas(), {70, 40}, 0.6, true);
  ASSERT_TRUE(Form->GetGraph()->GetPenForce());

  Stylus.LeaveReach(Pad.Canvas());
  EXPECT_FALSE(Form->GetGraph()->GetPenForce());
  EXPECT_FALSE(Part<TGraphImage>(*Form, "Image")->PenMark().has_value());
  EXPECT_FALSE(Pad.Strokes().IsDrawing());

  // Back in reach, the next touch begins a stroke of its own.
  PlayStroke(Stylus, Pad.Canvas(), {40, 80}, {90, 80}, {0.5});
  EXPECT_EQ(Pad.Strokes().Strokes().size(), 2u);
}

TEST_F(TFormTestPadFixture, TheEraserShowsTheEraserCurveAndTheTipTheTip) {
  SKIP_WITHOUT_TABLET_EVENTS();
  Load();
  TFormTestPad& Pad = OpenPad();
  auto* Entries = Part<QComboBox>(*Form, "ComboBox");
  Entries->setCurrentIndex(2); // Krita (Tip)
  Form->ComboBoxChange();
  ASSERT_EQ(Form->GetSelectedPen(), 2);

  PlayStroke(Stylus, Pad.Canvas(), {30, 30}, {90, 30}, {0.3, 0.4}, true);
  EXPECT_EQ(Form->GetSelectedPen(), 3);
  EXPECT_EQ(Entries->currentIndex(), 3);
  EXPECT_EQ(Form->GetGraph()->GetShownPen()->ButtonName, "Eraser");

  PlayStroke(Stylus, Pad.Canvas(), {30, 60}, {90, 60}, {0.3, 0.4}, false);
  EXPECT_EQ(Form->GetSelectedPen(), 2);
  EXPECT_EQ(Entries->currentIndex(), 2);

  // The Cintiq's entry has no eraser curve: the tip stays on show.
  Part<QComboBox>(*Form, "CBoxTablet")->setCurrentIndex(1);
  Form->CBoxTabletChange();
  ASSERT_EQ(Form->GetSelectedPen(), 4);
  PlayStroke(Stylus, Pad.Canvas(), {30, 90}, {90, 90}, {0.3}, true);
  EXPECT_EQ(Form->GetSelectedPen(), 4);
}

TEST_F(TFormTestPadFixture, StrokesAreDrawnAgainThroughAnEditedCurve) {
  Load();
  TFormTestPad& Pad = OpenPad();
  // With the mouse, which every build takes: its strokes have a force too. The
  // events that do not move the pen a pixel on are painted with the next piece.
  QTest::mousePress(Pad.Canvas(), Qt::LeftButton, {}, {20, 50});
  for (const QPoint At : {QPoint(60, 52), QPoint(60, 52), QPoint(150, 58), QPoint(200, 60), QPoint(200, 60)})
    QTest::mouseMove(Pad.Canvas(), At);
  QTest::mouseRelease(Pad.Canvas(), Qt::LeftButton, {}, {200, 60});
  const QImage Before = Pad.Canvas()->Picture().copy();

  // A preset through the graph's menu changes the shown curve: the same forces, other ink.
  for (QAction* Item : Part<QMenu>(*Form, "PMPresets")->actions())
    if (Item->text() == "Softest")
      Item->trigger();
  const QImage Softer = Pad.Canvas()->Picture().copy();
  EXPECT_NE(Softer, Before);
  EXPECT_EQ(Pad.Strokes().SampleCount(), 6u);

  // Undone: the first picture again, pixel for pixel.
  Part<QAction>(*Form, "PMUndo")->trigger();
  EXPECT_EQ(Pad.Canvas()->Picture(), Before);

  Part<QPushButton>(Pad, "PadClear")->click();
  EXPECT_EQ(Pad.Strokes().SampleCount(), 0u);
  QImage Blank(Before.size(), Before.format());
  Blank.fill(Qt::white);
  EXPECT_EQ(Pad.Canvas()->Picture(), Blank);
}

TEST_F(TFormTestPadFixture, AMouseDrawsAndThePadSaysItHasNoPressure) {
  Load();
  TFormTestPad& Pad = OpenPad();
  QTest::mousePress(Pad.Canvas(), Qt::LeftButton, {}, {30, 30});
  QTest::mouseMove(Pad.Canvas(), {80, 40});
  QTest::mouseRelease(Pad.Canvas(), Qt::LeftButton, {}, {80, 40});
  EXPECT_EQ(Pad.Strokes().Strokes().size(), 1u);
  EXPECT_TRUE(PadText("PadNotice").contains("A mouse has no pressure")) << PadText("PadNotice").toStdString();

  if (QT_CONFIG(tabletevent) || QUILLMERE_WINDOWS_INK) {
    PlayStroke(Stylus, Pad.Canvas(), {30, 60}, {90, 60}, {0.5});
    EXPECT_FALSE(PadText("PadNotice").contains("A mouse has no pressure"));
  }
}

TEST_F(TFormTestPadFixture, ThePadsPlaceIsKeptAcrossARun) {
  Load();
  TFormTestPad& Pad = OpenPad();
  Pad.setGeometry(100, 120, 400, 300);
  const QRect Placed = Pad.geometry();
  Form->FormDestroy();
  EXPECT_EQ(TSettingsFile(ProgramDir() + "/Quillmere.ini").ReadString("Quillmere", "Test Pad", ""),
            QStringLiteral("%1,%2,%3,%4")
                .arg(Placed.x())
                .arg(Placed.y())
                .arg(Placed.width())
                .arg(Placed.height())
                .toStdString());

  Form.reset();
  ShowForm();
  EXPECT_EQ(OpenPad().geometry(), Placed);
}

// On a screen too narrow for both where the window stands, the window steps
// aside for the pad, once and at its own size (pad_placement_test.cpp has the
// rule); a place the user gave the pad wins, and the window then stays.
TEST_F(TFormTestPadFixture, TheWindowStepsAsideForThePadUnlessThePadHasItsOwnPlace) {
  const TScreenSized Screen(1280, 800);
  if (!Screen)
    GTEST_SKIP() << "the screen's size can be chosen on the offscreen platform only";
  Load();
  const QRect Free = Form->screen()->availableGeometry();
  ASSERT_EQ(Free.width(), 1280);
  const QRect Before = Form->frameGeometry();
  TFormTestPad& Pad = OpenPad();
  QCoreApplication::processEvents();
  const QRect After = Form->frameGeometry();
  EXPECT_NE(After.topLeft(), Before.topLeft());
  EXPECT_EQ(After.size(), Before.size());
  EXPECT_TRUE(Free.contains(After));
  EXPECT_TRUE(Free.contains(Pad.frameGeometry()));
  EXPECT_FALSE(Pad.frameGeometry().intersects(After));
  EXPECT_EQ(Pad.size(), TFormTestPad(nullptr).size()) << "the pad narrowed while the screen holds both";

  Pad.setGeometry(100, 120, 400, 300);
  const QRect Placed = Pad.geometry();
  Form->FormDestroy();
  Form.reset();
  ShowForm();
  const QRect Centred = Form->frameGeometry();
  EXPECT_EQ(OpenPad().geometry(), Placed);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form->frameGeometry(), Centred);
}

// Three rounds of strokes with the pen, then the proposal used or cancelled.
TEST_F(TFormTestPadFixture, FitToMyStrokesProposesACurveUseTakesItAsOneStepCancelChangesNothing) {
  SKIP_WITHOUT_TABLET_EVENTS();
  Load();
  TFormTestPad& Pad = OpenPad();
  Pad.findChild<QComboBox*>("PadPressure")->setCurrentIndex(1);
  const Pen Before = *Form->GetGraph()->GetShownPen();
  // The pressures of each stroke of the light, normal and hard round.
  const std::array<std::vector<double>, 3> Rounds = {{{0.10, 0.12, 0.15}, {0.40, 0.45, 0.50}, {0.80, 0.85, 0.90}}};
  const auto DrawRounds = [&] {
    Part<QPushButton>(Pad, "PadFit")->click();
    EXPECT_TRUE(PadText("PadFitStep").startsWith("Round 1 of 3: the lightest touch"))
        << PadText("PadFitStep").toStdString();
    for (const std::vector<double>& Pressures : Rounds)
      for (int Stroke = 0; Stroke < TFitWalk::StrokesPerRound; ++Stroke)
        PlayStroke(Stylus, Pad.Canvas(), {30, 30 + (20.0 * Stroke)}, {150, 40 + (20.0 * Stroke)}, Pressures);
  };

  DrawRounds();
  EXPECT_TRUE(Part<QPushButton>(Pad, "PadFitUse")->isVisible());
  EXPECT_TRUE(Form->GetGraph()->FitPreviewDrawn());
  EXPECT_EQ(*Form->GetGraph()->GetShownPen(), Before) << "a proposal is only shown";
  // Cancel: the preview goes, the curve is as it was.
  Part<QPushButton>(Pad, "PadFitCancel")->click();
  EXPECT_FALSE(Form->GetGraph()->FitPreviewDrawn());
  EXPECT_EQ(*Form->GetGraph()->GetShownPen(), Before);
  EXPECT_FALSE(Part<QWidget>(Pad, "PadFitPanel")->isVisible());

  DrawRounds();
  TFitForces Forces;
  for (std::size_t Round = 0; Round < Rounds.size(); ++Round)
    for (int Stroke = 0; Stroke < TFitWalk::StrokesPerRound; ++Stroke)
      for (const double Pressure : Rounds[Round])
        Forces.Rounds[Round].push_back(float(Pressure));
  const Pen Expected = FitCurve(Forces, Before).Curve;
  Part<QPushButton>(Pad, "PadFitUse")->click();
  EXPECT_EQ(*Form->GetGraph()->GetShownPen(), Expected);
  EXPECT_EQ(Form->GetSession().Pens()[0], Expected);
  EXPECT_FALSE(Form->GetGraph()->FitPreviewDrawn());
  EXPECT_EQ(Part<QAction>(*Form, "PMUndo")->text(), "Undo Fit to my strokes");
  Part<QAction>(*Form, "PMUndo")->trigger();
  EXPECT_EQ(Form->GetSession().Pens()[0], Before);
}

// On the tip of a driver's file (thresholds 17 and 1, the curve from force 40 of
// 2047): a press of 40 % sits on the drawn curve at the curve's own output, and a
// touch too light to register leaves the graph's ring hollow at no output and the
// pad only a faint dotted trace.
TEST_F(TFormTestPadFixture, OnTheDriversCurveThePenSitsOnTheCurveAndALightTouchOnlyTraces) {
  SKIP_WITHOUT_TABLET_EVENTS();
  WriteDriverFile("Wacom_Tablet.dat",
                  PreferenceXml({{0, "All Other Applications"}},
                                {{"Intuos Pro S",
                                  {{0, TCurveEntry{"Tip", 2047, 17, 1, "40 0 239 23 1407 2047"},
                                    TCurveEntry{"Eraser", 2047, 81, 65, "40 0 512 512 2047 2047"}}}}}));
  ShowForm();
  TFormTestPad& Pad = OpenPad();
  Pad.findChild<QComboBox*>("PadPressure")->setCurrentIndex(1);
  TPenPad* Canvas = Pad.Canvas();
  auto* Image = Part<TGraphImage>(*Form, "Image");
  const Pen Tip = *Form->GetGraph()->GetShownPen();
  // The graph's plot inside its 16-pixel margin, as it draws the curve.
  const TCurveLayer Drawn = CurveLayerOf(Tip, Image->Picture().size(), 16);

  Stylus.Play(Canvas, {40, 40}, 0.4, true);
  Stylus.Play(Canvas, {120, 40}, 0.4, true);
  ASSERT_TRUE(Image->PenMark().has_value());
  EXPECT_FALSE(Image->PenMark()->Hollow);
  EXPECT_LE(DistanceToPolyline(QPointF(Image->PenMark()->AtCurve), Drawn.Vertices), 1.0);
  // 0.4 of 2047 is 818.8: the curve gives it about 1054, not full output.
  ASSERT_TRUE(Form->GetGraph()->GetPenForce());
  const double Force = *Form->GetGraph()->GetPenForce();
  EXPECT_NEAR(Force, 0.4 * 2047, 1);
  EXPECT_NEAR(Response(Tip, Force), 1054, 2);
  EXPECT_EQ(Label("LabelPX"), QStringLiteral("~%1").arg(std::lround(Response(Tip, Force))));
  EXPECT_EQ(Label("LabelPt"), "Pen");
  Stylus.Play(Canvas, {120, 40}, 0, false);
  const auto Darkest = [&](int FromY, int ToY) {
    int Grey = 255;
    for (int Y = FromY; Y <= ToY; ++Y)
      for (int X = 50; X <= 110; ++X)
        Grey = std::min(Grey, qGray(Canvas->Picture().pixel(X, Y)));
    return Grey;
  };
  EXPECT_LT(Darkest(35, 45), 160) << "a normal press inks";

  // 10 of 2047: below the touch threshold.
  Stylus.Play(Canvas, {40, 90}, 0.005, true);
  Stylus.Play(Canvas, {120, 90}, 0.005, true);
  ASSERT_TRUE(Image->PenMark().has_value());
  EXPECT_TRUE(Image->PenMark()->Hollow);
  // The lower point's opacity is 0: the ring sits on its column.
  EXPECT_EQ(Image->PenMark()->AtCurve.x(), Drawn.PointPx[0].x());
  EXPECT_EQ(Label("LabelPX"), "0");
  EXPECT_EQ(Label("LabelPt"), "Pen, not touching");
  Stylus.Play(Canvas, {120, 90}, 0, false);
  const int Trace = Darkest(85, 95);
  EXPECT_LT(Trace, 250) << "the touch leaves a trace";
  EXPECT_GT(Trace, 150) << "but no ink";
}

} // namespace
