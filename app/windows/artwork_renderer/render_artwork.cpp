// Renders one SVG picture to PNG files of the given pixel sizes:
//   render_artwork <picture.svg> <output folder> <width>x<height>...
// writes <output folder>/<width>x<height>.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int Argc, char** Argv) {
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
  const QDir Folder(QString::fromLocal8Bit(Argv[2]));
  if (!Folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "%s: cannot create the folder\n", Argv[2]);
    return 1;
  }
  for (int I = 3; I < Argc; ++I) {
    const QString Size = QString::fromLatin1(Argv[I]);
    const QStringList Sides = Size.split(QLatin1Char('x'));
    const int Width = Sides.value(0).toInt();
    const int Height = Sides.value(1).toInt();
    if (Sides.size() != 2 || Width <= 0 || Height <= 0) {
      std::fprintf(stderr, "%s: not a size such as 32x32\n", Argv[I]);
      return 2;
    }
    QImage Image(Width, Height, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter Painter(&Image);
    Renderer.render(&Painter, QRectF(0, 0, Width, Height));
    Painter.end();
    if (!Image.save(Folder.filePath(Size + QStringLiteral(".png")))) {
      std::fprintf(stderr, "%s: cannot write %s.png\n", Argv[2], Argv[I]);
      return 1;
    }
  }
  return 0;
}
