/*
 * Checks the control that shows the graph: it keeps a picture of its own size, paints it pixel for
 * pixel and turns mouse events into signals with the position in its own coordinates. Each test
 * builds its own control and resizes it before asking for the picture, because the picture takes
 * the size the control has at that moment.
 */
#include "graph_image.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A move sent to the control itself: on a real windowing system QTest::mouseMove
// moves the system's cursor, and a move outside the window may never arrive.
void MoveMouse(QWidget& Control, QPoint Position, Qt::MouseButtons Buttons) {
  // A move is caused by no button, hence NoButton first; the buttons held meanwhile go in the next
  // argument.
  QMouseEvent Move(QEvent::MouseMove, Position, Control.mapToGlobal(Position), Qt::NoButton, Buttons, Qt::NoModifier);
  // sendEvent delivers before it returns, so the event may live on the stack and its signal is
  // already recorded afterwards.
  QApplication::sendEvent(&Control, &Move);
}

TEST(GraphImage, PictureFollowsTheControlSize) {
  TGraphImage Image;
  Image.resize(500, 500);
  QImage& Picture = Image.Picture();
  EXPECT_EQ(Picture.size(), QSize(500, 500));
  EXPECT_EQ(Picture.format(), QImage::Format_RGB32);

  Picture.setPixel(7, 9, 0xFF123456u);
  EXPECT_EQ(Image.Picture().pixel(7, 9), 0xFF123456u) << "an unchanged size keeps the picture";

  Image.resize(625, 600);
  EXPECT_EQ(Image.Picture().size(), QSize(625, 600));
  EXPECT_EQ(Image.Picture().format(), QImage::Format_RGB32);
}

TEST(GraphImage, ShowsThePictureAsItIs) {
  TGraphImage Image;
  Image.resize(120, 80);
  QImage& Picture = Image.Picture();
  // Each channel varies in its own way and stays below 256, so a shifted, scaled or mirrored
  // picture would differ.
  for (int y = 0; y < Picture.height(); ++y)
    for (int x = 0; x < Picture.width(); ++x)
      Picture.setPixel(x, y, qRgb(x * 2, y * 3, (x ^ y) & 0xFF));
  // Images of different formats do not compare equal, hence the conversion.
  EXPECT_EQ(Image.grab().toImage().convertToFormat(QImage::Format_RGB32), Picture);
}

TEST(GraphImage, CrossCursorAndHoverMovesByDefault) {
  TGraphImage Image;
  EXPECT_EQ(Image.cursor().shape(), Qt::CrossCursor);
  // Without tracking, Qt sends moves only while a button is held.
  EXPECT_TRUE(Image.hasMouseTracking());
}

TEST(GraphImage, HandsMouseEventsOnAsSignals) {
  TGraphImage Image;
  Image.resize(500, 500);
  Image.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Image));
  QSignalSpy Downs(&Image, &TGraphImage::MouseDown);
  QSignalSpy Moves(&Image, &TGraphImage::MouseMove);
  QSignalSpy Ups(&Image, &TGraphImage::MouseUp);

  MoveMouse(Image, QPoint(40, 50), Qt::NoButton);
  QTest::mousePress(&Image, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
  // Outside the control on both axes: the signal must carry the position unclamped.
  MoveMouse(Image, QPoint(-5, 600), Qt::RightButton);
  QTest::mouseRelease(&Image, Qt::RightButton, Qt::ControlModifier, QPoint(-7, 610));

  ASSERT_EQ(Downs.count(), 1);
  EXPECT_EQ(Downs[0][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(Downs[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
  EXPECT_EQ(Downs[0][2].toInt(), 10);
  EXPECT_EQ(Downs[0][3].toInt(), 20);

  // The windowing system may add moves of its own, so only the first and the last are compared.
  ASSERT_GE(Moves.count(), 2);
  EXPECT_EQ(Moves.first()[1].toInt(), 40);
  EXPECT_EQ(Moves.first()[2].toInt(), 50);
  EXPECT_EQ(Moves.last()[1].toInt(), -5);
  EXPECT_EQ(Moves.last()[2].toInt(), 600);

  ASSERT_EQ(Ups.count(), 1);
  EXPECT_EQ(Ups[0][0].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(Ups[0][1].value<Qt::KeyboardModifiers>(), Qt::ControlModifier);
  EXPECT_EQ(Ups[0][2].toInt(), -7);
  EXPECT_EQ(Ups[0][3].toInt(), 610);
}

} // namespace
