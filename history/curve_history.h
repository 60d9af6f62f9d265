// The undo history of curve edits: each step knows the records it changed, as
// they were before and after it, and has their owner put them back either way.
#pragma once

#include "curve_change.h"
#include "tt_typedef.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QString;
class QUndoStack;

// What a step is called after the handle a drag or the keys moved: 0..2 the
// lower, middle and upper point, 3 the upper and 4 the lower threshold; in the
// current language.
std::string DragName(int Handle);
std::string KeyMoveName(int Handle);

class TCurveHistory {
public:
  // How a step puts a record's curve back or forward: through the records'
  // owner, which answers whether the record changed.
  using TPutCurve = std::function<bool(std::size_t Index, const Pen& Values)>;
  // Told, after an undo or a redo has changed records, which curve the step
  // was made on, so that the window shows it: the user sees what came back.
  using TShowCurve = std::function<void(std::size_t Index)>;
  // What a step's name adds of the curve it was made on ("Pro Pen 3D" gives
  // "drag of the lower point (Pro Pen 3D)"); empty where it adds nothing.
  using TNameCurve = std::function<std::string(std::size_t Index)>;
  // A step's name in the language of the moment, made again when the language
  // changes ([Handle] { return DragName(Handle); }). A name given as a string
  // stays as given.
  using TStepName = std::function<std::string()>;

  explicit TCurveHistory(TPutCurve Put, TShowCurve Show = {}, TNameCurve NameCurve = {});
  ~TCurveHistory();
  TCurveHistory(const TCurveHistory&) = delete;
  TCurveHistory& operator=(const TCurveHistory&) = delete;

  // Forgets every step: after a file is loaded or read again they belong to
  // curves that are gone.
  void Clear();

  // One user action's changes, made on curve Shown, as one step. The edit is
  // made already; pushing puts its After values through the owner once more,
  // which finds them in place. Changes that changed nothing are left out;
  // nothing is pushed when none is left.
  void Push(TStepName Name, std::size_t Shown, TCurveChanges Changes);
  void Push(const std::string& Name, std::size_t Shown, TCurveChanges Changes);
  // One keyboard step on Handle of a curve. A run of them on the same handle
  // of the same curve is one step, and a run that comes back to where it
  // began is none.
  void PushKeyStep(int Handle, const TCurveChange& Change);

  // The file now holds the array's values. The history stays, but no key
  // step merges with a step made before.
  void MarkSaved();

  bool CanUndo() const;
  bool CanRedo() const;
  std::string UndoName() const;
  std::string RedoName() const;
  // After a change of language: every step's name anew, the name of its curve
  // asked for again. The stack tells nothing of it (no undoTextChanged): the
  // window reads UndoName and RedoName again.
  void Retranslate();
  void Undo();
  void Redo();

  // For its signals (canUndoChanged, undoTextChanged …).
  QUndoStack& Stack() const { return *Steps; }

private:
  // A step's name as the stack shows it, with the name of its curve.
  QString StepName(const TStepName& Name, std::size_t Shown) const;
  std::function<QString()> StepNamer(TStepName Name, std::size_t Shown) const;

  TPutCurve Put;
  TShowCurve Show;
  TNameCurve NameCurve;
  std::unique_ptr<QUndoStack> Steps;
};
