#include "form_test_pad.h"

#include "curve_fit.h"
#include "elided_combo_box.h"
#include "text_fit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#if QT_CONFIG(tabletevent)
#include <QTabletEvent>
#endif
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The force a mouse draws with: it has none of its own.
constexpr double MouseForce = 0.5;

QString UnitsAndPercent(float Force, const std::optional<Pen>& Curve) {
  const int Full = Curve ? Curve->PressureResolution : 0;
  if (Full <= 0)
    //: A pen force in percent of full force, in the test pad's peak force line.
    return QCoreApplication::translate("TFormTestPad", "%1 %").arg(std::lround(Force * 100));
  //: A pen force in the curve's units: %1 of the full %2, then in percent (%3).
  return QCoreApplication::translate("TFormTestPad", "%1 of %2 (%3 %)")
      .arg(std::lround(double(Force) * Full))
      .arg(Full)
      .arg(std::lround(Force * 100));
}

} // namespace

TPenPad::TPenPad(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("PadCanvas"));
  // Hover events too, so the pen is known before it touches.
  setAttribute(Qt::WA_TabletTracking);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setMinimumSize(160, 120);
#if QT_CONFIG(tabletevent)
  // Qt tells the application, not a widget, when the pen leaves the tablet's reach.
  QCoreApplication::instance()->installEventFilter(this);
#endif
#if QUILLMERE_WINDOWS_INK
  Ink = std::make_unique<TWindowsInkPen>(*this, *this);
  QCoreApplication::instance()->installNativeEventFilter(Ink.get());
#endif
}

#if QUILLMERE_WINDOWS_INK
TPenPad::~TPenPad() {
  QCoreApplication::instance()->removeNativeEventFilter(Ink.get());
}
#else
TPenPad::~TPenPad() = default;
#endif

#if QUILLMERE_WINDOWS_INK
void TPenPad::ReadInkWith(TInkReader Read) {
  Ink->ReadWith(std::move(Read));
}
#endif

// The pen's input meets here, and TabletDown decides what goes out as a signal. A pen that only
// hovers moves with Touching false and no stroke begun, so it emits nothing.
void TPenPad::TakePen(TPenPhase Phase, QPointF At, double Pressure, bool Eraser, bool Touching) {
  // A pen that presses as it moves while no stroke is drawn begins one: its press came
  // while the pad was not listening, or before it was taken out of reach.
  if (Phase == TPenPhase::Move && Touching && !TabletDown)
    Phase = TPenPhase::Press;
  switch (Phase) {
  case TPenPhase::Press:
    TabletDown = true;
    emit PenDown(At, Pressure, Eraser);
    break;
  case TPenPhase::Move:
    if (TabletDown)
      emit PenMove(At, Pressure);
    break;
  case TPenPhase::Release:
    // A release and the pen leaving reach both come in as Release. Whichever is first clears the
    // flag, so the stroke ends once.
    if (TabletDown) {
      TabletDown = false;
      emit PenUp();
    }
    break;
  }
}

#if QT_CONFIG(tabletevent)
bool TPenPad::eventFilter(QObject* Watched, QEvent* Event) {
  // A pen taken out of reach while it pressed sends no release: its stroke ends here.
  if (Event->type() == QEvent::TabletLeaveProximity)
    TakePen(TPenPhase::Release, {}, 0, false, false);
  // The filter sits on the whole application and only watches: the base class returns false, so
  // the event still reaches its receiver.
  return QWidget::eventFilter(Watched, Event);
}

