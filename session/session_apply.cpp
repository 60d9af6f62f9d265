// The commands that write: Apply, Save, Save file, the backup point, and
// starting Wacom's own preference utility. Every write of the preference file
// holds its lock (preference_lock.h) against other Quillmere processes.
#include "tablet_session.h"

#include "driver_paths.h"
#include "file_system.h"
#include "preference_lock.h"
#include "service_wait.h"
#include "system_error_text.h"
#include "tablet_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// The services' names as the system knows them, in a list.
QString Names(const std::vector<std::string>& Services) {
  QStringList List;
  for (const std::string& Name : Services)
    List << QString::fromStdString(Name);
  return List.join(QStringLiteral(", "));
}

QString NotStoppedText(const std::vector<std::string>& Services) {
  //: %1 is the list of the Wacom driver's services, as "WTabletServicePro"; %n how many there are.
  return QCoreApplication::translate("TTabletSession",
                                     "The tablet service(s) %1 did not stop in time. Nothing was written.", nullptr,
                                     int(Services.size()))
      .arg(Names(Services));
}

QString NotRunningText(const std::vector<std::string>& Services) {
  //: %1 is the list of the Wacom driver's services, as "WTabletServicePro"; %n how many there are.
  return QCoreApplication::translate("TTabletSession", "The tablet service(s) %1 did not start again.", nullptr,
                                     int(Services.size()))
      .arg(Names(Services));
}

// Starts the services again and waits for the ones that ran before; returns those that do not run.
std::vector<std::string> RestartServices(const TDesktop& Desktop, const std::vector<std::string>& Running) {
  try {
    StartTabletServices(Desktop.Services);
    return WaitUntilRunning(Desktop.Services, Running, *Desktop.ServiceClock);
  } catch (const std::exception&) {
    return Running;
  }
}

// The reason an exception gives, for the details of the error shown.
QString Reason(const std::exception_ptr& Caught) {
  try {
    std::rethrow_exception(Caught);
  } catch (const std::exception& Error) {
    return QString::fromStdString(FailureText(Error));
  } catch (...) {
    return QCoreApplication::translate("TTabletSession", "Unknown error");
  }
}

// Notes a failure of a write command in Result: a message, or an error under
// Caption when there are details, the system's reason.
void Fail(TCommandResult& Result, const QString& Caption, const QString& Text, const QString& Details = {}) {
  Result.Fail(Details.isEmpty() ? TNotice::Message(Text) : TNotice::Error(Caption, Text, Details));
}

// Once a command that wrote is over: notes "Saved without a backup" with the
// reason when its backup failed, and the status says so unless something else failed.
void NoteNoBackup(TCommandResult& Result) {
  // Without a write the file is as it was, and the backup is not missed.
  if (Result.BackedUp || !Result.Written)
    return;
  //: %1 is why no backup was made, as "Cannot make the folder <path>".
  const QString Text =
      QCoreApplication::translate("TTabletSession", "Saved without a backup: %1").arg(Result.BackupFailure);
  if (Result.Status == TCommandStatus::Done) {
    Result.Status = TCommandStatus::DoneWithoutBackup;
    Result.Failure = Text;
  }
  Result.Notices.push_back(TNotice::Message(Text));
}

class TNoProgress : public TProgress {
public:
  void SetStep(const QString&) override {}
};

} // namespace

// The steps of a command that writes while the tablet services are stopped.
struct TTabletSession::TStoppedWrite {
  QString Caption;     // the command's, for its error box
  QString WriteStep;   // the progress step of Write
  QString DoneStep;    // the last step, when it all went through
  QString FailureText; // told when a step throws
  // Writes, noting in the result what it could not do; returns what to tell once
  // the services run again, if anything.
  std::function<QString(TCommandResult&)> Write;
  // Run after a throw once the services were asked to stop.
  std::function<void()> Recover;
  // Nothing to write: the services are stopped and started, with neither backup nor write.
  bool NothingToWrite = false;
};

std::unique_ptr<TProgress> TTabletSession::ShowProgress(const QString& Caption, const QString& FirstStep) const {
  std::unique_ptr<TProgress> Progress;
  if (Seams.Progress)
    Progress = Seams.Progress(Caption, FirstStep);
  if (!Progress)
    Progress = std::make_unique<TNoProgress>();
  return Progress;
}

