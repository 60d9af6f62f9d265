#include "graph_image.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TGraphImage::TGraphImage(QWidget* Parent) : QWidget(Parent) {
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  // The picture covers every pixel, so nothing needs erasing below it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& TGraphImage::Picture() {
  if (Image.size() != size()) {
    Image = QImage(size(), QImage::Format_RGB32);
    Image.fill(palette().color(QPalette::Window));
  }
  return Image;
}

void TGraphImage::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  const QRect Area = Event->rect();
  Painter.drawImage(Area, Picture(), Area);
}

void TGraphImage::mousePressEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  emit MouseDown(Event->button(), Event->modifiers(), At.x(), At.y());
}

void TGraphImage::mouseMoveEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  emit MouseMove(Event->modifiers(), At.x(), At.y());
}

void TGraphImage::mouseReleaseEvent(QMouseEvent* Event) {
  const QPoint At = Event->position().toPoint();
  emit MouseUp(Event->button(), Event->modifiers(), At.x(), At.y());
}
