// The main window's undo and redo: the items heading the graph's menu, their
// shortcuts from anywhere in the window, each user action's changes pushed as
// one step, and showing the curve a step gives back. The saved curve the graph
// draws behind the edit follows the file's reads and writes from here.
#include "form_tablet.h"

#include "curve_history.h"
#include "data_class.h"
#include "error_report.h"
#include "ui_draw.h"

#include <QAction>
#include <QComboBox>

#include <QKeySequence>
#include <QMenu>
#include <QUndoStack>
#include <algorithm>
#include <utility>

void TTabletForm::CreateHistoryItems() {
  // Undo and redo put curves back through the session, like every other edit.
  History = std::make_unique<TCurveHistory>(
      [this](std::size_t Index, const Pen& Values) {
        return Index < Session.Pens().size() && Session.SetCurve(static_cast<std::int32_t>(Index), Values).Changed();
      },
      [this](std::size_t Index) { ShowCurveOf(Index); },
      [this](std::size_t Index) { return Session.ListedPenName(static_cast<std::int32_t>(Index)); });
  PMUndo = new QAction(this);
  PMUndo->setObjectName(QStringLiteral("PMUndo"));
  PMUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  PMRedo = new QAction(this);
  PMRedo->setObjectName(QStringLiteral("PMRedo"));
  PMRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  for (QAction* Item : {PMUndo, PMRedo}) {
    Item->setEnabled(false);
    // On the window too, so that the keys work wherever its focus is.
    Item->setShortcutContext(Qt::WindowShortcut);
    addAction(Item);
  }
  PopupPenSettings->addAction(PMUndo);
  PopupPenSettings->addAction(PMRedo);
  PopupPenSettings->addSeparator();
}

void TTabletForm::ConnectHistoryHandlers() {
  connect(PMUndo, &QAction::triggered, this, Reported(this, &TTabletForm::PMUndoClick));
  connect(PMRedo, &QAction::triggered, this, Reported(this, &TTabletForm::PMRedoClick));
  QUndoStack& Steps = History->Stack();
  connect(&Steps, &QUndoStack::canUndoChanged, PMUndo, &QAction::setEnabled);
  connect(&Steps, &QUndoStack::canRedoChanged, PMRedo, &QAction::setEnabled);
  connect(&Steps, &QUndoStack::undoTextChanged, this, [this] { ShowHistoryItems(); });
  connect(&Steps, &QUndoStack::redoTextChanged, this, [this] { ShowHistoryItems(); });
}

void TTabletForm::ShowHistoryItems() {
  // The history's stack tells its end too, when the window is past its own.
  if (Destroyed)
    return;
  const QUndoStack& Steps = History->Stack();
  const QString UndoName = Steps.undoText();
  const QString RedoName = Steps.redoText();
  if (UndoName.isEmpty())
    //: The graph menu's undo item while there is no step to undo.
    PMUndo->setText(tr("Undo"));
  else
    //: The graph menu's undo item; %1 names the step, as "paste of a curve".
    PMUndo->setText(tr("Undo %1").arg(UndoName));
  if (RedoName.isEmpty())
    //: The graph menu's redo item while there is no step to redo.
    PMRedo->setText(tr("Redo"));
  else
    //: The graph menu's redo item; %1 names the step, as "paste of a curve".
    PMRedo->setText(tr("Redo %1").arg(RedoName));
}

// A step is not undone under a drag in progress: the drag goes on from what
// it took at the press. The information line no longer holds the values of
// the last move.
void TTabletForm::PMUndoClick() {
  if (Graph->IsDragging())
    return;
  History->Undo();
  ShowRestCaptions();
}

void TTabletForm::PMRedoClick() {
  if (Graph->IsDragging())
    return;
  History->Redo();
  ShowRestCaptions();
}

// The curve a step changed may belong to another tablet or application: it is
// selected, so the user sees what came back.
void TTabletForm::ShowCurveOf(std::size_t Index) {
  const APen& Pens = Session.Pens();
  if (Index < Pens.size() && static_cast<std::int32_t>(Index) != Session.SelectedPen()) {
    const ATabletInfo& Tablets = Session.Tablets();
    for (std::size_t Tablet = 0; Tablet < Tablets.size(); ++Tablet) {
      if (Tablets[Tablet].TabletIndex == Pens[Index].TabletIndex &&
          Session.SelectedTablet() != static_cast<std::int32_t>(Tablet)) {
        CBoxTablet->setCurrentIndex(static_cast<int>(Tablet));
        CBoxTabletChange();
        break;
      }
    }
    const int Entry = ComboBox->findData(static_cast<int>(Index));
    if (Entry >= 0) {
      ComboBox->setCurrentIndex(Entry);
      ComboBoxChange();
      return;
    }
  }
  RedrawShownCurve();
}

std::size_t TTabletForm::ShownIndex() const {
  return static_cast<std::size_t>(std::max(Session.SelectedPen(), 0));
}

void TTabletForm::RunEdit(TCurveHistory::TStepName Name, const std::function<TCommandResult()>& Edit) {
  // Ended as a release would end it: the graph tells the drag's end, which is pushed first.
  if (Graph->IsDragging())
    Graph->MouseUp();
  const TCommandResult Result = Edit();
  History->Push(std::move(Name), ShownIndex(), Result.Changes);
  ShowResult(Result);
  if (Result.Status == TCommandStatus::Done)
    RedrawShownCurve();
}

// A drag is one step, pushed at its end with the curve as it was at the press;
// meanwhile each drag step goes to the session and is shown at once. Escape
// puts the curve back and leaves no step. The step belongs to the curve the
// drag began on, whatever is selected by the time it ends.
void TTabletForm::NoteDragStart(int) {
  if (Session.SelectedPen() >= 0)
    DragCurve = ShownIndex();
}

void TTabletForm::PushDrag(int Handle, const Pen& Before, const Pen& After) {
  if (const std::optional<std::size_t> Index = std::exchange(DragCurve, std::nullopt))
    History->Push([Handle] { return DragName(Handle); }, *Index, {{*Index, Before, After}});
}

void TTabletForm::PushKeyMove(int Handle, const Pen& Before, const Pen& After) {
  if (Session.SelectedPen() >= 0)
    History->PushKeyStep(Handle, {ShownIndex(), Before, After});
}

// A file read anew, or none: the steps belong to curves that are gone. The
// file's values, which the graph draws behind the edit, come with the next
// curve shown.
void TTabletForm::ResetHistory() {
  DragCurve.reset();
  History->Clear();
}

// What the file holds now, whether or not the whole command succeeded; the
// history stays, to be undone and applied again.
void TTabletForm::NoteCurvesWritten() {
  History->MarkSaved();
  if (Session.FileLoaded())
    RedrawShownCurve();
}
