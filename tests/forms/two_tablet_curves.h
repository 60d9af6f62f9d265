// A driver file of two tablets and an empty one, for the window tests of the
// graph menu's curve commands and of undo.
#pragma once

#include "preference_xml.h"

#include <optional>
#include <string>

// Pen positions: Intuos 0..3 (Default tip, eraser; Krita tip, eraser), Cintiq 4
// (a tip of a finer resolution), Empty none.
inline std::string TwoTabletCurvesXml() {
  return PreferenceXml(
      {{0, "Default"}, {1, "Krita"}},
      {{"Intuos",
        {{0, TCurveEntry{"Tip", 1023, 1000, 5, "10 20 300 400 1000 1010"},
          TCurveEntry{"Eraser", 1023, 990, 8, "11 21 310 410 990 1000"}},
         {1, TCurveEntry{"Tip", 1023, 900, 50, "0 0 600 200 1023 1023"},
          TCurveEntry{"Eraser", 1023, 950, 40, "5 5 500 500 1020 1020"}}}},
       {"Cintiq", {{0, TCurveEntry{"Tip", 2047, 2000, 101, "50 61 1501 1800 2047 2040"}, std::nullopt}}},
       {"Empty", {}}});
}
