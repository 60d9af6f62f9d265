// The program without its window: the open preference file, the tablet and
// curve on show, the curve clipboard, and every command that loads, edits or
// writes, run on the desktop's seams. Each command returns what happened and
// what to tell the user; the caller shows it. The questions a command asks
// before it runs go through the desktop's prompts.
#pragma once

#include "command_notice.h"
#include "curve_change.h"
#include "curve_file.h"
#include "curve_presets.h"
#include "data_class.h"
#include "desktop_seams.h"
#include "tt_typedef.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class TLoadMode {
  FindDriverFile, // the driver's own file; the chooser decides when several exist
  OpenFile,       // the open-file dialog; cancelling reads the open file again
  ReloadCurrent,  // the open file again, from disk
};

enum class TLoadStatus { Loaded, NotFound, Unreadable };

struct TLoadResult {
  TLoadStatus Status = TLoadStatus::NotFound;
  // The file read (UTF-8); empty unless Loaded.
  std::string Path;
  // One of the driver's own files, written by Apply; any other file is written by Save.
  bool DriverFile = false;
  // What the status bar says: the path, or why there is no file.
  QString StatusText;
  // What to tell the user, in order, once the caller shows the load: why the file
  // cannot be used, why no backup point was kept.
  std::vector<TNotice> Notices;
};

// How a command that asks first ended.
enum class TCommandStatus {
  NotRun,    // nothing to run it on
  Declined,  // the user answered No, or cancelled a dialog
  Done,      // all of it was done
  Unchanged, // nothing to write: no curve differs from the file as last read or written
  // All of it but the timestamped backup before the write: the file was written,
  // and the result says why there is no backup and what to tell.
  DoneWithoutBackup,
  Failed, // some or all of it was not; the result says what, and what to tell
};

// What a command did. No command lets an exception out: a failure is a result.
struct TCommandResult {
  TCommandResult() = default;
  explicit TCommandResult(TCommandStatus Status) : Status(Status) {}

  // Failed, with Notice to tell; the first failure noted is the one Failure names.
  void Fail(TNotice Notice) {
    Status = TCommandStatus::Failed;
    if (Failure.isEmpty()) {
      Failure = Notice.Text;
      FailureDetails = Notice.Details;
    }
    Notices.push_back(std::move(Notice));
  }

  TCommandStatus Status = TCommandStatus::NotRun;
  // Why it failed (for DoneWithoutBackup: "Saved without a backup: " and why), as
  // the first of its notices says it, and the reason the system gave, if any.
  QString Failure;
  QString FailureDetails;
  // The curves not written, since the preference file no longer has their entries.
  std::vector<std::string> Unwritten;
  // False when the timestamped backup before a write could not be made (the write
  // went on), with the reason.
  bool BackedUp = true;
  QString BackupFailure;
  // True once the preference file was written, whatever else failed.
  bool Written = false;
  // The tablet services that did not stop in time (then nothing was written), and
  // those that did not run again afterwards.
  std::vector<std::string> NotStopped;
  std::vector<std::string> NotRestarted;
  // Restoring the backup point reads the file again; this is that read, with
  // what it has to tell after the restore's own notices.
  std::optional<TLoadResult> Reloaded;
  // What to tell the user, in order; the caller tells it once the command is over.
  std::vector<TNotice> Notices;
  // The curves an edit changed, each as it found and left it.
  TCurveChanges Changes;
};

class TPreferenceLock;

// One entry of a tablet's curve list: "Application (Button)" (with the pen's
// name where it has curves of several pens) and the record it shows.
struct TCurveListEntry {
  std::string Label; // UTF-8
  std::int32_t PenIndex = -1;
  // How much of Label (in bytes, from its start) is the application's name; a
  // list too narrow for the label shortens that part first.
  std::size_t ApplicationSize = 0;

  bool operator==(const TCurveListEntry&) const = default;
};

class TTabletSession {
public:
  explicit TTabletSession(TDesktop Desktop);
  ~TTabletSession();

  TTabletSession(const TTabletSession&) = delete;
  TTabletSession& operator=(const TTabletSession&) = delete;

  const TDesktop& Desktop() const { return Seams; }

