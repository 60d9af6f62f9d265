/*
 * Draws SVG resources by name, as icons or as pixmaps. Glyph gives its QIcon an engine that
 * renders at each size asked for, while Picture renders once for one size and screen scale.
 */
#include "artwork.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString ResourcePath(const QString& Name) {
  return QStringLiteral(":/icons/%1.svg").arg(Name);
}

// Renders the SVG for whatever size a button asks, instead of scaling a bitmap.
class TSvgIconEngine : public QIconEngine {
public:
  explicit TSvgIconEngine(QString Path) : Path(std::move(Path)) {}

  void paint(QPainter* Painter, const QRect& Rect, QIcon::Mode Mode, QIcon::State) override {
    QSvgRenderer Renderer(Path);
    if (Mode == QIcon::Disabled)
      Painter->setOpacity(0.35);
    Renderer.render(Painter, Rect);
    // The painter is the caller's, so the fade must not carry over to what is drawn next.
    Painter->setOpacity(1.0);
  }

  QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override {
    QPixmap Result(Size);
    // A new pixmap's pixels are undefined until filled.
    Result.fill(Qt::transparent);
    QPainter Painter(&Result);
    paint(&Painter, QRect(QPoint(0, 0), Size), Mode, State);
    return Result;
  }

  QIconEngine* clone() const override { return new TSvgIconEngine(Path); }

private:
  QString Path;
};

} // namespace

QIcon Glyph(const QString& Name) {
  // The QIcon takes ownership of the engine.
  return QIcon(new TSvgIconEngine(ResourcePath(Name)));
}

QPixmap Picture(const QString& Name, QSize Size, qreal DevicePixelRatio) {
  // A size of 24 by 24 at ratio 1.5 gets 36 by 36 pixels; once the ratio is set, the painter works
  // in the 24 by 24 units, so the target below is Size unscaled.
  QPixmap Result(Size * DevicePixelRatio);
  Result.setDevicePixelRatio(DevicePixelRatio);
  Result.fill(Qt::transparent);
  QPainter Painter(&Result);
  QSvgRenderer(ResourcePath(Name)).render(&Painter, QRectF(QPointF(0, 0), QSizeF(Size)));
  return Result;
}
