#include "curve_history.h"
#include "test_translators.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// Middle goes into both P2X and P2Y, which puts the middle point on the diagonal. Fields not set
// here keep the defaults of Pen.
Pen Curve(std::int32_t TabletIndex, std::int32_t ApplicationId, const char* Button, std::int32_t Middle) {
  Pen Result;
  Result.ButtonName = Button;
  Result.PressureResolution = 1023;
  Result.P2X = Middle;
  Result.P2Y = Middle;
  Result.P3X = 1023;
  Result.P3Y = 1023;
  Result.UpperThreshold = 1023;
  Result.TabletIndex = TabletIndex;
  Result.ApplicationId = ApplicationId;
  return Result;
}

// The records of Now that differ from Before, by index, as the window's
// session would tell them. Records past either end are left out.
std::vector<TCurveChange> ChangesSince(const std::vector<Pen>& Before, const APen& Now) {
  std::vector<TCurveChange> Changes;
  const std::size_t Count = std::min(Before.size(), Now.size());
  for (std::size_t Index = 0; Index < Count; ++Index)
    if (Before[Index] != Now[Index])
      Changes.push_back({Index, Before[Index], Now[Index]});
  return Changes;
}

// Two tablets; the first has the tip in two applications and an eraser.
APen FourCurves() {
  // The middle values 511, 400, 600 and 700 all differ, so a record put back at the wrong index
  // shows in a comparison.
  APen Pens;
  for (const Pen& One :
       {Curve(0, 1, "Tip", 511), Curve(0, 2, "Tip", 400), Curve(0, 1, "Eraser", 600), Curve(1, 1, "Tip", 700)})
    Pens.push_back(One);
  return Pens;
}

void SetMiddle(APen& Pens, std::size_t Index, std::int32_t X, std::int32_t Y) {
  Pens[Index].P2X = X;
  Pens[Index].P2Y = Y;
}

// A history on four curves whose owner puts a curve as the session does: it
// changes the record and answers whether it changed. The history writes down
// every curve it asks to show.
struct THistoryOnCurves {
  // The callbacks of History capture this, so the object must stay where it was made: a copy's
  // history would still change the original's records. History is declared last, and so is built
  // after the records and destroyed before them.
  APen Pens = FourCurves();
  std::vector<std::size_t> Shown;
  int Puts = 0;
  TCurveHistory History{[this](std::size_t Index, const Pen& Values) { return Put(Index, Values); },
                        [this](std::size_t Index) { Shown.push_back(Index); }};

  bool Put(std::size_t Index, const Pen& Values) {
    ++Puts;
    const Pen Before = Pens[Index];
    Pens[Index] = Values;
    return Before != Values;
  }

  // The edit made and pushed as the window pushes it: the whole array before
  // it, the records that changed after it.
  void Edit(const std::string& Name, std::size_t ShownIndex, const std::function<void()>& Change) {
    const std::vector<Pen> Before = Pens;
    Change();
    History.Push(Name, ShownIndex, ChangesSince(Before, Pens));
  }

  void KeyStep(std::size_t Index, int Handle, int Dx) {
    const Pen Before = Pens[Index];
    Pens[Index].P2X += Dx;
    History.PushKeyStep(Handle, {Index, Before, Pens[Index]});
  }
};

