// Shared pieces of the graph's tests: a graph on a real control of a given
// size, and curves placed on chosen pixels.
#pragma once

#include "graph_image.h"
#include "graph_style.h"
#include "ui_draw.h"

#include <QImage>
#include <QPoint>

#include <optional>
#include <ostream>
#include <vector>

// A graph on a control of Size × Size pixels, showing the records of Pens.
// Like the window, the fixture owns the records and their saved curves, shows
// one of them by value, and puts the graph's edits of the shown curve into the
// record shown last.
struct TGraphOnImage {
  explicit TGraphOnImage(int Size, APen Records = APen()) : Pens(std::move(Records)) {
    Image.resize(Size, Size);
    QObject::connect(&Graph, &TDrawClass::CurveChanged, [this](const Pen& Values) {
      if (StoreInto < Pens.size())
        Pens[StoreInto] = Values;
    });
  }
  // Record Index with its saved curve (Saved[Index], when there is one), as
  // the window shows the selected record; the empty graph for an index out of
  // range.
  void Show(std::int32_t Index) {
    const bool Valid = Index >= 0 && std::size_t(Index) < Pens.size();
    if (Valid)
      StoreInto = std::size_t(Index);
    const bool HasSaved = Valid && std::size_t(Index) < Saved.size();
    Graph.ShowPen(Valid ? std::optional<Pen>(Pens[std::size_t(Index)]) : std::nullopt,
                  HasSaved ? std::optional<Pen>(Saved[std::size_t(Index)]) : std::nullopt);
  }
  APen Pens;
  std::vector<Pen> Saved;
  std::size_t StoreInto = 0;
  TGraphImage Image;
  TDrawClass Graph{&Image};
};

// The threshold grips' columns on the 500-pixel graph: the upper left of the
// plot area, the lower right of it.
inline constexpr int UpperGripX = 16 - GraphStyle::GripOffset;
inline constexpr int LowerGripX = 484 + GraphStyle::GripOffset;

// With PressureResolution 468 on the 500-pixel graph every value sits on its
// own pixel: value v lies at x 16 + v and at y 484 − v.
inline constexpr std::int32_t PixelResolution = 468;

inline Pen PixelPen(QPoint Lower, QPoint Middle, QPoint Upper, int UpperThresholdY, int LowerThresholdY) {
  Pen Result;
  Result.ButtonName = "Tip";
  Result.PressureResolution = PixelResolution;
  Result.P1X = Lower.x() - 16;
  Result.P1Y = 484 - Lower.y();
  Result.P2X = Middle.x() - 16;
  Result.P2Y = 484 - Middle.y();
  Result.P3X = Upper.x() - 16;
  Result.P3Y = 484 - Upper.y();
  Result.UpperThreshold = 484 - UpperThresholdY;
  Result.LowerThreshold = 484 - LowerThresholdY;
  return Result;
}

inline Pen ValuePen(std::int32_t Resolution, std::int32_t P1X, std::int32_t P1Y, std::int32_t P2X, std::int32_t P2Y,
                    std::int32_t P3X, std::int32_t P3Y, std::int32_t Upper, std::int32_t Lower) {
  Pen Result;
  Result.ButtonName = "Tip";
  Result.PressureResolution = Resolution;
  Result.P1X = P1X;
  Result.P1Y = P1Y;
  Result.P2X = P2X;
  Result.P2Y = P2Y;
  Result.P3X = P3X;
  Result.P3Y = P3Y;
  Result.UpperThreshold = Upper;
  Result.LowerThreshold = Lower;
  return Result;
}

inline APen PensOf(std::initializer_list<Pen> Pens) {
  APen Result;
  for (const Pen& One : Pens)
    Result.push_back(One);
  return Result;
}

inline QRgb ColourAt(const QImage& Picture, int X, int Y) {
  return Picture.pixel(X, Y) & 0xFFFFFFu;
}

// Readable failures.
inline void PrintTo(const QPoint& Point, std::ostream* Out) {
  *Out << '(' << Point.x() << ", " << Point.y() << ')';
}

inline void PrintTo(const TCaptions& Captions, std::ostream* Out) {
  *Out << "{\"" << Captions.CaptionX << "\" \"" << Captions.CaptionY << "\" \"" << Captions.ValueX << "\" \""
       << Captions.ValueY << "\" \"" << Captions.Title << "\"}";
}

inline void PrintTo(const Pen& Shown, std::ostream* Out) {
  *Out << "{R " << Shown.PressureResolution << ", P1 " << Shown.P1X << '/' << Shown.P1Y << ", P2 " << Shown.P2X << '/'
       << Shown.P2Y << ", P3 " << Shown.P3X << '/' << Shown.P3Y << ", thresholds " << Shown.UpperThreshold << '/'
       << Shown.LowerThreshold << '}';
}
