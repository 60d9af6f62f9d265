// Apply, Save, Save file, the backup point and Wacom's utility, run through the
// main window: what the user sees of each command (its question, every step of
// the progress window painted before the command pauses on it, its last
// message), the real question box, the window after a restore, errors in the
// window's own box, and a real program started. The order of service requests
// and pauses, and what each command leaves on disk when it fails, are the
// session's tests.
#include "application.h"
#include "command_questions.h"
#include "environment.h"
#include "form_fixture.h"
#include "form_part.h"
#include "modal_driver.h"
#include "process_runner.h"
#include "qt_prompts.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>

namespace fs = std::filesystem;

namespace {

using TJournal = std::vector<std::string>;

// The progress window while it exists, found as the user would see it: among
// the top-level windows.
QWidget* FindProgress() {
  for (QWidget* Window : QApplication::topLevelWidgets())
    if (Window->objectName() == "ProgressForm")
      return Window;
  return nullptr;
}

// Remembers the text the progress window's label was last painted with.
class TPaintWatch : public QObject {
public:
  QString Painted;

  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Paint && Watched->objectName() == "ProgressLabel")
      Painted = static_cast<QLabel*>(Watched)->text();
    return false;
  }
};

// At every pause, notes in Shown what the progress window shows, if one is up.
// The command holds the GUI thread through the pause, so a text that was not
// painted before it would not be on the screen: such a text is marked.
class TStepPause : public TRecordingPause {
public:
  std::vector<std::string>* Shown = nullptr;
  const TPaintWatch* Watch = nullptr;
  std::function<void(QWidget* Progress, const QString& Step)> OnStep;

  void Sleep(int Milliseconds) override {
    NoteProgress();
    TRecordingPause::Sleep(Milliseconds);
  }

  void NoteProgress() {
    if (QWidget* Progress = FindProgress()) {
      const auto* Label = Progress->findChild<QLabel*>("ProgressLabel");
      const QString Step = Label ? Label->text() : QStringLiteral("(no label)");
      std::string Entry = "Shows " + Progress->windowTitle().toStdString() + ": " + Step.toStdString();
      if (!Progress->isVisible())
        Entry += " (hidden)";
      if (Watch && Watch->Painted != Step)
        Entry += " (not painted)";
      Shown->push_back(Entry);
      if (OnStep)
        OnStep(Progress, Step);
    }
  }
};

// Notes in the journal what the progress window shows while the command waits
// for the services, as TStepPause does at a pause.
class TStepWaitClock : public TRecordingWaitClock {
public:
  TStepPause* Steps = nullptr;

  void Sleep(std::chrono::milliseconds Duration) override {
    Steps->NoteProgress();
    TRecordingWaitClock::Sleep(Duration);
  }
};

class TFormTabletApply : public TFormFixture {
protected:
  void SetUp() override {
    TFormFixture::SetUp();
    // The journal holds what the user sees: questions, the progress window at
    // each pause or wait, messages; not the pauses or the service requests.
    StepPause->Shown = &Journal;
    StepPause->Watch = &Watch;
    Pause = StepPause;
    StepWait->Steps = StepPause.get();
    WaitClock = StepWait;
    Services.Journal = nullptr;
    Services.PendingQueries = 1;
    qApp->installEventFilter(&Watch);
  }

  void TearDown() override {
    qApp->removeEventFilter(&Watch);
    TApplication::SetErrorReport({});
    EXPECT_EQ(FindProgress(), nullptr) << "the progress window outlived its command";
    TFormFixture::TearDown();
  }

  // As ShowForm, with some of the window's outside world replaced by real parts.
  TTabletForm& CreateFormWith(const std::function<void(TDesktop&)>& Adjust) {
    CreateForm(Adjust);
    return ShowForm();
  }

  // Two applications of one tablet, each with a tip and an eraser curve.
  std::string LoadDriverFile() {
    const std::string Path = WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    if (!Form)
      ShowForm();
    EXPECT_EQ(Form->GetFilePath().toStdString(), Path);
    EXPECT_TRUE(Part<QPushButton>(*Form, "BtApply")->isVisible());
    return Path;
  }

