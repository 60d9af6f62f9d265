// The curve edits: copy and paste, copy to all applications, curve files and
// presets. Each changes only the records in memory; the preference file waits
// for Apply or Save.
#include "tablet_session.h"

#include "system_error_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <exception>
#include <stdexcept>

namespace {

QString CurveFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A file name made from free text: characters no file system takes become '_'.
QString FileNameFrom(QString Text) {
  // Each replaced character keeps its place, so "a/b:c" becomes "a_b_c". Control characters count
  // as well, which turns a tab into '_' before the trimming below could drop it.
  for (QChar& Letter : Text)
    if (QStringLiteral("\\/:*?\"<>|").contains(Letter) || Letter.unicode() < 0x20)
      Letter = QLatin1Char('_');
  // Text of nothing but spaces trims to nothing, and the name falls back to "curve".
  return Text.trimmed().isEmpty() ? QStringLiteral("curve") : Text.trimmed();
}

} // namespace

TCurveChange TTabletSession::SetCurve(std::int32_t PenIndex, const Pen& Values) {
  Pen& Record = CurvePens.at(static_cast<std::size_t>(PenIndex));
  TCurveChange Change{static_cast<std::size_t>(PenIndex), Record, Record};
  for (std::int32_t Pen::*Field : CurveFields)
    Record.*Field = Values.*Field;
  Change.After = Record;
  return Change;
}

void TTabletSession::CopyCurve() {
  CopiedPen = CurvePens.at(static_cast<std::size_t>(PenSelected));
  Copied = true;
}

TCommandResult TTabletSession::PasteCurve() {
  if (!Copied)
    return TCommandResult(TCommandStatus::NotRun);
  return ChangeCurve(PenSelected, CopiedPen);
}

std::vector<std::int32_t> TTabletSession::CopyToAllTargets(std::int32_t PenIndex) const {
  const Pen& Source = CurvePens.at(static_cast<std::size_t>(PenIndex));
  std::vector<std::int32_t> Targets;
  // ApplicationId is left out of the comparison on purpose of the result: with tip and eraser of
  // one pen at 0 and 1 for one application, and at 2 and 3 for another, PenIndex 0 gives {2}.
  for (std::size_t I = 0; I < CurvePens.size(); ++I)
    if (static_cast<std::int32_t>(I) != PenIndex && CurvePens[I].TabletIndex == Source.TabletIndex &&
        CurvePens[I].Transducer == Source.Transducer && CurvePens[I].ButtonName == Source.ButtonName)
      Targets.push_back(static_cast<std::int32_t>(I));
  return Targets;
}

TCommandResult TTabletSession::CopyCurveToAll() {
  const Pen Shown = CurvePens.at(static_cast<std::size_t>(PenSelected));
  const std::vector<std::int32_t> Targets = CopyToAllTargets(PenSelected);
  if (Targets.empty()) {
    TCommandResult Result(TCommandStatus::NotRun);
    Result.Notices.push_back(TNotice::Message(
        QCoreApplication::translate("TTabletSession", "No other application has a curve for this pen.")));
    return Result;
  }
  //: %n is how many other curves change, %1 the pen button's name as the file gives it, as "tip".
  const QString Question =
      QCoreApplication::translate(
          "TTabletSession", "Copy this curve to all applications?\r\n\r\n(%n other curve(s) of \"%1\" will change)",
          nullptr, int(Targets.size()))
          .arg(QString::fromStdString(Shown.ButtonName));
  if (!Seams.Prompts->Confirm(QCoreApplication::translate("TTabletSession", "Copy curve to all applications"),
                              Question))
    return TCommandResult(TCommandStatus::Declined);
  TCommandResult Result(TCommandStatus::Done);
  for (std::int32_t Target : Targets)
    Result.Changes.push_back(SetCurve(Target, Shown));
  return Result;
}

