#include "graph_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Extended = long double;

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t HeldToFar(std::int64_t Pixel) {
  return std::int32_t(std::clamp<std::int64_t>(Pixel, -FarPixel, FarPixel));
}

// Span ÷ (Resolution ÷ Value): how far Value lies from the plot area's zero
// edge. A resolution of 0 gives no scale to place a non-zero value on; such a
// value is placed like 0 rather than dividing by zero.
std::int64_t ValueOffset(double Value, std::int32_t Resolution, std::int32_t Span) {
  if (Resolution == 0)
    return 0;
  const Extended Ratio = Extended(Resolution) / Extended(Value);
  return RoundHalfEven(Extended(Span) / Ratio);
}

// (Pixel − Margin) ÷ Span × Resolution, rounded.
std::int64_t PixelOffset(std::int32_t Pixel, std::int32_t Resolution, std::int32_t Span, std::int32_t Margin) {
  const Extended Fraction = (Extended(Pixel) - Extended(Margin)) / Extended(Span);
  return RoundHalfEven(Fraction * Extended(Resolution));
}

} // namespace

std::int32_t RoundHalfEven(long double Value) {
  if (std::isnan(Value))
    return 0;
  if (Value >= Extended(Int32Max))
    return std::int32_t(Int32Max);
  if (Value <= Extended(Int32Min))
    return std::int32_t(Int32Min);
  // llrint rounds in the current mode, which the program never changes from
  // the default: to nearest, halves to even.
  return std::int32_t(std::llrint(Value));
}

std::int32_t ValueToX(double Value, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin) {
  if (Value == 0)
    return Margin;
  return HeldToFar(std::int64_t(Margin) + ValueOffset(Value, Resolution, Size - 2 * Margin));
}

std::int32_t ValueToY(double Value, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin) {
  if (Value == 0)
    return Size - Margin;
  return HeldToFar(std::int64_t(Size - Margin) - ValueOffset(Value, Resolution, Size - 2 * Margin));
}

std::int32_t XToValue(std::int32_t X, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin) {
  return std::int32_t(PixelOffset(X, Resolution, Size - 2 * Margin, Margin));
}

std::int32_t YToValue(std::int32_t Y, std::int32_t Resolution, std::int32_t Size, std::int32_t Margin) {
  const std::int64_t Value = std::int64_t(Resolution) - PixelOffset(Y, Resolution, Size - 2 * Margin, Margin);
  return std::int32_t(std::clamp(Value, Int32Min, Int32Max));
}

std::int32_t ThresholdGap(std::int32_t Height, std::int32_t Margin) {
  return RoundHalfEven(Extended(Height - 2 * Margin) * 0.0078125L);
}

TCurvePolyline CurvePolyline(QPoint Lower, QPoint Middle, QPoint Upper) {
  const auto Sample = [](Extended T, int L, int M, int U) {
    const Extended Rest = 1 - T;
    return RoundHalfEven((Rest * 2 * T * M) + (Rest * Rest * L) + (T * T * U));
  };
  TCurvePolyline Vertices;
  Vertices[0] = Lower;
  std::size_t Count = 1;
  // t is kept in double precision; its 26th value lies just above 1 and ends
  // the loop, so 25 samples fill the places between the two end points.
  for (double T = 0.0; T < 1.0 && Count < CurveVertexCount - 1; T = double(0.04L + T))
    Vertices[Count++] =
        QPoint(Sample(T, Lower.x(), Middle.x(), Upper.x()), Sample(T, Lower.y(), Middle.y(), Upper.y()));
  Vertices[Count] = Upper;
  return Vertices;
}
