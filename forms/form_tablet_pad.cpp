// The main window's side of the test pad: opening it beside the window, keeping
// it on the curve on show, and showing where the pen presses on the graph.
#include "form_tablet.h"

#include "curve_fit.h"
#include "curve_history.h"
#include "error_report.h"
#include "form_test_pad.h"
#include "graph_image.h"
#include "graph_picture.h"
#include "pad_placement.h"
#include "ui_draw.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

namespace {

// "left,top,width,height" as the settings file keeps it; none when it is not that.
std::optional<QRect> PlaceFromText(const std::string& Text) {
  const QStringList Parts = QString::fromStdString(Text).split(QLatin1Char(','));
  if (Parts.size() != 4)
    return std::nullopt;
  std::array<int, 4> Values{};
  for (std::size_t I = 0; I < Values.size(); ++I) {
    bool Ok = false;
    Values[I] = Parts[qsizetype(I)].trimmed().toInt(&Ok);
    if (!Ok)
      return std::nullopt;
  }
  if (Values[2] <= 0 || Values[3] <= 0)
    return std::nullopt;
  return QRect(Values[0], Values[1], Values[2], Values[3]);
}

// Place moved (and shrunk if need be) so that all of it lies on Screen's free area.
QRect KeptOn(QRect Place, const QRect& Screen) {
  Place.setSize(Place.size().boundedTo(Screen.size()));
  Place.moveLeft(std::clamp(Place.left(), Screen.left(), Screen.right() - Place.width() + 1));
  Place.moveTop(std::clamp(Place.top(), Screen.top(), Screen.bottom() - Place.height() + 1));
  return Place;
}

} // namespace

void TTabletForm::CreateTestPadItems() {
  PMTestPad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  // On the window too, so that the keys work wherever its focus is.
  PMTestPad->setShortcutContext(Qt::WindowShortcut);
  addAction(PMTestPad);
  connect(PMTestPad, &QAction::triggered, this, Reported(this, &TTabletForm::BtTestPadClick));
  connect(BtTestPad, &QToolButton::clicked, this, Reported(this, &TTabletForm::BtTestPadClick));
}

void TTabletForm::BtTestPadClick() {
  if (!TestPad) {
    TestPad = new TFormTestPad(this);
    // Direct connections: the pad waits for the curve of the other pen end before it draws.
    connect(TestPad, &TFormTestPad::ForceChanged, this, &TTabletForm::ShowPenForce);
    connect(TestPad, &TFormTestPad::PenEndChanged, this, &TTabletForm::ShowPenEnd);
    connect(TestPad, &TFormTestPad::FitPreviewChanged, this, &TTabletForm::ShowFitPreview);
    connect(TestPad, &TFormTestPad::FitUsed, this, &TTabletForm::UseFittedCurve);
    PlaceTestPad();
    PadFollowsCurve();
    PadFollowsAppliedCurves();
  }
  TestPad->show();
  TestPad->raise();
  TestPad->activateWindow();
}

std::string TTabletForm::TestPadPlaceNow() const {
  const QRect Place = TestPad->geometry();
  return QStringLiteral("%1,%2,%3,%4")
      .arg(Place.left())
      .arg(Place.top())
      .arg(Place.width())
      .arg(Place.height())
      .toStdString();
}

