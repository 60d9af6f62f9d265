// Loading without a window: finding the driver's file, the chooser, the
// open-file dialog, reloading, the first-run backup point, unusable files and
// the curve lists of a tablet.
#include "load_files.h"
#include "session_fixture.h"
#include "special_files.h"
#include "xml_document.h"

#include <functional>
#include <map>

namespace {

const QString NotFound = QStringLiteral("Wacom preference file not found...");
// The leading space matters: the tests put the bare file name in front, so "Broken.dat" gives
// "Broken.dat preference file does not contain necessary values..." as the whole status text.
const QString NecessaryValues =
    QStringLiteral(" preference file does not contain necessary values. Try to run Wacom Tablet Properties first.");

// The helpers read Session, so a test has to call Make() before it uses one of them.
class TSessionLoad : public TSessionFixture {
protected:
  std::vector<std::string> Labels() const {
    std::vector<std::string> Result;
    for (const TCurveListEntry& Entry : Session->Entries())
      Result.push_back(Entry.Label);
    return Result;
  }
  // Which record is selected, by the marker Curve() gave it.
  std::int32_t SelectedMarker() const {
    // With no curve selected, the -1 turns into the largest size_t and at() throws, so the test
    // fails instead of reading some other record.
    return Session->Pens().at(static_cast<std::size_t>(Session->SelectedPen())).P1Y;
  }

  // Checks the result and the session together, since both must tell the same story after a failed
  // load. Callers may pass the Load() call itself as the first argument: it has finished before
  // the body looks at the session. The last check means that a curve copied from the earlier file
  // must not survive the failure.
  void ExpectNoFile(const TLoadResult& Result, TLoadStatus Status, const QString& Text) const {
    EXPECT_EQ(Result.Status, Status);
    EXPECT_EQ(Result.StatusText.toStdString(), Text.toStdString());
    EXPECT_EQ(Result.Path, "");
    EXPECT_FALSE(Session->FileLoaded());
    EXPECT_EQ(Session->FilePath(), "");
    EXPECT_EQ(Session->SelectedTablet(), -1);
    EXPECT_EQ(Session->SelectedPen(), -1);
    EXPECT_TRUE(Session->Entries().empty());
    EXPECT_FALSE(Session->HasCopiedCurve());
  }
};

TEST_F(TSessionLoad, FindingTheDriverFileAsksTheChooserOnlyWhenSeveralExist) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Files;
    std::optional<int> Choice;
    std::vector<std::array<bool, 3>> Asked;
    std::string Loaded;
  };
  const TCase Cases[] = {
      {"only Bamboo", {"Pen_Tablet.dat"}, 1, {}, "Pen_Tablet.dat"},
      {"only Tablet PC", {"ISD_Tablet.dat"}, 2, {}, "ISD_Tablet.dat"},
      {"all three, Tablet PC chosen",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat", "ISD_Tablet.dat"},
       3,
       {{true, true, true}},
       "ISD_Tablet.dat"},
      {"all three, Intuos chosen",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat", "ISD_Tablet.dat"},
       1,
       {{true, true, true}},
       "Wacom_Tablet.dat"},
      {"Intuos and Bamboo, Bamboo chosen",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat"},
       2,
       {{true, true, false}},
       "Pen_Tablet.dat"},
      {"Intuos and Tablet PC, no choice",
       {"Wacom_Tablet.dat", "ISD_Tablet.dat"},
       std::nullopt,
       {{true, false, true}},
       "ISD_Tablet.dat"},
      {"Intuos and Bamboo, answer out of range",
       {"Wacom_Tablet.dat", "Pen_Tablet.dat"},
       7,
       {{true, true, false}},
       "Pen_Tablet.dat"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    std::filesystem::remove_all(AppData());
    for (const std::string& File : Case.Files)
      WriteDriverFile(File, OneTabletXml("Tablet of " + File));
    ChooserAsked.clear();
    Choice = Case.Choice;

    const TLoadResult Result = Told(Make().Load(TLoadMode::FindDriverFile));

    EXPECT_EQ(ChooserAsked, Case.Asked);
    EXPECT_EQ(Result.Status, TLoadStatus::Loaded);
    EXPECT_EQ(Result.Path, DriverPath(Case.Loaded));
    EXPECT_EQ(Result.StatusText.toStdString(), DriverPath(Case.Loaded));
    EXPECT_TRUE(Result.DriverFile);
    ASSERT_EQ(Session->Tablets().size(), 1U);
    EXPECT_EQ(Session->Tablets()[0].TabletName, "Tablet of " + Case.Loaded);
    EXPECT_EQ(Session->SelectedTablet(), 0);
  }
  EXPECT_TRUE(Prompts->Shown.empty());
}

