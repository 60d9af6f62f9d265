// The words of the graph's information line, the narrow line of labels above
// the graph, as their English source texts in the translation context
// "TDrawClass". The graph keeps these, never their translations: GetCaptions
// shows them in the language of the moment.
#pragma once

#include <QtGlobal>

namespace GraphCaptions {

//: Caption in the narrow information line above the pressure graph, before the output value (the x axis, how much
//: ink or opacity the pressure gives) of the point under the mouse, of a dragged point or of the pen.
inline constexpr const char* Opacity = QT_TRANSLATE_NOOP("TDrawClass", "Opacity:");
//: Caption in the narrow information line above the pressure graph, before the pen pressure value (the y axis) of
//: the point under the mouse, of a dragged point or of the pen.
inline constexpr const char* Force = QT_TRANSLATE_NOOP("TDrawClass", "Force:");
//: Caption in the narrow information line above the pressure graph, before the pressure value of the threshold
//: under the mouse or being dragged.
inline constexpr const char* Value = QT_TRANSLATE_NOOP("TDrawClass", "Value:");

// Titles: what the values belong to.
//: Title in the narrow information line above the pressure graph while nothing in particular is pointed at.
inline constexpr const char* Info = QT_TRANSLATE_NOOP("TDrawClass", "Info");
//: Title in the narrow information line above the pressure graph: the values are those of the tablet pen pressing
//: now.
inline constexpr const char* Pen = QT_TRANSLATE_NOOP("TDrawClass", "Pen");
//: Title in the narrow information line above the pressure graph: the tablet pen is near the tablet but its tip
//: does not touch it.
inline constexpr const char* PenNotTouching = QT_TRANSLATE_NOOP("TDrawClass", "Pen, not touching");
//: Title in the narrow information line above the pressure graph: the higher of the curve's two pressure
//: thresholds (a line across the graph, with its grip at the left edge), under the mouse or being dragged.
inline constexpr const char* UpperThreshold = QT_TRANSLATE_NOOP("TDrawClass", "Upper Threshold");
//: Title in the narrow information line above the pressure graph: the lower of the curve's two pressure
//: thresholds (a line across the graph, with its grip at the right edge), under the mouse or being dragged.
inline constexpr const char* LowerThreshold = QT_TRANSLATE_NOOP("TDrawClass", "Lower Threshold");

// The curve's control points, by index: 0 the lower, 1 the middle, 2 the upper.
inline constexpr const char* PointNames[3] = {
    //: Title in the narrow information line above the pressure graph: the curve's first control point, at the
    //: lowest pressure.
    QT_TRANSLATE_NOOP("TDrawClass", "Lower Point"),
    //: Title in the narrow information line above the pressure graph: the curve's middle control point.
    QT_TRANSLATE_NOOP("TDrawClass", "Middle Point"),
    //: Title in the narrow information line above the pressure graph: the curve's last control point, at the
    //: highest pressure.
    QT_TRANSLATE_NOOP("TDrawClass", "Upper Point"),
};

} // namespace GraphCaptions
