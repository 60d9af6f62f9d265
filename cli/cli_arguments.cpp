#include "cli_arguments.h"

#include "curve_file.h"
#include "curve_values.h"
#include "integer_text.h"
#include "quillmere_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace {

// The help's commands: each as it is typed (not translated) and what it does.
// A description runs on at the same indent where it holds a line break.
struct TCommandHelp {
  const char* Syntax;
  const char* What;
};
const TCommandHelp CommandHelp[] = {
    //: --help, after "list": what the command prints. INDEX stays as it is.
    {"list", QT_TRANSLATE_NOOP("CliArguments", "every tablet, application and curve, with its INDEX")},
    //: --help, after "show SELECTOR". Keep the options and FORCE; break the line where it gets long.
    {"show SELECTOR", QT_TRANSLATE_NOOP("CliArguments", "one curve's values (--plot draws it, --response FORCE\n"
                                                        "gives the output it makes of a force)")},
    //: --help, under "set SELECTOR P1X P1Y ...": the eight values. Opacity and force are the graph's axes.
    {"set SELECTOR P1X P1Y P2X P2Y P3X P3Y UPPER LOWER",
     QT_TRANSLATE_NOOP("CliArguments", "the values, in the curve editor's order (opacity\n"
                                       "before force), each clamped to 0..resolution")},
    //: --help, after "copy SELECTOR --to SELECTOR...". Keep --to-all.
    {"copy SELECTOR --to SELECTOR...",
     QT_TRANSLATE_NOOP("CliArguments", "one curve's values onto others (or --to-all), "
                                       "scaled\nto their resolution")},
    //: --help, after "export SELECTOR FILE". Keep .qmcurve.
    {"export SELECTOR FILE", QT_TRANSLATE_NOOP("CliArguments", "one curve into a curve file (.qmcurve)")},
    //: --help, after "import FILE SELECTOR...".
    {"import FILE SELECTOR...",
     QT_TRANSLATE_NOOP("CliArguments", "a curve file onto curves, scaled to their resolution")},
    //: --help, after "preset SELECTOR NAME". Keep the presets' names in English: they are typed as they are.
    {"preset SELECTOR NAME", QT_TRANSLATE_NOOP("CliArguments", "a preset's control points (Softest, Softer, Soft, "
                                                               "Linear,\nFirm, Firmer, Firmest); the thresholds stay")},
};

// The commands' lines of the help: the syntax, and the description from the column after it.
QString CommandsHelp() {
  constexpr qsizetype Column = 34;
  QString Text;
  for (const TCommandHelp& Command : CommandHelp) {
    QString Lead = QStringLiteral("  ") + QLatin1String(Command.Syntax);
    if (Lead.size() + 2 > Column) {
      Text += Lead + QLatin1Char('\n');
      Lead.clear();
    }
    for (const QString& Line : QCoreApplication::translate("CliArguments", Command.What).split(QLatin1Char('\n'))) {
      Text += Lead.leftJustified(Column) + Line + QLatin1Char('\n');
      Lead.clear();
    }
  }
  return Text;
}

// What --help says before the options.
QString Description() {
  return QCoreApplication::translate("CliArguments",
                                     "Lists, shows and changes the pressure curves of the Wacom driver's preference "
                                     "file.") +
         QStringLiteral("\n\n") +
         //: --help: the heading of the commands' list.
         QCoreApplication::translate("CliArguments", "Commands:") + QLatin1Char('\n') + CommandsHelp() +
         QLatin1Char('\n') +
         //: --help. Keep the words in capitals, the options and "list" and "--json" as they are; keep the line breaks
         //: at about the same length.
         QCoreApplication::translate(
             "CliArguments",
             "A SELECTOR is a curve's INDEX as list numbers them (from 0), or TABLET/APPLICATION/BUTTON\n"
             "or TABLET/APPLICATION/PEN/BUTTON (each a name or a number; empty or * for any), or the\n"
             "options --tablet, --app, --pen and --button. A button's number counts the curves of its\n"
             "application entry from 0. A PEN is a pen's name as list gives it, its serial number, or\n"
             "its number among the tablet's pens (from 0, as --json gives it).") +
         QStringLiteral("\n\n") +
         //: --help. Keep the command and option names; keep the line breaks at about the same length.
         QCoreApplication::translate(
             "CliArguments", "set, copy, import and preset write nothing by themselves: they print what would change.\n"
                             "--save writes the changed curves into the file; --apply also stops the tablet\n"
                             "services first and starts them again afterwards, so the driver takes them at once.") +
         QStringLiteral("\n\n") +
         //: --help: what the program's exit codes mean. Keep the line breaks at about the same length.
         QCoreApplication::translate(
             "CliArguments",
             "Exit codes: 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written\n"
             "without its backup (the file holds the changes; the timestamped backup could not be made).");
}

