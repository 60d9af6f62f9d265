// The program's glyphs and pictures, drawn from its SVG resources at the
// resolution they are shown at, so they stay crisp at any scale.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// ":/icons/<Name>.svg" as an icon for buttons.
QIcon Glyph(const QString& Name);

// The same resource rendered to a picture of Size logical pixels.
QPixmap Picture(const QString& Name, QSize Size, qreal DevicePixelRatio = 1.0);
