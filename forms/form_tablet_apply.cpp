// The main window's commands that write: Apply, Save, Save file, the backup
// point, and starting Wacom's own preference utility.
#include "form_tablet.h"

#include "data_class.h"
#include "driver_paths.h"
#include "file_system.h"
#include "form_progress.h"
#include "ui_draw.h"

#include <memory>

void TTabletForm::SaveCurvesToFile() {
  Handler->WriteCurves(Graph->GetPenArray());
  Handler->SaveToFile(FilePath.toStdString());
}

void TTabletForm::BtApplyClick() {
  if (!FileLoaded())
    return;
  if (!Desktop.Prompts->Confirm(QStringLiteral("Apply changes"),
                                QStringLiteral("Apply new settings?\r\n\r\n(Please close all tablet-related applications)")))
    return;
  std::unique_ptr<TProgressForm> Progress;
  try {
    Progress = std::make_unique<TProgressForm>(QStringLiteral("Applying changes"), QStringLiteral("Stopping service..."),
                                               this);
    StopTabletServices(Desktop.Services);
    Desktop.Pause->Sleep(2000);
    Progress->SetStep(QStringLiteral("Creating a backup..."));
    Handler->CreateBackup();
    Desktop.Pause->Sleep(300);
    Progress->SetStep(QStringLiteral("Saving new settings..."));
    SaveCurvesToFile();
    Desktop.Pause->Sleep(300);
    Progress->SetStep(QStringLiteral("Restarting service..."));
    StartTabletServices(Desktop.Services);
    Desktop.Pause->Sleep(300);
    Progress->SetStep(QStringLiteral("Changes applied..."));
    Desktop.Pause->Sleep(1200);
  } catch (...) {
    Desktop.Prompts->ShowMessage(QStringLiteral("Unable to write new preference file..."));
  }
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
  {
    // Released on every way out; an error goes on to the application-wide report.
    TProgressForm Progress(QStringLiteral("Applying changes"), QStringLiteral("Stopping service..."), this);
    StopTabletServices(Desktop.Services);
    Desktop.Pause->Sleep(2000);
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
    Progress.SetStep(QStringLiteral("Restarting service..."));
    StartTabletServices(Desktop.Services);
    Desktop.Pause->Sleep(300);
    if (Restored) {
      Progress.SetStep(QStringLiteral("Backup restored..."));
      Desktop.Pause->Sleep(1200);
    }
  }
  if (!Restored) {
    Desktop.Prompts->ShowMessage(QStringLiteral("Unable to restore backup..."));
    return;
  }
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