void TPenPad::tabletEvent(QTabletEvent* Event) {
  // Qt makes a mouse event out of a tablet event that no widget accepts, which would offer the
  // same pen movement a second time.
  Event->accept();
  TPenPhase Phase;
  switch (Event->type()) {
  case QEvent::TabletPress:
    Phase = TPenPhase::Press;
    break;
  case QEvent::TabletMove:
    Phase = TPenPhase::Move;
    break;
  case QEvent::TabletRelease:
    Phase = TPenPhase::Release;
    break;
  default:
    return;
  }
  // The left button stands for the tip on the tablet, so it tells a pressing move from a hovering
  // one.
  TakePen(Phase, Event->position(), Event->pressure(), Event->pointerType() == QPointingDevice::PointerType::Eraser,
          Event->buttons().testFlag(Qt::LeftButton));
}
#endif

void TPenPad::mousePressEvent(QMouseEvent* Event) {
  // A pen's own events came as tablet events already.
  if (Event->source() != Qt::MouseEventNotSynthesized || Event->button() != Qt::LeftButton || TabletDown)
    return;
  MouseDown = true;
  // The missing pressure is how the form recognises a mouse; a pressure of 0 would count as a pen.
  emit PenDown(Event->position(), std::nullopt, false);
}

void TPenPad::mouseMoveEvent(QMouseEvent* Event) {
  if (MouseDown && Event->source() == Qt::MouseEventNotSynthesized)
    emit PenMove(Event->position(), std::nullopt);
}

void TPenPad::mouseReleaseEvent(QMouseEvent* Event) {
  // MouseDown is set by real mouse presses only, so a release that Qt made from a pen event finds
  // it false and ends nothing.
  if (MouseDown && Event->button() == Qt::LeftButton) {
    MouseDown = false;
    emit PenUp();
  }
}

void TPenPad::paintEvent(QPaintEvent* Event) {
  QPainter Painter(this);
  Painter.drawImage(Event->rect(), Image, Event->rect());
}

void TPenPad::resizeEvent(QResizeEvent*) {
  if (Image.size() != size()) {
    // A new QImage holds undefined pixels and none of the old picture, hence the white fill and
    // the Resized signal, on which the form paints all strokes again.
    Image = QImage(size(), QImage::Format_RGB32);
    Image.fill(Qt::white);
    emit Resized();
  }
}

