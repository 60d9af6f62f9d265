// The pressure graph: a curve shown on the main window's graph control, painted
// there and reshaped by dragging its points or by the keys.
#pragma once

#include "graph_mapping.h"
#include "graph_picture.h"
#include "tt_typedef.h"

#include <QColor>
#include <QObject>
#include <QPoint>
#include <Qt>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TGraphImage;
class TNotXorPainter;

// The graph owns its copy of the shown curve and its gestures on it, and tells
// its owner by signals: it keeps no reference to anyone's records.
class TDrawClass : public QObject {
  Q_OBJECT
public:
  explicit TDrawClass(TGraphImage* Image, QObject* Parent = nullptr);
  ~TDrawClass() override;
  TDrawClass(const TDrawClass&) = delete;
  TDrawClass& operator=(const TDrawClass&) = delete;

  // The curve on show as the graph holds it (during a drag, the dragged
  // values); null when the graph is empty.
  const Pen* GetShownPen() const { return Shown ? &*Shown : nullptr; }

  // Whether the base layer holds the saved curve now: while the shown curve's
  // control points differ from its saved ones.
  bool SavedCurveDrawn() const { return SavedDrawn; }

  // A curve proposed from the user's strokes, and the forces it was fitted to:
  // drawn faintly under the shown curve until taken away (std::nullopt) or
  // until another curve is shown (ShowPen). The picture is painted anew.
  void SetFitPreview(std::optional<TFitPreview> Preview);
  bool FitPreviewDrawn() const { return CurveShown() && FitPreview.has_value(); }

  // Shows a copy of Curve, or the empty graph for none, with Saved, the curve
  // as the preference file holds it (last read or written): drawn faintly
  // under the shown curve while their control points differ. Takes any fit
  // preview and pen mark away. A drag in progress ends first, as a release
  // would (DragEnded), so that the owner never thinks a drag open that the
  // graph has left.
  void ShowPen(std::optional<Pen> Curve, std::optional<Pen> Saved = std::nullopt);
  // The empty graph: frame, plot area and grid.
  void DrawGrid();
  // The curve, its points and its thresholds, painted so that painting them a
  // second time erases them.
  void DrawCurve();

  // A press on a point (or on a threshold's grip, unless locked) begins a
  // drag; each move while dragging is a drag step, a move without a drag is
  // hover feedback. A press while a drag is open (another button, or a release
  // that went elsewhere) goes on with the same drag. The owner may call
  // MouseUp itself, say before a menu command, to end a drag whose release
  // went to the menu just as that release would have.
  void MouseDown(int X, int Y);
  void MouseMove(int X, int Y);
  void MouseUp();
  // The information line's texts in the current language.
  TCaptions GetCaptions() const;

  // Keyboard editing. While the control has the focus one handle is selected:
  // 0..2 a control point, 3 the upper and 4 the lower threshold (the thresholds
  // only while they can be dragged). Tab and Backtab select the next or the
  // previous handle, arrows move it one pixel (ten with Shift) as a drag step
  // would, Escape during a drag puts the curve back as it was at the press.
  // Returns false for a key it has no use for, and for Tab past the last
  // handle or Backtab before the first, so that the focus moves on.
  bool KeyDown(int Key, Qt::KeyboardModifiers Shift);
  // Tab selects the first handle, Backtab the last, and shows its texts; the
  // focus coming any other way keeps the selection.
  void FocusIn(Qt::FocusReason Reason);
  std::int32_t GetFocusHandle() const { return FocusHandle; }

  // Where a pen pressing with Force (in the shown curve's units) is on the shown
  // curve: a horizontal line across the plot area at that force and a filled
  // marker on the curve at (Response(shown, Force), Force) while the tip touches;
  // a hollow marker at output 0 while it does not, with "Opacity: 0" and a note
  // that it does not touch. The information line's texts are as during a drag.
  // std::nullopt takes them away (the rest texts come back).
  // The mark is drawn over the picture, never into it. A force outside 0..the
  // resolution is held to it; one that is not a number counts as none. With no
  // curve shown there is nothing to mark, and ShowPen takes the mark away.
  // During a drag the call is ignored altogether: the force is not remembered
  // and the texts stay the drag's. A mark shown before the drag stays at its
  // force and follows the curve as it is reshaped, as it does for key steps.
  void ShowPenForce(std::optional<double> Force, bool Touching = true);
  std::optional<double> GetPenForce() const { return PenForce; }
  bool GetPenTouching() const { return PenTouching; }

  void SetLockThresholds(bool Value);
  void SetLinearCurve(bool Value);
  void SetRestrictPoints(bool Value);

  // Pressure units to pixels and back, on the shown curve's resolution and
  // the control's current size.
  std::int32_t ValueToX(std::int32_t Value) const;
  std::int32_t ValueToY(std::int32_t Value) const;
  std::int32_t XToValue(std::int32_t X) const;
  std::int32_t YToValue(std::int32_t Y) const;

  // The vertices of the shown curve's polyline.
  TCurvePolyline Polyline() const;

