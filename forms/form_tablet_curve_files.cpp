// The graph menu's curve files and presets: export the shown curve to a file of
// its own, import one onto the shown curve (also the one the program was started
// with), and the one-click Soft-to-Firm curves.
// Like Paste, they change only the record shown; the preference file waits for
// Apply or Save.
#include "form_tablet.h"

#include "curve_history.h"

#include "error_report.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <array>
#include <utility>

namespace {

QString PresetCaption(TCurvePreset Preset) {
  return QString::fromStdString(CurvePresetTitle(Preset));
}

} // namespace

void TTabletForm::CreateCurveFileItems() {
  PMExport = PopupPenSettings->addAction(QString());
  PMExport->setObjectName(QStringLiteral("PMExport"));
  PMImport = PopupPenSettings->addAction(QString());
  PMImport->setObjectName(QStringLiteral("PMImport"));
  PopupPenSettings->addSeparator();
  PMPresets = PopupPenSettings->addMenu(QString());
  PMPresets->setObjectName(QStringLiteral("PMPresets"));
  for (TCurvePreset Preset : CurvePresets) {
    QAction* Item = PMPresets->addAction(QString());
    Item->setObjectName(QStringLiteral("PMPreset") + QString::fromStdString(std::string(CurvePresetName(Preset))));
    Item->setData(static_cast<int>(Preset));
  }
}

void TTabletForm::RetranslateCurveFileItems() {
  PMExport->setText(tr("Export curve..."));
  PMImport->setText(tr("Import curve..."));
  //: The graph menu's submenu of one-click curves from soft to firm.
  PMPresets->setTitle(tr("Curve presets"));
  for (QAction* Item : PMPresets->actions())
    Item->setText(PresetCaption(static_cast<TCurvePreset>(Item->data().toInt())));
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
  ShowResult(Session.ExportCurve());
}

void TTabletForm::PMImportClick() {
  //: An undo step's name, shown in the graph menu as "Undo import of a curve file".
  RunEdit([] { return tr("import of a curve file").toStdString(); }, [this] { return Session.ImportCurve(); });
}

void TTabletForm::ImportCurveFile(const QString& Path) {
  RunEdit([] { return tr("import of a curve file").toStdString(); },
          [&] { return Session.ImportCurveFile(Path.toStdString()); });
}

void TTabletForm::OpenAtStart(const QString& CurveFile, const QStringList& Notices) {
  StartCurveFile = CurveFile;
  StartNotices = Notices;
}

void TTabletForm::ShowStartRequest() {
  const QString CurveFile = std::exchange(StartCurveFile, QString());
  const QStringList Notices = std::exchange(StartNotices, QStringList());
  const std::shared_ptr<TPrompts>& Prompts = Session.Desktop().Prompts;
  if (!Notices.isEmpty())
    Prompts->ShowMessage(Notices.join(QLatin1Char('\n')));
  if (CurveFile.isEmpty())
    return;
  if (Session.SelectedPen() < 0) {
    //: The caption of the message when the curve file given at start has no curve to go onto.
    Prompts->ShowError(tr("Import curve"),
                       //: %1 is the path of the curve file given on the command line.
                       tr("There is no curve on show to import %1 onto.").arg(CurveFile), QString());
    return;
  }
  ImportCurveFile(CurveFile);
}

void TTabletForm::PMPresetClick(TCurvePreset Preset) {
  //: An undo step's name, shown in the graph menu as "Undo Soft preset"; %1 is the preset's name.
  RunEdit([Preset] { return tr("%1 preset").arg(PresetCaption(Preset)).toStdString(); },
          [&] { return Session.ApplyPreset(Preset); });
}
