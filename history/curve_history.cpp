#include "curve_history.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <utility>

namespace {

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

using TReplay = std::function<bool(std::size_t Index, const Pen& Values)>;

// A whole step: the records it changed, put back or forward through the owner,
// and then the curve to show. Pushed after the edit was made, its first redo
// finds the records as they are and shows nothing: a step shows its curve
// only when it changed something.
class TCurveStep : public QUndoCommand {
public:
  using TNamer = std::function<QString()>;

  TCurveStep(TNamer Namer, std::size_t Shown, std::vector<TCurveChange> Changes, TReplay Replay,
             TCurveHistory::TShowCurve Show)
      : QUndoCommand(Namer()), Namer(std::move(Namer)), Shown(Shown), Changes(std::move(Changes)),
        Replay(std::move(Replay)), Show(std::move(Show)) {}

  void undo() override { PutAll(&TCurveChange::Before); }
  void redo() override { PutAll(&TCurveChange::After); }
  void Rename() { setText(Namer()); }

protected:
  void PutAll(Pen TCurveChange::*Side) {
    bool Changed = false;
    for (const TCurveChange& Change : Changes)
      Changed = Replay(Change.Index, Change.*Side) || Changed;
    if (Changed && Show)
      Show(Shown);
  }

  TNamer Namer;
  std::size_t Shown;
  std::vector<TCurveChange> Changes;
  TReplay Replay;
  TCurveHistory::TShowCurve Show;
};

// A keyboard step, which takes in the next one on the same handle.
class TKeyStep : public TCurveStep {
public:
  TKeyStep(TNamer Namer, int Handle, const TCurveChange& Change, TReplay Replay, TCurveHistory::TShowCurve Show)
      : TCurveStep(std::move(Namer), Change.Index, {Change}, std::move(Replay), std::move(Show)), Handle(Handle) {}

  int id() const override { return KeyStepId; }

  bool mergeWith(const QUndoCommand* Other) override {
    const auto* Next = static_cast<const TKeyStep*>(Other);
    TCurveChange& Change = Changes.front();
    const TCurveChange& NextChange = Next->Changes.front();
    if (Next->Handle != Handle || NextChange.Index != Change.Index || NextChange.Before != Change.After)
      return false;
    Change.After = NextChange.After;
    setObsolete(Change.After == Change.Before);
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
    : Replayer([this](std::size_t Index, const Pen& Values) { return Replay(Index, Values); }), Put(std::move(Put)),
      Show(std::move(Show)), NameCurve(std::move(NameCurve)), Steps(std::make_unique<QUndoStack>()) {}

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

TCurveHistory::~TCurveHistory() = default;

bool TCurveHistory::Replay(std::size_t Index, const Pen& Values) {
  const QScopedValueRollback<bool> During(Replaying, true);
  return Put && Put(Index, Values);
}

void TCurveHistory::Clear() {
  Steps->clear();
}

void TCurveHistory::Record(TStepName Name, std::size_t Shown, std::vector<TCurveChange> Changes) {
  std::erase_if(Changes, [](const TCurveChange& Change) { return Change.Before == Change.After; });
  if (Changes.empty())
    return;
  Steps->push(new TCurveStep(StepNamer(std::move(Name), Shown), Shown, std::move(Changes), Replayer, Show));
}

void TCurveHistory::Record(const std::string& Name, std::size_t Shown, std::vector<TCurveChange> Changes) {
  Record(FixedName(Name), Shown, std::move(Changes));
}

void TCurveHistory::RecordKeyStep(int Handle, const TCurveChange& Change) {
  if (Change.Before == Change.After)
    return;
  Steps->push(
      new TKeyStep(StepNamer([Handle] { return KeyMoveName(Handle); }, Change.Index), Handle, Change, Replayer, Show));
}

TCurveHistory::TStep TCurveHistory::Step(TStepName Name, std::size_t Shown) {
  if (OpenDepth++ == 0)
    Open = TOpenStep{std::move(Name), Shown, -1, {}};
  return TStep(this);
}

TCurveHistory::TStep TCurveHistory::Step(const std::string& Name, std::size_t Shown) {
  return Step(FixedName(Name), Shown);
}

TCurveHistory::TStep TCurveHistory::KeyStep(int Handle, std::size_t Shown) {
  if (OpenDepth++ == 0)
    Open = TOpenStep{[Handle] { return KeyMoveName(Handle); }, Shown, Handle, {}};
  return TStep(this);
}

void TCurveHistory::Note(std::size_t Index, const Pen& Before, const Pen& After) {
  if (Replaying)
    return;
  if (!Open) {
    Record(
        [] {
          //: Name of an undo step, shown after "Undo" or "Redo" in the graph's menu: a change of a curve made by
          //: any other means than the graph's own commands.
          return QCoreApplication::translate("TCurveHistory", "edit of a curve").toStdString();
        },
        Index, {{Index, Before, After}});
    return;
  }
  for (TCurveChange& Change : Open->Changes) {
    if (Change.Index == Index) {
      Change.After = After;
      return;
    }
  }
  Open->Changes.push_back({Index, Before, After});
}

void TCurveHistory::EndStep() {
  if (--OpenDepth > 0 || !Open)
    return;
  TOpenStep Done = std::move(*Open);
  Open.reset();
  if (Done.KeyHandle >= 0 && Done.Changes.size() == 1)
    RecordKeyStep(Done.KeyHandle, Done.Changes.front());
  else
    Record(Done.Name, Done.Shown, std::move(Done.Changes));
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