void TTabletSession::ShowStep(std::unique_ptr<TProgress>& Progress, const QString& Caption, const QString& Step) const {
  if (Progress)
    Progress->SetStep(Step);
  else
    Progress = ShowProgress(Caption, Step);
}

std::unique_ptr<TPreferenceLock> TTabletSession::TakeLock(const std::string& File, std::unique_ptr<TProgress>& Progress,
                                                          const QString& Caption) {
  std::unique_ptr<TPreferenceLock> Lock = std::move(ReadLock);
  if (Lock && Lock->LockPath() == PreferenceLockPath(File))
    return Lock;
  Lock = std::make_unique<TPreferenceLock>(File);
  if (Lock->TryLock(std::chrono::milliseconds::zero()) || !Lock->HeldElsewhere() || LockWaited)
    return Lock;
  Progress = ShowProgress(
      Caption, QCoreApplication::translate("TTabletSession", "Waiting for another Quillmere to finish writing..."));
  // One command, one wait.
  LockWaited = Seams.HoldLockFromReadToWrite;
  Lock->TryLock(Seams.WriteLockWait);
  return Lock;
}

std::unique_ptr<TPreferenceLock> TTabletSession::LockForWriting(std::unique_ptr<TProgress>& Progress,
                                                                const QString& Caption, TCommandResult& Result) {
  std::unique_ptr<TPreferenceLock> Lock = TakeLock(Path, Progress, Caption);
  if (Lock->IsLocked())
    return Lock;
  Progress.reset();
  if (Lock->HeldElsewhere()) {
    Fail(Result, Caption,
         QCoreApplication::translate("TTabletSession", "Another Quillmere is writing the preference file."));
  } else {
    const QString LockPath = Lock->LockPath();
    //: %1 is the path of the lock file that could not be made.
    const QString Text =
        QCoreApplication::translate("TTabletSession", "The preference file cannot be locked for writing: %1");
    Fail(Result, Caption,
         LockPath.isEmpty()
             ? QCoreApplication::translate(
                   "TTabletSession",
                   "The preference file cannot be locked for writing: the temporary folder does not exist.")
             : Text.arg(QDir::toNativeSeparators(LockPath)));
  }
  return nullptr;
}

void TTabletSession::SaveCurvesToFile(TCommandResult& Result) {
  const TWriteResult Written = FileHandler->WriteCurves(CurvePens);
  // Nothing is written over a file that can no longer be read; the reason is the
  // command's failure.
  if (!Written.DocumentRead)
    throw std::runtime_error(Written.Failure);
  FileHandler->SaveToFile(Path);
  Result.Written = true;
  Result.Unwritten = Written.Unwritten;
  if (!Written.Unwritten.empty()) {
    QStringList Curves;
    for (const std::string& Curve : Written.Unwritten)
      Curves << QString::fromStdString(Curve);
    //: %1 is the list of the curves, one a line, each as "tablet / application / button".
    const QString Text = QCoreApplication::translate(
        "TTabletSession", "These curves were not written, since the preference file no longer has their entries:\n%1");
    Fail(Result, {}, Text.arg(Curves.join(QLatin1Char('\n'))));
  }
}

TCommandResult TTabletSession::WriteWithServicesStopped(const TStoppedWrite& Command) {
  TCommandResult Result = TCommandResult(TCommandStatus::Done);
  const QString Steps = QCoreApplication::translate("TTabletSession", "Applying changes");
  QString Failure; // noted once the steps are over, after what they noted
  QString Details;
  {
    // Held from before the services stop until they run again.
    std::unique_ptr<TProgress> Progress;
    const std::unique_ptr<TPreferenceLock> Lock = LockForWriting(Progress, Steps, Result);
    if (!Lock)
      return Result;
    ShowStep(Progress, Steps, QCoreApplication::translate("TTabletSession", "Stopping service..."));
    std::optional<std::vector<std::string>> Running; // set once the services were asked to stop
    try {
      Running = StopTabletServices(Seams.Services);
      // The driver writes its own settings as it stops; ours must come after.
      Result.NotStopped = WaitUntilStopped(Seams.Services, AllTabletServices(), *Seams.ServiceClock);
      if (!Result.NotStopped.empty()) {
        Failure = NotStoppedText(Result.NotStopped);
      } else if (!Command.NothingToWrite) {
        Progress->SetStep(QCoreApplication::translate("TTabletSession", "Creating a backup..."));
        BackUp(Result);
        Progress->StepDone();
        Progress->SetStep(Command.WriteStep);
        Failure = Command.Write(Result);
        Progress->StepDone();
      }
    } catch (...) {
      Failure = Command.FailureText;
      Details = Reason(std::current_exception());
      if (Running && Command.Recover)
        Command.Recover();
    }
    // Whatever failed, a tablet whose services were stopped is given them back.
    if (Running) {
      Progress->SetStep(QCoreApplication::translate("TTabletSession", "Restarting service..."));
      Result.NotRestarted = RestartServices(Seams, *Running);
      Progress->StepDone();
    }
    Lock->Unlock();
    if (Failure.isEmpty() && Result.NotRestarted.empty())
      Progress->Finish(Command.DoneStep);
  }
  if (!Failure.isEmpty())
    Fail(Result, Command.Caption, Failure, Details);
  if (!Result.NotRestarted.empty())
    Fail(Result, Command.Caption, NotRunningText(Result.NotRestarted));
  NoteNoBackup(Result);
  return Result;
}

