#include "artwork.h"

#include <QDirIterator>

// Where Qt Svg is missing, the artwork comes as PNGs rendered at build time at each
// size it is shown at, times each supported scale; the icon picks the nearest one.
QIcon Glyph(const QString& Name) {
  QIcon Icon;
  QDirIterator Files(QStringLiteral(":/icons/%1").arg(Name), {QStringLiteral("*.png")}, QDir::Files);
  while (Files.hasNext())
    Icon.addFile(Files.next());
  return Icon;
}

QPixmap Picture(const QString& Name, QSize Size, qreal DevicePixelRatio) {
  QPixmap Result = Glyph(Name).pixmap(Size, DevicePixelRatio);
  if (Result.size() != Size * DevicePixelRatio) {
    Result = Result.scaled(Size * DevicePixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Result.setDevicePixelRatio(DevicePixelRatio);
  }
  return Result;
}
