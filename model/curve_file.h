// One pressure curve in a small JSON file of its own (".qmcurve"), to carry a
// curve to another machine or person, and its import onto a curve of any resolution.
#pragma once

#include "tt_typedef.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view CurveFileFormat = "quillmere-curve";
inline constexpr std::int32_t CurveFileVersion = 1;
inline constexpr std::string_view CurveFileExtension = ".qmcurve";

// The names of the eight values in the file, in the order of CurveFields.
inline constexpr std::array<std::string_view, 8> CurveValueNames = {"P1X", "P1Y", "P2X",   "P2Y",
                                                                    "P3X", "P3Y", "UPPER", "LOWER"};

struct TCurveFile {
  std::string Name;                     // free text, UTF-8
  std::string ButtonName;               // where the curve came from, UTF-8
  std::string ApplicationName;          // UTF-8
  std::int32_t PressureResolution = 0;  // the scale of Values
  std::array<std::int32_t, 8> Values{}; // in the order of CurveFields

  bool operator==(const TCurveFile&) const = default;
};

// What a read found: the curve, or the first problem in words.
struct TCurveFileResult {
  bool Ok = false;
  std::string Message; // empty when Ok
  TCurveFile Curve;    // meaningful only when Ok
};

// What an import did to the target record.
struct TCurveImport {
  bool Ok = false;
  bool Scaled = false; // the file's resolution differed from the target's
  std::string Message; // why nothing changed, or how the values were scaled; empty otherwise
};

// The curve of Record, named Name, from the application ApplicationName.
TCurveFile CurveFileFromPen(const Pen& Record, std::string ApplicationName, std::string Name);

// The first reason a reader would refuse Curve, empty when there is none.
std::string CurveFileProblem(const TCurveFile& Curve);

// The file's text: indented JSON, the values in the editor's order. A curve the
// reader would refuse is not written: both throw std::runtime_error with the
// reader's message. The file is replaced atomically; on any failure it keeps its
// old bytes and std::system_error or std::runtime_error is thrown.
std::string WriteCurveFileText(const TCurveFile& Curve);
void WriteCurveFile(const std::string& Path, const TCurveFile& Curve);

// Reads a curve file's text, or the file at Path (UTF-8). A text of another
// format or version, a missing or non-integer value, a negative resolution or a
// value outside 0..resolution is refused with a message naming the problem.
TCurveFileResult ReadCurveFileText(std::string_view Text);
TCurveFileResult ReadCurveFile(const std::string& Path);

// Puts the eight values of Curve into Target, scaled proportionally from the
// file's resolution to Target's, rounded to the nearest whole number (halves
// away from zero) and clamped to 0..Target's resolution. Every other field of
// Target stays. On failure (a negative resolution, or nothing to scale from a
// resolution of 0 to a larger one) Target is not changed.
TCurveImport ImportCurve(const TCurveFile& Curve, Pen& Target);
