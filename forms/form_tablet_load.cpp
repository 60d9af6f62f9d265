// The main window's loading: finding or picking the preference file, the three
// display states, and the tablet and application lists.
#include "form_tablet.h"

#include "data_class_xml.h"
#include "driver_paths.h"
#include "file_system.h"
#include "form_choose_conf.h"
#include "graph_image.h"
#include "ui_draw.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

namespace {

const QString NotFoundText = QStringLiteral("Wacom preference file not found...");

} // namespace

bool TTabletForm::FileLoaded() const {
  return Handler && Handler->IsLoaded();
}

void TTabletForm::BtOpenClick() {
  LoadPreferenceFile(true, false);
}

void TTabletForm::BtOpenFIleClick() {
  FilePath.clear();
  LoadPreferenceFile(false, false);
}

void TTabletForm::BtResetClick() {
  if (FileLoaded())
    LoadPreferenceFile(false, true);
  else
    LoadPreferenceFile(false, false);
}

void TTabletForm::LoadPreferenceFile(bool ShowOpenDialog, bool ReloadCurrent) {
  const std::array<std::string, 3> DriverPaths = DriverPreferencePaths();

  if (!ReloadCurrent && ShowOpenDialog) {
    const QString StartFolder = FileExists(FilePath.toStdString())
                                    ? QString::fromStdString(ExtractFilePath(FilePath.toStdString()))
                                    : QString::fromStdString(ExtractFilePath(DriverPaths[0]));
    if (const std::optional<QString> Chosen = Desktop.Prompts->ChooseFile(StartFolder))
      FilePath = *Chosen;
  } else if (!ReloadCurrent) {
    const std::array<QPushButton*, 3> Buttons = {FormChoose->WB, FormChoose->PB, FormChoose->IB};
    int Found = 0;
    for (std::size_t I = 0; I < DriverPaths.size(); ++I) {
      const bool Exists = FileExists(DriverPaths[I]);
      if (Exists) {
        FilePath = QString::fromStdString(DriverPaths[I]);
        ++Found;
      }
      Buttons[I]->setEnabled(Exists);
    }
    if (Found > 1) {
      const int Choice = FormChoose->exec();
      if (Choice >= 1 && Choice <= 3)
        FilePath = QString::fromStdString(DriverPaths[static_cast<std::size_t>(Choice - 1)]);
    }
  }

  const std::string Path = FilePath.toStdString();
  if (!FileExists(Path)) {
    SetNoFileState();
    FilePath = NotFoundText;
  } else {
    Handler.reset();
    Handler = std::make_unique<TXMLHandler>(
        Path, [Prompts = Desktop.Prompts](const std::string& Text) { Prompts->ShowMessage(QString::fromStdString(Text)); },
        Desktop.Clock);
    if (!Handler->IsLoaded()) {
      SetNoFileState();
      const QString Text = QString::fromStdString(ExtractFileName(Path)) +
                           QStringLiteral(" preference file does not contain necessary values. Try to run Wacom "
                                          "Tablet Properties first.");
      Desktop.Prompts->ShowError(QStringLiteral("Preference file error"), Text,
                                 QString::fromStdString(Handler->GetReadResult().Reason));
      FilePath = Text;
    } else {
      if (!DirectoryExists(BackupFolder()) && !ForceDirectories(BackupFolder())) {
        Desktop.Prompts->ShowMessage(QStringLiteral("Unable to create directory for backup: ") +
                                     QString::fromStdString(BackupFolder()));
      } else if (!FileExists(BackupPointPath())) {
        try {
          Handler->SaveToFile(BackupPointPath());
        } catch (const std::exception&) {
          Desktop.Prompts->ShowMessage(QStringLiteral("Unable to write backup point: ") + QString::fromStdString(BackupPointPath()));
        }
      }

      SetLoadedState();
      if (std::find(DriverPaths.begin(), DriverPaths.end(), Path) == DriverPaths.end())
        SetCustomFileState();

      Graph->SetPenArray(Handler->GetPens());
      ResetHistory(Handler->GetSavedCurves());

      CBoxTablet->clear();
      const ATabletInfo Tablets = Handler->GetTablets();
      for (const TabletInfo& Tablet : Tablets)
        CBoxTablet->addItem(QString::fromStdString(Tablet.TabletName));
      if (!Tablets.empty())
        CBoxTablet->setEnabled(true);
      CBoxTablet->setCurrentIndex(0);
      CBoxTabletChange();
    }
  }

  StatusPanel->setText(FilePath);
  Image_Right->repaint();
  Image_Bottom->repaint();
}