TEST_F(TSessionLoad, ASearchThatFindsNothingShowsNothingAndWritesNothing) {
  const TLoadResult Result = Told(Make().Load(TLoadMode::FindDriverFile));
  ExpectNoFile(Result, TLoadStatus::NotFound, NotFound);
  EXPECT_EQ(Session->Handler(), nullptr);
  EXPECT_TRUE(Prompts->Shown.empty());
  EXPECT_FALSE(std::filesystem::exists(ProgramDir() + "/Backup"));
}

TEST_F(TSessionLoad, TheDialogLoadsThePickedFileAndCancelReadsTheOpenOneAgain) {
  const std::string Driver = WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos"));
  const std::string Custom = Temp.Write("mine/Custom.dat", OneTabletXml("Mine"));
  Told(Make().Load(TLoadMode::FindDriverFile));

  Prompts->Choices = {QString::fromStdString(Custom)};
  TLoadResult Result = Told(Session->Load(TLoadMode::OpenFile));
  EXPECT_EQ(Result.Path, Custom);
  EXPECT_FALSE(Result.DriverFile);
  // The dialog opened in the folder of the file open then.
  EXPECT_EQ(Prompts->Shown.back().Text.toStdString(), ExtractFilePath(Driver));

  // Changed on disk meanwhile; a cancelled dialog reads it again.
  Temp.Write("mine/Custom.dat", OneTabletXml("Mine, changed"));
  Prompts->Choices = {std::nullopt};
  Result = Told(Session->Load(TLoadMode::OpenFile));
  EXPECT_EQ(Prompts->Shown.back().Text.toStdString(), ExtractFilePath(Custom));
  EXPECT_EQ(Result.Path, Custom);
  EXPECT_EQ(Session->Tablets()[0].TabletName, "Mine, changed");
}

TEST_F(TSessionLoad, CancellingTheDialogAfterAFailedLoadFindsNoFile) {
  const std::string Broken = Temp.Write("mine/Broken.dat", Temp.Read(QUILLMERE_FIXTURES "/no_tablet_array.dat"));
  Make();
  Prompts->Choices = {QString::fromStdString(Broken), std::nullopt};
  ExpectNoFile(Told(Session->Load(TLoadMode::OpenFile)), TLoadStatus::Unreadable, "Broken.dat" + NecessaryValues);
  ExpectNoFile(Told(Session->Load(TLoadMode::OpenFile)), TLoadStatus::NotFound, NotFound);
  // Without a file open, the dialog starts in the driver's folder.
  EXPECT_EQ(Prompts->Shown.back().Text.toStdString(), ExtractFilePath(DriverPath("Wacom_Tablet.dat")));
}

// The session shows nothing itself: its result holds the error the caller shows.
TEST_F(TSessionLoad, AnUnusableFileIsAnErrorInTheResultClosesWhatWasOpenAndChangesNothingOnDisk) {
  struct TCase {
    const char* Name;
    std::string File;
    std::string Content;
    std::string Reason;
  };
  const TCase Cases[] = {
      {"not well-formed", "malformed.dat", Temp.Read(QUILLMERE_FIXTURES "/malformed.dat"),
       "The file is not well-formed XML: "},
      {"without TabletArray", "no_tablet_array.dat", Temp.Read(QUILLMERE_FIXTURES "/no_tablet_array.dat"),
       "The file holds no pressure curve."},
      {"empty", "empty.dat", "", "The file is empty."},
  };
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos"));
  Make();
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    ASSERT_EQ(Told(Session->Load(TLoadMode::FindDriverFile)).Status, TLoadStatus::Loaded);
    Session->CopyCurve();
    Prompts->Shown.clear();
    const std::string Path = Temp.Write("files/" + Case.File, Case.Content);
    const auto Before = DiskContents(Temp.Path());

    const TLoadResult Result = Session->LoadFile(Path);

    const QString Text = QString::fromStdString(Case.File) + NecessaryValues;
    ExpectNoFile(Result, TLoadStatus::Unreadable, Text);
    EXPECT_TRUE(Prompts->Shown.empty());
    ASSERT_EQ(Result.Notices.size(), 1U);
    EXPECT_EQ(Result.Notices[0].Kind, TNotice::TKind::Error);
    EXPECT_EQ(Result.Notices[0].Caption, "Preference file error");
    EXPECT_EQ(Result.Notices[0].Text, Text);
    EXPECT_TRUE(Result.Notices[0].Details.contains(QString::fromStdString(Case.Reason)))
        << Result.Notices[0].Details.toStdString();
    EXPECT_EQ(DiskContents(Temp.Path()), Before);
  }
}

