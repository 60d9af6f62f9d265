// The graph menu's curve files and presets: export the shown curve to a file of
// its own, import one onto the shown curve, and the one-click Soft-to-Firm curves.
// Like Paste, they change only the record shown; the preference file waits for
// Apply or Save.
#include "form_tablet.h"

#include "curve_file.h"
#include "data_class.h"
#include "error_report.h"
#include "ui_draw.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <exception>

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

void TTabletForm::CreateCurveFileItems() {
  PMExport = PopupPenSettings->addAction(QStringLiteral("Export curve..."));
  PMExport->setObjectName(QStringLiteral("PMExport"));
  PMImport = PopupPenSettings->addAction(QStringLiteral("Import curve..."));
  PMImport->setObjectName(QStringLiteral("PMImport"));
  PopupPenSettings->addSeparator();
  PMPresets = PopupPenSettings->addMenu(QStringLiteral("Curve presets"));
  PMPresets->setObjectName(QStringLiteral("PMPresets"));
  for (TCurvePreset Preset : CurvePresets) {
    const QString Name = QString::fromStdString(std::string(CurvePresetName(Preset)));
    QAction* Item = PMPresets->addAction(Name);
    Item->setObjectName(QStringLiteral("PMPreset") + Name);
    Item->setData(static_cast<int>(Preset));
  }
}

void TTabletForm::ConnectCurveFileHandlers() {
  connect(PMExport, &QAction::triggered, this, Reported(this, &TTabletForm::PMExportClick));
  connect(PMImport, &QAction::triggered, this, Reported(this, &TTabletForm::PMImportClick));
  connect(PMPresets, &QMenu::triggered, this, [this](QAction* Item) {
    RunReported([&] { PMPresetClick(static_cast<TCurvePreset>(Item->data().toInt())); });
  });
}

void TTabletForm::PMExportClick() {
  const Pen Shown = Graph->GetPenArray().at(static_cast<std::size_t>(SelectedPen));
  std::string ApplicationName;
  for (const TAppInfo& App : Handler->GetApps())
    if (App.ApplicationId == Shown.ApplicationId)
      ApplicationName = App.ApplicationName;
  const std::string Name = ApplicationName + " (" + Shown.ButtonName + ")";
  const std::optional<QString> Path = Desktop.Prompts->ChooseCurveSaveFile(
      QDir(CurveFolder()).filePath(FileNameFrom(QString::fromStdString(Name)) + QStringLiteral(".qmcurve")));
  if (!Path)
    return;
  try {
    WriteCurveFile(Path->toStdString(), CurveFileFromPen(Shown, ApplicationName, Name));
  } catch (const std::exception& Error) {
    Desktop.Prompts->ShowError(QStringLiteral("Export curve"),
                               QStringLiteral("The curve could not be written to %1.").arg(*Path),
                               QString::fromLocal8Bit(Error.what()));
  }
}

void TTabletForm::PMImportClick() {
  const std::optional<QString> Path = Desktop.Prompts->ChooseCurveFile(CurveFolder());
  if (!Path)
    return;
  const TCurveFileResult File = ReadCurveFile(Path->toStdString());
  const APen Pens = Graph->GetPenArray();
  Pen Target = Pens.at(static_cast<std::size_t>(SelectedPen));
  const TCurveImport Import = File.Ok ? ImportCurve(File.Curve, Target) : TCurveImport{false, false, File.Message};
  if (!Import.Ok) {
    Desktop.Prompts->ShowError(QStringLiteral("Import curve"), QString::fromStdString(Import.Message), QString());
    return;
  }
  const std::vector<Pen> Before = CurvesBeforeEdit();
  Pens.at(static_cast<std::size_t>(SelectedPen)) = Target;
  Graph->SetPenArray(Pens);
  Graph->ShowPen(SelectedPen);
  RecordEdit("import of a curve file", Before);
  if (Import.Scaled)
    Desktop.Prompts->ShowMessage(QString::fromStdString(Import.Message));
}

void TTabletForm::PMPresetClick(TCurvePreset Preset) {
  const std::vector<Pen> Before = CurvesBeforeEdit();
  const APen Pens = Graph->GetPenArray();
  if (!ApplyCurvePreset(Preset, Pens.at(static_cast<std::size_t>(SelectedPen))))
    Desktop.Prompts->ShowError(QStringLiteral("Curve presets"),
                               QStringLiteral("This curve has no valid pressure resolution."), QString());
  Graph->SetPenArray(Pens);
  Graph->ShowPen(SelectedPen);
  RecordEdit(std::string(CurvePresetName(Preset)) + " preset", Before);
}