// Where it was last, kept on its screen; else beside the main window, which
// steps aside for it when only that way both fit on the screen, and over the
// window's side away from the graph when the screen is too narrow for both
// (pad_placement.h). The pad is not shown yet, so the window moves once before
// it appears, at its own size.
void TTabletForm::PlaceTestPad() {
  const std::optional<QRect> Kept = PlaceFromText(TestPadPlace);
  if (const QScreen* Screen = Kept ? QGuiApplication::screenAt(Kept->center()) : nullptr) {
    TestPad->setGeometry(KeptOn(*Kept, Screen->availableGeometry()));
    return;
  }
  const QScreen* Screen = screen();
  if (!Screen)
    return;
  // Without a frame of its own yet, the pad is taken to get one like the window's.
  const QRect Window = frameGeometry();
  const QRect Inside = geometry();
  const QMargins Frame(Inside.left() - Window.left(), Inside.top() - Window.top(), Window.right() - Inside.right(),
                       Window.bottom() - Inside.bottom());
  const TPadPlace Place =
      PlacePadBeside({.Free = Screen->availableGeometry(),
                      .Window = Window,
                      .Graph = QRect(Image->mapToGlobal(QPoint(0, 0)), Image->size()),
                      .Pad = TestPad->size().grownBy(Frame),
                      .PadMinWidth = TestPad->minimumSizeHint().width() + Frame.left() + Frame.right()});
  if (Place.Window != Window.topLeft())
    move(Place.Window);
  TestPad->setGeometry(Place.Pad.marginsRemoved(Frame));
}

void TTabletForm::RedrawShownCurve() {
  ShowSelectedOnGraph();
  PadFollowsCurve();
  PadFollowsAppliedCurves();
}

void TTabletForm::PadFollowsCurve() {
  if (!TestPad)
    return;
  const Pen* Shown = Session.SelectedCurve();
  const std::optional<Pen> Saved = Shown ? Session.SavedCurve(Session.SelectedPen()) : std::nullopt;
  TestPad->SetCurves(Shown, Saved ? &*Saved : nullptr);
}

// The driver gives a program the pressure after the curve of the file for that
// program and tablet: the one of this executable, else all other applications'.
void TTabletForm::PadFollowsAppliedCurves() {
  if (!TestPad)
    return;
  const std::int32_t Selected = Session.SelectedPen();
  const std::string Executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
  for (const bool Eraser : {false, true}) {
    const std::int32_t Applied = Session.AppliedCurve(Selected, Eraser, Executable);
    const std::optional<Pen> Curve = Session.SavedCurve(Applied);
    if (!Curve) {
      TestPad->SetAppliedCurve(Eraser, std::nullopt, {});
      continue;
    }
    TestPad->SetAppliedCurve(Eraser, Curve,
                             CBoxTablet->currentText() + " / " + QString::fromStdString(Session.CurveLabelOf(Applied)));
  }
}

void TTabletForm::ShowSelectedOnGraph() {
  const Pen* Shown = Session.SelectedCurve();
  Graph->ShowPen(Shown ? std::optional<Pen>(*Shown) : std::nullopt, Session.SavedCurve(Session.SelectedPen()));
}

// The graph tells the information line the pen's texts itself.
void TTabletForm::ShowPenForce(std::optional<double> Force, bool Touching) {
  Graph->ShowPenForce(Force, Touching);
}

// The pen touched with its other end: the graph shows that end's curve of the
// same application, as if the user had chosen it.
void TTabletForm::ShowPenEnd(bool Eraser) {
  const std::int32_t Other = Session.PenEndCurve(Session.SelectedPen(), Eraser);
  if (Other >= 0 && Other != Session.SelectedPen())
    ShowCurveOf(static_cast<std::size_t>(Other));
}

// The proposal dashed over the histogram of the rounds' forces, under the curve.
void TTabletForm::ShowFitPreview(const std::optional<Pen>& Proposal, const TFitForces& Forces) {
  constexpr int Slices = 64;
  Graph->SetFitPreview(Proposal ? std::optional<TFitPreview>(TFitPreview{*Proposal, ForceHistogram(Forces, Slices)})
                                : std::nullopt);
}

// The fitted curve on the curve on show, as one step; written by Apply, as every edit.
void TTabletForm::UseFittedCurve(const Pen& Curve) {
  if (Session.SelectedPen() < 0)
    return;
  //: An undo step's name, shown in the graph menu as "Undo Fit to my strokes": the test pad's
  //: command that fits the curve to the strokes drawn on it.
  RunEdit([] { return tr("Fit to my strokes").toStdString(); },
          [&] { return Session.ChangeCurve(Session.SelectedPen(), Curve); });
}
