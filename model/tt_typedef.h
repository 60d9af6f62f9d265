// The plain records that carry the preference file's content between the
// handler, the main window, the graph and the curve tools.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One pressure curve: a tip or an eraser settings element of one transducer
// entry of one tablet. Every value is in the driver's pressure units.
struct Pen {
  std::string ButtonName; // UTF-8
  std::int32_t PressureResolution = 0;
  std::int32_t P1X = 0; // opacity of the lower control point
  std::int32_t P1Y = 0; // force of the lower control point
  std::int32_t P2X = 0; // middle control point
  std::int32_t P2Y = 0;
  std::int32_t P3X = 0; // upper control point
  std::int32_t P3Y = 0;
  std::int32_t UpperThreshold = 0;
  std::int32_t LowerThreshold = 0;
  std::int32_t ApplicationId = 0;
  std::int32_t TabletIndex = 0;
  // The pen whose entry holds the curve: an index into its tablet's
  // Transducers; -1 where the record comes from no file.
  std::int32_t Transducer = -1;

  bool operator==(const Pen&) const = default;
};
using APen = std::vector<Pen>;

// The eight values that make a curve, in the order the curve tools store them:
// the control points, then the upper and the lower threshold. The record's
// name, resolution, application and tablet are not among them.
inline constexpr std::array<std::int32_t Pen::*, 8> CurveFields = {
    &Pen::P1X, &Pen::P1Y, &Pen::P2X, &Pen::P2Y, &Pen::P3X, &Pen::P3Y, &Pen::UpperThreshold, &Pen::LowerThreshold};

// The first six of CurveFields: the control points.
inline constexpr std::size_t ControlPointFields = 6;

// Whether A and B hold the same values in the first Count of CurveFields: all
// eight, or with ControlPointFields the control points alone.
inline bool SameCurveValues(const Pen& A, const Pen& B, std::size_t Count = CurveFields.size()) {
  for (std::size_t I = 0; I < Count; ++I)
    if (A.*CurveFields[I] != B.*CurveFields[I])
      return false;
  return true;
}

// One pen of a tablet, however many transducer entries (one per application)
// the file keeps of it.
struct TTransducer {
  std::string Name;                   // as the lists name it: "Pro Pen 2", "Pro Pen 2 #6391", "Pen 0x4802"
  std::optional<std::int64_t> Type;   // the TransducerID Type it is named by; none without one
  std::optional<std::int64_t> Serial; // its SerialNumber; none where the file gives none
  bool Identified = false;            // its entries have a TransducerID: the file says which pen it is

  bool operator==(const TTransducer&) const = default;
};

struct TabletInfo {
  std::string TabletName; // UTF-8
  std::int32_t TabletIndex = 0;
  // What else the file says of the tablet, to tell entries of one name apart
  // (tablet_labels.h): the driver's own name for it, its sensor (the low 16
  // bits are its USB product id) and its wireless address, set when the entry
  // is the tablet over the wireless kit. Empty or none where the file has none.
  std::string DefaultTabName = {};
  std::optional<std::int64_t> SensorId = std::nullopt;
  std::string WirelessAddress = {};
  // Its pens, in the order the file first mentions them.
  std::vector<TTransducer> Transducers = {};

  bool operator==(const TabletInfo&) const = default;
};
using ATabletInfo = std::vector<TabletInfo>;

struct TAppInfo {
  std::int32_t ApplicationId = 0;
  std::string ApplicationName; // UTF-8
  // The program the driver gives these settings, as a file name (UTF-8): the
  // file name of the entry's ApplicationLongName, the program's full path
  // (C:\Program Files\Krita (x64)\bin\krita.exe gives krita.exe). Empty for
  // the entry that serves all other applications, whose path is empty.
  std::string ExecutableName;

  bool operator==(const TAppInfo&) const = default;
};
using AAppInfo = std::vector<TAppInfo>;

// The five texts of the graph's information line.
struct TCaptions {
  std::string CaptionX;
  std::string CaptionY;
  std::string ValueX;
  std::string ValueY;
  std::string Title;

  bool operator==(const TCaptions&) const = default;
};