bool TTabletSession::CurvesChanged() const {
  const std::vector<Pen> Saved = SavedCurves();
  for (std::size_t Index = 0; Index < CurvePens.size(); ++Index)
    if (Index >= Saved.size() || !SameCurveValues(CurvePens[Index], Saved[Index]))
      return true;
  return false;
}

void TTabletSession::BackUp(TCommandResult& Result) {
  const std::string Reason = FileHandler->CreateBackup();
  Result.BackedUp = Reason.empty();
  Result.BackupFailure = QString::fromStdString(Reason);
}

std::optional<TCommandResult> TTabletSession::RefuseReadOnlyFile(const QString& Caption) const {
  if (!IsReadOnlyFile(Path))
    return std::nullopt;
  TCommandResult Result;
  Fail(Result, Caption, QCoreApplication::translate("TTabletSession", "The preference file is read-only."));
  return Result;
}

TCommandResult TTabletSession::Apply() {
  if (!FileLoaded())
    return TCommandResult(TCommandStatus::NotRun);
  const QString Caption = QCoreApplication::translate("TTabletSession", "Apply changes");
  if (std::optional<TCommandResult> Refused = RefuseReadOnlyFile(Caption))
    return *Refused;
  if (!Seams.Prompts->Confirm(
          Caption, QCoreApplication::translate(
                       "TTabletSession", "Apply new settings?\r\n\r\n(Please close all tablet-related applications)")))
    return TCommandResult(TCommandStatus::Declined);
  return WriteWithServicesStopped(
      {Caption,
       QCoreApplication::translate("TTabletSession", "Saving new settings..."),
       QCoreApplication::translate("TTabletSession", "Changes applied..."),
       QCoreApplication::translate("TTabletSession", "Unable to write new preference file..."),
       [this](TCommandResult& Result) {
         SaveCurvesToFile(Result);
         return QString();
       },
       {},
       !CurvesChanged()});
}

TCommandResult TTabletSession::Save() {
  return SaveAsked(true);
}

TCommandResult TTabletSession::SaveFile() {
  return SaveAsked(false);
}

TCommandResult TTabletSession::SaveAsked(bool ShowSteps) {
  if (!FileLoaded())
    return TCommandResult(TCommandStatus::NotRun);
  if (!CurvesChanged()) {
    // Not even a backup: the file on disk is already what a write would leave.
    TCommandResult Result = TCommandResult(TCommandStatus::Unchanged);
    Result.Notices.push_back(
        TNotice::Message(QCoreApplication::translate("TTabletSession", "Nothing to save: no curve was changed.")));
    return Result;
  }
  const QString Question = QCoreApplication::translate("TTabletSession", "Save preference file");
  if (std::optional<TCommandResult> Refused = RefuseReadOnlyFile(Question))
    return *Refused;
  if (!Seams.Prompts->Confirm(Question, QCoreApplication::translate("TTabletSession", "Save changes?")))
    return TCommandResult(TCommandStatus::Declined);
  TCommandResult Result = TCommandResult(TCommandStatus::Done);
  const QString Caption = QCoreApplication::translate("TTabletSession", "Saving changes...");
  QString Details;
  {
    // Held from the backup, through reading the file again, to the end of the write.
    std::unique_ptr<TProgress> Progress;
    const std::unique_ptr<TPreferenceLock> Lock = LockForWriting(Progress, Caption, Result);
    if (!Lock)
      return Result;
    try {
      if (ShowSteps)
        ShowStep(Progress, Caption, Caption);
      else
        Progress.reset(); // only the wait was shown
      BackUp(Result);
      SaveCurvesToFile(Result);
      Lock->Unlock();
      if (ShowSteps) {
        Progress->StepDone();
        Progress->Finish(QCoreApplication::translate("TTabletSession", "Changes saved..."));
      }
    } catch (...) {
      Details = Reason(std::current_exception());
    }
  }
  if (!Details.isEmpty())
    Fail(Result, Question, QCoreApplication::translate("TTabletSession", "Save file error..."), Details);
  NoteNoBackup(Result);
  return Result;
}

