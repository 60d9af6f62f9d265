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
  for (QChar& Letter : Text)
    if (QStringLiteral("\\/:*?\"<>|").contains(Letter) || Letter.unicode() < 0x20)
      Letter = QLatin1Char('_');
  return Text.trimmed().isEmpty() ? QStringLiteral("curve") : Text.trimmed();
}

} // namespace

bool TTabletSession::SetCurve(std::int32_t PenIndex, const Pen& Values) {
  Pen& Record = CurvePens.at(static_cast<std::size_t>(PenIndex));
  const Pen Before = Record;
  for (std::int32_t Pen::*Field : CurveFields)
    Record.*Field = Values.*Field;
  if (Record == Before)
    return false;
  if (EditListener)
    EditListener(PenIndex, Before, Record);
  return true;
}

void TTabletSession::CopyCurve() {
  CopiedPen = CurvePens.at(static_cast<std::size_t>(PenSelected));
  Copied = true;
}

void TTabletSession::PasteCurve() {
  if (Copied)
    SetCurve(PenSelected, CopiedPen);
}

std::vector<std::int32_t> TTabletSession::CopyToAllTargets(std::int32_t PenIndex) const {
  const Pen& Source = CurvePens.at(static_cast<std::size_t>(PenIndex));
  std::vector<std::int32_t> Targets;
  for (std::size_t I = 0; I < CurvePens.size(); ++I)
    if (static_cast<std::int32_t>(I) != PenIndex && CurvePens[I].TabletIndex == Source.TabletIndex &&
        CurvePens[I].Transducer == Source.Transducer && CurvePens[I].ButtonName == Source.ButtonName)
      Targets.push_back(static_cast<std::int32_t>(I));
  return Targets;
}

TCommandStatus TTabletSession::CopyCurveToAll() {
  const Pen Shown = CurvePens.at(static_cast<std::size_t>(PenSelected));
  const std::vector<std::int32_t> Targets = CopyToAllTargets(PenSelected);
  if (Targets.empty()) {
    Seams.Prompts->ShowMessage(
        QCoreApplication::translate("TTabletSession", "No other application has a curve for this pen."));
    return TCommandStatus::NotRun;
  }
  //: %n is how many other curves change, %1 the pen button's name as the file gives it, as "tip".
  const QString Question =
      QCoreApplication::translate(
          "TTabletSession", "Copy this curve to all applications?\r\n\r\n(%n other curve(s) of \"%1\" will change)",
          nullptr, int(Targets.size()))
          .arg(QString::fromStdString(Shown.ButtonName));
  if (!Seams.Prompts->Confirm(QCoreApplication::translate("TTabletSession", "Copy curve to all applications"),
                              Question))
    return TCommandStatus::Declined;
  for (std::int32_t Target : Targets)
    SetCurve(Target, Shown);
  return TCommandStatus::Done;
}

void TTabletSession::ExportCurveTo(std::int32_t PenIndex, const std::string& FilePathOut) const {
  const Pen& Shown = CurvePens.at(static_cast<std::size_t>(PenIndex));
  WriteCurveFile(FilePathOut, CurveFileFromPen(Shown, ApplicationName(Shown), CurveLabelOf(PenIndex)));
}

TCommandStatus TTabletSession::ExportCurve() {
  const std::string Name = CurveLabelOf(PenSelected);
  const std::optional<QString> Chosen = Seams.Prompts->ChooseCurveSaveFile(
      QDir(CurveFolder()).filePath(FileNameFrom(QString::fromStdString(Name)) + QStringLiteral(".qmcurve")));
  if (!Chosen)
    return TCommandStatus::Declined;
  try {
    ExportCurveTo(PenSelected, Chosen->toStdString());
  } catch (const std::exception& Error) {
    Seams.Prompts->ShowError(
        QCoreApplication::translate("TTabletSession", "Export curve"),
        QCoreApplication::translate("TTabletSession", "The curve could not be written to %1.").arg(*Chosen),
        QString::fromStdString(FailureText(Error)));
    return TCommandStatus::Failed;
  }
  return TCommandStatus::Done;
}

std::vector<TCurveImport> TTabletSession::PutCurve(const TCurveFile& Curve, const std::vector<std::int32_t>& Targets) {
  std::vector<TCurveImport> Imports;
  std::vector<Pen> Values;
  bool AllOk = true;
  for (std::int32_t Target : Targets) {
    Values.push_back(CurvePens.at(static_cast<std::size_t>(Target)));
    Imports.push_back(::ImportCurve(Curve, Values.back()));
    AllOk = AllOk && Imports.back().Ok;
  }
  if (AllOk)
    for (std::size_t I = 0; I < Targets.size(); ++I)
      SetCurve(Targets[I], Values[I]);
  return Imports;
}

TCurveImport TTabletSession::ImportCurveFrom(std::int32_t PenIndex, const std::string& FilePathIn) {
  const TCurveFileResult File = ReadCurveFile(FilePathIn);
  if (!File.Ok)
    return TCurveImport{false, false, File.Message};
  return PutCurve(File.Curve, {PenIndex}).front();
}

TCommandStatus TTabletSession::ImportCurve() {
  const std::optional<QString> Chosen = Seams.Prompts->ChooseCurveFile(CurveFolder());
  if (!Chosen)
    return TCommandStatus::Declined;
  return ImportCurveFile(Chosen->toStdString());
}

TCommandStatus TTabletSession::ImportCurveFile(const std::string& FilePathIn) {
  const TCurveImport Import = ImportCurveFrom(PenSelected, FilePathIn);
  if (!Import.Ok) {
    Seams.Prompts->ShowError(QCoreApplication::translate("TTabletSession", "Import curve"),
                             QString::fromStdString(Import.Message), QString());
    return TCommandStatus::Failed;
  }
  if (Import.Scaled)
    Seams.Prompts->ShowMessage(QString::fromStdString(Import.Message));
  return TCommandStatus::Done;
}

bool TTabletSession::ApplyPreset(TCurvePreset Preset) {
  Pen Values = CurvePens.at(static_cast<std::size_t>(PenSelected));
  if (!ApplyCurvePreset(Preset, Values)) {
    Seams.Prompts->ShowError(
        QCoreApplication::translate("TTabletSession", "Curve presets"),
        QCoreApplication::translate("TTabletSession", "This curve has no valid pressure resolution."), QString());
    return false;
  }
  SetCurve(PenSelected, Values);
  return true;
}
