// The main window's commands that write: Apply, Save, Save file, the backup
// point, and starting Wacom's own preference utility. The session runs them;
// the window shows the progress and what a restore read back.
#include "form_tablet.h"

#include "form_progress.h"

namespace {

class TProgressWindow : public TProgress {
public:
  TProgressWindow(const QString& Caption, const QString& Step, QWidget* Over) : Form(Caption, Step, Over) {}
  void SetStep(const QString& Step) override { Form.SetStep(Step); }

private:
  TProgressForm Form;
};

} // namespace

void TTabletForm::ShowResult(const TCommandResult& Result) {
  TellNotices(*Session.Desktop().Prompts, Result.Notices);
}

std::unique_ptr<TProgress> TTabletForm::ShowProgress(const QString& Caption, const QString& FirstStep) {
  return std::make_unique<TProgressWindow>(Caption, FirstStep, this);
}

void TTabletForm::BtApplyClick() {
  Session.Apply();
  NoteCurvesWritten();
}

void TTabletForm::BtFileSaveClick() {
  Session.Save();
  NoteCurvesWritten();
}

void TTabletForm::BtSaveFileMClick() {
  Session.SaveFile();
  NoteCurvesWritten();
}

void TTabletForm::MenuMBCreateClick() {
  Session.CreateBackupPoint();
}

void TTabletForm::MenuMBRestoreClick() {
  const TCommandResult Result = Session.RestoreBackupPoint();
  if (Result.Reloaded)
    ShowLoad(*Result.Reloaded);
}

void TTabletForm::MenuMToolClick() {
  Session.RunUtility();
}
