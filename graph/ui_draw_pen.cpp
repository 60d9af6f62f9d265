// The pen's live mark: where a pen pressing with some force is on the shown
// curve, read off the curve by the same code as the test pad and the command
// line, and shown by the control over its picture.
#include "ui_draw.h"

#include "curve_response.h"
#include "graph_captions.h"
#include "graph_image.h"

#include <algorithm>
#include <cmath>

void TDrawClass::ShowPenForce(std::optional<double> Force, bool Touching) {
  PlacePenForce(Force, Touching);
  TellCaptions();
}

void TDrawClass::PlacePenForce(std::optional<double> Force, bool Touching) {
  // A drag owns the texts and the curve until it ends.
  if (Dragging)
    return;
  if (!CurveShown() || (Force && std::isnan(*Force)))
    Force.reset();
  if (!Force) {
    TakePenMarkAway();
    return;
  }
  PenForce = std::clamp(*Force, 0.0, double(std::max(Resolution(), 0)));
  PenTouching = Touching;
  const double Output = PlacePenMark();
  // Without contact the output is exactly nothing, not a value read off the curve.
  Captions = {GraphCaptions::Opacity, GraphCaptions::Force, Touching ? ValueText(RoundHalfEven(Output)) : "0",
              ValueText(RoundHalfEven(*PenForce)), Touching ? GraphCaptions::Pen : GraphCaptions::PenNotTouching};
}

double TDrawClass::PlacePenMark() {
  const std::int32_t R = Resolution();
  const double Output = PenOutput(*Shown, *PenForce, PenTouching);
  const int Dpi = GraphImage->logicalDpiX();
  TPenMark Mark;
  Mark.AtCurve = QPoint(::ValueToX(Output, R, W(), Margin), ::ValueToY(*PenForce, R, H(), Margin));
  Mark.LineY = Mark.AtCurve.y();
  // Inside the frame, which stays black.
  Mark.Left = Margin + 1;
  Mark.Right = W() - Margin - 1;
  // 7 pixels across and a 1-pixel outline at 96 dpi, growing with the screen.
  Mark.Reach = ((3 * Dpi) + 48) / 96;
  Mark.Thickness = std::max(1, Dpi / 96);
  Mark.Hollow = !PenTouching;
  GraphImage->SetPenMark(Mark);
  return Output;
}

void TDrawClass::TakePenMarkAway() {
  if (!PenForce)
    return;
  PenForce.reset();
  GraphImage->SetPenMark(std::nullopt);
  SetRestCaptions();
}
