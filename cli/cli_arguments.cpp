#include "cli_arguments.h"

#include "curve_file.h"
#include "curve_values.h"
#include "integer_text.h"
#include "quillmere_version.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace {

const char* const Description =
    "Lists, shows and changes the pressure curves of the Wacom driver's preference file.\n"
    "\n"
    "Commands:\n"
    "  list                            every tablet, application and curve, with its INDEX\n"
    "  show SELECTOR                   one curve's values (--plot draws it, --response FORCE\n"
    "                                  gives the output it makes of a force)\n"
    "  set SELECTOR P1X P1Y P2X P2Y P3X P3Y UPPER LOWER\n"
    "                                  the values, in the curve editor's order (opacity\n"
    "                                  before force), each clamped to 0..resolution\n"
    "  copy SELECTOR --to SELECTOR...  one curve's values onto others (or --to-all), scaled\n"
    "                                  to their resolution\n"
    "  export SELECTOR FILE            one curve into a curve file (.qmcurve)\n"
    "  import FILE SELECTOR...         a curve file onto curves, scaled to their resolution\n"
    "  preset SELECTOR NAME            a preset's control points (Softest, Softer, Soft, Linear,\n"
    "                                  Firm, Firmer, Firmest); the thresholds stay\n"
    "\n"
    "A SELECTOR is a curve's INDEX as list numbers them (from 0), or TABLET/APPLICATION/BUTTON\n"
    "or TABLET/APPLICATION/PEN/BUTTON (each a name or a number; empty or * for any), or the\n"
    "options --tablet, --app, --pen and --button. A button's number counts the curves of its\n"
    "application entry from 0. A PEN is a pen's name as list gives it, its serial number, or\n"
    "its number among the tablet's pens (from 0, as --json gives it).\n"
    "\n"
    "set, copy, import and preset write nothing by themselves: they print what would change.\n"
    "--save writes the changed curves into the file; --apply also stops the tablet\n"
    "services first and starts them again afterwards, so the driver takes them at once.\n"
    "\n"
    "Exit codes: 0 done, 1 failed, 2 bad arguments (nothing read or written), 3 written\n"
    "without its backup (the file holds the changes; the timestamped backup could not be made).";

const std::map<std::string, TCliCommand> Commands = {{"list", TCliCommand::List},     {"show", TCliCommand::Show},
                                                     {"set", TCliCommand::Set},       {"copy", TCliCommand::Copy},
                                                     {"export", TCliCommand::Export}, {"import", TCliCommand::Import},
                                                     {"preset", TCliCommand::Preset}};

std::string Utf8(const QString& Text) {
  return Text.toStdString();
}

// "-5" is a value (no option starts with a digit): a leading blank keeps the
// parser from taking it for an option, and the integer reader skips blanks.
QStringList ProtectNegativeNumbers(QStringList Arguments) {
  static const QRegularExpression NegativeNumber(QStringLiteral("^-[0-9]+$"));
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
      throw TUsageError("'" + Selector.Text + "' is no curve: an INDEX counts from 0");
    Selector.Index = static_cast<std::size_t>(*Index);
    return Selector;
  }
  const QStringList Parts = Text.split(QLatin1Char('/'));
  if (Parts.size() != 3 && Parts.size() != 4)
    throw TUsageError("'" + Selector.Text +
                      "' is no curve: give its INDEX, TABLET/APPLICATION/BUTTON or TABLET/APPLICATION/PEN/BUTTON");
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

// "Softest, Softer, ... or Firmest".
std::string PresetNames() {
  std::string Names;
  for (const TCurvePreset Preset : CurvePresets)
    Names += std::string(Names.empty() ? "" : Preset == CurvePresets.back() ? " or " : ", ") + Utf8(PresetName(Preset));
  return Names;
}

// A preset by its name, in any case.
TCurvePreset PresetNamed(const QString& Name) {
  for (const TCurvePreset Preset : CurvePresets)
    if (Name.compare(PresetName(Preset), Qt::CaseInsensitive) == 0)
      return Preset;
  throw TUsageError("'" + Utf8(Name) + "' is no preset: " + PresetNames());
}

// A force as a number of the curve's units, 0 or more; fractions are fine.
double ForceFromText(const QString& Text) {
  bool Ok = false;
  const double Force = Text.trimmed().toDouble(&Ok);
  if (!Ok || !std::isfinite(Force) || Force < 0)
    throw TUsageError("--response takes a force of 0 or more in the curve's units, not '" + Utf8(Text.trimmed()) + "'");
  return Force;
}

} // namespace