  // The same content in a file of the user's own, opened with the open-file dialog.
  std::string LoadCustomFile() {
    const std::string Path = Temp.Write("custom/My Curves.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    if (!Form)
      ShowForm();
    Prompts->Choices.push_back(QString::fromStdString(Path));
    Form->BtOpenClick();
    EXPECT_EQ(Form->GetFilePath().toStdString(), Path);
    EXPECT_TRUE(Part<QPushButton>(*Form, "BtFileSave")->isVisible());
    return Path;
  }

  // Drags the lower control point of the curve on show up and to the right
  // through the window's mouse handlers; the thresholds follow it.
  Pen DragLowerPoint(int X = 200, int Y = 300) {
    const Pen Before = ShownPen();
    const QPoint From = Form->GetGraph()->GetPointPx()[0];
    Form->ImageMouseDown(Qt::LeftButton, {}, From.x(), From.y());
    Form->ImageMouseMove({}, X, Y);
    Form->ImageMouseUp(Qt::LeftButton, {}, X, Y);
    EXPECT_NE(ShownPen(), Before) << "the drag changed nothing";
    return ShownPen();
  }

  void SelectEntry(int Entry) {
    Part<QComboBox>(*Form, "ComboBox")->setCurrentIndex(Entry);
    Form->ComboBoxChange();
  }

  std::vector<Pen> GraphPens() const { return Form->GetSession().Pens(); }

  std::shared_ptr<TStepPause> StepPause = std::make_shared<TStepPause>();
  std::shared_ptr<TStepWaitClock> StepWait = std::make_shared<TStepWaitClock>();
  TPaintWatch Watch;
};

// ---------------------------------------------------------------------------
// The four commands that ask first, answered Yes and No.

enum class TEffect { WritesEdit, RestoresPoint, SavesPoint };

struct TCommandCase {
  const char* Name;
  bool CustomFile;
  void (TTabletForm::*Click)();
  TEffect Effect;
  TJournal Yes; // what the user sees of the whole command when the question is answered Yes
  // How long the progress window keeps its steps in sight: each step done a
  // moment, the last one longer.
  std::vector<int> Pauses;
};

void PrintTo(const TCommandCase& Case, std::ostream* Out) {
  *Out << Case.Name;
}

const TCommandCase CommandCases[] = {
    {"Apply",
     false,
     &TTabletForm::BtApplyClick,
     TEffect::WritesEdit,
     {AskApply, "Shows Applying changes: Stopping service...", "Shows Applying changes: Creating a backup...",
      "Shows Applying changes: Saving new settings...", "Shows Applying changes: Restarting service...",
      "Shows Applying changes: Changes applied..."},
     {300, 300, 300, 1200}},
    {"Save",
     true,
     &TTabletForm::BtFileSaveClick,
     TEffect::WritesEdit,
     {AskSave, "Shows Saving changes...: Saving changes...", "Shows Saving changes...: Changes saved..."},
     {300, 1200}},
    {"SaveFileOnADriverFile", false, &TTabletForm::BtSaveFileMClick, TEffect::WritesEdit, {AskSave}, {}},
    {"SaveFileOnAFileOfTheUser", true, &TTabletForm::BtSaveFileMClick, TEffect::WritesEdit, {AskSave}, {}},
    {"Restore",
     false,
     &TTabletForm::MenuMBRestoreClick,
     TEffect::RestoresPoint,
     {AskRestore, "Shows Applying changes: Stopping service...", "Shows Applying changes: Creating a backup...",
      "Shows Applying changes: Restoring settings...", "Shows Applying changes: Restarting service...",
      "Shows Applying changes: Backup restored..."},
     {300, 300, 300, 1200}},
    {"CreateBackupPoint",
     false,
     &TTabletForm::MenuMBCreateClick,
     TEffect::SavesPoint,
     {AskCreate, "Message Backup point created..."},
     {}},
};

class TFormTabletApplyCommand : public TFormTabletApply, public testing::WithParamInterface<TCommandCase> {
protected:
  // Loads the file and edits its first curve without applying it.
  void Prepare() {
    Path = GetParam().CustomFile ? LoadCustomFile() : LoadDriverFile();
    Original = PensIn(Path);
    OriginalBytes = TTempFolder::Read(Path);
    PointBytes = TTempFolder::Read(BackupPoint());
    Edited = DragLowerPoint();
    Journal.clear();
    StepPause->Milliseconds.clear();
  }