// The lookup is exact and case-sensitive, unlike preset names. A new command needs an entry here,
// a case in the switch below and, if it changes curves, a place in Writes.
const std::map<std::string, TCliCommand> Commands = {{"list", TCliCommand::List},     {"show", TCliCommand::Show},
                                                     {"set", TCliCommand::Set},       {"copy", TCliCommand::Copy},
                                                     {"export", TCliCommand::Export}, {"import", TCliCommand::Import},
                                                     {"preset", TCliCommand::Preset}};

std::string Utf8(const QString& Text) {
  return Text.toStdString();
}

QString FromUtf8(const std::string& Text) {
  return QString::fromStdString(Text);
}

// "-5" is a value (no option starts with a digit): a leading blank keeps the
// parser from taking it for an option, and the integer reader skips blanks.
QStringList ProtectNegativeNumbers(QStringList Arguments) {
  // Only whole numbers match, so "--response=-5" and option names pass untouched. Static, so the
  // pattern is compiled once.
  static const QRegularExpression NegativeNumber(QStringLiteral("^-[0-9]+$"));
  // Starts at 1 because entry 0 is the program's own path.
  for (qsizetype I = 1; I < Arguments.size(); ++I)
    if (NegativeNumber.match(Arguments[I]).hasMatch())
      Arguments[I].prepend(QLatin1Char(' '));
  return Arguments;
}

std::optional<std::string> Part(const QString& Text) {
  if (Text.isEmpty() || Text == QStringLiteral("*"))
    return std::nullopt;
  return Utf8(Text);
}

TSelector SelectorFromText(const QString& Text) {
  TSelector Selector;
  Selector.Text = Utf8(Text.trimmed());
  if (const std::optional<std::int32_t> Index = TryParseInteger(Utf8(Text))) {
    if (*Index < 0)
      //: %1 is the selector as typed, a negative number.
      throw TUsageError(
          QCoreApplication::translate("CliArguments", "'%1' is no curve: an INDEX counts from 0").arg(Text.trimmed()));
    Selector.Index = static_cast<std::size_t>(*Index);
    return Selector;
  }
  const QStringList Parts = Text.split(QLatin1Char('/'));
  if (Parts.size() != 3 && Parts.size() != 4)
    //: %1 is the selector as typed. Keep the words in capitals as they are.
    throw TUsageError(QCoreApplication::translate("CliArguments", "'%1' is no curve: give its INDEX, "
                                                                  "TABLET/APPLICATION/BUTTON or "
                                                                  "TABLET/APPLICATION/PEN/BUTTON")
                          .arg(Text.trimmed()));
  Selector.Tablet = Part(Parts[0]);
  Selector.Application = Part(Parts[1]);
  if (Parts.size() == 4)
    Selector.Pen = Part(Parts[2]);
  Selector.Button = Part(Parts.back());
  return Selector;
}

QString PresetName(TCurvePreset Preset) {
  const std::string_view Name = CurvePresetName(Preset);
  return QString::fromUtf8(Name.data(), qsizetype(Name.size()));
}

