// One Apply through the real main window, with the real pauses and the system's
// own service controller (here: no tablet services installed), on a copy of
// the demo driver file. Only the question is answered by the program itself.
#include "desktop.h"
#include "form_about.h"
#include "form_choose_conf.h"
#include "form_edit.h"
#include "form_tablet.h"
#include "program_folder.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Answers yes to every question and picks no file, so Apply runs without anyone at the screen.
// Messages and errors are kept in one list instead of shown, and the benchmark reads it after the
// timed loop.
class TYesPrompts : public TPrompts {
public:
  bool Confirm(const QString&, const QString&) override { return true; }
  void ShowMessage(const QString& Text) override { Messages << Text; }
  void ShowError(const QString&, const QString& Text, const QString&) override { Messages << Text; }
  std::optional<QString> ChooseFile(const QString&) override { return std::nullopt; }
  std::optional<QString> ChooseCurveFile(const QString&) override { return std::nullopt; }
  std::optional<QString> ChooseCurveSaveFile(const QString&) override { return std::nullopt; }

  QStringList Messages;
};

void ApplyWithTheSystemServices(benchmark::State& State) {
  namespace fs = std::filesystem;
  const fs::path Folder = fs::temp_directory_path() / "quillmere-apply-bench";
  // A folder left by a run that broke off must go first: copy_file throws when its target already
  // exists.
  fs::remove_all(Folder);
  fs::create_directories(Folder / "appdata" / "WTablet");
  fs::create_directories(Folder / "program");
  fs::copy_file(fs::path(QUILLMERE_SOURCE_DIR) / "demo" / "WTablet" / "Wacom_Tablet.dat",
                Folder / "appdata" / "WTablet" / "Wacom_Tablet.dat");
  qputenv("APPDATA", QByteArray::fromStdString((Folder / "appdata").string()));
  SetProgramFolder((Folder / "program").string());

  TDesktop Desktop = RealDesktop();
  const auto Prompts = std::make_shared<TYesPrompts>();
  // Replaced before the window is built from Desktop; the local pointer keeps the same object
  // within reach for the check below.
  Desktop.Prompts = Prompts;
  {
    TTabletForm Form(Desktop);
    TFormChoose Choose;
    TAboutBox About(Desktop.Urls);
    TFormEdit Edit(Desktop.Prompts);
    Form.SetDialogs(&Choose, &About, &Edit);
    Form.show();
    QCoreApplication::processEvents();
    if (!Form.FileLoaded())
      State.SkipWithError("the demo file did not load");
    // After SkipWithError this loop makes no pass, so a file that did not load is never timed.
    for (auto _ : State)
      Form.BtApplyClick();
    if (!Prompts->Messages.isEmpty())
      State.SkipWithError(("Apply said: " + Prompts->Messages.join(" | ")).toStdString().c_str());
  }
  SetProgramFolder("");
  fs::remove_all(Folder);
}

// The count is fixed at three because each pass waits through real pauses, and wall-clock time is
// reported because CPU time would leave that waiting out.
BENCHMARK(ApplyWithTheSystemServices)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int ArgumentCount, char** Arguments) {
  // The benchmark creates widgets, so the application object has to exist before any benchmark
  // runs.
  QApplication Application(ArgumentCount, Arguments);
  benchmark::Initialize(&ArgumentCount, Arguments);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
