// How far a point lies from a polyline, in pixels: for checking that what is
// read off a curve lies on the curve the graph draws.
#pragma once

#include <QLineF>
#include <QPointF>

#include <algorithm>
#include <limits>

template <typename TVertices>
double DistanceToPolyline(QPointF Point, const TVertices& Vertices) {
  double Nearest = std::numeric_limits<double>::max();
  for (std::size_t I = 0; I + 1 < Vertices.size(); ++I) {
    const QPointF A = Vertices[I], B = Vertices[I + 1];
    const QPointF Along = B - A;
    const double Length2 = QPointF::dotProduct(Along, Along);
    const double T = Length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(Point - A, Along) / Length2, 0.0, 1.0);
    Nearest = std::min(Nearest, QLineF(Point, A + (T * Along)).length());
  }
  return Nearest;
}
