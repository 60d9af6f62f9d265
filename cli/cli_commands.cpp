#include "cli_commands.h"

#include "cli_desktop.h"
#include "cli_elevation.h"
#include "cli_output.h"
#include "cli_plot.h"
#include "cli_preferences.h"
#include "curve_file.h"
#include "curve_presets.h"
#include "curve_values.h"
#include "system_error_text.h"

#include <QCoreApplication>

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <set>

namespace {

QString FromUtf8(const std::string& Text) {
  return QString::fromStdString(Text);
}

std::string Utf8(const QString& Text) {
  return Text.toStdString();
}

// Why set and preset leave a curve alone.
TCliFailure NoResolution(const TCurveBook& Book, std::size_t Index) {
  //: %1 names the curve: "[3] Intuos Pro M / Krita / Tip".
  return TCliFailure(QCoreApplication::translate("CliCommands", "%1: this curve has no valid pressure resolution")
                         .arg(FromUtf8(DescribeCurve(Book, Index)))
                         .toStdString());
}

// Done and Unchanged are a success; a write that went through without its
// backup has its own code; anything else failed.
int ExitCodeOf(const TCommandResult& Result) {
  switch (Result.Status) {
  case TCommandStatus::Done:
  case TCommandStatus::Unchanged:
    return ExitDone;
  case TCommandStatus::DoneWithoutBackup:
    return ExitWrittenWithoutBackup;
  case TCommandStatus::NotRun:
  case TCommandStatus::Declined:
  case TCommandStatus::Failed:
    break;
  }
  return ExitFailed;
}

class TCommandRun {
public:
  TCommandRun(const TCliRequest& Request, std::ostream& Out, std::ostream& Err)
      : Request(Request), Out(Out), Err(Err) {}

  int Run() {
    OpenPreferences(Session, Request);
    Loaded.emplace(TCurveBook{Session.Pens(), Session.Tablets(), Session.Apps()});
    if (Request.Mode == TWriteMode::Apply && !Session.LastLoad().DriverFile)
      //: %1 is the path of the file given with --file.
      throw TUsageError(
          QCoreApplication::translate("CliCommands", "--apply writes the driver's own files; %1 is written with --save")
              .arg(FromUtf8(Session.FilePath())));
    switch (Request.Command) {
    case TCliCommand::List:
      return List();
    case TCliCommand::Show:
      return Show();
    case TCliCommand::Export:
      return Export();
    case TCliCommand::Set:
      return Finish(Set());
    case TCliCommand::Copy:
      return Finish(Copy());
    case TCliCommand::Import:
      return Finish(Import());
    case TCliCommand::Preset:
      return Finish(Preset());
    }
    return ExitFailed;
  }

private:
  void Print(const nlohmann::ordered_json& Json) { Out << Json.dump(2) << "\n"; }

  int List() {
    std::vector<std::size_t> Curves;
    // The parser stores at most one selector for list, so front() is the whole selection.
    if (Request.Curves.empty())
      for (std::size_t I = 0; I < Book().Pens.size(); ++I)
        Curves.push_back(I);
    else
      Curves = SelectCurves(Book(), Request.Curves.front());
    if (Request.Json)
      Print(ListJson(Book(), Curves, Session.FilePath()));
    else
      Out << ListText(Book(), Curves);
    return ExitDone;
  }

  int Show() {
    const std::size_t Index = SelectOneCurve(Book(), Request.Curves.front());
    if (Request.Json)
      Print(CurveJson(Book(), Index, Request.Response));
    else
      Out << CurveText(Book(), Index, Request.Response);
    if (!Request.Plot.empty()) {
      WritePlot(Book().Pens[Index], Request.Plot);
      //: Said once the plot is written; %1 is its path.
      Err << Utf8(QCoreApplication::translate("CliCommands", "Drawn into %1").arg(FromUtf8(Request.Plot))) << "\n";
    }
    return ExitDone;
  }

