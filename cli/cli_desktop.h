// The session's seams on a console: the command's own arguments answer its
// questions, and notices and progress go to the error stream as plain lines.
#pragma once

#include "desktop_seams.h"
#include "prompts.h"

#include <ostream>

class TConsolePrompts : public TPrompts {
public:
  explicit TConsolePrompts(std::ostream& Err) : Err(Err) {}

  // --save or --apply on the command line was the answer.
  bool Confirm(const QString& Caption, const QString& Text) override;
  void ShowMessage(const QString& Text) override;
  void ShowError(const QString& Caption, const QString& Text, const QString& Details) override;
  // Nobody is there to pick a file.
  std::optional<QString> ChooseFile(const QString& StartFolder) override;
  std::optional<QString> ChooseCurveFile(const QString& StartFolder) override;
  std::optional<QString> ChooseCurveSaveFile(const QString& SuggestedPath) override;

private:
  std::ostream& Err;
};

// The seams of a command-line run: prompts and progress on Err, the system's
// services and clocks. Each step is a line, printed as it comes; nothing waits
// for a reader.
TDesktop ConsoleDesktop(std::shared_ptr<TConsolePrompts> Prompts, std::ostream& Err);