  std::string Path;
  std::vector<Pen> Original;
  std::string OriginalBytes;
  std::string PointBytes;
  Pen Edited;
};

TEST_P(TFormTabletApplyCommand, YesShowsEveryStepPaintedAndReleasesTheProgressWindow) {
  const TCommandCase& Case = GetParam();
  Prepare();
  Prompts->Answers = {true};

  (*Form.*Case.Click)();

  EXPECT_EQ(Journal, Case.Yes);
  EXPECT_EQ(StepPause->Milliseconds, Case.Pauses);
  EXPECT_EQ(FindProgress(), nullptr);
  switch (Case.Effect) {
  case TEffect::WritesEdit: {
    std::vector<Pen> Expected = Original;
    Expected[0] = Edited;
    EXPECT_EQ(PensIn(Path), Expected);
    // The backup is the file as it was before this write.
    EXPECT_EQ(PensIn(TimestampedBackup()), Original);
    // Nothing of the window changes: the edited curve stays on show.
    EXPECT_EQ(Form->GetSelectedPen(), 0);
    EXPECT_EQ(ShownPen(), Edited);
    break;
  }
  case TEffect::RestoresPoint:
    // The backup point holds the file as first loaded; the unapplied edit is
    // gone with the reload.
    EXPECT_EQ(TTempFolder::Read(Path), PointBytes);
    EXPECT_EQ(PensIn(TimestampedBackup()), Original);
    EXPECT_EQ(GraphPens(), Original);
    EXPECT_EQ(ShownPen(), Original[0]);
    break;
  case TEffect::SavesPoint:
    // The document as last read, without the edit that was never applied.
    EXPECT_EQ(PensIn(BackupPoint()), Original);
    EXPECT_EQ(TTempFolder::Read(Path), OriginalBytes);
    EXPECT_FALSE(fs::exists(TimestampedBackup()));
    EXPECT_EQ(ShownPen(), Edited);
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, TFormTabletApplyCommand, testing::ValuesIn(CommandCases),
                         [](const testing::TestParamInfo<TCommandCase>& Info) { return Info.param.Name; });

// ---------------------------------------------------------------------------
// The progress window itself.

TEST_F(TFormTabletApply, TheProgressWindowIsASmallCentredWindowWithoutBorderIcons) {
  LoadDriverFile();
  DragLowerPoint(); // an Apply with something to write shows every step
  Form->move(120, 80);
  int Checked = 0;
  StepPause->OnStep = [&](QWidget* Progress, const QString&) {
    ++Checked;
    EXPECT_TRUE(Progress->isWindow());
    EXPECT_EQ(Progress->parentWidget(), nullptr);
    EXPECT_TRUE(Progress->isVisible());
    EXPECT_EQ(Progress->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Progress->size(), QSize(150, 50));
    EXPECT_EQ(Progress->minimumSize(), Progress->maximumSize());
    const Qt::WindowFlags Flags = Progress->windowFlags();
    EXPECT_TRUE(Flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType Icon : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowContextHelpButtonHint})
      EXPECT_FALSE(Flags.testFlag(Icon)) << Icon;
    const QPoint Offset = Progress->geometry().center() - Form->geometry().center();
    EXPECT_LE(Offset.manhattanLength(), 1) << Offset.x() << ", " << Offset.y();
    const auto Labels = Progress->findChildren<QLabel*>();
    ASSERT_EQ(Labels.size(), 1);
    EXPECT_EQ(Labels.front()->parentWidget(), Progress);
    EXPECT_EQ(Labels.front()->pos(), QPoint(15, 18));
    EXPECT_TRUE(Labels.front()->isVisible());
    EXPECT_GE(Labels.front()->width(), Labels.front()->sizeHint().width()) << "the step text is cut";
  };
  Prompts->Answers = {true};

  Form->BtApplyClick();

  EXPECT_EQ(Checked, 5);
}

// ---------------------------------------------------------------------------
// What one Apply writes, and what the window shows afterwards.

TEST_F(TFormTabletApply, OneApplyWritesTheEditsOfTwoApplicationsAndTheWindowKeepsShowingThem) {
  const std::string Path = LoadDriverFile();
  ASSERT_EQ(Entries(Part<QComboBox>(*Form, "ComboBox")),
            QStringList({"Default (Tip)", "Default (Eraser)", "Paint (Tip)", "Paint (Eraser)"}));
  std::vector<Pen> Expected = PensIn(Path);
  Expected[0] = DragLowerPoint(150, 250);
  SelectEntry(3);
  Expected[3] = DragLowerPoint(300, 350);
  const std::array<QPoint, 3> PointsShown = Form->GetGraph()->GetPointPx();
  Prompts->Answers = {true};

  Form->BtApplyClick();

  EXPECT_EQ(PensIn(Path), Expected);
  EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->currentIndex(), 3);
  EXPECT_EQ(Form->GetSelectedPen(), 3);
  EXPECT_EQ(ShownPen(), Expected[3]);
  EXPECT_EQ(Form->GetGraph()->GetPointPx(), PointsShown);
  EXPECT_TRUE(Part<QPushButton>(*Form, "BtApply")->isEnabled());
}

