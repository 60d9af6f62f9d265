// The names of Wacom's pens and tablets, for the numbers the driver's preference file
// knows them by: a pen's TransducerID Type (0x842 is the Pro Pen 2) and a tablet's
// SensorID, whose low 16 bits are its USB product id (90833684 = 0x056A0314: the
// product 0x0314, an Intuos Pro S). The names are libwacom's, taken from its data files
// when Quillmere is built (QUILLMERE_LIBWACOM_DATA); a build without those files knows
// no names, and every lookup gives none.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// libwacom's name of the pen (or mouse, or lens cursor) with this tool id, as
// "Pro Pen 2"; the eraser end of a pen has its own id and name ("Pro Pen 2 Eraser").
std::optional<std::string_view> StylusName(std::uint32_t Type);

// Whether the tool id is the eraser end of a pen (turned over to erase). A pen that
// erases through a side button has one id for both and is not an eraser; an unknown
// id is none either.
bool StylusIsEraser(std::uint32_t Type);

// libwacom's name of the Wacom tablet with this USB (or Bluetooth) product id, as
// "Wacom Intuos Pro S" for 0x0314.
std::optional<std::string_view> TabletNameForProduct(std::uint16_t ProductId);

// The USB product id in a SensorID: its low 16 bits.
std::uint16_t ProductIdOfSensor(std::int64_t SensorId);
