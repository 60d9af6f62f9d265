// What the tablet list shows of each tablet entry: a name the user knows, made
// distinct where the driver lists one tablet twice (over USB and over the
// wireless kit), with a line saying what tells the entries apart.
#pragma once

#include "tt_typedef.h"

#include <string>
#include <vector>

struct TTabletLabel {
  std::string Name;    // "Intuos Pro S", and "Intuos Pro S (2)" for the second of that name
  std::string Details; // the connection and the sensor, for a tool tip; empty when the file says neither
};

// Whether the driver filled a name in itself rather than the tablet or the user
// ("\~81:0"): such a name is never shown.
bool IsPlaceholderName(const std::string& Name);

// A label for every tablet, in the same order. The name is the entry's
// TabletName, else its DefaultTabName, else libwacom's name for the product id
// in its SensorID, else "Tablet" and its position (from 1); a name already
// given to an earlier tablet gets " (2)", " (3)" and so on in document order.
std::vector<TTabletLabel> TabletLabels(const ATabletInfo& Tablets);