// Refused unread, a path says what is wrong with it rather than "not found" or
// "does not contain necessary values".
TEST_F(TSessionLoad, WhatIsNoFileOrTooLargeIsRefusedWithItsCause) {
  struct TCase {
    const char* Name;
    std::string Path;
    bool Search; // found by the search for the driver's file, else picked
    std::string Text;
  };
  std::vector<TCase> Cases;
  for (const TSpecialFile& Special : MakeSpecialFiles(Temp.Path()))
    Cases.push_back({Special.Name, Special.Path, false, Special.Path + " is not a file."});
  const std::string Driver = DriverPath("Wacom_Tablet.dat");
  std::filesystem::create_directories(Driver);
  Cases.push_back({"a folder where the driver's file belongs", Driver, true, Driver + " is not a file."});
  const std::string Large = Temp.Write("large.dat", OneTabletXml("Intuos"));
  std::filesystem::resize_file(Large, MaxPreferenceFileBytes + 1);
  Cases.push_back({"a file over 64 MiB", Large, false,
                   "The file " + Large + " is larger than 64 MiB, more than a preference file holds."});
  Make();
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Prompts->Shown.clear();
    const TFifoWatchdog Watchdog(Case.Path);
    const TLoadResult Result =
        Case.Search ? Told(Session->Load(TLoadMode::FindDriverFile)) : Told(Session->LoadFile(Case.Path));
    EXPECT_FALSE(Watchdog.Hung());
    ExpectNoFile(Result, TLoadStatus::Unreadable, QString::fromStdString(Case.Text));
    EXPECT_EQ(Prompts->Shown,
              (std::vector<TShownPrompt>{{TShownPrompt::TKind::Error, QStringLiteral("Preference file error"),
                                          QString::fromStdString(Case.Text)}}));
  }
}

TEST_F(TSessionLoad, AFileGoneAtReloadLeavesNothingOpenToWrite) {
  const std::string Custom = Temp.Write("mine/Custom.dat", OneTabletXml("Mine"));
  ASSERT_EQ(Told(Make().LoadFile(Custom)).Status, TLoadStatus::Loaded);
  std::filesystem::remove(Custom);

  ExpectNoFile(Told(Session->Load(TLoadMode::ReloadCurrent)), TLoadStatus::NotFound, NotFound);
  EXPECT_EQ(Session->Handler(), nullptr);
  // No command has a file to run on, and none asks.
  EXPECT_EQ(Told(Session->Apply()).Status, TCommandStatus::NotRun);
  EXPECT_EQ(Told(Session->SaveFile()).Status, TCommandStatus::NotRun);
  EXPECT_TRUE(Prompts->Shown.empty());
  EXPECT_FALSE(std::filesystem::exists(Custom));
}

TEST_F(TSessionLoad, TheDriverPathsFollowAppDataAtEverySearch) {
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("First"));
  EXPECT_EQ(Told(Make().Load(TLoadMode::FindDriverFile)).Path, DriverPath("Wacom_Tablet.dat"));

  Temp.Write("elsewhere/WTablet/Pen_Tablet.dat", OneTabletXml("Second"));
  SetEnvironment("APPDATA", Temp.File("elsewhere"));
  const TLoadResult Result = Told(Session->Load(TLoadMode::FindDriverFile));
  EXPECT_EQ(Result.Path, Temp.File("elsewhere/WTablet/Pen_Tablet.dat"));
  EXPECT_EQ(Session->Tablets()[0].TabletName, "Second");
  // Found in the driver's folder, so it is a driver file.
  EXPECT_TRUE(Result.DriverFile);
}

