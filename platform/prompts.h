// The questions and notices the program puts to the user, as a seam so that
// tests can answer them and record every text shown.
#pragma once

#include <QString>
#include <optional>

class QWidget;

class TPrompts {
public:
  virtual ~TPrompts() = default;
  // A Yes/No question with a warning icon; true only when the answer is Yes.
  virtual bool Confirm(const QString& Caption, const QString& Text) = 0;
  // A simple message with an OK button.
  virtual void ShowMessage(const QString& Text) = 0;
  // A message with a caption, the error icon and an OK button; Details, when
  // not empty, is the box's detailed text, shown on request.
  virtual void ShowError(const QString& Caption, const QString& Text, const QString& Details) = 0;
  // The open-file dialog for preference files: the chosen file's full path in
  // the platform's native form, or nothing when the user cancels.
  virtual std::optional<QString> ChooseFile(const QString& StartFolder) = 0;
  // The open and save dialogs for single curve files ("Quillmere curve (*.qmcurve)"):
  // the chosen path in the platform's native form, or nothing when the user cancels.
  // The save dialog starts at SuggestedPath and asks before replacing a file.
  virtual std::optional<QString> ChooseCurveFile(const QString& StartFolder) = 0;
  virtual std::optional<QString> ChooseCurveSaveFile(const QString& SuggestedPath) = 0;
};
