// The main window's undo and redo: the items heading the graph's menu, their
// shortcuts from anywhere in the window, recording each edit as one step, and
// showing the curve a step gives back. The saved curve the graph draws behind
// the edit follows the file's reads and writes from here.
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

namespace {

QString ItemText(const QString& Verb, const QString& StepName) {
  return StepName.isEmpty() ? Verb : Verb + QLatin1Char(' ') + StepName;
}

} // namespace

void TTabletForm::CreateHistoryItems() {
  History = std::make_unique<TCurveHistory>([this](std::size_t Index) { ShowCurveOf(Index); });
  PMUndo = new QAction(QStringLiteral("Undo"), this);
  PMUndo->setObjectName(QStringLiteral("PMUndo"));
  PMUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  PMRedo = new QAction(QStringLiteral("Redo"), this);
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
  connect(&Steps, &QUndoStack::undoTextChanged, PMUndo,
          [this](const QString& Name) { PMUndo->setText(ItemText(QStringLiteral("Undo"), Name)); });
  connect(&Steps, &QUndoStack::redoTextChanged, PMRedo,
          [this](const QString& Name) { PMRedo->setText(ItemText(QStringLiteral("Redo"), Name)); });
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
  const APen Pens = Graph->GetPenArray();
  if (Handler && Index < Pens.size() && static_cast<std::int32_t>(Index) != SelectedPen) {
    const ATabletInfo Tablets = Handler->GetTablets();
    for (std::size_t Tablet = 0; Tablet < Tablets.size(); ++Tablet) {
      if (Tablets[Tablet].TabletIndex == Pens[Index].TabletIndex &&
          CBoxTablet->currentIndex() != static_cast<int>(Tablet)) {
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
  Graph->ShowPen(SelectedPen);
}

std::vector<Pen> TTabletForm::CurvesBeforeEdit() const {
  return ValuesOf(Graph->GetPenArray());
}

void TTabletForm::RecordEdit(const std::string& Name, const std::vector<Pen>& Before) {
  if (SelectedPen >= 0)
    History->Record(Name, static_cast<std::size_t>(SelectedPen), ChangesSince(Before, Graph->GetPenArray()));
}

void TTabletForm::NoteDragStart() {
  if (Graph->IsDragging() && !DragBefore && SelectedPen >= 0) {
    DragBefore = Graph->GetPenArray().at(static_cast<std::size_t>(SelectedPen));
    DragHandle = Graph->GetHitIndex();
  }
}

void TTabletForm::NoteDragEnd() {
  if (!DragBefore || Graph->IsDragging())
    return;
  const auto Index = static_cast<std::size_t>(SelectedPen);
  History->Record(DragName(DragHandle), Index, {{Index, *DragBefore, Graph->GetPenArray().at(Index)}});
  DragBefore.reset();
}

void TTabletForm::NoteKeyStep(const Pen& Before) {
  const auto Index = static_cast<std::size_t>(SelectedPen);
  History->RecordKeyStep(Graph->GetFocusHandle(), {Index, Before, Graph->GetPenArray().at(Index)});
}

// A file read anew: the steps belong to curves that are gone, and the file's
// values are what the graph draws behind the edit.
void TTabletForm::ResetHistory(std::vector<Pen> SavedCurves) {
  DragBefore.reset();
  History->SetPens(Graph->GetPenArray());
  History->Clear();
  Graph->SetSavedCurves(std::move(SavedCurves));
}

// The file holds the curves now: the history stays, to be undone and applied again.
void TTabletForm::NoteCurvesWritten() {
  History->MarkSaved();
  Graph->SetSavedCurves(Handler->GetSavedCurves());
}