TEST(CurveHistory, EveryKindOfEditUndoesAndRedoesAsOneStep) {
  // ShownIndex need not be a changed record. Copying to all applications changes record 1 here,
  // yet undo and redo have to show record 0, where the edit was made.
  const struct {
    const char* Name;
    std::size_t ShownIndex;
    std::function<void(APen&)> Change;
  } Cases[] = {
      {"drag of the middle point", 1, [](APen& P) { SetMiddle(P, 1, 300, 650); }},
      {"drag of the upper threshold", 0, [](APen& P) { P[0].UpperThreshold = 800; }},
      {"edit in the curve editor", 2,
       [](APen& P) {
         P[2].P1Y = 40;
         P[2].P3X = 900;
         P[2].LowerThreshold = 30;
       }},
      {"paste of a curve", 3,
       [](APen& P) {
         for (std::int32_t Pen::*Field : CurveFields)
           P[3].*Field = P[0].*Field;
       }},
      {"copy to all applications", 0,
       [](APen& P) {
         P[1].P2X = P[0].P2X;
         P[1].P2Y = P[0].P2Y;
         P[1].UpperThreshold = 100;
       }},
      {"preset Softest", 1, [](APen& P) { SetMiddle(P, 1, 892, 130); }},
      {"import of a curve file", 3, [](APen& P) { SetMiddle(P, 3, 10, 1000); }},
      {"an edit of every curve", 2,
       [](APen& P) {
         for (std::size_t I = 0; I < P.size(); ++I)
           SetMiddle(P, I, 100 + std::int32_t(I), 200);
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    THistoryOnCurves H;
    const std::vector<Pen> Before = H.Pens;
    H.Edit(Case.Name, Case.ShownIndex, [&] { Case.Change(H.Pens); });
    const std::vector<Pen> After = H.Pens;
    ASSERT_NE(After, Before);
    // QUndoStack calls redo on a command as it is pushed, so a step for an edit already made must
    // let that first call pass without showing a curve.
    EXPECT_TRUE(H.Shown.empty()) << "recording an edit made already shows nothing";
    EXPECT_EQ(H.Pens, After) << "recording keeps the edit";
    ASSERT_TRUE(H.History.CanUndo());
    EXPECT_EQ(H.History.UndoName(), Case.Name);

    H.History.Undo();
    EXPECT_EQ(H.Pens, Before);
    // One entry, even where the step changed all four records.
    EXPECT_EQ(H.Shown, std::vector<std::size_t>{Case.ShownIndex});
    EXPECT_FALSE(H.History.CanUndo());
    ASSERT_TRUE(H.History.CanRedo());
    EXPECT_EQ(H.History.RedoName(), Case.Name);

    H.History.Redo();
    EXPECT_EQ(H.Pens, After);
    EXPECT_EQ(H.Shown, (std::vector<std::size_t>{Case.ShownIndex, Case.ShownIndex}));
    EXPECT_TRUE(H.History.CanUndo());
    EXPECT_FALSE(H.History.CanRedo());
  }
}

TEST(CurveHistory, StepsUndoInTurnAndANewEditDropsWhatWasUndone) {
  THistoryOnCurves H;
  const std::vector<Pen> Start = H.Pens;
  H.Edit(DragName(1), 0, [&] { SetMiddle(H.Pens, 0, 200, 300); });
  const std::vector<Pen> AfterFirst = H.Pens;
  // The same handle, curve and name as the step before, yet it stays a step of its own: two drags
  // do not merge as key steps do.
  H.Edit(DragName(1), 0, [&] { SetMiddle(H.Pens, 0, 250, 350); });
  H.Edit("paste of a curve", 3, [&] { SetMiddle(H.Pens, 3, 250, 350); });

  H.History.Undo();
  H.History.Undo();
  EXPECT_EQ(H.Pens, AfterFirst);
  EXPECT_EQ(H.Shown, (std::vector<std::size_t>{3, 0}));

  H.Edit(DragName(0), 0, [&] { H.Pens[0].P1Y = 99; });
  // The paste and the second drag were undone, and the new edit drops both. The first drag stays
  // below it, so two undos lead back to Start.
  EXPECT_FALSE(H.History.CanRedo());
  EXPECT_EQ(H.History.UndoName(), "drag of the lower point");
  H.History.Undo();
  H.History.Undo();
  EXPECT_EQ(H.Pens, Start);
  EXPECT_FALSE(H.History.CanUndo());
}

TEST(CurveHistory, AnEditThatChangedNothingIsNoStep) {
  THistoryOnCurves H;
  H.Edit(DragName(1), 1, [] {});
  H.History.Push("paste of a curve", 1, {{1, H.Pens[1], H.Pens[1]}});
  H.History.PushKeyStep(1, {1, H.Pens[1], H.Pens[1]});
  EXPECT_FALSE(H.History.CanUndo());
  EXPECT_EQ(H.History.Stack().count(), 0);
}

TEST(CurveHistory, KeyStepsOnOneHandleMergeIntoOneStep) {
  const struct {
    const char* Name;
    std::function<void(THistoryOnCurves&)> Steps;
    int StepCount;
    std::string LastName = "keyboard move of the middle point";
  } Cases[] = {
      {"a run on one handle",
       [](THistoryOnCurves& H) {
         for (int I = 0; I < 5; ++I)
           H.KeyStep(1, 1, 1);
       },
       1},
      {"a run that comes back",
       [](THistoryOnCurves& H) {
         H.KeyStep(1, 1, 10);
         H.KeyStep(1, 1, -1);
         // The moves add up to 10 - 1 - 9 = 0. The merged step then ends where it began and is
         // dropped, so no step and no name are left.
         H.KeyStep(1, 1, -9);
       },
       0, ""},
      {"two handles",
       [](THistoryOnCurves& H) {
         H.KeyStep(1, 1, 1);
         H.KeyStep(1, 1, 1);
         H.KeyStep(1, 2, 1);
       },
       2, "keyboard move of the upper point"},
      {"two curves",
       [](THistoryOnCurves& H) {
         H.KeyStep(1, 1, 1);
         H.KeyStep(2, 1, 1);
         // The same handle and curve as the first step, but a step on record 2 lies between, so
         // the two cannot merge.
         H.KeyStep(1, 1, 1);
       },
       3},
      {"a drag between two runs",
       [](THistoryOnCurves& H) {
         H.KeyStep(1, 1, 1);
         H.Edit(DragName(1), 1, [&] { H.Pens[1].P2Y += 5; });
         H.KeyStep(1, 1, 1);
       },
       3},
      {"Apply between two runs",
       [](THistoryOnCurves& H) {
         H.KeyStep(1, 1, 1);
         // Marks the state between the two key steps as saved. Merging across it would leave undo
         // no way to stop at what was saved.
         H.History.MarkSaved();
         H.KeyStep(1, 1, 1);
       },
       2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    THistoryOnCurves H;
    const std::vector<Pen> Start = H.Pens;
    Case.Steps(H);
    const std::vector<Pen> End = H.Pens;
    EXPECT_EQ(H.History.Stack().count(), Case.StepCount);
    EXPECT_EQ(H.History.UndoName(), Case.LastName);
    // Undoes as many steps as were counted, after which none may be left. With a count of zero,
    // End and Start have to be equal already.
    for (int I = 0; I < Case.StepCount; ++I)
      H.History.Undo();
    EXPECT_FALSE(H.History.CanUndo());
    EXPECT_EQ(H.Pens, Start);
    for (int I = 0; I < Case.StepCount; ++I)
      H.History.Redo();
    EXPECT_EQ(H.Pens, End);
  }
}

TEST(CurveHistory, SavingKeepsTheHistoryAndClearForgetsIt) {
  THistoryOnCurves H;
  const std::vector<Pen> Start = H.Pens;
  H.Edit(DragName(1), 1, [&] { SetMiddle(H.Pens, 1, 10, 10); });
  H.History.Undo();
  // Follows an undo and so replaces the first edit. The history holds one step here, and the
  // single undo after MarkSaved goes back past the saved state to Start.
  H.Edit(DragName(2), 1, [&] { H.Pens[1].P3Y = 900; });

  H.History.MarkSaved();
  ASSERT_TRUE(H.History.CanUndo()) << "Apply and Save keep the history";
  H.History.Undo();
  EXPECT_EQ(H.Pens, Start);
  H.History.Redo();

  H.History.Clear();
  EXPECT_FALSE(H.History.CanUndo()) << "a file loaded or read again";
  EXPECT_FALSE(H.History.CanRedo());
  // With the history cleared, Undo has nothing to replay and must not reach the owner, so the
  // number of puts may not grow.
  const int Puts = H.Puts;
  H.History.Undo();
  EXPECT_EQ(H.Puts, Puts);
}

// Undo and redo make their change through the owner, record by record, and
// are no new step: the stack stays as it was.
TEST(CurveHistory, UndoAndRedoPutEveryRecordThroughTheOwner) {
  THistoryOnCurves H;
  const std::vector<Pen> Start = H.Pens;
  H.Edit("copy to all applications", 0, [&] {
    H.Pens[1] = H.Pens[0];
    H.Pens[2] = H.Pens[0];
  });
  const std::vector<Pen> End = H.Pens;
  ASSERT_EQ(H.History.Stack().count(), 1);
  const int PutsBefore = H.Puts;
  H.History.Undo();
  EXPECT_EQ(H.Puts - PutsBefore, 2) << "each record put back by the owner";
  EXPECT_EQ(H.Pens, Start);
  EXPECT_EQ(H.History.Stack().count(), 1);
  EXPECT_TRUE(H.History.CanRedo());
  H.History.Redo();
  EXPECT_EQ(H.Pens, End);
  EXPECT_EQ(H.History.Stack().count(), 1);
  EXPECT_FALSE(H.History.CanRedo());
  EXPECT_EQ(H.Shown, (std::vector<std::size_t>{0, 0}));
}

// A step whose records the owner finds as they are already (a put of the same
// values) shows nothing: only a step that changed something brings its curve.
TEST(CurveHistory, AStepThatFindsItsValuesInPlaceShowsNothing) {
  THistoryOnCurves H;
  H.Edit(DragName(1), 2, [&] { SetMiddle(H.Pens, 2, 10, 20); });
  H.History.Undo();
  H.Pens[2].P2X = 10;
  H.Pens[2].P2Y = 20;
  H.Shown.clear();
  H.History.Redo();
  EXPECT_TRUE(H.Shown.empty());
}

TEST(CurveHistory, ChangesSinceNamesTheChangedRecords) {
  APen Now = FourCurves();
  const std::vector<Pen> Before = Now;
  SetMiddle(Now, 1, 1, 1);
  // Not a point or a threshold: whole records are compared, so a changed button name counts as a
  // change too.
  Now[3].ButtonName = "Eraser";
  const std::vector<TCurveChange> Changes = ChangesSince(Before, Now);
  ASSERT_EQ(Changes.size(), 2u);
  EXPECT_EQ(Changes[0], (TCurveChange{1, Before[1], Now[1]}));
  EXPECT_EQ(Changes[1], (TCurveChange{3, Before[3], Now[3]}));
  Now.push_back(Curve(2, 1, "Tip", 5));
  EXPECT_EQ(ChangesSince(Before, Now).size(), 2u) << "a record past the end of Before";
}

// Where the list names a curve's pen, its steps name it too, key steps and
// others alike.
TEST(CurveHistory, StepsNameThePenOfTheirCurveWhereItHasOne) {
  APen Pens = FourCurves();
  TCurveHistory History([&](std::size_t Index, const Pen& Values) { return (Pens[Index] = Values, true); }, {},
                        [](std::size_t Index) { return Index == 1 ? std::string("Pro Pen 3D") : std::string(); });
  const auto Changed = [&](std::size_t Index) {
    Pen After = Pens[Index];
    After.P2X += 5;
    return TCurveChange{Index, Pens[Index], After};
  };
  History.Push("paste of a curve", 1, {Changed(1)});
  EXPECT_EQ(History.UndoName(), "paste of a curve (Pro Pen 3D)");
  History.PushKeyStep(0, Changed(1));
  EXPECT_EQ(History.UndoName(), "keyboard move of the lower point (Pro Pen 3D)");
  History.Push(DragName(2), 0, {Changed(0)});
  EXPECT_EQ(History.UndoName(), "drag of the upper point");
}

// German for the history's words, in its context only. The curve's name goes
// first, to show that the name and the curve are placed by one template.
TWordsTranslator GermanStepWords() {
  return TWordsTranslator("TCurveHistory",
                          {
                              {"drag of the middle point", "Ziehen des mittleren Punkts"},
                              {"keyboard move of the lower point", "Verschieben des unteren Punkts per Tastatur"},
                              {"drag of the lower point", "Ziehen des unteren Punkts"},
                              {"%1 (%2)", "%2: %1"},
                          });
}

QStringList StepNames(const TCurveHistory& History) {
  QStringList Names;
  for (int Index = 0; Index < History.Stack().count(); ++Index)
    Names << History.Stack().text(Index);
  return Names;
}

// Steps made in one language are named in another after Retranslate, with the
// name of their curve asked for again; a name given as a string stays as given.
TEST(CurveHistory, RetranslateNamesEveryStepInTheLanguageOfTheMoment) {
  int Argc = 1;
  char Program[] = "history_tests";
  char* Argv[] = {Program, nullptr};
  QCoreApplication App(Argc, Argv);

  APen Pens = FourCurves();
  std::string PenName = "Pro Pen 3D";
  TCurveHistory History([&](std::size_t Index, const Pen& Values) { return (Pens[Index] = Values, true); }, {},
                        [&](std::size_t Index) { return Index == 1 ? PenName : std::string(); });
  const auto Changed = [&](std::size_t Index) {
    Pen After = Pens[Index];
    After.P2X += 5;
    return TCurveChange{Index, Pens[Index], After};
  };
  History.Push([] { return DragName(1); }, 0, {Changed(0)});
  History.PushKeyStep(0, Changed(1));
  History.Push([] { return DragName(0); }, 1, {Changed(1)});
  History.Push("paste of a curve", 1, {Changed(1)});
  const QStringList English = {"drag of the middle point", "keyboard move of the lower point (Pro Pen 3D)",
                               "drag of the lower point (Pro Pen 3D)", "paste of a curve (Pro Pen 3D)"};
  EXPECT_EQ(StepNames(History), English);

  TWordsTranslator German = GermanStepWords();
  ASSERT_TRUE(QCoreApplication::installTranslator(&German));
  EXPECT_EQ(DragName(1), "Ziehen des mittleren Punkts");
  PenName = "Pro-Stift 3D";
  History.Retranslate();
  EXPECT_EQ(StepNames(History),
            (QStringList{"Ziehen des mittleren Punkts", "Pro-Stift 3D: Verschieben des unteren Punkts per Tastatur",
                         "Pro-Stift 3D: Ziehen des unteren Punkts", "Pro-Stift 3D: paste of a curve"}));
  EXPECT_EQ(History.UndoName(), "Pro-Stift 3D: paste of a curve");
  History.Undo();
  EXPECT_EQ(History.RedoName(), "Pro-Stift 3D: paste of a curve");
  EXPECT_EQ(History.UndoName(), "Pro-Stift 3D: Ziehen des unteren Punkts");

  QCoreApplication::removeTranslator(&German);
  PenName = "Pro Pen 3D";
  History.Retranslate();
  EXPECT_EQ(StepNames(History), English);
}

} // namespace
