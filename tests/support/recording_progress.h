// Progress for tests: every caption and step shown is recorded, nothing is drawn.
#pragma once

#include "desktop_seams.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// When Journal is set, each progress shown is appended there as
// "Progress <caption>: <step>", each later step as "Step <step>", a step done as
// "Step done", the last step of a command that went through as "Last step <step>",
// and its end as "Progress ends".
class TRecordingProgress {
public:
  std::vector<std::string>* Journal = nullptr;
  // How many progress displays are up now.
  int Open = 0;
  // Runs at every step, the first included, so a test can change the world mid-command.
  std::function<void(const std::string& Step)> OnStep;

  TProgressFactory Factory() {
    return [this](const QString& Caption, const QString& FirstStep) -> std::unique_ptr<TProgress> {
      Note("Progress " + Caption.toStdString() + ": " + FirstStep.toStdString());
      auto Shown = std::make_unique<TShown>(*this);
      if (OnStep)
        OnStep(FirstStep.toStdString());
      return Shown;
    };
  }

private:
  class TShown : public TProgress {
  public:
    explicit TShown(TRecordingProgress& Owner) : Owner(Owner) { ++Owner.Open; }
    ~TShown() override {
      --Owner.Open;
      Owner.Note("Progress ends");
    }
    void SetStep(const QString& Step) override {
      Owner.Note("Step " + Step.toStdString());
      if (Owner.OnStep)
        Owner.OnStep(Step.toStdString());
    }
    void StepDone() override { Owner.Note("Step done"); }
    void Finish(const QString& LastStep) override {
      Owner.Note("Last step " + LastStep.toStdString());
      if (Owner.OnStep)
        Owner.OnStep(LastStep.toStdString());
    }

  private:
    TRecordingProgress& Owner;
  };

  void Note(const std::string& Entry) {
    if (Journal)
      Journal->push_back(Entry);
  }
};
