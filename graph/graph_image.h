// The main window's graph control: holds the picture the graph paints into,
// shows it, and hands its mouse events on as signals.
#pragma once

#include <QImage>
#include <QWidget>

class TGraphImage : public QWidget {
  Q_OBJECT

public:
  explicit TGraphImage(QWidget* Parent = nullptr);

  // The picture, RGB32 and the control's size in pixels. Made on first use and
  // made anew, blank, whenever the control's size has changed since.
  QImage& Picture();

signals:
  // Positions are in the control's pixels and may lie outside it while a
  // button is held.
  void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
  void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

private:
  QImage Image;
};
