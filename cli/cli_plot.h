// The command line's picture of a curve: the graph's own painting, at the size
// the window shows it, into a PNG file or an SVG file that holds those pixels.
#pragma once

#include "tt_typedef.h"

#include <QSize>

#include <string>

inline constexpr QSize PlotSize{500, 500};

// Path ends in .png or .svg (any case). Needs a QGuiApplication. The file is
// replaced atomically; a failure throws and leaves it as it was.
void WritePlot(const Pen& Curve, const std::string& Path);
