// The test pad: a window beside the main window where the user draws with the
// pen and sees each stroke through the curve being edited, before Apply. It
// tells its owner where the pen's force is and which end of the pen touches.
#pragma once

#include "fit_walk.h"
#include "pen_force.h"
#include "pen_input.h"
#include "pen_strokes.h"
#include "stroke_painting.h"
#include "tt_typedef.h"

#include <QImage>
#include <QWidget>
#include <QtGui/qtguiglobal.h>

#include <array>
#include <memory>
#include <optional>

// Windows Ink feeds the pad where Qt has no tablet events of its own.
#if defined(Q_OS_WIN) && !QT_CONFIG(tabletevent)
#define QUILLMERE_WINDOWS_INK 1
#include "windows_ink_pen.h"
#else
#define QUILLMERE_WINDOWS_INK 0
#endif

class QComboBox;
class QLabel;
class QPushButton;
class QTabletEvent;

// The drawing surface: takes the pen's tablet events (and the mouse's) and
// paints the strokes it is given.
class TPenPad : public QWidget, public TPenSink {
  Q_OBJECT

public:
  explicit TPenPad(QWidget* Parent = nullptr);
  ~TPenPad() override;

  // What the pen does, from Qt's tablet events or, on Windows without them, from
  // Windows Ink (windows_ink_pen.h), in the pad's pixels.
  void TakePen(TPenPhase Phase, QPointF At, double Pressure, bool Eraser, bool Touching) override;

#if QUILLMERE_WINDOWS_INK
  // Where Windows Ink's pen is read from (tests play a pen through real messages).
  void ReadInkWith(TInkReader Read);
#endif

  // The picture on show; the pad's owner paints into it.
  QImage& Picture() {
    return Image;
  }

signals:
  // Positions in the pad's pixels; Pressure 0..1, or none for the mouse.
  void PenDown(QPointF At, std::optional<double> Pressure, bool Eraser);
  void PenMove(QPointF At, std::optional<double> Pressure);
  void PenUp();
  void Resized();

protected:
#if QT_CONFIG(tabletevent)
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void tabletEvent(QTabletEvent* Event) override;
#endif
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseMoveEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  QImage Image;
  bool TabletDown = false;
  bool MouseDown = false;
#if QUILLMERE_WINDOWS_INK
  std::unique_ptr<TWindowsInkPen> Ink;
#endif
};

class TFormTestPad : public QWidget {
  Q_OBJECT

public:
  explicit TFormTestPad(QWidget* Owner);

  // The curve being edited and the same curve as the file holds it; the
  // strokes are drawn again through them. Null: no curve on show.
  void SetCurves(const Pen* Shown, const Pen* Saved);
  // The curve the driver applies to this program for each pen end, and its
  // name (for the pad to say which curve it inverts); none when the file has none.
  void SetAppliedCurve(bool Eraser, std::optional<Pen> Curve, const QString& Name);

  TPressureArrives PressureArrives() const;
  const TPenStrokes& Strokes() const { return Drawn; }
  TPenPad* Canvas() const { return Pad; }
  void BtClearClick();
  void BtFitClick();
  void BtFitBackClick();
  void BtFitUseClick();
  void BtFitCancelClick();

signals:
  // Where the pen presses, in the shown curve's units, and whether the tip
  // touches through the shown curve there; none once it lifts.
  void ForceChanged(std::optional<double> Force, bool Touching);
  // The pen touched with its other end; the owner gives that end's curve back
  // through SetCurves before the stroke is drawn.
  void PenEndChanged(bool Eraser);
  // "Fit to my strokes": a proposal to show with the forces it was fitted to,
  // or none (the fit went back or ended); and the proposal the user took.
  void FitPreviewChanged(const std::optional<Pen>& Proposal, const TFitForces& Forces);
  void FitUsed(const Pen& Curve);

protected:
  void showEvent(QShowEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  bool event(QEvent* Event) override;

private:
  // Makes the window as tall as its wrapped texts need at its width, as far as
  // the screen allows: a window's layout asks for its widgets' least sizes,
  // which know nothing of how many lines a text wraps to.
  void GrowToTexts();
  // Sets every text the pad shows in the current language, those that follow
  // the strokes, the pen and the fit too.
  void Retranslate();
  void PenDown(QPointF At, std::optional<double> Pressure, bool Eraser);
  void PenMove(QPointF At, std::optional<double> Pressure);
  void PenUp();
  float ForceOf(std::optional<double> Pressure) const;
  // Paints the stroke in progress up to its newest sample, as far as its pieces
  // say (Done: the stroke has ended), and shows only that piece's rectangle again.
  void PaintNewPiece(bool Done);
  void RedrawAll();
  void ShowForces();
  void ShowApplied();
  void TellForce(float Force);
  qreal Scale() const;
  // The shown and the saved curve, for the stroke painting.
  TStrokeCurves StrokeCurves() const;
  // The fit's panel as the walk stands; a proposal once the rounds are drawn.
  void ShowFitStep();
  void EndFit();

  TPenPad* Pad;
  QLabel* StrokeInfo;
  QLabel* Notice;
  QLabel* PressureLabel;
  QComboBox* Pressure;
  QLabel* Applied;
  QPushButton* BtClear;
  QPushButton* BtFit;
  QWidget* FitPanel;
  QLabel* FitStep;
  QPushButton* BtFitBack;
  QPushButton* BtFitUse;
  QPushButton* BtFitCancel;
  std::optional<TFitWalk> Walk;
  std::optional<Pen> Proposal;

  TPenStrokes Drawn;
  std::optional<Pen> Shown;
  std::optional<Pen> Saved;
  // The curve the driver applies, and its name, by pen end (the tip first).
  struct TAppliedCurve {
    std::optional<Pen> Curve;
    QString Name;
  };
  std::array<TAppliedCurve, 2> AppliedCurves;
  // The stroke in progress as painted so far.
  TStrokePainter StrokeInProgress;
  bool Eraser = false;
  bool MouseOnly = false;
  bool PenSeen = false;
};
