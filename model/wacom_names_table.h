// The rows behind wacom_names.h: generated at build time from libwacom's data files by
// cmake/QuillmereWacomNames.cmake into the build folder (wacom_names_table.cpp), each
// table in ascending order of its ids. Only wacom_names.cpp reads them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A pen (or other tool) of libwacom.stylus under its tool id, the driver's
// TransducerID Type; Eraser when that id is the eraser end of a pen.
struct TWacomStylusRow {
  std::uint32_t Id;
  bool Eraser;
  std::string_view Name;
};

// A tablet of a *.tablet file under a USB or Bluetooth product id of Wacom's.
struct TWacomTabletRow {
  std::uint16_t Id;
  std::string_view Name;
};

// Whether every row's id is above the one before it, as the lookups' binary search
// needs; the generated file checks its tables with it at compile time.
template <typename TRow, std::size_t Count>
constexpr bool IdsAscend(const std::array<TRow, Count>& Rows) {
  return std::adjacent_find(Rows.begin(), Rows.end(),
                            [](const TRow& Left, const TRow& Right) { return Left.Id >= Right.Id; }) == Rows.end();
}

std::span<const TWacomStylusRow> WacomStylusRows();
std::span<const TWacomTabletRow> WacomTabletRows();