TEST_F(TSessionLoad, APathDifferingOnlyInLetterCaseIsAnotherFile) {
  struct TCase {
    const char* Name;
    std::string Path;
    bool DriverFile;
  };
  const TCase Cases[] = {
      {"the driver path itself", "appdata/WTablet/Wacom_Tablet.dat", true},
      {"the file name in lower case", "appdata/WTablet/wacom_tablet.dat", false},
      {"the folder in capitals", "appdata/WTABLET/Wacom_Tablet.dat", false},
      {"the family's other name", "appdata/WTablet/Pen_Tablet.DAT", false},
  };
  Make();
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Path = Temp.Write(Case.Path, OneTabletXml("Intuos"));
    Prompts->Choices.push_back(QString::fromStdString(Path));
    const TLoadResult Result = Told(Session->Load(TLoadMode::OpenFile));
    EXPECT_EQ(Result.Path, Path);
    EXPECT_EQ(Result.DriverFile, Case.DriverFile);
  }
}

// ---------------------------------------------------------------------------
// The first-run backup point

TEST_F(TSessionLoad, TheFirstRunBackupIsWrittenOnceAndNeverTouchedAgain) {
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos", 100));
  ASSERT_FALSE(std::filesystem::exists(ProgramDir() + "/Backup"));
  Told(Make().Load(TLoadMode::FindDriverFile));
  ASSERT_TRUE(std::filesystem::exists(BackupPoint()));
  const std::string Written = TTempFolder::Read(BackupPoint());
  EXPECT_EQ(Written, OneTabletXml("Intuos", 100)) << "the backup point is the file, byte for byte";
  {
    TXMLHandler Backup(BackupPoint());
    ASSERT_TRUE(Backup.IsLoaded());
    EXPECT_EQ(Backup.GetTablets().at(0).TabletName, "Intuos");
    EXPECT_EQ(Backup.GetPens().at(0).P1Y, 100);
  }

  // Reload, search again and open other files: the backup point stays as written.
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Changed", 300));
  Told(Session->Load(TLoadMode::ReloadCurrent));
  ASSERT_EQ(SelectedMarker(), 300);
  Told(Session->Load(TLoadMode::FindDriverFile));
  Prompts->Choices.push_back(QString::fromStdString(Temp.Write("files/other.dat", OneTabletXml("Other", 400))));
  Told(Session->Load(TLoadMode::OpenFile));
  ASSERT_EQ(SelectedMarker(), 400);
  EXPECT_EQ(TTempFolder::Read(BackupPoint()), Written);
  EXPECT_EQ(DiskContents(ProgramDir() + "/Backup").size(), 1U);
  EXPECT_EQ(Prompts->Shown.size(), 1U); // the open-file dialog alone
}

TEST_F(TSessionLoad, TheFirstRunBackupComesAlsoFromAFilePickedWithTheDialog) {
  EXPECT_EQ(Told(Make().Load(TLoadMode::FindDriverFile)).Status, TLoadStatus::NotFound);
  EXPECT_FALSE(std::filesystem::exists(ProgramDir() + "/Backup")) << "a failed load made the backup folder";

  Prompts->Choices.push_back(QString::fromStdString(Temp.Write("files/picked.dat", OneTabletXml("Picked", 500))));
  Told(Session->Load(TLoadMode::OpenFile));
  ASSERT_TRUE(std::filesystem::exists(BackupPoint()));
  TXMLHandler Backup(BackupPoint());
  ASSERT_TRUE(Backup.IsLoaded());
  EXPECT_EQ(Backup.GetTablets().at(0).TabletName, "Picked");
}

TEST_F(TSessionLoad, AnExistingBackupPointIsLeftByteForByte) {
  const std::string Old = "<?xml version=\"1.0\"?>\r\n<old>made by the backup command</old>\r\n";
  Temp.Write("program/Backup/FirstRunBackup.bak", Old);
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos"));
  ASSERT_EQ(Told(Make().Load(TLoadMode::FindDriverFile)).Status, TLoadStatus::Loaded);
  EXPECT_EQ(TTempFolder::Read(BackupPoint()), Old);
}

