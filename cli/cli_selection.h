// Which curves of the loaded file a selector means, and the names a curve is
// shown by: its tablet, its application, its pen and its button.
#pragma once

#include "cli_arguments.h"
#include "tt_typedef.h"

#include <cstddef>
#include <string>
#include <vector>

// The loaded records as the session holds them: a view, so what a command
// changes through the session shows here at once.
struct TCurveBook {
  const APen& Pens;
  const ATabletInfo& Tablets;
  const AAppInfo& Apps;
};

// The tablet's and the application's names of the curve at Index; an
// application missing from the file's list is named by its number.
std::string TabletNameOf(const TCurveBook& Book, std::size_t Index);
std::string ApplicationNameOf(const TCurveBook& Book, std::size_t Index);
// The curve's number within its application entry, which --button also takes.
std::size_t ButtonNumberOf(const TCurveBook& Book, std::size_t Index);
// The name of the curve's pen where the window's list names it (its
// application has curves of several pens on its tablet), else empty.
std::string ListedPenNameOf(const TCurveBook& Book, std::size_t Index);
// "[3] Intuos Pro M / Krita / Tip", with the pen where the list names it:
// "[3] Intuos Pro M / Krita / Pro Pen 3D / Tip".
std::string DescribeCurve(const TCurveBook& Book, std::size_t Index);

// The curves Selector means, in reading order. A selector that means none, or
// an index past the last curve, is a TUsageError.
std::vector<std::size_t> SelectCurves(const TCurveBook& Book, const TSelector& Selector);
// The one curve Selector means; a TUsageError when it means several.
std::size_t SelectOneCurve(const TCurveBook& Book, const TSelector& Selector);
