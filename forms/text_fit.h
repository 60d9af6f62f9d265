// Keeps the texts of a window's placed controls whole when a language makes them
// longer than the room the design gave them.
//
// The windows place their labels and buttons at fixed pixels. A text that no
// longer fits its control first takes free room beside it: to the right, or to
// the left for a right-aligned label, up to the next visible control on its row
// or the window's edge. What still does not fit is cut with an ellipsis, and the
// control's tool tip then starts with the whole text, above the hint it had.
// The window itself keeps its size.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// Fits every label (one line of plain text, not a picture) and every button
// with a text (push, tool, check box, radio) among Window's descendants that no
// layout manages. Run it whenever the window has set its texts, and again after
// the window was scaled: each run starts over from the whole texts and the
// controls' designed widths, so a shorter text gets its control back as designed.
void FitTexts(QWidget* Window);

// For a caption that changes while the window is in use, placed just before
// the control that shows its value: when the caption's text would reach into
// Next, the caption moves left, its text ending a gap short of Next, as far as
// the free room before it allows. A shorter text brings it back to its place.
// FitTexts leaves such a caption to it.
void KeepBefore(QLabel* Caption, const QWidget* Next);

// The whole text of a control FitTexts has cut; otherwise the text it shows.
QString FullText(const QWidget* Control);
