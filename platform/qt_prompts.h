// The user's prompts as Qt's own message boxes and open-file dialog, each modal
// over the window that is active when it is shown.
#pragma once

#include "prompts.h"

class TQtPrompts : public TPrompts {
public:
  // Yes is the default button, as in the Windows question box the program always
  // asked with; Escape answers No.
  bool Confirm(const QString& Caption, const QString& Text) override;
  // Captioned with the application's name, without an icon.
  void ShowMessage(const QString& Text) override;
  void ShowError(const QString& Caption, const QString& Text, const QString& Details) override;
  // Offers "Dat" and "All Fles", lists hidden files, opens in StartFolder and
  // accepts only a file that exists.
  std::optional<QString> ChooseFile(const QString& StartFolder) override;
  std::optional<QString> ChooseCurveFile(const QString& StartFolder) override;
  std::optional<QString> ChooseCurveSaveFile(const QString& SuggestedPath) override;
};