// The driver dropped the entry of an edited curve while it stopped: the curve is
// named once the command is over and its progress window gone.
TEST_F(TFormTabletApply, TheCurvesNotWrittenAreNamedAfterTheProgressWindow) {
  const std::string Path = LoadDriverFile();
  DragLowerPoint();
  SelectEntry(2);
  DragLowerPoint(300, 350);
  // Paint's entries gone.
  WriteWhileStopping(Path, SimplePreferenceXml({{0, "Default"}}));
  Journal.clear();
  Prompts->Answers = {true};

  Form->BtApplyClick();

  EXPECT_EQ(Journal,
            (TJournal{AskApply, "Shows Applying changes: Stopping service...",
                      "Shows Applying changes: Creating a backup...", "Shows Applying changes: Saving new settings...",
                      "Shows Applying changes: Restarting service...", "Shows Applying changes: Changes applied...",
                      "Message These curves were not written, since the preference file no longer has their "
                      "entries:\nIntuos / Paint / Tip"}));
  EXPECT_EQ(FindProgress(), nullptr);
}

// A real message box, answered No with the mouse: nothing happens.
TEST_F(TFormTabletApply, TheApplyQuestionIsAWarningWithYesAndNo) {
  const std::string Path = WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}}));
  CreateFormWith([](TDesktop& Desktop) { Desktop.Prompts = std::make_shared<TQtPrompts>(); });
  DragLowerPoint();
  const std::string Before = TTempFolder::Read(Path);
  Journal.clear();
  QString Title, Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  TModalDriver Driver([&](QWidget* Modal) {
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    ASSERT_NE(Box, nullptr);
    Title = Box->windowTitle();
    Text = Box->text();
    Icon = Box->icon();
    Buttons = Box->standardButtons();
    Box->button(QMessageBox::No)->click();
  });

  Form->BtApplyClick();

  EXPECT_TRUE(Driver.Acted());
  EXPECT_EQ(Title, "Apply changes");
  EXPECT_EQ(Text, "Apply new settings?\r\n\r\n(Please close all tablet-related applications)");
  EXPECT_EQ(Icon, QMessageBox::Warning);
  EXPECT_EQ(Buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(Journal, TJournal{});
  EXPECT_EQ(TTempFolder::Read(Path), Before);
  EXPECT_FALSE(fs::exists(TimestampedBackup()));
}

// ---------------------------------------------------------------------------
// The backup point.