TCommandResult TTabletSession::ExportCurveTo(std::int32_t PenIndex, const std::string& FilePathOut,
                                             const std::string& Name) const {
  const Pen& Shown = CurvePens.at(static_cast<std::size_t>(PenIndex));
  try {
    WriteCurveFile(FilePathOut,
                   CurveFileFromPen(Shown, ApplicationName(Shown), Name.empty() ? CurveLabelOf(PenIndex) : Name));
  } catch (const std::exception& Error) {
    TCommandResult Result;
    Result.Fail(TNotice::Error(QCoreApplication::translate("TTabletSession", "Export curve"),
                               QCoreApplication::translate("TTabletSession", "The curve could not be written to %1.")
                                   .arg(QString::fromStdString(FilePathOut)),
                               QString::fromStdString(FailureText(Error))));
    return Result;
  }
  return TCommandResult(TCommandStatus::Done);
}

TCommandResult TTabletSession::ExportCurve() {
  const std::string Name = CurveLabelOf(PenSelected);
  const std::optional<QString> Chosen = Seams.Prompts->ChooseCurveSaveFile(
      QDir(CurveFolder()).filePath(FileNameFrom(QString::fromStdString(Name)) + QStringLiteral(".qmcurve")));
  if (!Chosen)
    return TCommandResult(TCommandStatus::Declined);
  return ExportCurveTo(PenSelected, Chosen->toStdString());
}

TTabletSession::TPutResult TTabletSession::PutCurve(const TCurveFile& Curve, const std::vector<std::int32_t>& Targets) {
  TPutResult Result;
  std::vector<Pen> Values;
  bool AllOk = true;
  for (std::int32_t Target : Targets) {
    Values.push_back(CurvePens.at(static_cast<std::size_t>(Target)));
    Result.Imports.push_back(::ImportCurve(Curve, Values.back()));
    AllOk = AllOk && Result.Imports.back().Ok;
  }
  if (AllOk)
    for (std::size_t I = 0; I < Targets.size(); ++I)
      Result.Changes.push_back(SetCurve(Targets[I], Values[I]));
  return Result;
}

TCommandResult TTabletSession::ImportCurve() {
  const std::optional<QString> Chosen = Seams.Prompts->ChooseCurveFile(CurveFolder());
  if (!Chosen)
    return TCommandResult(TCommandStatus::Declined);
  return ImportCurveFile(Chosen->toStdString());
}

TCommandResult TTabletSession::ImportCurveFile(const std::string& FilePathIn) {
  const TCurveFileResult File = ReadCurveFile(FilePathIn);
  TPutResult Put;
  if (File.Ok)
    Put = PutCurve(File.Curve, {PenSelected});
  // A file that cannot be read is refused as a curve that cannot be taken is.
  const TCurveImport Import = File.Ok ? Put.Imports.front() : TCurveImport{false, false, File.Message};
  TCommandResult Result;
  if (!Import.Ok) {
    Result.Fail(TNotice::Error(QCoreApplication::translate("TTabletSession", "Import curve"),
                               QString::fromStdString(Import.Message)));
    return Result;
  }
  Result.Status = TCommandStatus::Done;
  Result.Changes = std::move(Put.Changes);
  if (Import.Scaled)
    Result.Notices.push_back(TNotice::Message(QString::fromStdString(Import.Message)));
  return Result;
}

TCommandResult TTabletSession::ApplyPreset(TCurvePreset Preset) {
  Pen Values = CurvePens.at(static_cast<std::size_t>(PenSelected));
  if (!ApplyCurvePreset(Preset, Values)) {
    TCommandResult Result;
    Result.Fail(
        TNotice::Error(QCoreApplication::translate("TTabletSession", "Curve presets"),
                       QCoreApplication::translate("TTabletSession", "This curve has no valid pressure resolution.")));
    return Result;
  }
  return ChangeCurve(PenSelected, Values);
}

TCommandResult TTabletSession::ChangeCurve(std::int32_t PenIndex, const Pen& Values) {
  TCommandResult Result(TCommandStatus::Done);
  Result.Changes.push_back(SetCurve(PenIndex, Values));
  return Result;
}