  // Loading. A file that is found and read becomes the open file, its first
  // tablet and that tablet's first curve are selected, and the first file ever
  // loaded is kept as the backup point. Only the open-file dialog and the
  // driver-file chooser are shown on the way; the result says the rest.
  TLoadResult Load(TLoadMode Mode);
  // Which of the driver's three files exist, in the order of
  // DriverPreferencePaths(). With more than one, FindDriverFile asks the
  // desktop's chooser; a caller without one decides for itself.
  static std::array<bool, 3> DriverFilesPresent();
  // The file at Path (UTF-8), as if picked in the open-file dialog.
  TLoadResult LoadFile(const std::string& Path);
  const TLoadResult& LastLoad() const { return Last; }
  bool FileLoaded() const;
  // The open file (UTF-8); empty when none.
  const std::string& FilePath() const { return Path; }
  TFileHandler* Handler() const { return FileHandler.get(); }
  // Per record, its curve as the open file held it when last read or written;
  // empty when no file is open.
  std::vector<Pen> SavedCurves() const;
  // The curve of one record as the open file held it when last read or
  // written; none for a record the file did not have then.
  std::optional<Pen> SavedCurve(std::int32_t PenIndex) const;

  // The records, to read. Only the session changes them (SetCurve and the
  // named edits below).
  const APen& Pens() const { return CurvePens; }
  // The open file's tablets and applications; empty when none is open.
  const ATabletInfo& Tablets() const;
  const AAppInfo& Apps() const;
  // The name of a record's application, empty when the file names none.
  std::string ApplicationName(const Pen& Record) const;
  // The curve of the same entry (tablet and application) for the other end of
  // the pen, or PenIndex itself when it is that end already; -1 when the entry
  // has no curve for that end.
  std::int32_t PenEndCurve(std::int32_t PenIndex, bool Eraser) const;
  // The curve the driver applies to the program Executable (a file name, in any
  // case) for the tip or the eraser of the pen whose curve PenIndex is, on its
  // tablet: the one of the application named by that executable, else the one
  // for all other applications; -1 when the file has neither.
  std::int32_t AppliedCurve(std::int32_t PenIndex, bool Eraser, const std::string& Executable) const;
  // A curve as the lists show it: "Krita (Tip)", and "Krita — Pro Pen 2 (Tip)"
  // where its application has curves of more than one pen on its tablet.
  std::string CurveLabelOf(std::int32_t PenIndex) const;
  // The name of the curve's pen where its label names it, else empty.
  std::string ListedPenName(std::int32_t PenIndex) const;

  // Selection. A tablet change lists its curves and selects the first; -1 selects nothing.
  void SelectTablet(std::int32_t TabletEntry);
  void SelectEntry(std::int32_t Entry);
  std::int32_t SelectedTablet() const { return TabletSelected; }
  std::int32_t SelectedPen() const { return PenSelected; }
  // The selected record; null when none is selected.
  const Pen* SelectedCurve() const {
    return PenSelected >= 0 && static_cast<std::size_t>(PenSelected) < CurvePens.size()
               ? &CurvePens[static_cast<std::size_t>(PenSelected)]
               : nullptr;
  }
  // The curves of the selected tablet, in the order they are listed.
  const std::vector<TCurveListEntry>& Entries() const { return CurveEntries; }
  std::vector<TCurveListEntry> EntriesOf(std::int32_t TabletEntry) const;

  // Curve edits. Every change of a record's eight values goes through SetCurve,
  // which gives the record as it found and left it. The named edits below each
  // return what they changed (Changes, as SetCurve gave it) and what to tell;
  // the caller shows it and makes it one undo step.
  TCurveChange SetCurve(std::int32_t PenIndex, const Pen& Values);
  void CopyCurve();
  bool HasCopiedCurve() const { return Copied; }
  const Pen& CopiedCurve() const { return CopiedPen; }
  TCommandResult PasteCurve();
  // The same end of the same pen on the same tablet in every other application:
  // where "copy to all" puts the curve of PenIndex.
  std::vector<std::int32_t> CopyToAllTargets(std::int32_t PenIndex) const;
  // The selected curve onto the same pen of every other application of its
  // tablet, after asking; Done when copied.
  TCommandResult CopyCurveToAll();
  // Writes the curve of PenIndex to Path, under the name Name (the curve's
  // label when empty); Failed with the reason when it cannot.
  TCommandResult ExportCurveTo(std::int32_t PenIndex, const std::string& Path, const std::string& Name = {}) const;
  // Asks where, then writes the selected curve there.
  TCommandResult ExportCurve();
  // What PutCurve did: each target's outcome, and the changes when all took it.
  struct TPutResult {
    std::vector<TCurveImport> Imports;
    TCurveChanges Changes;
  };
  // Puts Curve onto every one of Targets, scaled to each one's resolution. All or
  // nothing: when one cannot take it, nothing changes.
  TPutResult PutCurve(const TCurveFile& Curve, const std::vector<std::int32_t>& Targets);
  // Asks for a file, then imports it as ImportCurveFile does.
  TCommandResult ImportCurve();
  // Imports the file at Path (UTF-8) onto the selected curve; a refusal is
  // told as an error, a scaling as a message.
  TCommandResult ImportCurveFile(const std::string& Path);
  // Failed, with an error to tell, when the selected curve has no valid resolution.
  TCommandResult ApplyPreset(TCurvePreset Preset);
  // The values of one curve set as a whole: the curve editor's, a fit's.
  TCommandResult ChangeCurve(std::int32_t PenIndex, const Pen& Values);