TCommandResult TTabletSession::CreateBackupPoint() {
  if (!FileLoaded())
    return TCommandResult(TCommandStatus::NotRun);
  const QString Caption = QCoreApplication::translate("TTabletSession", "Backup preference file");
  if (!Seams.Prompts->Confirm(Caption, QCoreApplication::translate("TTabletSession", "Overwrite last backup point?")))
    return TCommandResult(TCommandStatus::Declined);
  TCommandResult Result = TCommandResult(TCommandStatus::Done);
  try {
    CopyFileAtomically(Path, BackupPointPath());
  } catch (...) {
    Fail(Result, Caption, QCoreApplication::translate("TTabletSession", "Unable to create backup point..."),
         Reason(std::current_exception()));
    return Result;
  }
  Result.Notices.push_back(TNotice::Message(QCoreApplication::translate("TTabletSession", "Backup point created...")));
  return Result;
}

TCommandResult TTabletSession::RestoreBackupPoint() {
  if (!FileExists(BackupPointPath()) || !FileExists(Path) || !FileHandler) {
    TCommandResult Result = TCommandResult(TCommandStatus::NotRun);
    Result.Notices.push_back(
        TNotice::Message(QCoreApplication::translate("TTabletSession", "Unable to restore backup...")));
    return Result;
  }
  const QString Caption = QCoreApplication::translate("TTabletSession", "Restore preference file");
  if (std::optional<TCommandResult> Refused = RefuseReadOnlyFile(Caption))
    return *Refused;
  if (!Seams.Prompts->Confirm(
          Caption, QCoreApplication::translate(
                       "TTabletSession",
                       "Restore and Apply backup point?\r\n\r\n(Please close all tablet-related aplications!)")))
    return TCommandResult(TCommandStatus::Declined);

  bool Restored = false;
  TCommandResult Result =
      WriteWithServicesStopped({Caption, QCoreApplication::translate("TTabletSession", "Restoring settings..."),
                                QCoreApplication::translate("TTabletSession", "Backup restored..."),
                                QCoreApplication::translate("TTabletSession", "Unable to restore backup..."),
                                [&](TCommandResult& Written) {
                                  FileHandler->LoadFrom(BackupPointPath());
                                  if (!FileHandler->IsLoaded()) {
                                    // An unreadable backup point: the handler goes back to the open file.
                                    FileHandler->Reload();
                                    return QCoreApplication::translate("TTabletSession", "Unable to restore backup...");
                                  }
                                  // Read only to know it is usable; its bytes go back as they are.
                                  CopyFileAtomically(BackupPointPath(), Path);
                                  Written.Written = true;
                                  Restored = true;
                                  return QString();
                                },
                                [&] {
                                  // The open file's own content, so the caller goes on with what is on disk.
                                  Restored = false;
                                  FileHandler->Reload();
                                }});
  if (Restored)
    Result.Reloaded = Load(TLoadMode::ReloadCurrent);
  return Result;
}

TCommandResult TTabletSession::RunUtility() {
  for (const std::string& Candidate : PreferenceUtilityPaths()) {
    if (FileExists(Candidate)) {
      Seams.Runner->RunAndWait(QString::fromStdString(Candidate));
      return TCommandResult(TCommandStatus::Done);
    }
  }
  TCommandResult Result;
  Fail(Result, {}, QCoreApplication::translate("TTabletSession", "Please use Wacom Tablet Preference File Utility."));
  return Result;
}
