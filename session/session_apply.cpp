// The commands that write: Apply, Save, Save file, the backup point, and
// starting Wacom's own preference utility. Every write of the preference file
// holds its lock (preference_lock.h) against other Quillmere processes.
#include "tablet_session.h"

#include "driver_paths.h"
#include "file_system.h"
#include "preference_lock.h"
#include "service_wait.h"

#include <QDir>
#include <QStringList>

namespace {

QString Names(const std::vector<std::string>& Services) {
  QStringList List;
  for (const std::string& Name : Services)
    List << QString::fromStdString(Name);
  return (List.size() == 1 ? QStringLiteral("The tablet service ") : QStringLiteral("The tablet services ")) +
         List.join(QStringLiteral(", "));
}

QString NotStoppedText(const std::vector<std::string>& Services) {
  return Names(Services) + QStringLiteral(" did not stop in time. Nothing was written.");
}

QString NotRunningText(const std::vector<std::string>& Services) {
  return Names(Services) + QStringLiteral(" did not start again.");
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

TCommandResult Ended(TCommandStatus Status) {
  TCommandResult Result;
  Result.Status = Status;
  return Result;
}

class TNoProgress : public TProgress {
public:
  void SetStep(const QString&) override {}
};

} // namespace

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

bool TTabletSession::TakeLock(TPreferenceLock& Lock, std::unique_ptr<TProgress>& Progress,
                              const QString& Caption) const {
  if (Lock.TryLock(std::chrono::milliseconds::zero()))
    return true;
  if (!Lock.HeldElsewhere())
    return false;
  Progress = ShowProgress(Caption, QStringLiteral("Waiting for another Quillmere to finish writing..."));
  return Lock.TryLock(Seams.WriteLockWait);
}

bool TTabletSession::LockForWriting(TPreferenceLock& Lock, std::unique_ptr<TProgress>& Progress,
                                    const QString& Caption) const {
  if (TakeLock(Lock, Progress, Caption))
    return true;
  Progress.reset();
  if (Lock.HeldElsewhere()) {
    Seams.Prompts->ShowMessage(QStringLiteral("Another Quillmere is writing the preference file."));
  } else {
    const QString LockPath = PreferenceLockPath(Path);
    Seams.Prompts->ShowMessage(QStringLiteral("The preference file cannot be locked for writing: ") +
                               (LockPath.isEmpty() ? QStringLiteral("the temporary folder does not exist.")
                                                   : QDir::toNativeSeparators(LockPath)));
  }
  return false;
}

void TTabletSession::SaveCurvesToFile() {
  const TWriteResult Written = FileHandler->WriteCurves(CurvePens);
  FileHandler->SaveToFile(Path);
  if (!Written.Unwritten.empty()) {
    QStringList Curves;
    for (const std::string& Curve : Written.Unwritten)
      Curves << QString::fromStdString(Curve);
    Seams.Prompts->ShowMessage(
        QStringLiteral("These curves were not written, since the preference file no longer has their entries:\n") +
        Curves.join(QLatin1Char('\n')));
  }
}

TCommandResult TTabletSession::Apply() {
  if (!FileLoaded())
    return Ended(TCommandStatus::NotRun);
  if (!Seams.Prompts->Confirm(QStringLiteral("Apply changes"),
                              QStringLiteral("Apply new settings?\r\n\r\n(Please close all tablet-related applications)")))
    return Ended(TCommandStatus::Declined);
  const QString Caption = QStringLiteral("Applying changes");
  // Held from before the services stop until they run again.
  TPreferenceLock Lock(Path);
  std::unique_ptr<TProgress> Progress;
  if (!LockForWriting(Lock, Progress, Caption))
    return Ended(TCommandStatus::Failed);
  std::optional<std::vector<std::string>> Running; // set once the services were asked to stop
  QString Failure;
  try {
    ShowStep(Progress, Caption, QStringLiteral("Stopping service..."));
    Running = StopTabletServices(Seams.Services);
    // The driver writes its own settings as it stops; ours must come after.
    const std::vector<std::string> NotStopped =
        WaitUntilStopped(Seams.Services, AllTabletServices(), *Seams.ServiceClock);
    if (!NotStopped.empty()) {
      Failure = NotStoppedText(NotStopped);
    } else {
      Progress->SetStep(QStringLiteral("Creating a backup..."));
      FileHandler->CreateBackup();
      Seams.Pause->Sleep(300);
      Progress->SetStep(QStringLiteral("Saving new settings..."));
      SaveCurvesToFile();
      Seams.Pause->Sleep(300);
    }
  } catch (...) {
    Failure = QStringLiteral("Unable to write new preference file...");
  }
  // Whatever failed, a tablet whose services were stopped is given them back.
  std::vector<std::string> NotRunning;
  if (Running) {
    Progress->SetStep(QStringLiteral("Restarting service..."));
    NotRunning = RestartServices(Seams, *Running);
    Seams.Pause->Sleep(300);
  }
  Lock.Unlock();
  if (Failure.isEmpty() && NotRunning.empty()) {
    Progress->SetStep(QStringLiteral("Changes applied..."));
    Seams.Pause->Sleep(1200);
  }
  if (!Failure.isEmpty())
    Seams.Prompts->ShowMessage(Failure);
  if (!NotRunning.empty())
    Seams.Prompts->ShowMessage(NotRunningText(NotRunning));
  return Ended(Failure.isEmpty() && NotRunning.empty() ? TCommandStatus::Done : TCommandStatus::Failed);
}

TCommandResult TTabletSession::Save() {
  return SaveAsked(true);
}

TCommandResult TTabletSession::SaveFile() {
  return SaveAsked(false);
}

TCommandResult TTabletSession::SaveAsked(bool ShowSteps) {
  if (!FileLoaded())
    return Ended(TCommandStatus::NotRun);
  if (!Seams.Prompts->Confirm(QStringLiteral("Save preference file"), QStringLiteral("Save changes?")))
    return Ended(TCommandStatus::Declined);
  const QString Caption = QStringLiteral("Saving changes...");
  // Held from the backup, through reading the file again, to the end of the write.
  TPreferenceLock Lock(Path);
  std::unique_ptr<TProgress> Progress;
  if (!LockForWriting(Lock, Progress, Caption))
    return Ended(TCommandStatus::Failed);
  try {
    if (ShowSteps)
      ShowStep(Progress, Caption, QStringLiteral("Saving changes..."));
    else
      Progress.reset(); // only the wait was shown
    FileHandler->CreateBackup();
    SaveCurvesToFile();
    Lock.Unlock();
    if (ShowSteps) {
      Seams.Pause->Sleep(300);
      Progress->SetStep(QStringLiteral("Changes saved..."));
      Seams.Pause->Sleep(1200);
    }
  } catch (...) {
    Progress.reset();
    Lock.Unlock();
    Seams.Prompts->ShowMessage(QStringLiteral("Save file error..."));
    return Ended(TCommandStatus::Failed);
  }
  return Ended(TCommandStatus::Done);
}

TCommandResult TTabletSession::CreateBackupPoint() {
  if (!FileLoaded())
    return Ended(TCommandStatus::NotRun);
  if (!Seams.Prompts->Confirm(QStringLiteral("Backup preference file"),
                              QStringLiteral("Overwrite last backup point?")))
    return Ended(TCommandStatus::Declined);
  // No guard of its own: a failed write goes to the caller.
  FileHandler->SaveToFile(BackupPointPath());
  Seams.Prompts->ShowMessage(QStringLiteral("Backup point created..."));
  return Ended(TCommandStatus::Done);
}

TCommandResult TTabletSession::RestoreBackupPoint() {
  if (!FileExists(BackupPointPath()) || !FileExists(Path) || !FileHandler) {
    Seams.Prompts->ShowMessage(QStringLiteral("Unable to restore backup..."));
    return Ended(TCommandStatus::NotRun);
  }
  if (!Seams.Prompts->Confirm(
          QStringLiteral("Restore preference file"),
          QStringLiteral("Restore and Apply backup point?\r\n\r\n(Please close all tablet-related aplications!)")))
    return Ended(TCommandStatus::Declined);

  bool Restored = false;
  QString Failure;
  std::vector<std::string> NotRunning;
  {
    const QString Caption = QStringLiteral("Applying changes");
    // Both released on every way out; an error goes on to the caller.
    TPreferenceLock Lock(Path);
    std::unique_ptr<TProgress> Progress;
    if (!LockForWriting(Lock, Progress, Caption))
      return Ended(TCommandStatus::Failed);
    ShowStep(Progress, Caption, QStringLiteral("Stopping service..."));
    const std::vector<std::string> Running = StopTabletServices(Seams.Services);
    try {
      const std::vector<std::string> NotStopped =
          WaitUntilStopped(Seams.Services, AllTabletServices(), *Seams.ServiceClock);
      if (!NotStopped.empty()) {
        Failure = NotStoppedText(NotStopped);
      } else {
        Progress->SetStep(QStringLiteral("Creating a backup..."));
        FileHandler->CreateBackup();
        Seams.Pause->Sleep(300);
        Progress->SetStep(QStringLiteral("Restoring settings..."));
        FileHandler->LoadFrom(BackupPointPath());
        Restored = FileHandler->IsLoaded();
        if (Restored)
          FileHandler->Save();
        else
          FileHandler->Reload(); // an unreadable backup point: the handler goes back to the open file
        Seams.Pause->Sleep(300);
      }
    } catch (...) {
      // The open file's own content, so the caller goes on with what is on disk.
      FileHandler->Reload();
      RestartServices(Seams, Running);
      throw;
    }
    Progress->SetStep(QStringLiteral("Restarting service..."));
    NotRunning = RestartServices(Seams, Running);
    Seams.Pause->Sleep(300);
    Lock.Unlock();
    if (Restored && NotRunning.empty()) {
      Progress->SetStep(QStringLiteral("Backup restored..."));
      Seams.Pause->Sleep(1200);
    }
  }
  if (!Failure.isEmpty())
    Seams.Prompts->ShowMessage(Failure);
  else if (!Restored)
    Seams.Prompts->ShowMessage(QStringLiteral("Unable to restore backup..."));
  if (!NotRunning.empty())
    Seams.Prompts->ShowMessage(NotRunningText(NotRunning));
  TCommandResult Result = Ended(Restored && NotRunning.empty() ? TCommandStatus::Done : TCommandStatus::Failed);
  if (Restored)
    Result.Reloaded = Load(TLoadMode::ReloadCurrent);
  return Result;
}

TCommandStatus TTabletSession::RunUtility() {
  for (const std::string& Candidate : PreferenceUtilityPaths()) {
    if (FileExists(Candidate)) {
      Seams.Runner->RunAndWait(QString::fromStdString(Candidate));
      return TCommandStatus::Done;
    }
  }
  Seams.Prompts->ShowMessage(QStringLiteral("Please use Wacom Tablet Preference File Utility."));
  return TCommandStatus::Failed;
}
