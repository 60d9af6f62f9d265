// The main window's commands that write: Apply, Save, Save file, the backup
// point, and starting Wacom's own preference utility. The session runs them;
// the window shows the progress, then the result: what to tell, what a restore
// read back, and the curves as a write left the file.
#include "form_tablet.h"

#include "form_progress.h"

namespace {

// The progress window, which keeps each step done in sight a moment and the last
// one longer, so that the user can read them: the command runs on the GUI thread
// and holds it through the pause.
class TProgressWindow : public TProgress {
public:
  TProgressWindow(const QString& Caption, const QString& Step, QWidget* Over, std::shared_ptr<TPause> Pause)
      : Form(Caption, Step, Over), Pause(std::move(Pause)) {}
  void SetStep(const QString& Step) override { Form.SetStep(Step); }
  void StepDone() override { Wait(StepShownMs); }
  void Finish(const QString& LastStep) override {
    Form.SetStep(LastStep);
    Wait(LastStepShownMs);
  }

private:
  static constexpr int StepShownMs = 300;
  static constexpr int LastStepShownMs = 1200;

  void Wait(int Milliseconds) {
    if (Pause)
      Pause->Sleep(Milliseconds);
  }

  TProgressForm Form;
  std::shared_ptr<TPause> Pause;
};

} // namespace

void TTabletForm::ShowResult(const TCommandResult& Result) {
  // The window is in the state of the file read back before anything is told over it.
  if (Result.Reloaded)
    ShowLoadState(*Result.Reloaded);
  TellNotices(*Session.Desktop().Prompts, Result.Notices);
  if (Result.Reloaded)
    TellNotices(*Session.Desktop().Prompts, Result.Reloaded->Notices);
}

std::unique_ptr<TProgress> TTabletForm::ShowProgress(const QString& Caption, const QString& FirstStep) {
  return std::make_unique<TProgressWindow>(Caption, FirstStep, this, Session.Desktop().Pause);
}

// Whatever their outcome, the file's curves are the saved ones afterwards.
void TTabletForm::BtApplyClick() {
  ShowResult(Session.Apply());
  NoteCurvesWritten();
}

void TTabletForm::BtFileSaveClick() {
  ShowResult(Session.Save());
  NoteCurvesWritten();
}

void TTabletForm::BtSaveFileMClick() {
  ShowResult(Session.SaveFile());
  NoteCurvesWritten();
}

void TTabletForm::MenuMBCreateClick() {
  ShowResult(Session.CreateBackupPoint());
}

void TTabletForm::MenuMBRestoreClick() {
  ShowResult(Session.RestoreBackupPoint());
}

void TTabletForm::MenuMToolClick() {
  ShowResult(Session.RunUtility());
}
