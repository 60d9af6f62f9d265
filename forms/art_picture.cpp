/*
 * Renders the art anew at construction and on each resize, so the pixmap is made for the label's
 * size.
 */
#include "artwork.h"

TArtPicture::TArtPicture(QString Art, QRect Place, QWidget* Parent) : QLabel(Parent), Art(std::move(Art)) {
  setGeometry(Place);
  Render();
}

void TArtPicture::resizeEvent(QResizeEvent* Event) {
  QLabel::resizeEvent(Event);
  Render();
}

void TArtPicture::Render() {
  if (!Art.isEmpty() && !size().isEmpty())
    setPixmap(Picture(Art, size(), devicePixelRatioF()));
}
