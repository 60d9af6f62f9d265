#include "cli_desktop.h"

namespace {

// Each step of a long command as a line of its own.
class TConsoleProgress : public TProgress {
public:
  TConsoleProgress(std::ostream& Err, const QString& FirstStep) : Err(Err) { SetStep(FirstStep); }
  // The flush of std::endl makes a step visible while its work is still running.
  void SetStep(const QString& Step) override { Err << Step.toStdString() << std::endl; }

private:
  std::ostream& Err;
};

} // namespace

bool TConsolePrompts::Confirm(const QString&, const QString&) {
  return true;
}

void TConsolePrompts::ShowMessage(const QString& Text) {
  Err << "quillmere-cli: " << Text.toStdString() << "\n";
}

void TConsolePrompts::ShowError(const QString&, const QString& Text, const QString& Details) {
  // The brackets appear only when there are details to put in them.
  Err << "quillmere-cli: " << Text.toStdString() << (Details.isEmpty() ? "" : " (" + Details.toStdString() + ")")
      << "\n";
}

std::optional<QString> TConsolePrompts::ChooseFile(const QString&) {
  return std::nullopt;
}

std::optional<QString> TConsolePrompts::ChooseCurveFile(const QString&) {
  return std::nullopt;
}

std::optional<QString> TConsolePrompts::ChooseCurveSaveFile(const QString&) {
  return std::nullopt;
}

TDesktop ConsoleDesktop(std::shared_ptr<TConsolePrompts> Prompts, std::ostream& Err) {
  TDesktop Desktop;
  Desktop.Prompts = std::move(Prompts);
  Desktop.Progress = [&Err](const QString&, const QString& FirstStep) {
    return std::make_unique<TConsoleProgress>(Err, FirstStep);
  };
  return Desktop;
}