TFormTestPad::TFormTestPad(QWidget* Owner) : QWidget(Owner, Qt::Window) {
  setObjectName(QStringLiteral("FormTestPad"));
  const int Dpi = logicalDpiX();
  resize(480 * Dpi / 96, 420 * Dpi / 96);

  Pad = new TPenPad(this);
  StrokeInfo = new QLabel(this);
  StrokeInfo->setObjectName(QStringLiteral("PadStrokeInfo"));
  StrokeInfo->setWordWrap(true);
  Notice = new QLabel(this);
  Notice->setObjectName(QStringLiteral("PadNotice"));
  Notice->setWordWrap(true);
  PressureLabel = new QLabel(this);
  PressureLabel->setObjectName(QStringLiteral("PadPressureLabel"));
  // As narrow as the pad leaves it, an entry too long is shortened, whole in its tool tip.
  Pressure = new TElidedComboBox(this);
  Pressure->setObjectName(QStringLiteral("PadPressure"));
  // The entries' texts are set by Retranslate().
  Pressure->addItem(QString(), static_cast<int>(TPressureArrives::ThroughAppliedCurve));
  Pressure->addItem(QString(), static_cast<int>(TPressureArrives::Unchanged));
  Pressure->setCurrentIndex(Pressure->findData(static_cast<int>(DefaultPressureArrives())));
  PressureLabel->setBuddy(Pressure);
  Applied = new QLabel(this);
  Applied->setObjectName(QStringLiteral("PadApplied"));
  Applied->setWordWrap(true);
  BtClear = new QPushButton(this);
  BtClear->setObjectName(QStringLiteral("PadClear"));
  BtClear->setAutoDefault(false);
  BtFit = new QPushButton(this);
  BtFit->setObjectName(QStringLiteral("PadFit"));
  BtFit->setAutoDefault(false);

  FitPanel = new QWidget(this);
  FitPanel->setObjectName(QStringLiteral("PadFitPanel"));
  FitStep = new QLabel(FitPanel);
  FitStep->setObjectName(QStringLiteral("PadFitStep"));
  FitStep->setWordWrap(true);
  BtFitBack = new QPushButton(FitPanel);
  BtFitBack->setObjectName(QStringLiteral("PadFitBack"));
  BtFitUse = new QPushButton(FitPanel);
  BtFitUse->setObjectName(QStringLiteral("PadFitUse"));
  BtFitCancel = new QPushButton(FitPanel);
  BtFitCancel->setObjectName(QStringLiteral("PadFitCancel"));
  for (QPushButton* Button : {BtFitBack, BtFitUse, BtFitCancel})
    Button->setAutoDefault(false);
  auto* FitButtons = new QHBoxLayout;
  FitButtons->addWidget(BtFitBack);
  FitButtons->addStretch(1);
  FitButtons->addWidget(BtFitUse);
  FitButtons->addWidget(BtFitCancel);
  auto* FitColumn = new QVBoxLayout(FitPanel);
  FitColumn->setContentsMargins(0, 0, 0, 0);
  FitColumn->addWidget(FitStep);
  FitColumn->addLayout(FitButtons);
  FitPanel->hide();

  auto* Choice = new QHBoxLayout;
  Choice->addWidget(PressureLabel);
  Choice->addWidget(Pressure, 1);
  auto* Bottom = new QHBoxLayout;
  Bottom->addWidget(StrokeInfo, 1);
  Bottom->addWidget(BtFit);
  Bottom->addWidget(BtClear);
  auto* Column = new QVBoxLayout(this);
  Column->addWidget(Pad, 1);
  Column->addLayout(Bottom);
  Column->addWidget(FitPanel);
  Column->addWidget(Notice);
  Column->addLayout(Choice);
  Column->addWidget(Applied);

  connect(Pad, &TPenPad::PenDown, this, &TFormTestPad::PenDown);
  connect(Pad, &TPenPad::PenMove, this, &TFormTestPad::PenMove);
  connect(Pad, &TPenPad::PenUp, this, &TFormTestPad::PenUp);
  connect(Pad, &TPenPad::Resized, this, &TFormTestPad::RedrawAll);
  connect(BtClear, &QPushButton::clicked, this, &TFormTestPad::BtClearClick);
  connect(BtFit, &QPushButton::clicked, this, &TFormTestPad::BtFitClick);
  connect(BtFitBack, &QPushButton::clicked, this, &TFormTestPad::BtFitBackClick);
  connect(BtFitUse, &QPushButton::clicked, this, &TFormTestPad::BtFitUseClick);
  connect(BtFitCancel, &QPushButton::clicked, this, &TFormTestPad::BtFitCancelClick);
  connect(Pressure, &QComboBox::currentIndexChanged, this, [this] { ShowApplied(); });
  Retranslate();
}

void TFormTestPad::Retranslate() {
  //: The title of the window where the user draws with the pen to try the curve.
  setWindowTitle(tr("Test pad"));
  //: Before a choice of where the pressure comes from: "through the driver's applied curve" or "unchanged".
  PressureLabel->setText(tr("The pen's pressure arrives:"));
  //: Completes "The pen's pressure arrives:".
  Pressure->setItemText(Pressure->findData(static_cast<int>(TPressureArrives::ThroughAppliedCurve)),
                        tr("through the driver's applied curve"));
  //: Completes "The pen's pressure arrives:": the pressure is the pen's force as it is.
  Pressure->setItemText(Pressure->findData(static_cast<int>(TPressureArrives::Unchanged)), tr("unchanged"));
  //: Button: wipes the strokes drawn on the test pad.
  BtClear->setText(tr("Clear"));
  //: Button: starts three rounds of strokes from which a curve is fitted to the user's hand.
  BtFit->setText(tr("Fit to my strokes…"));
  //: Button of "Fit to my strokes": draws the round on again, or goes back to the round before.
  BtFitBack->setText(tr("Back"));
  //: Button of "Fit to my strokes": puts the proposed curve on the curve on show.
  BtFitUse->setText(tr("Use this curve"));
  //: Button of "Fit to my strokes": ends it without a change.
  BtFitCancel->setText(tr("Cancel"));
  ShowForces();
  ShowApplied();
  if (Walk)
    ShowFitStep();
  FitTexts(this);
}

