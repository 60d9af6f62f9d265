// One record of the curve array as an edit found it and as it left it: what an
// edit returns, what undo puts back and redo puts forward, and what the command
// line prints.
#pragma once

#include "tt_typedef.h"

#include <cstddef>
#include <vector>

struct TCurveChange {
  std::size_t Index = 0;
  Pen Before;
  Pen After;

  bool Changed() const { return Before != After; }
  bool operator==(const TCurveChange&) const = default;
};

using TCurveChanges = std::vector<TCurveChange>;