void TTabletForm::SetLoadedState() {
  GroupBox1->setTitle(QStringLiteral("Pressure graph"));
  CBoxTablet->setEnabled(false);
  ComboBox->setEnabled(true);
  BtApply->setEnabled(true);
  BtApply->show();
  MakeDefaultButton(BtApply);
  BtFileSave->hide();
  BtSaveFileM->setEnabled(true);
  BtReset->setEnabled(true);
  Image->setEnabled(true);
  for (QAction* Item : {PMCopy, PMAll, PMEditor, PNMRestrict, PNMMaintain, PNMDisable, MenuMBCreate, MenuMBRestore})
    Item->setEnabled(true);
  PMPaste->setEnabled(false);
  ShowRestCaptions();
}

void TTabletForm::SetNoFileState() {
  GroupBox1->setTitle(QStringLiteral("Pressure graph"));
  CBoxTablet->clear();
  CBoxTablet->addItem(QStringLiteral("No Tablet available"));
  CBoxTablet->setCurrentIndex(0);
  CBoxTablet->setEnabled(false);
  ComboBox->clear();
  ComboBox->setCurrentIndex(-1);
  ComboBox->setEnabled(false);
  BtApply->setEnabled(false);
  BtApply->show();
  BtFileSave->hide();
  BtFileSave->setEnabled(false);
  BtSaveFileM->setEnabled(false);
  BtReset->setEnabled(false);
  Image->setEnabled(false);
  for (QAction* Item :
       {PMCopy, PMPaste, PMAll, PMEditor, PNMRestrict, PNMMaintain, PNMDisable, MenuMBCreate, MenuMBRestore})
    Item->setEnabled(false);
  ShowRestCaptions();
  SelectedTablet = -1;
  SelectedPen = -1;
  ResetHistory({});
  Graph->DrawGrid();
}

void TTabletForm::SetCustomFileState() {
  BtApply->setEnabled(false);
  BtApply->hide();
  BtFileSave->setEnabled(true);
  BtFileSave->show();
  MakeDefaultButton(BtFileSave);
  MenuMBCreate->setEnabled(false);
  MenuMBRestore->setEnabled(false);
}

void TTabletForm::ShowRestCaptions() {
  LabelPt->setText(QStringLiteral("Info"));
  LabelPX->setText(QStringLiteral("-"));
  LabelPY->setText(QStringLiteral("-"));
  LabelOP->setText(QStringLiteral("Opacity:"));
  LabelIP->setText(QStringLiteral("Force:"));
  for (QLabel* Label : {LabelPt, LabelPX, LabelOP, LabelIP})
    Label->adjustSize();
}

void TTabletForm::EnableCurveCommands(bool Enabled) {
  Image->setEnabled(Enabled);
  for (QAction* Item : {PMCopy, PMExport, PMImport, PMPresets->menuAction(), PMAll, PMEditor})
    Item->setEnabled(Enabled);
  if (!Enabled)
    PMPaste->setEnabled(false);
}

void TTabletForm::CBoxTabletChange() {
  PMPaste->setEnabled(false);
  if (!Handler)
    return;
  const ATabletInfo Tablets = Handler->GetTablets();
  const AAppInfo Apps = Handler->GetApps();
  SelectedTablet = CBoxTablet->currentIndex();
  ComboBox->clear();
  if (SelectedTablet >= 0 && static_cast<std::size_t>(SelectedTablet) < Tablets.size()) {
    const std::int32_t TabletIndex = Tablets[static_cast<std::size_t>(SelectedTablet)].TabletIndex;
    const APen Pens = Graph->GetPenArray();
    // Each entry remembers the record it was built from, so that an application
    // listed twice, or a curve without an application, never shifts the pairing.
    for (std::size_t PenIndex = 0; PenIndex < Pens.size(); ++PenIndex) {
      const Pen& Curve = Pens[PenIndex];
      if (Curve.TabletIndex != TabletIndex)
        continue;
      for (const TAppInfo& App : Apps)
        if (App.ApplicationId == Curve.ApplicationId)
          ComboBox->addItem(QString::fromStdString(App.ApplicationName) + QStringLiteral(" (") + QString::fromStdString(Curve.ButtonName) +
                                QStringLiteral(")"),
                            static_cast<int>(PenIndex));
    }
  }
  ComboBox->setCurrentIndex(ComboBox->count() > 0 ? 0 : -1);
  // The list keeps its designed width; its drop-down shows the entries in full.
  ComboBox->view()->setMinimumWidth(ComboBox->view()->sizeHintForColumn(0) + 8);
  ComboBoxChange();
}

void TTabletForm::ComboBoxChange() {
  const int Entry = ComboBox->currentIndex();
  if (Entry < 0) {
    // A tablet without curves: nothing to show, and nothing for the curve commands to act on.
    SelectedPen = -1;
    EnableCurveCommands(false);
    Graph->ShowPen(-1);
    return;
  }
  SelectedPen = ComboBox->itemData(Entry).toInt();
  EnableCurveCommands(true);
  Graph->ShowPen(SelectedPen);
}