  // The working state, readable for the main window's tests and this unit's own.
  const std::array<QPoint, 3>& GetPointPx() const { return PointPx; }
  std::int32_t GetUpperThresholdY() const { return UpperThresholdY; }
  std::int32_t GetLowerThresholdY() const { return LowerThresholdY; }
  bool IsDragging() const { return Dragging; }
  std::int32_t GetHitIndex() const { return HitIndex; }
  bool GetLockThresholds() const { return LockThresholds; }
  bool GetLinearCurve() const { return LinearCurve; }
  bool GetRestrictPoints() const { return RestrictPoints; }

signals:
  // Handles are those of GetHitIndex: 0..2 a control point, 3 the upper and 4
  // the lower threshold.
  // A mouse drag of Handle began; the curve is as it was at the press.
  void DragBegan(int Handle);
  // The shown curve changed by the graph's hand: every drag step, every key
  // move, and the put-back of Escape. Never for ShowPen.
  void CurveChanged(const Pen& Values);
  // The information line's texts: at every press, move and release of the
  // mouse, every key the graph uses, Tab focus and pen mark, whether or not
  // they differ from the last, so that a listener that showed other texts in
  // between shows the graph's again.
  void CaptionsChanged(const TCaptions& Captions);
  // The drag ended by its release, or by ShowPen cutting it short; Before is
  // the curve at the press, After as the graph held it at the end.
  void DragEnded(int Handle, const Pen& Before, const Pen& After);
  // Escape put the curve back as it was at the press (CurveChanged told the
  // values first); no DragEnded follows.
  void DragCancelled(int Handle);
  // An arrow key moved Handle, after the CurveChanged of the move.
  void KeyMoved(int Handle, const Pen& Before, const Pen& After);

private:
  int W() const;
  int H() const;
  bool CurveShown() const { return Shown.has_value(); }
  // Tells the shown curve's values, as they are now.
  void TellCurve();
  void TellCaptions();
  // Ends an open drag as its release would.
  void EndDrag();
  std::int32_t Resolution() const;
  // The whole picture of the shown curve from its current pixels: grid,
  // the saved curve when it differs, the fit preview, corner marks, and the
  // curve layer.
  void PaintPicture();
  bool ShowsSavedCurve() const;
  // After the shown curve changed with its layer erased: paints the layer
  // again, and the whole picture when the saved curve comes or goes.
  void RedrawCurveLayer();
  void SetRestCaptions();
  // A value as the information line shows it: "~" and the whole number.
  static std::string ValueText(std::int32_t Value);
  void SetThresholdCaptions(const char* Title, std::int32_t Value);
  // One step of a drag of handle Index (a HitIndex) to (X, Y), for the mouse and
  // the keyboard alike: erases the curve layer, moves the handle under the
  // constraints, stores the values and captions, and paints the layer again.
  void DragStep(int Index, int X, int Y);
  void DragPoint(int Index, int X, int Y);
  void DragUpperThreshold(int Y);
  void DragLowerThreshold(int Y);
  // What a press hits, and the drag it begins.
  void Press(int X, int Y);
  void Hover(int X, int Y);
  bool Selectable(int Handle) const;
  QPoint HandlePx(int Handle) const;
  void SelectHandle(int Handle);
  void ShowHandleCaptions(int Handle);
  void ShowFocusMark();
  bool CancelDrag();
  // KeyDown but for the texts.
  bool UseKey(int Key, Qt::KeyboardModifiers Shift);
  // Places the pen's mark for PenForce on the shown curve; returns the output
  // the curve gives that force.
  double PlacePenMark();
  // ShowPenForce but for the texts.
  void PlacePenForce(std::optional<double> Force, bool Touching);
  void TakePenMarkAway();

  TGraphImage* GraphImage;
  // The curve on show, edited in place by a drag, and its saved curve.
  std::optional<Pen> Shown;
  std::optional<Pen> ShownSaved;
  // 0 the lower point (P1X, P1Y), 1 the middle (P2X, P2Y), 2 the upper (P3X, P3Y).
  std::array<QPoint, 3> PointPx{};
  std::int32_t UpperThresholdY = 0;
  std::int32_t LowerThresholdY = 0;
  bool Dragging = false;
  // What the last press hit: 0..2 a point of PointPx, 3 the upper threshold,
  // 4 the lower threshold.
  std::int32_t HitIndex = 0;
  // The information line as last set: its captions and title as source texts
  // of GraphCaptions ("" for none), which GetCaptions translates, so that a
  // language change shows at its next call; the values as shown.
  struct TCaptionSources {
    const char* CaptionX = "";
    const char* CaptionY = "";
    std::string ValueX;
    std::string ValueY;
    const char* Title = "";
  } Captions;
  // The handle the keyboard works on.
  std::int32_t FocusHandle = 0;
  // The curve as it was when the drag began, for Escape.
  struct TDragStart {
    Pen Record;
    std::array<QPoint, 3> PointPx;
    std::int32_t UpperThresholdY = 0;
    std::int32_t LowerThresholdY = 0;
  } DragStart;
  bool LockThresholds = true;
  bool LinearCurve = false;
  bool RestrictPoints = true;
  const std::int32_t Margin = 16;
  QColor BackColor;
  // Paints the curve layer; keeps what it needs to erase it again quickly.
  std::unique_ptr<TNotXorPainter> CurveLayer;
  TCurvePolyline Vertices = CurvePolyline(PointPx[0], PointPx[1], PointPx[2]);
  std::array<QPoint, 3> VerticesFor = PointPx;
  // Whether the base layer holds the saved curve now.
  bool SavedDrawn = false;
  // The fit's preview, on the shown curve's scale; the base layer holds it
  // whenever a curve is shown.
  std::optional<TFitPreview> FitPreview;
  // The force of the pen's mark, held to the shown curve's range; none while
  // no mark is shown.
  std::optional<double> PenForce;
  bool PenTouching = true;
};
