// The main window's commands that write: Apply, Save, Save file, the backup
// point, and starting Wacom's own preference utility.
#include "form_tablet.h"

#include "data_class.h"
#include "driver_paths.h"
#include "file_system.h"
#include "form_progress.h"
#include "service_wait.h"
#include "ui_draw.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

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

} // namespace

void TTabletForm::SaveCurvesToFile() {
  const TWriteResult Written = Handler->WriteCurves(Graph->GetPenArray());
  Handler->SaveToFile(FilePath.toStdString());
  NoteCurvesWritten();
  if (!Written.Unwritten.empty()) {
    QStringList Curves;
    for (const std::string& Curve : Written.Unwritten)
      Curves << QString::fromStdString(Curve);
    Desktop.Prompts->ShowMessage(
        QStringLiteral("These curves were not written, since the preference file no longer has their entries:\n") +
        Curves.join(QLatin1Char('\n')));
  }
}

void TTabletForm::BtApplyClick() {
  if (!FileLoaded())
    return;
  if (!Desktop.Prompts->Confirm(QStringLiteral("Apply changes"),
                                QStringLiteral("Apply new settings?\r\n\r\n(Please close all tablet-related applications)")))
    return;
  std::unique_ptr<TProgressForm> Progress;
  std::optional<std::vector<std::string>> Running; // set once the services were asked to stop
  QString Failure;
  try {
    Progress = std::make_unique<TProgressForm>(QStringLiteral("Applying changes"), QStringLiteral("Stopping service..."),
                                               this);
    Running = StopTabletServices(Desktop.Services);
    // The driver writes its own settings as it stops; ours must come after.
    const std::vector<std::string> NotStopped =
        WaitUntilStopped(Desktop.Services, AllTabletServices(), *Desktop.ServiceClock);
    if (!NotStopped.empty()) {
      Failure = NotStoppedText(NotStopped);
    } else {
      Progress->SetStep(QStringLiteral("Creating a backup..."));
      Handler->CreateBackup();
      Desktop.Pause->Sleep(300);
      Progress->SetStep(QStringLiteral("Saving new settings..."));
      SaveCurvesToFile();
      Desktop.Pause->Sleep(300);
    }
  } catch (...) {
    Failure = QStringLiteral("Unable to write new preference file...");
  }
  // Whatever failed, a tablet whose services were stopped is given them back.
  std::vector<std::string> NotRunning;
  if (Running) {
    Progress->SetStep(QStringLiteral("Restarting service..."));
    NotRunning = RestartServices(Desktop, *Running);
    Desktop.Pause->Sleep(300);
  }
  if (Failure.isEmpty() && NotRunning.empty()) {
    Progress->SetStep(QStringLiteral("Changes applied..."));
    Desktop.Pause->Sleep(1200);
  }
  if (!Failure.isEmpty())
    Desktop.Prompts->ShowMessage(Failure);
  if (!NotRunning.empty())
    Desktop.Prompts->ShowMessage(NotRunningText(NotRunning));
}

void TTabletForm::BtFileSaveClick() {
  if (!FileLoaded())
    return;
  if (!Desktop.Prompts->Confirm(QStringLiteral("Save preference file"), QStringLiteral("Save changes?")))
    return;
  std::unique_ptr<TProgressForm> Progress;
  try {
    Progress = std::make_unique<TProgressForm>(QStringLiteral("Saving changes..."), QStringLiteral("Saving changes..."),
                                               this);
    Handler->CreateBackup();
    SaveCurvesToFile();
    Desktop.Pause->Sleep(300);
    Progress->SetStep(QStringLiteral("Changes saved..."));
    Desktop.Pause->Sleep(1200);
  } catch (...) {
    Desktop.Prompts->ShowMessage(QStringLiteral("Save file error..."));
  }
}

void TTabletForm::BtSaveFileMClick() {
  if (!FileLoaded())
    return;
  if (!Desktop.Prompts->Confirm(QStringLiteral("Save preference file"), QStringLiteral("Save changes?")))
    return;
  try {
    Handler->CreateBackup();
    SaveCurvesToFile();
  } catch (...) {
    Desktop.Prompts->ShowMessage(QStringLiteral("Save file error..."));
  }
}

void TTabletForm::MenuMBCreateClick() {
  if (!FileLoaded())
    return;
  if (!Desktop.Prompts->Confirm(QStringLiteral("Backup preference file"), QStringLiteral("Overwrite last backup point?")))
    return;
  // No guard of its own: a failed write reaches the application-wide error report.
  Handler->SaveToFile(BackupPointPath());
  Desktop.Prompts->ShowMessage(QStringLiteral("Backup point created..."));
}

void TTabletForm::MenuMBRestoreClick() {
  if (!FileExists(BackupPointPath()) || !FileExists(FilePath.toStdString()) || !Handler) {
    Desktop.Prompts->ShowMessage(QStringLiteral("Unable to restore backup..."));
    return;
  }
  if (!Desktop.Prompts->Confirm(
          QStringLiteral("Restore preference file"),
          QStringLiteral("Restore and Apply backup point?\r\n\r\n(Please close all tablet-related aplications!)")))
    return;

  bool Restored = false;
  QString Failure;
  std::vector<std::string> NotRunning;
  {
    // Released on every way out; an error goes on to the application-wide report.
    TProgressForm Progress(QStringLiteral("Applying changes"), QStringLiteral("Stopping service..."), this);
    const std::vector<std::string> Running = StopTabletServices(Desktop.Services);
    try {
      const std::vector<std::string> NotStopped =
          WaitUntilStopped(Desktop.Services, AllTabletServices(), *Desktop.ServiceClock);
      if (!NotStopped.empty()) {
        Failure = NotStoppedText(NotStopped);
      } else {
        Progress.SetStep(QStringLiteral("Creating a backup..."));
        Handler->CreateBackup();
        Desktop.Pause->Sleep(300);
        Progress.SetStep(QStringLiteral("Restoring settings..."));
        Handler->LoadFrom(BackupPointPath());
        Restored = Handler->IsLoaded();
        if (Restored)
          Handler->Save();
        else
          Handler->Reload(); // an unreadable backup point: the handler goes back to the open file
        Desktop.Pause->Sleep(300);
      }
    } catch (...) {
      // The open file's own content, so the window goes on with what is on disk.
      Handler->Reload();
      RestartServices(Desktop, Running);
      throw;
    }
    Progress.SetStep(QStringLiteral("Restarting service..."));
    NotRunning = RestartServices(Desktop, Running);
    Desktop.Pause->Sleep(300);
    if (Restored && NotRunning.empty()) {
      Progress.SetStep(QStringLiteral("Backup restored..."));
      Desktop.Pause->Sleep(1200);
    }
  }
  if (!Failure.isEmpty())
    Desktop.Prompts->ShowMessage(Failure);
  else if (!Restored)
    Desktop.Prompts->ShowMessage(QStringLiteral("Unable to restore backup..."));
  if (!NotRunning.empty())
    Desktop.Prompts->ShowMessage(NotRunningText(NotRunning));
  if (Restored)
    LoadPreferenceFile(false, true);
}

void TTabletForm::MenuMToolClick() {
  for (const std::string& Candidate : PreferenceUtilityPaths()) {
    if (FileExists(Candidate)) {
      Desktop.Runner->RunAndWait(QString::fromStdString(Candidate));
      return;
    }
  }
  Desktop.Prompts->ShowMessage(QStringLiteral("Please use Wacom Tablet Preference File Utility."));
}
