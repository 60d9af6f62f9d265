#include "cli_plot.h"

#include "file_system.h"
#include "graph_picture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QSvgGenerator>

#include <stdexcept>

namespace {

constexpr int Margin = 16;

bool EndsWithSvg(const std::string& Path) {
  return QString::fromStdString(Path).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

} // namespace

void WritePlot(const Pen& Curve, const std::string& Path) {
  // The window paints at 96 dpi before its own scaling; so does the plot.
  const TGraphLook Look{QGuiApplication::palette().color(QPalette::Window), QGuiApplication::font(), 96};
  const QImage Picture = GraphPicture(Curve, PlotSize, Look, Margin);

  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  if (EndsWithSvg(Path)) {
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Bytes);
    Svg.setSize(PlotSize);
    Svg.setViewBox(QRect(QPoint(0, 0), PlotSize));
    Svg.setResolution(96);
    Svg.setTitle(QStringLiteral("Pressure curve"));
    QPainter Painter;
    if (!Painter.begin(&Svg))
      throw std::runtime_error("The picture could not be made.");
    Painter.drawImage(QPoint(0, 0), Picture);
    Painter.end();
  } else if (!Picture.save(&Bytes, "PNG")) {
    throw std::runtime_error("The picture could not be made.");
  }
  WriteFileAtomically(Path, Bytes.data().toStdString());
}
