// The graph menu's curve files and presets: export the shown curve to a file of
// its own, import one onto the shown curve (also the one the program was started
// with), and the one-click Soft-to-Firm curves.
// Like Paste, they change only the record shown; the preference file waits for
// Apply or Save.
#include "form_tablet.h"

#include "curve_history.h"

#include "error_report.h"

#include <QAction>
#include <QMenu>
#include <utility>

// Sets PMExport, PMImport and PMPresets, which have no initial value in the class, so it has to
// run before ConnectCurveFileHandlers or EnableCurveCommands uses them.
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
    // The preset travels in the item as an int; ConnectCurveFileHandlers casts it back when the
    // item is chosen.
    Item->setData(static_cast<int>(Preset));
  }
}

void TTabletForm::ConnectCurveFileHandlers() {
  connect(PMExport, &QAction::triggered, this, Reported(this, &TTabletForm::PMExportClick));
  connect(PMImport, &QAction::triggered, this, Reported(this, &TTabletForm::PMImportClick));
  // One connection serves the whole submenu, since QMenu::triggered passes on the item that was
  // chosen.
  connect(PMPresets, &QMenu::triggered, this, [this](QAction* Item) {
    RunReported([&] { PMPresetClick(static_cast<TCurvePreset>(Item->data().toInt())); });
  });
}

void TTabletForm::PMExportClick() {
  Session.ExportCurve();
}

void TTabletForm::PMImportClick() {
  // The step must be open before the session changes the curve and stay open until the method
  // returns, so that the edits reported meanwhile are gathered under this name.
  const auto Step = CommandStep("import of a curve file");
  if (Session.ImportCurve() == TCommandStatus::Done)
    RedrawShownCurve();
}

void TTabletForm::ImportCurveFile(const QString& Path) {
  const auto Step = CommandStep("import of a curve file");
  if (Session.ImportCurveFile(Path.toStdString()) == TCommandStatus::Done)
    RedrawShownCurve();
}

void TTabletForm::OpenAtStart(const QString& CurveFile, const QStringList& Notices) {
  StartCurveFile = CurveFile;
  StartNotices = Notices;
}

// Both requests are taken out of their fields before anything is shown, so a second call finds
// them empty and does nothing.
void TTabletForm::ShowStartRequest() {
  const QString CurveFile = std::exchange(StartCurveFile, QString());
  const QStringList Notices = std::exchange(StartNotices, QStringList());
  const std::shared_ptr<TPrompts>& Prompts = Session.Desktop().Prompts;
  if (!Notices.isEmpty())
    Prompts->ShowMessage(Notices.join(QLatin1Char('\n')));
  if (CurveFile.isEmpty())
    return;
  // A negative index means no curve is selected. ShownIndex would turn it into 0, so the import
  // must stop here, before a step is opened for record 0.
  if (Session.SelectedPen() < 0) {
    Prompts->ShowError(QStringLiteral("Import curve"),
                       QStringLiteral("There is no curve on show to import %1 onto.").arg(CurveFile), QString());
    return;
  }
  ImportCurveFile(CurveFile);
}

// The preset's name becomes part of the step's name, and so of the Undo item's text.
void TTabletForm::PMPresetClick(TCurvePreset Preset) {
  const auto Step = CommandStep(std::string(CurvePresetName(Preset)) + " preset");
  Session.ApplyPreset(Preset);
  RedrawShownCurve();
}