void TFormTestPad::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange)
    Retranslate();
  QWidget::changeEvent(Event);
}

bool TFormTestPad::event(QEvent* Event) {
  const bool Handled = QWidget::event(Event);
  // A text set anew asks for a new layout; it has been laid out by now.
  if (Event->type() == QEvent::LayoutRequest)
    GrowToTexts();
  return Handled;
}

void TFormTestPad::GrowToTexts() {
  QLayout* Column = layout();
  if (!Column || !Column->hasHeightForWidth())
    return;
  int Width = width();
  int Needs = Column->totalHeightForWidth(Width);
  if (Needs <= height())
    return;
  const QScreen* Screen = screen();
  if (!Screen) {
    resize(Width, Needs);
    return;
  }
  // Taller as far as the screen allows; beyond that wider, so the texts wrap to
  // fewer lines, and moved back onto the screen.
  const QRect Free = Screen->availableGeometry();
  const QSize Frame = frameGeometry().size() - size();
  const int MostHeight = Free.height() - Frame.height(), MostWidth = Free.width() - Frame.width();
  while (Needs > MostHeight && Width < MostWidth) {
    Width = std::min(MostWidth, Width + std::max(1, Width / 8));
    Needs = Column->totalHeightForWidth(Width);
  }
  resize(Width, std::min(Needs, MostHeight));
  QRect Outer = frameGeometry();
  Outer.moveLeft(std::min(Outer.left(), Free.right() + 1 - Outer.width()));
  Outer.moveTop(std::min(Outer.top(), Free.bottom() + 1 - Outer.height()));
  move(std::max(Outer.left(), Free.left()), std::max(Outer.top(), Free.top()));
}

TPressureArrives TFormTestPad::PressureArrives() const {
  return static_cast<TPressureArrives>(Pressure->currentData().toInt());
}

// Both curves are copied, so the pointers need to be valid only during the call; PadFollowsCurve
// passes one into a local vector. Equal curves cause no repainting, which makes repeated calls
// cheap.
void TFormTestPad::SetCurves(const Pen* NewShown, const Pen* NewSaved) {
  const std::optional<Pen> WasShown = Shown, WasSaved = Saved;
  Shown = NewShown ? std::optional<Pen>(*NewShown) : std::nullopt;
  Saved = NewSaved ? std::optional<Pen>(*NewSaved) : std::nullopt;
  if (Shown != WasShown || Saved != WasSaved) {
    RedrawAll();
    ShowForces();
  }
}

void TFormTestPad::SetAppliedCurve(bool ForEraser, std::optional<Pen> Curve, const QString& Name) {
  // The bool is the index: false gives 0, the tip, and true gives 1, the eraser.
  AppliedCurves[ForEraser] = {std::move(Curve), Name};
  ShowApplied();
}

// A running fit is left as it stands, since Walk and Proposal are not reset here.
void TFormTestPad::BtClearClick() {
  Drawn.Clear();
  RedrawAll();
  ShowForces();
}

void TFormTestPad::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  RedrawAll();
}

qreal TFormTestPad::Scale() const {
  return logicalDpiX() / 96.0;
}

// The pointers lead into Shown and Saved and go stale when SetCurves replaces them, so the result
// is built anew for each painting and must not be kept.
TStrokeCurves TFormTestPad::StrokeCurves() const {
  return {Shown ? &*Shown : nullptr, Saved ? &*Saved : nullptr, Scale()};
}

