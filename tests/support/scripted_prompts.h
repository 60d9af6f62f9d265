// Prompts for tests: questions and the file dialogs are answered from
// scripted queues, and every prompt shown is recorded with its kind and caption.
#pragma once

#include "prompts.h"

#include <gtest/gtest.h>

#include <QString>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

struct TShownPrompt {
  enum class TKind { Confirm, Message, Error, ChooseFile, ChooseCurveFile, ChooseCurveSaveFile };
  TKind Kind;
  QString Caption;             // empty for messages and the open-file dialog
  QString Text;                // for a file dialog, the folder or file it starts at
  QString Details = QString(); // an error's detailed text; not in the journal

  friend bool operator==(const TShownPrompt&, const TShownPrompt&) = default;
  friend void PrintTo(const TShownPrompt& Prompt, std::ostream* Out) { *Out << TShownPrompt::Describe(Prompt); }

  static std::string Describe(const TShownPrompt& Prompt) {
    switch (Prompt.Kind) {
    case TKind::Confirm:
      return "Confirm " + Prompt.Caption.toStdString() + ": " + Prompt.Text.toStdString();
    case TKind::Message:
      return "Message " + Prompt.Text.toStdString();
    case TKind::Error:
      return "Error " + Prompt.Caption.toStdString() + ": " + Prompt.Text.toStdString();
    case TKind::ChooseFile:
      return "ChooseFile " + Prompt.Text.toStdString();
    case TKind::ChooseCurveFile:
      return "ChooseCurveFile " + Prompt.Text.toStdString();
    case TKind::ChooseCurveSaveFile:
      return "ChooseCurveSaveFile " + Prompt.Text.toStdString();
    }
    return {};
  }
};

// A prompt that comes with no scripted answer left fails the test and is
// answered No (or Cancel), the safe way out of every command.
// When Journal is set, each prompt is also appended there as Describe() writes it.
class TScriptedPrompts : public TPrompts {
public:
  std::deque<bool> Answers;
  std::deque<std::optional<QString>> Choices;
  std::vector<TShownPrompt> Shown;
  std::vector<std::string>* Journal = nullptr;

  bool Confirm(const QString& Caption, const QString& Text) override {
    Record({TShownPrompt::TKind::Confirm, Caption, Text});
    if (Answers.empty()) {
      ADD_FAILURE() << "Unexpected question: " << Text.toStdString();
      return false;
    }
    const bool Answer = Answers.front();
    Answers.pop_front();
    return Answer;
  }

  void ShowMessage(const QString& Text) override { Record({TShownPrompt::TKind::Message, QString(), Text}); }

  void ShowError(const QString& Caption, const QString& Text, const QString& Details) override {
    Record({TShownPrompt::TKind::Error, Caption, Text, Details});
  }

  // Every file dialog takes its answer from Choices, in the order they are shown.
  std::optional<QString> ChooseFile(const QString& StartFolder) override {
    return Choose({TShownPrompt::TKind::ChooseFile, QString(), StartFolder});
  }
  std::optional<QString> ChooseCurveFile(const QString& StartFolder) override {
    return Choose({TShownPrompt::TKind::ChooseCurveFile, QString(), StartFolder});
  }
  std::optional<QString> ChooseCurveSaveFile(const QString& SuggestedPath) override {
    return Choose({TShownPrompt::TKind::ChooseCurveSaveFile, QString(), SuggestedPath});
  }

  // The texts of every prompt shown, in order.
  std::vector<QString> Texts() const {
    std::vector<QString> Result;
    for (const TShownPrompt& Prompt : Shown)
      Result.push_back(Prompt.Text);
    return Result;
  }

private:
  std::optional<QString> Choose(const TShownPrompt& Dialog) {
    Record(Dialog);
    if (Choices.empty()) {
      ADD_FAILURE() << "Unexpected file dialog: " << TShownPrompt::Describe(Dialog);
      return std::nullopt;
    }
    // Taken apart, so no compiler takes the answer for one that may be unset.
    const bool Cancelled = !Choices.front().has_value();
    const QString Chosen = Cancelled ? QString() : *Choices.front();
    Choices.pop_front();
    if (Cancelled)
      return std::nullopt;
    return Chosen;
  }

  void Record(const TShownPrompt& Prompt) {
    Shown.push_back(Prompt);
    if (Journal)
      Journal->push_back(TShownPrompt::Describe(Prompt));
  }
};