  // Writing. Apply, Save, Save file and Restore leave a preference file marked
  // read-only as it is, and refuse before they ask anything. Each asks its
  // question before it runs; its result says what to tell once it is over.
  TCommandResult Apply();
  TCommandResult Save();     // with its progress, for a file of the user's own
  TCommandResult SaveFile(); // at once, for any open file
  TCommandResult CreateBackupPoint();
  TCommandResult RestoreBackupPoint();
  // Starts Wacom's own preference utility and waits for it; Failed when none is installed.
  TCommandResult RunUtility();

private:
  std::string FindDriverFile();
  TLoadResult Read(const std::string& Candidate);
  void Close();
  // Keeps the open file as the backup point unless there is one; a failure is noted in Last.
  void KeepFirstBackupPoint();
  // Whether a curve differs from the file's as last read or written: what a write would change.
  bool CurvesChanged() const;
  // Writes the changed curves into the open file; those it could not are noted in Result.
  void SaveCurvesToFile(TCommandResult& Result);
  // The timestamped backup before a write; a failure is noted in Result.
  void BackUp(TCommandResult& Result);
  // A failure before anything is asked or stopped when the open file is marked
  // read-only: on POSIX a rename would replace it all the same, and its owner
  // meant it to stay as it is.
  std::optional<TCommandResult> RefuseReadOnlyFile(const QString& Caption) const;
  // Save with its steps shown, or Save file at once.
  TCommandResult SaveAsked(bool ShowSteps);
  struct TStoppedWrite;
  // Apply's and Restore's sequence: the services stopped, the file backed up and written, the services started again.
  TCommandResult WriteWithServicesStopped(const TStoppedWrite& Command);
  std::unique_ptr<TProgress> ShowProgress(const QString& Caption, const QString& FirstStep) const;
  // Shows Step, opening the progress with Caption when none is up yet.
  void ShowStep(std::unique_ptr<TProgress>& Progress, const QString& Caption, const QString& Step) const;
  // The lock of File, taken unless the wait runs out or the lock cannot be made.
  // While another Quillmere holds it, Progress is opened with Caption and says so.
  // The lock a read kept for the write (HoldLockFromReadToWrite) is handed over.
  std::unique_ptr<TPreferenceLock> TakeLock(const std::string& File, std::unique_ptr<TProgress>& Progress,
                                            const QString& Caption);
  // TakeLock of the open file for a command that writes it: empty, with the failure
  // noted in Result, when it was not taken.
  std::unique_ptr<TPreferenceLock> LockForWriting(std::unique_ptr<TProgress>& Progress, const QString& Caption,
                                                  TCommandResult& Result);

  TDesktop Seams;
  // Where the desktop holds the lock from the read to the write: the read's, and
  // whether the one wait has been spent.
  std::unique_ptr<TPreferenceLock> ReadLock;
  bool LockWaited = false;
  std::unique_ptr<TFileHandler> FileHandler;
  std::string Path;
  TLoadResult Last;
  APen CurvePens;
  std::vector<std::string> PenNames; // per record: ListedPenNames
  std::int32_t TabletSelected = -1;
  std::int32_t PenSelected = -1;
  std::vector<TCurveListEntry> CurveEntries;
  Pen CopiedPen;
  bool Copied = false;
};