TEST_F(TFormTabletApply, RestoreGivesBackTheValuesOfTheMomentOfCreate) {
  const std::string Path = LoadDriverFile();
  std::vector<Pen> AtCreate = PensIn(Path);
  AtCreate[0] = DragLowerPoint(150, 250);
  Prompts->Answers = {true, true};
  Form->BtApplyClick();
  Form->MenuMBCreateClick();
  ASSERT_EQ(PensIn(BackupPoint()), AtCreate);
  // What the window shows of those values when they are freshly loaded.
  Form->BtResetClick();
  const std::array<QPoint, 3> PointsAtCreate = Form->GetGraph()->GetPointPx();

  DragLowerPoint(300, 350);
  SelectEntry(2);
  DragLowerPoint(100, 100);
  Prompts->Answers = {true};
  Form->BtApplyClick();
  ASSERT_NE(PensIn(Path), AtCreate);
  SelectEntry(1);

  Prompts->Answers = {true};
  Form->MenuMBRestoreClick();

  EXPECT_EQ(PensIn(Path), AtCreate);
  EXPECT_EQ(PensIn(BackupPoint()), AtCreate) << "the backup point is left as it was";
  EXPECT_EQ(Form->GetHandler()->GetPens().size(), AtCreate.size());
  EXPECT_EQ(Form->GetHandler()->GetPens(), Form->GetSession().Pens());
  EXPECT_EQ(GraphPens(), AtCreate);
  EXPECT_EQ(Entries(Part<QComboBox>(*Form, "CBoxTablet")), QStringList{"Intuos"});
  EXPECT_EQ(Entries(Part<QComboBox>(*Form, "ComboBox")),
            QStringList({"Default (Tip)", "Default (Eraser)", "Paint (Tip)", "Paint (Eraser)"}));
  EXPECT_EQ(Part<QComboBox>(*Form, "ComboBox")->currentIndex(), 0);
  EXPECT_EQ(ShownPen(), AtCreate[0]);
  EXPECT_EQ(Form->GetGraph()->GetPointPx(), PointsAtCreate);
  EXPECT_EQ(Status().toStdString(), Path);
}

// A command that fails says so in the window's error box, not the
// application-wide report, and the progress window is gone all the same.
TEST_F(TFormTabletApply, CommandErrorsAreShownInTheWindowsOwnBox) {
  const std::string Path = LoadDriverFile();
  const std::string FileBytes = TTempFolder::Read(Path);
  const Pen Edited = DragLowerPoint();
  QStringList Reported;
  TApplication::SetErrorReport([&](const QString& Text) { Reported << Text; });
  struct TCase {
    const char* Name;
    std::function<void()> Click; // queues the click, as a click arrives
    std::function<void()> Arrange;
    TJournal Expected;
  };
  const TCase Cases[] = {
      {"Apply refused by the service manager",
       [&] {
         QMetaObject::invokeMethod(Part<QPushButton>(*Form, "BtApply"), &QPushButton::click, Qt::QueuedConnection);
       },
       [&] { Services.RefuseConnection = true; },
       {AskApply, "Error Apply changes: Unable to write new preference file..."}},
      {"Restore refused by the service manager",
       [&] {
         QMetaObject::invokeMethod(Part<QAction>(*Form, "MenuMBRestore"), &QAction::trigger, Qt::QueuedConnection);
       },
       [&] { Services.RefuseConnection = true; },
       {AskRestore, "Error Restore preference file: Unable to restore backup..."}},
      {"Create over a folder",
       [&] {
         QMetaObject::invokeMethod(Part<QAction>(*Form, "MenuMBCreate"), &QAction::trigger, Qt::QueuedConnection);
       },
       [&] {
         fs::remove(BackupPoint());
         Temp.Write("program/Backup/FirstRunBackup.bak/inside", "x");
       },
       {AskCreate, "Error Backup preference file: Unable to create backup point..."}},
      // The last case: the file stays read-only.
      {"Apply on a read-only file",
       [&] {
         QMetaObject::invokeMethod(Part<QPushButton>(*Form, "BtApply"), &QPushButton::click, Qt::QueuedConnection);
       },
       [&] {
         Services.RefuseConnection = false;
         fs::permissions(Path, fs::perms::owner_read, fs::perm_options::replace);
       },
       {"Message The preference file is read-only."}},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Case.Arrange();
    Journal.clear();
    Reported.clear();
    Prompts->Answers = {true};

    Case.Click();
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(Journal, Case.Expected);
    EXPECT_TRUE(Reported.isEmpty()) << Reported.join('\n').toStdString();
    EXPECT_EQ(FindProgress(), nullptr);
    EXPECT_EQ(TTempFolder::Read(Path), FileBytes);
    EXPECT_EQ(ShownPen(), Edited);
  }
}

// A write without its backup is no error box: the window's message says it was
// saved, and why there is no backup.
TEST_F(TFormTabletApply, AWriteWithoutItsBackupSaysSoInTheWindow) {
  const std::string Path = LoadDriverFile();
  const Pen Edited = DragLowerPoint();
  fs::create_directories(TimestampedBackup()); // a folder where the backup goes
  Journal.clear();
  Prompts->Answers = {true};

  Part<QPushButton>(*Form, "BtApply")->click();

  ASSERT_FALSE(Journal.empty());
  EXPECT_EQ(Journal.back().rfind("Message Saved without a backup: Cannot replace " + TimestampedBackup() + ": ", 0), 0u)
      << Journal.back();
  EXPECT_EQ(PensIn(Path).at(0), Edited);
}