// Reads the applied curve of the end held in Eraser, so PenDown has to update that member before
// it asks for a force.
float TFormTestPad::ForceOf(std::optional<double> PenPressure) const {
  if (!PenPressure)
    return float(MouseForce);
  const std::optional<Pen>& Curve = AppliedCurves[Eraser].Curve;
  return float(ForceFraction(*PenPressure, PressureArrives(), Curve ? &*Curve : nullptr));
}

void TFormTestPad::PenDown(QPointF At, std::optional<double> PenPressure, bool WithEraser) {
  MouseOnly = !PenPressure;
  if (PenPressure) {
    PenSeen = true;
    if (WithEraser != Eraser) {
      Eraser = WithEraser;
      ShowApplied();
      // The owner shows the curve of that end, and gives it back through SetCurves.
      emit PenEndChanged(Eraser);
    }
  }
  const float Force = ForceOf(PenPressure);
  Drawn.Begin({float(At.x()), float(At.y()), Force}, PenPressure && Eraser);
  StrokeInProgress = {};
  PaintNewPiece(false);
  TellForce(Force);
  ShowForces();
}

void TFormTestPad::PenMove(QPointF At, std::optional<double> PenPressure) {
  const float Force = ForceOf(PenPressure);
  // Taken before the sample is added, to renew the labels only when the peak changes: a move from
  // 0.4 to 0.6 does so, one back to 0.5 does not.
  const float Peak = Drawn.LastPeak();
  Drawn.Add({float(At.x()), float(At.y()), Force});
  PaintNewPiece(false);
  TellForce(Force);
  if (Drawn.LastPeak() != Peak)
    ShowForces();
}

void TFormTestPad::PenUp() {
  PaintNewPiece(true);
  const bool Ended = Drawn.IsDrawing();
  Drawn.End();
  if (Walk && Ended && !Walk->Finished()) {
    // A mouse has no force to fit a curve to.
    if (!MouseOnly)
      Walk->AddStroke(Drawn.Strokes().back());
    ShowFitStep();
  }
  emit ForceChanged(std::nullopt, false);
  ShowForces();
}

void TFormTestPad::TellForce(float Force) {
  if (Shown)
    emit ForceChanged(double(Force) * Shown->PressureResolution, StrokeInProgress.Touching());
}

void TFormTestPad::PaintNewPiece(bool Done) {
  if (!Drawn.IsDrawing())
    return;
  const TPenStroke& Stroke = Drawn.Strokes().back();
  std::optional<QRectF> Area;
  {
    QPainter Painter(&Pad->Picture());
    Area = StrokeInProgress.PaintNext(Painter, Stroke, Stroke.Samples.size() - 1, Done, StrokeCurves());
  }
  // toAlignedRect rounds outwards, so pixels that the piece covers only in part are refreshed as
  // well.
  if (Area)
    Pad->update(Area->toAlignedRect());
}

void TFormTestPad::RedrawAll() {
  // The image is null until the canvas has had its first resize, and a painter cannot work on it;
  // the Resized signal brings the call back later.
  if (Pad->Picture().isNull())
    return;
  PaintStrokes(Pad->Picture(), Drawn, StrokeCurves(), &StrokeInProgress);
  Pad->update();
}

void TFormTestPad::ShowForces() {
  //: Below the test pad: the peak force of the last stroke (%1) and the highest of all strokes (%2).
  StrokeInfo->setText(tr("Peak force: %1. Highest: %2.")
                          .arg(UnitsAndPercent(Drawn.LastPeak(), Shown), UnitsAndPercent(Drawn.HighestForce(), Shown)));
  if (MouseOnly)
    Notice->setText(tr("A mouse has no pressure: its strokes are drawn at half force. Draw with the pen "
                       "to feel the curve."));
  else if (PenSeen)
    Notice->setText(tr("Strokes are drawn through the curve being edited, dotted where the tip would not "
                       "touch; the thin red line below each is the curve as the file holds it."));
  else if (QT_CONFIG(tabletevent) || QUILLMERE_WINDOWS_INK)
    Notice->setText(tr("No tablet event has arrived yet: touch the pad with the pen."));
  else
    Notice->setText(tr("This build of Quillmere takes no tablet events: the pen draws as a mouse, without pressure."));
}

