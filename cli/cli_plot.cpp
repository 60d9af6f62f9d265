#include "cli_plot.h"

#include "file_system.h"
#include "graph_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <stdexcept>

namespace {

constexpr int Margin = 16;

bool EndsWithSvg(const std::string& Path) {
  return QString::fromStdString(Path).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

// An SVG document holding the picture's pixels as an embedded PNG, at its own size.
// Written out here rather than painted through Qt Svg, which the Windows build lacks.
QByteArray SvgHolding(const QByteArray& Png, QSize Size) {
  const QByteArray Width = QByteArray::number(Size.width());
  const QByteArray Height = QByteArray::number(Size.height());
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
         " version=\"1.2\" baseProfile=\"tiny\" width=\"" +
         Width + "\" height=\"" + Height + "\" viewBox=\"0 0 " + Width + " " + Height +
         "\">\n"
         "<title>Pressure curve</title>\n"
         "<image x=\"0\" y=\"0\" width=\"" +
         Width + "\" height=\"" + Height + "\" preserveAspectRatio=\"none\" xlink:href=\"data:image/png;base64," +
         Png.toBase64() +
         "\"/>\n"
         "</svg>\n";
}

} // namespace

void WritePlot(const Pen& Curve, const std::string& Path) {
  // The window paints at 96 dpi before its own scaling; so does the plot.
  const TGraphLook Look{QGuiApplication::palette().color(QPalette::Window), QGuiApplication::font(), 96};
  const QImage Picture = GraphPicture(Curve, PlotSize, Look, Margin);

  QBuffer Bytes;
  Bytes.open(QIODevice::WriteOnly);
  if (!Picture.save(&Bytes, "PNG"))
    throw std::runtime_error(QCoreApplication::translate("CliPlot", "The picture could not be made.").toStdString());
  const QByteArray Contents = EndsWithSvg(Path) ? SvgHolding(Bytes.data(), Picture.size()) : Bytes.data();
  WriteFileAtomically(Path, Contents.toStdString());
}