bool WantsPlot(int Argc, char** Argv) {
  for (int I = 1; I < Argc; ++I)
    if (std::strcmp(Argv[I], "--plot") == 0 || std::strncmp(Argv[I], "--plot=", 7) == 0)
      return true;
  return false;
}

TParsedArguments ParseArguments(const QStringList& Arguments) {
  QCommandLineParser Parser;
  Parser.setApplicationDescription(QString::fromUtf8(Description));
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption Help = Parser.addHelpOption();
  const QCommandLineOption Version = Parser.addVersionOption();
  const QCommandLineOption File(QStringLiteral("file"), QStringLiteral("The preference file (else the driver's own)."),
                                QStringLiteral("F"));
  const QCommandLineOption Config(QStringLiteral("config"),
                                  QStringLiteral("Which driver file, when several exist: intuos (Intuos or Cintiq), "
                                                 "pen (Bamboo) or tabletpc (Tablet PC)."),
                                  QStringLiteral("intuos|pen|tabletpc"));
  const QCommandLineOption Tablet(QStringLiteral("tablet"), QStringLiteral("The tablet, by name or number."),
                                  QStringLiteral("T"));
  const QCommandLineOption App(QStringLiteral("app"), QStringLiteral("The application, by name or number."),
                               QStringLiteral("A"));
  const QCommandLineOption PenOption(QStringLiteral("pen"),
                                     QStringLiteral("The pen, by name, serial number or number on its tablet."),
                                     QStringLiteral("P"));
  const QCommandLineOption Button(QStringLiteral("button"),
                                  QStringLiteral("The pen end (Tip, Eraser), by name or number."), QStringLiteral("B"));
  const QCommandLineOption To(QStringLiteral("to"), QStringLiteral("copy: a curve to copy onto; may be repeated."),
                              QStringLiteral("SELECTOR"));
  const QCommandLineOption ToAll(
      QStringLiteral("to-all"),
      QStringLiteral("copy: onto the same end of the same pen in every other application of its tablet."));
  const QCommandLineOption Json(QStringLiteral("json"), QStringLiteral("Output as JSON."));
  const QCommandLineOption Plot(
      QStringLiteral("plot"), QStringLiteral("show: draw the curve into a .png or .svg file."), QStringLiteral("FILE"));
  const QCommandLineOption Response(QStringLiteral("response"),
                                    QStringLiteral("show: the output the curve gives this force (in its units)."),
                                    QStringLiteral("FORCE"));
  const QCommandLineOption Name(QStringLiteral("name"), QStringLiteral("export: the curve file's name for the curve."),
                                QStringLiteral("TEXT"));
  const QCommandLineOption Save(QStringLiteral("save"), QStringLiteral("Write the changes into the file."));
  const QCommandLineOption Apply(QStringLiteral("apply"),
                                 QStringLiteral("Write the changes with the tablet services stopped, and start them "
                                                "again (administrator rights on Windows)."));
  for (const QCommandLineOption* Option :
       {&File, &Config, &Tablet, &App, &PenOption, &Button, &To, &ToAll, &Json, &Plot, &Response, &Name, &Save, &Apply})
    Parser.addOption(*Option);
  Parser.addPositionalArgument(QStringLiteral("command"),
                               QStringLiteral("list, show, set, copy, export, import or preset."),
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
    throw TUsageError("no command given");
  const auto Found = Commands.find(Utf8(Words.takeFirst()));
  if (Found == Commands.end())
    throw TUsageError("unknown command '" + Utf8(Parser.positionalArguments().first()) + "'");
  TCliRequest& Request = Parsed.Request;
  Request.Command = Found->second;
  const std::string CommandName = Found->first;

  Request.File = Utf8(Parser.value(File));
  Request.Config = Utf8(Parser.value(Config));
  if (Parser.isSet(Config) && Request.Config != "intuos" && Request.Config != "pen" && Request.Config != "tabletpc")
    throw TUsageError("--config takes intuos, pen or tabletpc, not '" + Request.Config + "'");
  if (Parser.isSet(File) && Parser.isSet(Config))
    throw TUsageError("--file and --config do not go together");
  Request.Json = Parser.isSet(Json);

  const auto Refuse = [&](const QCommandLineOption& Option, const char* Commands) {
    if (Parser.isSet(Option))
      throw TUsageError("--" + Utf8(Option.names().first()) + " goes with " + Commands + ", not with " + CommandName);
  };
  const bool Writes = Request.Command == TCliCommand::Set || Request.Command == TCliCommand::Copy ||
                      Request.Command == TCliCommand::Import || Request.Command == TCliCommand::Preset;
  if (!Writes) {
    Refuse(Save, "set, copy, import and preset");
    Refuse(Apply, "set, copy, import and preset");
  }
  if (Parser.isSet(Save) && Parser.isSet(Apply))
    throw TUsageError("--save and --apply do not go together");
  Request.Mode = Parser.isSet(Apply) ? TWriteMode::Apply : Parser.isSet(Save) ? TWriteMode::Save : TWriteMode::DryRun;
  if (Request.Command != TCliCommand::Show) {
    Refuse(Plot, "show");
    Refuse(Response, "show");
  }
  if (Request.Command != TCliCommand::Export)
    Refuse(Name, "export");
  if (Request.Command != TCliCommand::Copy) {
    Refuse(To, "copy");
    Refuse(ToAll, "copy");
  }

  // The options' selector, when any of its parts is given.
  std::optional<TSelector> Options;
  if (Parser.isSet(Tablet) || Parser.isSet(App) || Parser.isSet(PenOption) || Parser.isSet(Button)) {
    Options = TSelector{};
    const auto Take = [&](const QCommandLineOption& Option, std::optional<std::string>& Into, const char* Label) {
      if (Parser.values(Option).size() > 1)
        throw TUsageError("--" + Utf8(Option.names().first()) + " is given twice");
      if (Parser.isSet(Option)) {
        Into = Utf8(Parser.value(Option));
        Options->Text += std::string(Options->Text.empty() ? "" : " ") + Label + " " + *Into;
      }
    };
    Take(Tablet, Options->Tablet, "tablet");
    Take(App, Options->Application, "application");
    Take(PenOption, Options->Pen, "pen");
    Take(Button, Options->Button, "button");
  }

  // Takes the one selector the command reads from: a word, or the options.
  const auto TakeOneSelector = [&] {
    if (Options) {
      Request.Curves.push_back(*Options);
    } else {
      if (Words.isEmpty())
        throw TUsageError(CommandName +
                          " needs a curve: its INDEX, TABLET/APPLICATION/BUTTON or --tablet/--app/--pen/--button");
      Request.Curves.push_back(SelectorFromText(Words.takeFirst()));
    }
  };
  const auto NoMoreWords = [&] {
    if (!Words.isEmpty())
      throw TUsageError("too many arguments for " + CommandName + ": '" + Utf8(Words.join(QLatin1Char(' '))) + "'");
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
        throw TUsageError("--plot draws into a .png or .svg file, not '" + Request.Plot + "'");
    }
    if (Parser.isSet(Response))
      Request.Response = ForceFromText(Parser.value(Response));
    break;
  case TCliCommand::Set:
    TakeOneSelector();
    if (Words.size() != 8)
      throw TUsageError("set needs eight values: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER");
    for (std::string& Value : Request.Values)
      Value = Utf8(Words.takeFirst());
    // The curve editor's reading; clamping waits for each curve's own resolution.
    if (const std::optional<std::size_t> Refused = FirstNonNumber(Request.Values))
      throw TUsageError("'" + Request.Values[*Refused] + "' is no whole number (" +
                        std::string(CurveValueNames[*Refused]) + ")");
    break;
  case TCliCommand::Copy:
    TakeOneSelector();
    Request.CopyToAll = Parser.isSet(ToAll);
    for (const QString& Target : Parser.values(To))
      Request.CopyTargets.push_back(SelectorFromText(Target));
    if (Request.CopyToAll == !Request.CopyTargets.empty())
      throw TUsageError("copy needs either --to SELECTOR (once or more) or --to-all");
    break;
  case TCliCommand::Export:
    TakeOneSelector();
    if (Words.isEmpty())
      throw TUsageError("export needs the curve file to write");
    Request.CurveFile = Utf8(Words.takeFirst());
    break;
  case TCliCommand::Import:
    if (Words.isEmpty())
      throw TUsageError("import needs the curve file to read");
    Request.CurveFile = Utf8(Words.takeFirst());
    while (!Words.isEmpty())
      Request.Curves.push_back(SelectorFromText(Words.takeFirst()));
    if (Options)
      Request.Curves.push_back(*Options);
    if (Request.Curves.empty())
      throw TUsageError("import needs the curves to import onto");
    break;
  case TCliCommand::Preset:
    TakeOneSelector();
    if (Words.isEmpty())
      throw TUsageError("preset needs the preset's name: " + PresetNames());
    Request.Preset = PresetNamed(Words.takeFirst());
    break;
  }
  NoMoreWords();
  if (Request.Command == TCliCommand::Export)
    Request.Name = Utf8(Parser.value(Name));
  return Parsed;
}