// "Softest, Softer, ... or Firmest": the names as they are typed.
QString PresetNames() {
  QStringList First;
  for (const TCurvePreset Preset : CurvePresets)
    if (Preset != CurvePresets.back())
      First.push_back(PresetName(Preset));
  //: The end of a list of the presets' names: %1 is all but the last, joined by ", ", %2 the last.
  return QCoreApplication::translate("CliArguments", "%1 or %2")
      .arg(First.join(QStringLiteral(", ")), PresetName(CurvePresets.back()));
}

// A preset by its name, in any case.
TCurvePreset PresetNamed(const QString& Name) {
  for (const TCurvePreset Preset : CurvePresets)
    if (Name.compare(PresetName(Preset), Qt::CaseInsensitive) == 0)
      return Preset;
  //: %1 is the name as typed, %2 the presets' names ("Softest, Softer, ... or Firmest").
  throw TUsageError(QCoreApplication::translate("CliArguments", "'%1' is no preset: %2").arg(Name, PresetNames()));
}

// A force as a number of the curve's units, 0 or more; fractions are fine.
double ForceFromText(const QString& Text) {
  bool Ok = false;
  const double Force = Text.trimmed().toDouble(&Ok);
  if (!Ok || !std::isfinite(Force) || Force < 0)
    throw TUsageError(QCoreApplication::translate(
                          "CliArguments", "--response takes a force of 0 or more in the curve's units, not '%1'")
                          .arg(Text.trimmed()));
  return Force;
}

} // namespace

// Looks at the raw arguments, so it can be asked before any Qt application object exists. The 7 is
// the length of "--plot=", which admits "--plot=a.png" but not a longer option name that merely
// begins with "--plot".
bool WantsPlot(int Argc, char** Argv) {
  for (int I = 1; I < Argc; ++I)
    if (std::strcmp(Argv[I], "--plot") == 0 || std::strncmp(Argv[I], "--plot=", 7) == 0)
      return true;
  return false;
}

