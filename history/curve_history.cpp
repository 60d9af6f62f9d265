/*
 * Turns curve edits into steps on a QUndoStack and replays them through callbacks, so the records
 * stay with their owner. Edits arrive whole through Record and RecordKeyStep, or one by one
 * through Note; while a TStep lives, its notes are gathered and EndStep pushes them as one step.
 * Undo and redo run from the stack through PutAll and Replay to the Put callback. Replaying is set
 * during that call, so that a Note sent back by the owner does not become a new step.
 */
#include "curve_history.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// QUndoStack tries to merge a pushed command only when its id equals that of the command before it
// and is not -1. TCurveStep keeps the default -1 and so is never merged.
constexpr int KeyStepId = 1;

constexpr std::array<const char*, 5> HandleNames = {"the lower point", "the middle point", "the upper point",
                                                    "the upper threshold", "the lower threshold"};

const char* HandleName(int Handle) {
  return Handle >= 0 && std::size_t(Handle) < HandleNames.size() ? HandleNames[std::size_t(Handle)] : "the curve";
}

using TReplay = std::function<bool(std::size_t Index, const Pen& Values)>;

// A whole step: the records it changed, put back or forward through the owner,
// and then the curve to show. Pushed after the edit was made, its first redo
// finds the records as they are and shows nothing: a step shows its curve
// only when it changed something.
class TCurveStep : public QUndoCommand {
public:
  TCurveStep(const QString& Name, std::size_t Shown, std::vector<TCurveChange> Changes, TReplay Replay,
             TCurveHistory::TShowCurve Show)
      : QUndoCommand(Name), Shown(Shown), Changes(std::move(Changes)), Replay(std::move(Replay)),
        Show(std::move(Show)) {}

  void undo() override { PutAll(&TCurveChange::Before); }
  void redo() override { PutAll(&TCurveChange::After); }

protected:
  void PutAll(Pen TCurveChange::*Side) {
    bool Changed = false;
    for (const TCurveChange& Change : Changes)
      Changed = Replay(Change.Index, Change.*Side) || Changed;
    if (Changed && Show)
      Show(Shown);
  }

  std::size_t Shown;
  std::vector<TCurveChange> Changes;
  TReplay Replay;
  TCurveHistory::TShowCurve Show;
};

// A keyboard step, which takes in the next one on the same handle.
class TKeyStep : public TCurveStep {
public:
  TKeyStep(const QString& Name, int Handle, const TCurveChange& Change, TReplay Replay, TCurveHistory::TShowCurve Show)
      : TCurveStep(Name, Change.Index, {Change}, std::move(Replay), std::move(Show)), Handle(Handle) {}

  int id() const override { return KeyStepId; }

  // Called by the stack only for a command with the same id, which makes the cast valid. The new
  // step must start where this one ended: 5 to 6 and then 6 to 7 become 5 to 7. If 7 to 5 follows,
  // nothing is left of the change, and the stack drops the obsolete step.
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
  return std::string("drag of ") + HandleName(Handle);
}

std::string KeyMoveName(int Handle) {
  return std::string("keyboard move of ") + HandleName(Handle);
}

// Each step holds a copy of this lambda and with it the pointer to this history. Steps is the last
// member declared and so the first destroyed, which keeps the steps from outliving what they call.
TCurveHistory::TCurveHistory(TPutCurve Put, TShowCurve Show, TNameCurve NameCurve)
    : Replayer([this](std::size_t Index, const Pen& Values) { return Replay(Index, Values); }), Put(std::move(Put)),
      Show(std::move(Show)), NameCurve(std::move(NameCurve)), Steps(std::make_unique<QUndoStack>()) {}

QString TCurveHistory::StepName(const std::string& Name, std::size_t Shown) const {
  const std::string Curve = NameCurve ? NameCurve(Shown) : std::string();
  return QString::fromStdString(Curve.empty() ? Name : Name + " (" + Curve + ")");
}

// Defined here because the header only declares QUndoStack, and unique_ptr needs the whole type to
// delete it.
TCurveHistory::~TCurveHistory() = default;

bool TCurveHistory::Replay(std::size_t Index, const Pen& Values) {
  // Puts the flag back on every way out, also when Put throws.
  const QScopedValueRollback<bool> During(Replaying, true);
  return Put && Put(Index, Values);
}

void TCurveHistory::Clear() {
  Steps->clear();
}

void TCurveHistory::Record(const std::string& Name, std::size_t Shown, std::vector<TCurveChange> Changes) {
  std::erase_if(Changes, [](const TCurveChange& Change) { return Change.Before == Change.After; });
  if (Changes.empty())
    return;
  // The stack owns the step from here on, and push calls its redo at once.
  Steps->push(new TCurveStep(StepName(Name, Shown), Shown, std::move(Changes), Replayer, Show));
}

void TCurveHistory::RecordKeyStep(int Handle, const TCurveChange& Change) {
  if (Change.Before == Change.After)
    return;
  Steps->push(new TKeyStep(StepName(KeyMoveName(Handle), Change.Index), Handle, Change, Replayer, Show));
}

TCurveHistory::TStep TCurveHistory::Step(const std::string& Name, std::size_t Shown) {
  // Only the outermost step sets the name, the curve and the handle; inner ones just raise the
  // depth, and their notes join the open step.
  if (OpenDepth++ == 0)
    Open = TOpenStep{Name, Shown, -1, {}};
  return TStep(this);
}

TCurveHistory::TStep TCurveHistory::KeyStep(int Handle, std::size_t Shown) {
  if (OpenDepth++ == 0)
    Open = TOpenStep{KeyMoveName(Handle), Shown, Handle, {}};
  return TStep(this);
}

void TCurveHistory::Note(std::size_t Index, const Pen& Before, const Pen& After) {
  if (Replaying)
    return;
  if (!Open) {
    Record("edit of a curve", Index, {{Index, Before, After}});
    return;
  }
  // A record noted twice keeps its first Before and takes the latest After: 1 to 2 and 2 to 3 give
  // 1 to 3. One that returns to its start is left out when the step is recorded.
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
  // Taken out and closed before recording, because push calls back into the owner through redo.
  TOpenStep Done = std::move(*Open);
  Open.reset();
  // A key step that changed several records is recorded as an ordinary step, which does not merge.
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

void TCurveHistory::Undo() {
  Steps->undo();
}

void TCurveHistory::Redo() {
  Steps->redo();
}