TEST_F(TSessionLoad, ABackupPointThatCannotBeMadeIsToldAndTheLoadGoesOn) {
  struct TCase {
    const char* Name;
    std::function<void()> Block;
    QString Message;
  };
  const TCase Cases[] = {
      // A file where the folder should be: the folder cannot be created.
      {"Backup is a file", [&] { Temp.Write("program/Backup", "not a folder"); },
       "Unable to create directory for backup: " + QString::fromStdString(NativePath(ProgramDir() + "/Backup"))},
      // A folder where the backup point should be: it cannot be written over.
      {"the backup point is a folder", [&] { std::filesystem::create_directories(BackupPoint()); },
       "Unable to write backup point: " + QString::fromStdString(BackupPoint())},
  };
  WriteDriverFile("Wacom_Tablet.dat", OneTabletXml("Intuos", 100));
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Prompts->Shown.clear();
    std::filesystem::remove_all(ProgramDir() + "/Backup");
    Case.Block();
    const auto Before = DiskContents(Temp.Path());

    const TLoadResult Result = Told(Make().Load(TLoadMode::FindDriverFile));

    ASSERT_EQ(Prompts->Shown.size(), 1U);
    EXPECT_EQ(Prompts->Shown[0].Kind, TShownPrompt::TKind::Message);
    EXPECT_EQ(Prompts->Shown[0].Text, Case.Message);
    EXPECT_EQ(Result.Status, TLoadStatus::Loaded);
    EXPECT_EQ(Result.Path, DriverPath("Wacom_Tablet.dat"));
    EXPECT_EQ(SelectedMarker(), 100);
    EXPECT_EQ(DiskContents(Temp.Path()), Before);
  }
}

// ---------------------------------------------------------------------------
// The curve lists

TEST_F(TSessionLoad, EachEntryNamesAndSelectsTheRecordItWasBuiltFrom) {
  // Application 5 is listed twice; the eraser of application 9 has no application entry.
  WriteDriverFile(
      "Wacom_Tablet.dat",
      PreferenceXml(
          {{0, "Default"}, {5, "Painter"}, {5, "Painter again"}},
          {{"Intuos",
            {{0, Curve("Tip", 10), Curve("Eraser", 11)}, {9, Curve("Tip", 12), {}}, {5, Curve("Tip", 13), {}}}},
           {"Cintiq", {{5, Curve("Tip", 20), Curve("Eraser", 21)}}}}));
  Told(Make().Load(TLoadMode::FindDriverFile));
  EXPECT_EQ(Labels(),
            (std::vector<std::string>{"Default (Tip)", "Default (Eraser)", "Painter (Tip)", "Painter again (Tip)"}));
  const std::int32_t Markers[] = {10, 11, 13, 13};
  for (std::int32_t Entry = 0; Entry < 4; ++Entry) {
    Session->SelectEntry(Entry);
    EXPECT_EQ(SelectedMarker(), Markers[Entry]) << Entry;
  }
  Session->SelectTablet(1);
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Painter (Tip)", "Painter again (Tip)", "Painter (Eraser)",
                                                "Painter again (Eraser)"}));
  EXPECT_EQ(SelectedMarker(), 20);
  EXPECT_EQ(Session->EntriesOf(0).size(), 4U);
  EXPECT_TRUE(Session->EntriesOf(2).empty());
}

TEST_F(TSessionLoad, ATabletWithoutCurvesSelectsNoCurve) {
  WriteDriverFile("Wacom_Tablet.dat",
                  PreferenceXml({{0, "Default"}}, {{"Intuos", {{0, Curve("Tip", 10), {}}}}, {"Empty", {}}}));
  Told(Make().Load(TLoadMode::FindDriverFile));
  Session->SelectTablet(1);
  EXPECT_EQ(Session->SelectedTablet(), 1);
  EXPECT_EQ(Session->SelectedPen(), -1);
  EXPECT_TRUE(Session->Entries().empty());
}

TEST_F(TSessionLoad, ATabletChangeWithdrawsTheCopiedCurveAnEntryChangeDoesNot) {
  WriteDriverFile("Wacom_Tablet.dat",
                  PreferenceXml({{0, "Default"}}, {{"Intuos", {{0, Curve("Tip", 10), Curve("Eraser", 11)}}},
                                                   {"Cintiq", {{0, Curve("Tip", 20), {}}}}}));
  Told(Make().Load(TLoadMode::FindDriverFile));
  Session->CopyCurve();
  Session->SelectEntry(1);
  EXPECT_TRUE(Session->HasCopiedCurve());
  Session->SelectTablet(1);
  EXPECT_FALSE(Session->HasCopiedCurve());
}

} // namespace