TParsedArguments ParseArguments(const QStringList& Arguments) {
  QCommandLineParser Parser;
  Parser.setApplicationDescription(Description());
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption Help = Parser.addHelpOption();
  const QCommandLineOption Version = Parser.addVersionOption();
  const QCommandLineOption File(
      QStringLiteral("file"),
      QCoreApplication::translate("CliArguments", "The preference file (else the driver's own)."), QStringLiteral("F"));
  const QCommandLineOption Config(QStringLiteral("config"),
                                  //: --help on --config. Keep intuos, pen and tabletpc: they are typed as they are.
                                  QCoreApplication::translate("CliArguments",
                                                              "Which driver file, when several exist: intuos (Intuos "
                                                              "or Cintiq), pen (Bamboo) or tabletpc (Tablet PC)."),
                                  QStringLiteral("intuos|pen|tabletpc"));
  const QCommandLineOption Tablet(QStringLiteral("tablet"),
                                  QCoreApplication::translate("CliArguments", "The tablet, by name or number."),
                                  QStringLiteral("T"));
  const QCommandLineOption App(QStringLiteral("app"),
                               QCoreApplication::translate("CliArguments", "The application, by name or number."),
                               QStringLiteral("A"));
  const QCommandLineOption PenOption(
      QStringLiteral("pen"),
      QCoreApplication::translate("CliArguments", "The pen, by name, serial number or number on its tablet."),
      QStringLiteral("P"));
  const QCommandLineOption Button(
      QStringLiteral("button"),
      //: --help on --button. Tip and Eraser are the names the file gives the pen's ends.
      QCoreApplication::translate("CliArguments", "The pen end (Tip, Eraser), by name or number."),
      QStringLiteral("B"));
  const QCommandLineOption To(
      QStringLiteral("to"),
      //: --help on --to. "copy" is the command's name.
      QCoreApplication::translate("CliArguments", "copy: a curve to copy onto; may be repeated."),
      QStringLiteral("SELECTOR"));
  const QCommandLineOption ToAll(
      QStringLiteral("to-all"),
      //: --help on --to-all. "copy" is the command's name.
      QCoreApplication::translate("CliArguments",
                                  "copy: onto the same end of the same pen in every other application of its tablet."));
  const QCommandLineOption Json(QStringLiteral("json"), QCoreApplication::translate("CliArguments", "Output as JSON."));
  const QCommandLineOption Plot(
      QStringLiteral("plot"),
      //: --help on --plot. "show" is the command's name.
      QCoreApplication::translate("CliArguments", "show: draw the curve into a .png or .svg file."),
      QStringLiteral("FILE"));
  const QCommandLineOption Response(
      QStringLiteral("response"),
      //: --help on --response. "show" is the command's name.
      QCoreApplication::translate("CliArguments", "show: the output the curve gives this force (in its units)."),
      QStringLiteral("FORCE"));
  const QCommandLineOption Name(
      QStringLiteral("name"),
      //: --help on --name. "export" is the command's name.
      QCoreApplication::translate("CliArguments", "export: the curve file's name for the curve."),
      QStringLiteral("TEXT"));
  const QCommandLineOption Save(QStringLiteral("save"),
                                QCoreApplication::translate("CliArguments", "Write the changes into the file."));
  const QCommandLineOption Apply(QStringLiteral("apply"),
                                 QCoreApplication::translate("CliArguments",
                                                             "Write the changes with the tablet services stopped, and "
                                                             "start them again (administrator rights on Windows)."));
  for (const QCommandLineOption* Option :
       {&File, &Config, &Tablet, &App, &PenOption, &Button, &To, &ToAll, &Json, &Plot, &Response, &Name, &Save, &Apply})
    Parser.addOption(*Option);
  Parser.addPositionalArgument(
      QStringLiteral("command"),
      //: --help on the command argument: the commands' names, which stay as they are.
      QCoreApplication::translate("CliArguments", "list, show, set, copy, export, import or preset."),
      QStringLiteral("COMMAND [ARGUMENTS...]"));

  TParsedArguments Parsed;
  if (!Parser.parse(ProtectNegativeNumbers(Arguments)))
    throw TUsageError(Utf8(Parser.errorText()));
  if (Parser.isSet(Help)) {
    Parsed.What = TParsedArguments::Help;
    Parsed.Text = Utf8(Parser.helpText());
    return Parsed;
  }
  if (Parser.isSet(Version)) {
    Parsed.What = TParsedArguments::Version;
    Parsed.Text = "quillmere-cli " QUILLMERE_VERSION "\n";
    return Parsed;
  }

  QStringList Words = Parser.positionalArguments();
  if (Words.isEmpty())
    throw TUsageError(QCoreApplication::translate("CliArguments", "no command given"));
  const auto Found = Commands.find(Utf8(Words.takeFirst()));
  if (Found == Commands.end())
    throw TUsageError(
        QCoreApplication::translate("CliArguments", "unknown command '%1'").arg(Parser.positionalArguments().first()));
  TCliRequest& Request = Parsed.Request;
  Request.Command = Found->second;
  const std::string CommandName = Found->first;

  Request.File = Utf8(Parser.value(File));
  Request.Config = Utf8(Parser.value(Config));
  if (Parser.isSet(Config) && Request.Config != "intuos" && Request.Config != "pen" && Request.Config != "tabletpc")
    //: Keep intuos, pen and tabletpc: they are typed as they are. %1 is what was given.
    throw TUsageError(QCoreApplication::translate("CliArguments", "--config takes intuos, pen or tabletpc, not '%1'")
                          .arg(Parser.value(Config)));
  if (Parser.isSet(File) && Parser.isSet(Config))
    throw TUsageError(QCoreApplication::translate("CliArguments", "--file and --config do not go together"));
  Request.Json = Parser.isSet(Json);

  // Commands: the ones the option goes with, as the user reads them.
  const auto Refuse = [&](const QCommandLineOption& Option, const QString& Commands) {
    if (Parser.isSet(Option))
      //: %1 is an option's name ("save"), %2 the commands it goes with ("show"; "set, copy, import and preset"),
      //: %3 the command given.
      throw TUsageError(QCoreApplication::translate("CliArguments", "--%1 goes with %2, not with %3")
                            .arg(Option.names().first(), Commands, FromUtf8(CommandName)));
  };
  const bool Writes = Request.Command == TCliCommand::Set || Request.Command == TCliCommand::Copy ||
                      Request.Command == TCliCommand::Import || Request.Command == TCliCommand::Preset;
  if (!Writes) {
    //: The commands --save and --apply go with, in "--save goes with %1, not with list". Keep the commands' names.
    const QString WritingCommands = QCoreApplication::translate("CliArguments", "set, copy, import and preset");
    Refuse(Save, WritingCommands);
    Refuse(Apply, WritingCommands);
  }
  if (Parser.isSet(Save) && Parser.isSet(Apply))
    throw TUsageError(QCoreApplication::translate("CliArguments", "--save and --apply do not go together"));
  Request.Mode = Parser.isSet(Apply) ? TWriteMode::Apply : Parser.isSet(Save) ? TWriteMode::Save : TWriteMode::DryRun;
  if (Request.Command != TCliCommand::Show) {
    Refuse(Plot, QStringLiteral("show"));
    Refuse(Response, QStringLiteral("show"));
  }
  if (Request.Command != TCliCommand::Export)
    Refuse(Name, QStringLiteral("export"));
  if (Request.Command != TCliCommand::Copy) {
    Refuse(To, QStringLiteral("copy"));
    Refuse(ToAll, QStringLiteral("copy"));
  }

  // The options' selector, when any of its parts is given.
  std::optional<TSelector> Options;
  if (Parser.isSet(Tablet) || Parser.isSet(App) || Parser.isSet(PenOption) || Parser.isSet(Button)) {
    Options = TSelector{};
    // Label: how the part reads in messages, "%1" standing for what was given.
    const auto Take = [&](const QCommandLineOption& Option, std::optional<std::string>& Into, const QString& Label) {
      if (Parser.values(Option).size() > 1)
        //: %1 is an option's name ("tablet").
        throw TUsageError(
            QCoreApplication::translate("CliArguments", "--%1 is given twice").arg(Option.names().first()));
      if (Parser.isSet(Option)) {
        Into = Utf8(Parser.value(Option));
        Options->Text += std::string(Options->Text.empty() ? "" : " ") + Utf8(Label.arg(Parser.value(Option)));
      }
    };
    //: A curve chosen by options, as messages name it ("no curve is tablet Bamboo"); %1 is the tablet's name or
    //: number as given. The parts given follow each other with a blank: "tablet 0 application Krita button Tip".
    Take(Tablet, Options->Tablet, QCoreApplication::translate("CliArguments", "tablet %1"));
    //: A curve chosen by options, as messages name it ("application Krita means 4 curves"); %1 is the application's
    //: name or number as given.
    Take(App, Options->Application, QCoreApplication::translate("CliArguments", "application %1"));
    //: A curve chosen by options, as messages name it ("no curve is pen 0"); %1 is the pen's name, serial number or
    //: number as given.
    Take(PenOption, Options->Pen, QCoreApplication::translate("CliArguments", "pen %1"));
    //: A curve chosen by options, as messages name it; %1 is the pen end's name or number as given ("Tip", "1").
    Take(Button, Options->Button, QCoreApplication::translate("CliArguments", "button %1"));
  }

  // Takes the one selector the command reads from: a word, or the options.
  const auto TakeOneSelector = [&] {
    if (Options) {
      Request.Curves.push_back(*Options);
    } else {
      if (Words.isEmpty())
        //: %1 is the command's name ("show"). Keep the words in capitals and the options as they are.
        throw TUsageError(QCoreApplication::translate(
                              "CliArguments",
                              "%1 needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button")
                              .arg(FromUtf8(CommandName)));
      Request.Curves.push_back(SelectorFromText(Words.takeFirst()));
    }
  };
  const auto NoMoreWords = [&] {
    if (!Words.isEmpty())
      //: %1 is the command's name ("show"), %2 the words left over.
      throw TUsageError(QCoreApplication::translate("CliArguments", "too many arguments for %1: '%2'")
                            .arg(FromUtf8(CommandName), Words.join(QLatin1Char(' '))));
  };

  switch (Request.Command) {
  case TCliCommand::List:
    if (Options)
      Request.Curves.push_back(*Options);
    break;
  case TCliCommand::Show:
    TakeOneSelector();
    if (Parser.isSet(Plot)) {
      Request.Plot = Utf8(Parser.value(Plot));
      const QString Lower = Parser.value(Plot).toLower();
      if (!Lower.endsWith(QStringLiteral(".png")) && !Lower.endsWith(QStringLiteral(".svg")))
        throw TUsageError(QCoreApplication::translate("CliArguments", "--plot draws into a .png or .svg file, not '%1'")
                              .arg(Parser.value(Plot)));
    }
    if (Parser.isSet(Response))
      Request.Response = ForceFromText(Parser.value(Response));
    break;
  case TCliCommand::Set:
    TakeOneSelector();
    if (Words.size() != 8)
      //: Keep the values' names (P1X ... LOWER) as they are.
      throw TUsageError(
          QCoreApplication::translate("CliArguments", "set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER"));
    for (std::string& Value : Request.Values)
      Value = Utf8(Words.takeFirst());
    // The curve editor's reading; clamping waits for each curve's own resolution.
    if (const std::optional<std::size_t> Refused = FirstNonNumber(Request.Values))
      //: %1 is the value as typed, %2 the value's name ("P2Y").
      throw TUsageError(
          QCoreApplication::translate("CliArguments", "'%1' is no whole number (%2)")
              .arg(FromUtf8(Request.Values[*Refused]),
                   QLatin1String(CurveValueNames[*Refused].data(), qsizetype(CurveValueNames[*Refused].size()))));
    break;
  case TCliCommand::Copy:
    TakeOneSelector();
    Request.CopyToAll = Parser.isSet(ToAll);
    for (const QString& Target : Parser.values(To))
      Request.CopyTargets.push_back(SelectorFromText(Target));
    if (Request.CopyToAll == !Request.CopyTargets.empty())
      throw TUsageError(
          QCoreApplication::translate("CliArguments", "copy needs either --to SELECTOR (once or more) or --to-all"));
    break;
  case TCliCommand::Export:
    TakeOneSelector();
    if (Words.isEmpty())
      throw TUsageError(QCoreApplication::translate("CliArguments", "export needs the curve file to write"));
    Request.CurveFile = Utf8(Words.takeFirst());
    break;
  case TCliCommand::Import:
    if (Words.isEmpty())
      throw TUsageError(QCoreApplication::translate("CliArguments", "import needs the curve file to read"));
    Request.CurveFile = Utf8(Words.takeFirst());
    while (!Words.isEmpty())
      Request.Curves.push_back(SelectorFromText(Words.takeFirst()));
    if (Options)
      Request.Curves.push_back(*Options);
    if (Request.Curves.empty())
      throw TUsageError(QCoreApplication::translate("CliArguments", "import needs the curves to import onto"));
    break;
  case TCliCommand::Preset:
    TakeOneSelector();
    if (Words.isEmpty())
      //: %1 is the presets' names ("Softest, Softer, ... or Firmest").
      throw TUsageError(
          QCoreApplication::translate("CliArguments", "preset needs the preset's name: %1").arg(PresetNames()));
    Request.Preset = PresetNamed(Words.takeFirst());
    break;
  }
  NoMoreWords();
  if (Request.Command == TCliCommand::Export)
    Request.Name = Utf8(Parser.value(Name));
  return Parsed;
}