  int Export() {
    const std::size_t Index = SelectOneCurve(Book(), Request.Curves.front());
    const TCommandResult Exported =
        Session.ExportCurveTo(static_cast<std::int32_t>(Index), Request.CurveFile, Request.Name);
    if (Exported.Status != TCommandStatus::Done)
      throw TCliFailure(Utf8(Exported.FailureDetails));
    //: %1 names the curve ("[3] Intuos Pro M / Krita / Tip"), %2 is the curve file's path.
    Err << Utf8(QCoreApplication::translate("CliCommands", "Exported %1 to %2")
                    .arg(FromUtf8(DescribeCurve(Book(), Index)), FromUtf8(Request.CurveFile)))
        << "\n";
    return ExitDone;
  }

  // Every curve the selectors mean, each once, in reading order.
  std::vector<std::size_t> Targets(const std::vector<TSelector>& Selectors) const {
    // The set drops duplicates and sorts: selectors meaning 5, 2 and again 5 give 2, 5. A curve
    // named twice is thus changed and reported once.
    std::set<std::size_t> Unique;
    for (const TSelector& Selector : Selectors)
      for (std::size_t Index : SelectCurves(Book(), Selector))
        Unique.insert(Index);
    return {Unique.begin(), Unique.end()};
  }

  TCurveChanges Set() {
    TCurveChanges Result;
    for (std::size_t Index : Targets(Request.Curves)) {
      Pen New = Book().Pens[Index];
      if (StoreCurveTexts(Request.Values, New).Outcome == TStoreOutcome::NoResolution)
        throw NoResolution(Book(), Index);
      Result.push_back(Session.SetCurve(static_cast<std::int32_t>(Index), New));
    }
    return Result;
  }

  TCurveChanges Preset() {
    TCurveChanges Result;
    for (std::size_t Index : Targets(Request.Curves)) {
      Pen New = Book().Pens[Index];
      if (!ApplyCurvePreset(Request.Preset, New))
        throw NoResolution(Book(), Index);
      Result.push_back(Session.SetCurve(static_cast<std::int32_t>(Index), New));
    }
    return Result;
  }

  TCurveChanges Copy() {
    const std::size_t Source = SelectOneCurve(Book(), Request.Curves.front());
    const Pen From = Book().Pens[Source];
    std::vector<std::size_t> Curves;
    if (Request.CopyToAll) {
      for (const std::int32_t Target : Session.CopyToAllTargets(static_cast<std::int32_t>(Source)))
        Curves.push_back(static_cast<std::size_t>(Target));
      if (Curves.empty())
        throw TCliFailure(
            Utf8(QCoreApplication::translate("CliCommands", "No other application has a curve for this pen.")));
    } else {
      Curves = Targets(Request.CopyTargets);
    }
    return PutCurve(CurveFileFromPen(From, Session.ApplicationName(From), ""), Curves);
  }

  TCurveChanges Import() {
    const TCurveFileResult File = ReadCurveFile(Request.CurveFile);
    if (!File.Ok)
      //: %1 is the curve file's path, %2 why it cannot be used.
      throw TCliFailure(Utf8(QCoreApplication::translate("CliCommands", "The curve file %1 cannot be used: %2")
                                 .arg(FromUtf8(Request.CurveFile), FromUtf8(File.Message))));
    return PutCurve(File.Curve, Targets(Request.Curves));
  }

  // The curve onto every target, scaled to each one's resolution; none changes
  // unless all can take it.
  TCurveChanges PutCurve(const TCurveFile& Curve, const std::vector<std::size_t>& Curves) {
    const std::vector<std::int32_t> Targets(Curves.begin(), Curves.end());
    TTabletSession::TPutResult Put = Session.PutCurve(Curve, Targets);
    for (std::size_t I = 0; I < Curves.size(); ++I)
      if (!Put.Imports[I].Ok)
        throw TCliFailure(DescribeCurve(Book(), Curves[I]) + ": " + Put.Imports[I].Message);
    for (std::size_t I = 0; I < Curves.size(); ++I)
      if (Put.Imports[I].Scaled)
        Err << DescribeCurve(Book(), Curves[I]) << ": " << Put.Imports[I].Message << "\n";
    return std::move(Put.Changes);
  }

