// Renders one SVG picture to PNG files of the given pixel sizes:
//   render_artwork <picture.svg> <output folder> <width>x<height>...
// writes <output folder>/<width>x<height>.png for each size. And the side panel of the
// setup program's first and last pages, the picture on a light background, as BMP:
//   render_artwork --panel <picture.svg> <panel.bmp> <width>x<height>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>

namespace {

// "WxH" as a size; an empty size when it is not one.
QSize ParseSize(const char* Text) {
  const QStringList Sides = QString::fromLatin1(Text).split(QLatin1Char('x'));
  const int Width = Sides.value(0).toInt();
  const int Height = Sides.value(1).toInt();
  return Sides.size() == 2 && Width > 0 && Height > 0 ? QSize(Width, Height) : QSize();
}

// The picture at 60 % of the panel's width, centred a third of the way down, on a
// gradient from white to a pale blue; BMP without alpha, as NSIS takes it.
int RenderPanel(QSvgRenderer& Renderer, const char* Output, const char* SizeText) {
  const QSize Size = ParseSize(SizeText);
  if (Size.isEmpty()) {
    std::fprintf(stderr, "%s: not a size such as 164x314\n", SizeText);
    return 2;
  }
  QImage Image(Size, QImage::Format_RGB32);
  QPainter Painter(&Image);
  QLinearGradient Background(0, 0, 0, Size.height());
  Background.setColorAt(0, Qt::white);
  Background.setColorAt(1, QColor(0xD6, 0xE6, 0xF2));
  Painter.fillRect(Image.rect(), Background);
  const double Side = Size.width() * 0.6;
  Renderer.render(&Painter, QRectF((Size.width() - Side) / 2, Size.height() / 3.0 - Side / 2, Side, Side));
  Painter.end();
  if (!Image.save(QString::fromLocal8Bit(Output), "BMP")) {
    std::fprintf(stderr, "cannot write %s\n", Output);
    return 1;
  }
  return 0;
}

} // namespace

int main(int Argc, char** Argv) {
  const bool Panel = Argc == 5 && std::strcmp(Argv[1], "--panel") == 0;
  if (Panel) {
    --Argc;
    ++Argv;
  }
  if (Argc < 4) {
    std::fprintf(stderr, "usage: %s <picture.svg> <output folder> <width>x<height>...\n", Argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication Application(Argc, Argv);
  QSvgRenderer Renderer(QString::fromLocal8Bit(Argv[1]));
  if (!Renderer.isValid()) {
    std::fprintf(stderr, "%s: not a valid SVG picture\n", Argv[1]);
    return 1;
  }
  if (Panel)
    return RenderPanel(Renderer, Argv[2], Argv[3]);
  const QDir Folder(QString::fromLocal8Bit(Argv[2]));
  if (!Folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "%s: cannot create the folder\n", Argv[2]);
    return 1;
  }
  for (int I = 3; I < Argc; ++I) {
    const QSize Size = ParseSize(Argv[I]);
    if (Size.isEmpty()) {
      std::fprintf(stderr, "%s: not a size such as 32x32\n", Argv[I]);
      return 2;
    }
    QImage Image(Size, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Renderer.render(&Painter, QRectF(QPointF(0, 0), Size));
    Painter.end();
    if (!Image.save(Folder.filePath(QString::fromLatin1(Argv[I]) + QStringLiteral(".png")))) {
      std::fprintf(stderr, "%s: cannot write %s.png\n", Argv[2], Argv[I]);
      return 1;
    }
  }
  return 0;
}