void TFormTestPad::ShowApplied() {
  if (PressureArrives() == TPressureArrives::Unchanged) {
    Applied->setText(tr("The pressure is taken as the pen's force."));
    return;
  }
  const TAppliedCurve& Curve = AppliedCurves[Eraser];
  // The driver sends nothing before its own touch threshold is reached: lighter
  // touches never arrive, whatever the edited curve would make of them.
  Applied->setText(
      //: %1 names the applied curve (tablet / curve), %2 is its touch threshold in the curve's units.
      Curve.Curve ? tr("The force is read back through the curve the driver applies: %1. The pen reaches "
                       "the pad only from that curve's touch threshold (%2) up; lighter touches cannot "
                       "be shown.")
                        .arg(Curve.Name)
                        .arg(Curve.Curve->UpperThreshold)
                  : tr("No curve the driver applies was found: the pressure is taken as the "
                       "pen's force."));
}

void TFormTestPad::BtFitClick() {
  // Starts over with an empty walk, and must precede ShowFitStep, which reads Walk without testing
  // it.
  Walk.emplace();
  BtFit->setEnabled(false);
  FitPanel->show();
  ShowFitStep();
}

void TFormTestPad::BtFitBackClick() {
  if (!Walk)
    return;
  // Going back from the finished walk also withdraws the proposal, as ShowFitStep clears it first.
  Walk->Back();
  ShowFitStep();
}

void TFormTestPad::BtFitUseClick() {
  if (!Proposal)
    return;
  const Pen Taken = *Proposal;
  EndFit();
  emit FitUsed(Taken);
}

void TFormTestPad::BtFitCancelClick() {
  EndFit();
}

void TFormTestPad::EndFit() {
  Walk.reset();
  Proposal.reset();
  FitPanel->hide();
  BtFit->setEnabled(true);
  emit FitPreviewChanged(std::nullopt, {});
}

void TFormTestPad::ShowFitStep() {
  Proposal.reset();
  QString Text = QString::fromStdString(Walk->Prompt());
  if (Walk->Finished()) {
    const TCurveFit Fit =
        Shown ? FitCurve(Walk->Forces(), *Shown) : TCurveFit{false, tr("No curve is on show.").toStdString(), {}};
    if (Fit.Ok) {
      Proposal = Fit.Curve;
      //: %1 the touch threshold, %2 the release threshold, %3 the force for full output, (%4, %5) the middle
      //: point, all in the curve's units. "Use this curve" and "Apply" are the buttons of those names.
      Text = tr("The proposal, dashed on the graph over your forces: the tip touches from force %1 "
                "(touch threshold; it lets go below %2), full output from force %3, middle point (%4, "
                "%5). \"Use this curve\" puts it on the curve on show; nothing is written until Apply.")
                 .arg(Proposal->UpperThreshold)
                 .arg(Proposal->LowerThreshold)
                 .arg(Proposal->P3Y)
                 .arg(Proposal->P2X)
                 .arg(Proposal->P2Y);
    } else {
      Text = QString::fromStdString(Fit.Problem);
    }
  } else if (MouseOnly) {
    //: Follows the round's request, after a stroke drawn with the mouse; %1 is that request.
    Text = tr("%1 The fit needs the pen: a mouse has no pressure.").arg(Text);
  }
  FitStep->setText(Text);
  BtFitUse->setVisible(Proposal.has_value());
  emit FitPreviewChanged(Proposal, Walk->Forces());
}
