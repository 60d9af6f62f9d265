// The command line's words: which command, which curves, which values and
// options. Every mistake in them is a TUsageError, found before anything is read.
#pragma once

#include "curve_presets.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class TCliCommand { List, Show, Set, Copy, Export, Import, Preset };

// A selection of curves: one by its index in reading order, or every curve
// whose tablet, application, pen and button match the parts given (a name, or
// else a number; a pen also by its serial number); a part not given matches any.
struct TSelector {
  std::optional<std::size_t> Index;
  std::optional<std::string> Tablet;
  std::optional<std::string> Application;
  std::optional<std::string> Pen;
  std::optional<std::string> Button;
  std::string Text; // as the user wrote it, for messages
};

enum class TWriteMode { DryRun, Save, Apply };

struct TCliRequest {
  TCliCommand Command = TCliCommand::List;
  std::string File;              // empty: the driver's own file
  std::string Config;            // empty, "intuos", "pen" or "tabletpc"
  std::vector<TSelector> Curves; // what the command acts on or reads from
  std::vector<TSelector> CopyTargets;
  bool CopyToAll = false;
  std::array<std::string, 8> Values{}; // for set, in the curve editor's order
  std::string CurveFile;               // for export and import
  std::string Name;                    // export's free text
  std::string Plot;                    // show's picture, .png or .svg
  std::optional<double> Response;      // show's force, whose output is printed
  TCurvePreset Preset = TCurvePreset::Linear;
  bool Json = false;
  TWriteMode Mode = TWriteMode::DryRun;
};

struct TUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
  explicit TUsageError(const QString& Message) : std::runtime_error(Message.toStdString()) {}
};

struct TParsedArguments {
  enum { Run, Help, Version } What = Run;
  TCliRequest Request;
  std::string Text; // the help or version text
};

// Arguments as QCoreApplication::arguments() gives them, the program first.
// Throws TUsageError with a one-line message.
TParsedArguments ParseArguments(const QStringList& Arguments);

// True when the arguments ask for a plot, the one thing that needs QtGui.
bool WantsPlot(int Argc, char** Argv);
