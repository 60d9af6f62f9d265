#include "curve_history.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// QUndoStack tries to merge a pushed command only when its id equals that of the command before it
// and is not -1. TCurveStep keeps the default -1 and so is never merged.
constexpr int KeyStepId = 1;

// The names of drags and keyboard moves by handle, the last for any other.
// Each is a whole name, for the translator to word as a whole.
constexpr std::array<const char*, 6> DragNames = {
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: a mouse drag of the curve's first
    //: control point (at the lowest pressure).
    QT_TRANSLATE_NOOP("TCurveHistory", "drag of the lower point"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: a mouse drag of the curve's middle
    //: control point.
    QT_TRANSLATE_NOOP("TCurveHistory", "drag of the middle point"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: a mouse drag of the curve's last
    //: control point (at the highest pressure).
    QT_TRANSLATE_NOOP("TCurveHistory", "drag of the upper point"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: a mouse drag of the higher of the
    //: curve's two pressure thresholds.
    QT_TRANSLATE_NOOP("TCurveHistory", "drag of the upper threshold"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: a mouse drag of the lower of the
    //: curve's two pressure thresholds.
    QT_TRANSLATE_NOOP("TCurveHistory", "drag of the lower threshold"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: a mouse drag on the pressure curve.
    QT_TRANSLATE_NOOP("TCurveHistory", "drag of the curve"),
};
constexpr std::array<const char*, 6> KeyMoveNames = {
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: the curve's first control point (at
    //: the lowest pressure) moved with the arrow keys.
    QT_TRANSLATE_NOOP("TCurveHistory", "keyboard move of the lower point"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: the curve's middle control point
    //: moved with the arrow keys.
    QT_TRANSLATE_NOOP("TCurveHistory", "keyboard move of the middle point"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: the curve's last control point (at
    //: the highest pressure) moved with the arrow keys.
    QT_TRANSLATE_NOOP("TCurveHistory", "keyboard move of the upper point"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: the higher of the curve's two
    //: pressure thresholds moved with the arrow keys.
    QT_TRANSLATE_NOOP("TCurveHistory", "keyboard move of the upper threshold"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: the lower of the curve's two
    //: pressure thresholds moved with the arrow keys.
    QT_TRANSLATE_NOOP("TCurveHistory", "keyboard move of the lower threshold"),
    //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: the pressure curve changed with the
    //: arrow keys.
    QT_TRANSLATE_NOOP("TCurveHistory", "keyboard move of the curve"),
};

std::string HandleStepName(const std::array<const char*, 6>& Names, int Handle) {
  const std::size_t Entry = Handle >= 0 && Handle < 5 ? std::size_t(Handle) : 5;
  return QCoreApplication::translate("TCurveHistory", Names[Entry]).toStdString();
}

TCurveHistory::TStepName FixedName(const std::string& Name) {
  return [Name] { return Name; };
}

// A whole step: the records it changed, put back or forward through the owner,
// and then the curve it was made on shown, when that changed anything. Pushed
// after its edit, its first redo finds the records as they are already.
class TCurveStep : public QUndoCommand {
public:
  using TNamer = std::function<QString()>;

  TCurveStep(TNamer Namer, std::size_t Shown, TCurveChanges Changes, const TCurveHistory::TPutCurve& Put,
             const TCurveHistory::TShowCurve& Show)
      : QUndoCommand(Namer()), Namer(std::move(Namer)), Shown(Shown), Changes(std::move(Changes)), Put(Put),
        Show(Show) {}

  void undo() override { PutAll(&TCurveChange::Before); }
  void redo() override { PutAll(&TCurveChange::After); }
  void Rename() { setText(Namer()); }

protected:
  // What undo and redo do: every record of the step put to one side, through
  // the owner, then its curve shown.
  void PutAll(Pen TCurveChange::*Side) {
    bool Changed = false;
    for (const TCurveChange& Change : Changes)
      Changed = Put(Change.Index, Change.*Side) || Changed;
    if (Changed && Show)
      Show(Shown);
  }

  TNamer Namer;
  std::size_t Shown;
  TCurveChanges Changes;
  const TCurveHistory::TPutCurve& Put;
  const TCurveHistory::TShowCurve& Show;
};

// A keyboard step, which takes in the next one on the same handle.
class TKeyStep : public TCurveStep {
public:
  TKeyStep(TNamer Namer, int Handle, const TCurveChange& Change, const TCurveHistory::TPutCurve& Put,
           const TCurveHistory::TShowCurve& Show)
      : TCurveStep(std::move(Namer), Change.Index, {Change}, Put, Show), Handle(Handle) {}

  int id() const override { return KeyStepId; }

  bool mergeWith(const QUndoCommand* Other) override {
    const auto* Next = static_cast<const TKeyStep*>(Other);
    TCurveChange& Change = Changes.front();
    const TCurveChange& NextChange = Next->Changes.front();
    if (Next->Handle != Handle || NextChange.Index != Change.Index || NextChange.Before != Change.After)
      return false;
    Change.After = NextChange.After;
    setObsolete(!Change.Changed());
    return true;
  }

private:
  int Handle;
};

} // namespace

std::string DragName(int Handle) {
  return HandleStepName(DragNames, Handle);
}

std::string KeyMoveName(int Handle) {
  return HandleStepName(KeyMoveNames, Handle);
}

TCurveHistory::TCurveHistory(TPutCurve Put, TShowCurve Show, TNameCurve NameCurve)
    : Put(std::move(Put)), Show(std::move(Show)), NameCurve(std::move(NameCurve)),
      Steps(std::make_unique<QUndoStack>()) {}

QString TCurveHistory::StepName(const TStepName& Name, std::size_t Shown) const {
  const QString Step = QString::fromStdString(Name());
  const std::string Curve = NameCurve ? NameCurve(Shown) : std::string();
  if (Curve.empty())
    return Step;
  //: An undo step's name (%1, such as "paste of a curve") with the pen whose curve it changed (%2, a name from the
  //: tablet driver), shown after "Undo" or "Redo" in the graph's menu.
  return QCoreApplication::translate("TCurveHistory", "%1 (%2)").arg(Step, QString::fromStdString(Curve));
}

std::function<QString()> TCurveHistory::StepNamer(TStepName Name, std::size_t Shown) const {
  return [this, Name = std::move(Name), Shown] { return StepName(Name, Shown); };
}

// Defined here because the header only declares QUndoStack, and unique_ptr needs the whole type to
// delete it.
TCurveHistory::~TCurveHistory() = default;

void TCurveHistory::Clear() {
  Steps->clear();
}

void TCurveHistory::Push(TStepName Name, std::size_t Shown, TCurveChanges Changes) {
  std::erase_if(Changes, [](const TCurveChange& Change) { return !Change.Changed(); });
  if (Changes.empty())
    return;
  Steps->push(new TCurveStep(StepNamer(std::move(Name), Shown), Shown, std::move(Changes), Put, Show));
}

void TCurveHistory::Push(const std::string& Name, std::size_t Shown, TCurveChanges Changes) {
  Push(FixedName(Name), Shown, std::move(Changes));
}

void TCurveHistory::PushKeyStep(int Handle, const TCurveChange& Change) {
  if (!Change.Changed())
    return;
  Steps->push(
      new TKeyStep(StepNamer([Handle] { return KeyMoveName(Handle); }, Change.Index), Handle, Change, Put, Show));
}

void TCurveHistory::MarkSaved() {
  Steps->setClean();
}

bool TCurveHistory::CanUndo() const {
  return Steps->canUndo();
}

bool TCurveHistory::CanRedo() const {
  return Steps->canRedo();
}

std::string TCurveHistory::UndoName() const {
  return Steps->undoText().toStdString();
}

std::string TCurveHistory::RedoName() const {
  return Steps->redoText().toStdString();
}

void TCurveHistory::Retranslate() {
  // Every step on the stack is one of this history's.
  for (int Index = 0; Index < Steps->count(); ++Index)
    static_cast<TCurveStep*>(const_cast<QUndoCommand*>(Steps->command(Index)))->Rename();
}

void TCurveHistory::Undo() {
  Steps->undo();
}

void TCurveHistory::Redo() {
  Steps->redo();
}