  int Finish(const TCurveChanges& Result) {
    static constexpr std::array<const char*, 3> Modes = {"dry-run", "save", "apply"};
    const std::string Mode = Modes[static_cast<std::size_t>(Request.Mode)];
    if (Request.Json)
      Print(ChangesJson(Book(), Result, Mode));
    else
      Out << ChangesText(Book(), Result);
    if (Request.Mode == TWriteMode::DryRun) {
      Err << Utf8(QCoreApplication::translate("CliCommands",
                                              "Dry run: nothing was written. --save or --apply writes these changes."))
          << "\n";
      return ExitDone;
    }
    return Write();
  }

  int Write() {
    if (Request.Mode == TWriteMode::Apply && !MayControlServices())
      throw TCliFailure(Utf8(QCoreApplication::translate(
          "CliCommands", "--apply needs administrator rights to stop and start the tablet services: run it from a "
                         "console opened as administrator (--save writes without them)")));
    const TCommandResult Written = Request.Mode == TWriteMode::Apply ? Session.Apply() : Session.SaveFile();
    TellNotices(*Prompts, Written.Notices);
    if (Written.Status == TCommandStatus::Done || Written.Status == TCommandStatus::DoneWithoutBackup) {
      const QString Path = FromUtf8(Session.FilePath());
      if (Request.Mode == TWriteMode::Apply)
        //: Said once --apply has written the file; %1 is its path.
        Err << Utf8(QCoreApplication::translate("CliCommands", "Applied to %1").arg(Path)) << "\n";
      else
        //: Said once --save has written the file; %1 is its path.
        Err << Utf8(QCoreApplication::translate("CliCommands", "Saved to %1").arg(Path)) << "\n";
    }
    return ExitCodeOf(Written);
  }

  // The console's seams. A run that writes is one command from its read to its
  // write: it holds the lock all along, and so waits for another writer once.
  TDesktop RunDesktop() const {
    TDesktop Desktop = ConsoleDesktop(Prompts, Err);
    Desktop.HoldLockFromReadToWrite = Request.Mode != TWriteMode::DryRun;
    return Desktop;
  }

  const TCliRequest& Request;
  std::ostream& Out;
  std::ostream& Err;
  std::shared_ptr<TConsolePrompts> Prompts = std::make_shared<TConsolePrompts>(Err);
  TTabletSession Session{RunDesktop()};
  // What the file holds, once it is read.
  std::optional<TCurveBook> Loaded;
  const TCurveBook& Book() const { return *Loaded; }
};

} // namespace

int RunCommandLine(const QStringList& Arguments, std::ostream& Out, std::ostream& Err) {
  try {
    const TParsedArguments Parsed = ParseArguments(Arguments);
    if (Parsed.What != TParsedArguments::Run) {
      Out << Parsed.Text;
      return ExitDone;
    }
    return TCommandRun(Parsed.Request, Out, Err).Run();
  } catch (const TUsageError& Error) {
    Err << "quillmere-cli: " << Error.what()
        << "\n"
        //: After a refusal of the arguments. Keep "quillmere-cli", the words in capitals and --help as they are.
        << Utf8(QCoreApplication::translate(
               "CliCommands",
               "Usage: quillmere-cli COMMAND [ARGUMENTS...] [OPTIONS]; 'quillmere-cli --help' tells more."))
        << "\n";
    return ExitUsage;
  } catch (const std::exception& Error) {
    if (*Error.what())
      Err << "quillmere-cli: " << FailureText(Error) << "\n";
    return ExitFailed;
  }
}
