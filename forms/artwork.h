// The program's glyphs and pictures, drawn from its SVG resources at the
// resolution they are shown at, so they stay crisp at any scale.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

// ":/icons/<Name>.svg" as an icon for buttons.
QIcon Glyph(const QString& Name);

// The same resource rendered to a picture of Size logical pixels.
QPixmap Picture(const QString& Name, QSize Size, qreal DevicePixelRatio = 1.0);

// A picture control that shows its artwork drawn at the control's own size,
// so a control scaled to the screen is filled by a sharp picture.
class TArtPicture : public QLabel {
public:
  // Placed at Place and drawn at once; drawn again whenever its size changes.
  TArtPicture(QString Art, QRect Place, QWidget* Parent);

protected:
  void resizeEvent(QResizeEvent* Event) override;

private:
  void Render();

  QString Art;
};
