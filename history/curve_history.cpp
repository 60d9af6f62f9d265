#include "curve_history.h"

#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int KeyStepId = 1;

constexpr std::array<const char*, 5> HandleNames = {"the lower point", "the middle point", "the upper point",
                                                    "the upper threshold", "the lower threshold"};

const char* HandleName(int Handle) {
  return Handle >= 0 && std::size_t(Handle) < HandleNames.size() ? HandleNames[std::size_t(Handle)] : "the curve";
}

// Puts one record back or forward. Only a whole step tells the window which
// curve to show; a record of a step with several is one of its parts.
class TSetCurve : public QUndoCommand {
public:
  TSetCurve(APen Pens, TCurveChange Change, QUndoCommand* Parent = nullptr)
      : QUndoCommand(Parent), Pens(std::move(Pens)), Change(std::move(Change)) {}

  void undo() override { Put(Change.Before); }
  void redo() override { Put(Change.After); }

protected:
  void Put(const Pen& Values) {
    if (Change.Index < Pens.size())
      Pens[Change.Index] = Values;
  }

  APen Pens;
  TCurveChange Change;
};

// A whole step: its own change and any parts, and then the curve to show.
// Pushed after the edit was made, its first redo only keeps the records as
// they are and shows nothing.
class TCurveStep : public QUndoCommand {
public:
  TCurveStep(const QString& Name, const APen& Pens, std::size_t Shown, std::vector<TCurveChange> Changes,
             TCurveHistory::TShowCurve Show)
      : QUndoCommand(Name), Shown(Shown), Show(std::move(Show)) {
    for (TCurveChange& Change : Changes)
      new TSetCurve(Pens, std::move(Change), this);
  }

  void undo() override {
    QUndoCommand::undo();
    Tell();
  }

  void redo() override {
    QUndoCommand::redo();
    if (!FirstRedo)
      Tell();
    FirstRedo = false;
  }

protected:
  void Tell() {
    if (Show)
      Show(Shown);
  }

  std::size_t Shown;
  TCurveHistory::TShowCurve Show;
  bool FirstRedo = true;
};

// A keyboard step, which takes in the next one on the same handle.
class TKeyStep : public QUndoCommand {
public:
  TKeyStep(int Handle, APen Pens, TCurveChange Change, TCurveHistory::TShowCurve Show)
      : QUndoCommand(QString::fromStdString(KeyMoveName(Handle))), Handle(Handle), Pens(std::move(Pens)),
        Change(std::move(Change)), Show(std::move(Show)) {}

  int id() const override { return KeyStepId; }

  bool mergeWith(const QUndoCommand* Other) override {
    const auto* Next = static_cast<const TKeyStep*>(Other);
    if (Next->Handle != Handle || Next->Change.Index != Change.Index || Next->Change.Before != Change.After)
      return false;
    Change.After = Next->Change.After;
    setObsolete(Change.After == Change.Before);
    return true;
  }

  void undo() override { Put(Change.Before); }

  void redo() override {
    if (FirstRedo) {
      FirstRedo = false;
      return;
    }
    Put(Change.After);
  }

private:
  void Put(const Pen& Values) {
    if (Change.Index < Pens.size())
      Pens[Change.Index] = Values;
    if (Show)
      Show(Change.Index);
  }

  int Handle;
  APen Pens;
  TCurveChange Change;
  TCurveHistory::TShowCurve Show;
  bool FirstRedo = true;
};

} // namespace

std::vector<TCurveChange> ChangesSince(const std::vector<Pen>& Before, const APen& Now) {
  std::vector<TCurveChange> Changes;
  const std::size_t Count = std::min(Before.size(), Now.size());
  for (std::size_t Index = 0; Index < Count; ++Index)
    if (Before[Index] != Now[Index])
      Changes.push_back({Index, Before[Index], Now[Index]});
  return Changes;
}

std::vector<Pen> ValuesOf(const APen& Pens) {
  return std::vector<Pen>(Pens.begin(), Pens.end());
}

std::string DragName(int Handle) {
  return std::string("drag of ") + HandleName(Handle);
}

std::string KeyMoveName(int Handle) {
  return std::string("keyboard move of ") + HandleName(Handle);
}

TCurveHistory::TCurveHistory(TShowCurve Show) : Show(std::move(Show)), Steps(std::make_unique<QUndoStack>()) {}

TCurveHistory::~TCurveHistory() = default;

void TCurveHistory::SetPens(const APen& NewPens) {
  if (!NewPens.SharesWith(Pens))
    Clear();
  Pens = NewPens;
}

void TCurveHistory::Clear() {
  Steps->clear();
}

void TCurveHistory::Record(const std::string& Name, std::size_t Shown, std::vector<TCurveChange> Changes) {
  std::erase_if(Changes, [](const TCurveChange& Change) { return Change.Before == Change.After; });
  if (Changes.empty())
    return;
  Steps->push(new TCurveStep(QString::fromStdString(Name), Pens, Shown, std::move(Changes), Show));
}

void TCurveHistory::RecordKeyStep(int Handle, TCurveChange Change) {
  if (Change.Before == Change.After)
    return;
  Steps->push(new TKeyStep(Handle, Pens, std::move(Change), Show));
}

TCurveHistory::TStep TCurveHistory::Step(const std::string& Name, std::size_t Shown) {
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
  if (!Open) {
    Record("edit of a curve", Index, {{Index, Before, After}});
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
    RecordKeyStep(Done.KeyHandle, std::move(Done.Changes.front()));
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