// ---------------------------------------------------------------------------
// Wacom's utility, started for real.

TEST_F(TFormTabletApply, TheUtilityIsTheFirstCandidateThatExistsStartedAndWaitedFor) {
  CreateFormWith([](TDesktop& Desktop) { Desktop.Runner = std::make_shared<TProcessRunner>(); });
  ASSERT_FALSE(Form->FileLoaded());
  EXPECT_TRUE(Part<QAction>(*Form, "MenuMTool")->isEnabled());
  const char* const Candidates[] = {"Tablet/Wacom/32/PrefUtil.exe", "Tablet/Pen/32/PrefUtil.exe",
                                    "Tablet/ISD/Setup/Prefutil.exe"};
  struct TCase {
    const char* Name;
    std::vector<int> Present; // which candidates exist
    int Started;              // which one runs; -1 for none
  };
  const TCase Cases[] = {
      {"only the second", {1}, 1},
      {"first and second", {0, 1}, 0},
      {"only the third", {2}, 2},
      {"none", {}, -1},
  };
  int Row = 0;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Blanks and shell characters in the folder: nothing may read it as a command.
    const std::string ProgramFiles = Temp.File("row" + std::to_string(++Row) + "/Program Files (x86) $PF; &");
    SetEnvironment("ProgramFiles", ProgramFiles);
    const auto CandidatePath = [&](int Index) {
      return Temp.File(Utf8Of(fs::relative(PathOf(ProgramFiles), PathOf(Temp.Path()))) + "/" + Candidates[Index]);
    };
#ifdef _WIN32
    // Windows runs no shell scripts: the stand-in is a small program built beside this
    // one, which waits a moment and leaves "done" in a file named "marker" beside itself
    // (with its argument count when it has any).
    const auto MarkerOf = [&](int Index) { return Utf8Of(PathOf(CandidatePath(Index)).parent_path() / "marker"); };
    const std::string Expected = "done";
    for (int Index : Case.Present) {
      fs::create_directories(PathOf(CandidatePath(Index)).parent_path());
      fs::copy_file(fs::path(QCoreApplication::applicationDirPath().toStdWString()) / "talkative_program.exe",
                    PathOf(CandidatePath(Index)));
    }
#else
    const std::string Marker = Temp.File("row" + std::to_string(Row) + "/marker");
    const auto MarkerOf = [&](int) { return Marker; };
    // The candidate's number and its argument count: none.
    const std::string Expected = std::to_string(Case.Started) + " 0";
    for (int Index : Case.Present) {
      // Sleeps first, so a launcher that did not wait would find no marker yet.
      const std::string Script = "#!/bin/sh\nsleep 0.3\necho \"utility $# is talking\"\nprintf '%s %s' " +
                                 std::to_string(Index) + " \"$#\" > '" + Marker + "'\n";
      const fs::path Program = PathOf(CandidatePath(Index));
      fs::create_directories(Program.parent_path());
      std::ofstream(Program, std::ios::binary) << Script;
      fs::permissions(Program, fs::perms::owner_all, fs::perm_options::replace);
    }
#endif
    Journal.clear();

    Form->MenuMToolClick();

    if (Case.Started < 0) {
      EXPECT_EQ(Journal, TJournal{"Message Please use Wacom Tablet Preference File Utility."});
      for (int Index = 0; Index < 3; ++Index)
        EXPECT_FALSE(fs::exists(PathOf(MarkerOf(Index)))) << "candidate " << Index << " ran";
    } else {
      EXPECT_EQ(Journal, TJournal{});
      EXPECT_EQ(TTempFolder::Read(MarkerOf(Case.Started)), Expected);
      for (int Index = 0; Index < 3; ++Index)
        if (MarkerOf(Index) != MarkerOf(Case.Started)) {
          EXPECT_FALSE(fs::exists(PathOf(MarkerOf(Index)))) << "candidate " << Index << " ran";
        }
    }
  }
}

} // namespace
