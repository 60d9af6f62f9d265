// The main window's loading: finding or picking the preference file, the three
// display states, and the tablet and application lists.
#include "form_tablet.h"

#include "elided_combo_box.h"

#include "form_choose_conf.h"
#include "graph_image.h"
#include "tablet_labels.h"
#include "text_fit.h"
#include "ui_draw.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

// The buttons stand in the order of Exists: with {true, false, true} only PB is disabled. The
// result is whatever the dialog's exec returns, so the optional is filled even after a cancel.
// SetDialogs must have run before, as FormChoose is null until then.
std::optional<int> TTabletForm::ChooseDriverFile(const std::array<bool, 3>& Exists) {
  const std::array<QPushButton*, 3> Buttons = {FormChoose->WB, FormChoose->PB, FormChoose->IB};
  for (std::size_t I = 0; I < Buttons.size(); ++I)
    Buttons[I]->setEnabled(Exists[I]);
  return FormChoose->exec();
}

void TTabletForm::BtOpenClick() {
  ShowLoad(Session.Load(TLoadMode::OpenFile));
}

void TTabletForm::BtOpenFIleClick() {
  ShowLoad(Session.Load(TLoadMode::FindDriverFile));
}

// With a file loaded this reads the same one again; otherwise it looks for the driver's file.
// Either way ShowLoad clears the undo steps, so edits dropped by the reload can't be brought back
// with Undo.
void TTabletForm::BtResetClick() {
  ShowLoad(Session.Load(FileLoaded() ? TLoadMode::ReloadCurrent : TLoadMode::FindDriverFile));
}

void TTabletForm::ShowLoad(const TLoadResult& Result) {
  ShowLoadState(Result);
  TellNotices(*Session.Desktop().Prompts, Result.Notices);
}

void TTabletForm::ShowLoadState(const TLoadResult& Result) {
  if (Result.Status != TLoadStatus::Loaded) {
    SetNoFileState();
  } else {
    SetLoadedState();
    if (!Result.DriverFile)
      SetCustomFileState();
    ResetHistory();
    CBoxTablet->clear();
    TabletPlaceholder = false;
    const ATabletInfo& Tablets = Session.Tablets();
    // One tablet over two connections is two entries: each named apart, and
    // its connection in the entry's tool tip.
    for (const TTabletLabel& Label : TabletLabels(Tablets)) {
      CBoxTablet->addItem(QString::fromStdString(Label.Name));
      if (!Label.Details.empty())
        CBoxTablet->setItemData(CBoxTablet->count() - 1, QString::fromStdString(Label.Details), Qt::ToolTipRole);
    }
    if (!Tablets.empty())
      CBoxTablet->setEnabled(true);
    CBoxTablet->setCurrentIndex(Session.SelectedTablet());
    ShowEntries();
  }
  LastLoad = Result;
  ShowStatus();
  Image_Right->repaint();
  Image_Bottom->repaint();
}

void TTabletForm::SetLoadedState() {
  LoadShown = true;
  //: The graph's frame title once the window has looked for the preference file.
  GroupBox1->setTitle(tr("Pressure graph"));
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
  LoadShown = true;
  //: The graph's frame title once the window has looked for the preference file.
  GroupBox1->setTitle(tr("Pressure graph"));
  CBoxTablet->clear();
  //: The tablet list's only entry while no preference file is open.
  CBoxTablet->addItem(tr("No Tablet available"));
  TabletPlaceholder = true;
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
  ResetHistory();
  Graph->DrawGrid();
}

// Swaps Apply for Save and moves the Enter key's default button along with it, since keyPressEvent
// ignores a default button that is hidden or disabled.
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
  CaptionsShown = TCaptionsShown::Rest;
  //: Heads the information line above the graph while no point is in hand.
  LabelPt->setText(tr("Info"));
  LabelPX->setText(QStringLiteral("-"));
  LabelPY->setText(QStringLiteral("-"));
  //: Information line above the graph: caption of the opacity (output) value of the point in hand.
  LabelOP->setText(tr("Opacity:"));
  //: Information line above the graph: caption of the force (input) value of the point in hand.
  LabelIP->setText(tr("Force:"));
  FitInformationLine();
}

void TTabletForm::EnableCurveCommands(bool Enabled) {
  Image->setEnabled(Enabled);
  for (QAction* Item : {PMCopy, PMExport, PMImport, PMPresets->menuAction(), PMAll, PMEditor})
    Item->setEnabled(Enabled);
  // Paste is only switched off here. Switching it on also depends on a copied curve, which
  // ShowEntries and PMCopyClick check.
  if (!Enabled)
    PMPaste->setEnabled(false);
}

void TTabletForm::CBoxTabletChange() {
  Session.SelectTablet(CBoxTablet->currentIndex());
  ShowEntries();
}

void TTabletForm::ShowEntries() {
  // Set before ShowSelectedCurve, which disables it again when the tablet has no curve.
  PMPaste->setEnabled(Session.HasCopiedCurve());
  ComboBox->clear();
  for (const TCurveListEntry& Entry : Session.Entries()) {
    // ApplicationSize counts UTF-8 bytes, while the kept end is counted in QString units, so the
    // name is converted before subtracting. For "Café Tip" with a size of 5 bytes, the name is 4
    // units and 8 - 4 keeps " Tip".
    const QString Label = QString::fromStdString(Entry.Label);
    // The record's index is stored with the row, as the two can differ; ShowCurveOf finds a row by
    // this value.
    ComboBox->addItem(Label, static_cast<int>(Entry.PenIndex));
    // The pen and the button stay whole where the application's name can give way.
    ComboBox->setItemData(ComboBox->count() - 1,
                          Label.size() - QString::fromUtf8(Entry.Label.data(), qsizetype(Entry.ApplicationSize)).size(),
                          TElidedComboBox::KeptEndRole);
  }
  // The graph draws the session's selected curve, not this row, so the session must already have
  // its first entry selected for list and graph to agree.
  ComboBox->setCurrentIndex(ComboBox->count() > 0 ? 0 : -1);
  // The list keeps its designed width; its drop-down shows the entries in full.
  ComboBox->view()->setMinimumWidth(ComboBox->view()->sizeHintForColumn(0) + 8);
  ShowSelectedCurve();
}

void TTabletForm::ComboBoxChange() {
  Session.SelectEntry(ComboBox->currentIndex());
  ShowSelectedCurve();
}

void TTabletForm::ShowSelectedCurve() {
  // A tablet without curves: nothing to show, and nothing for the curve commands to act on.
  EnableCurveCommands(Session.SelectedPen() >= 0);
  RedrawShownCurve();
}
