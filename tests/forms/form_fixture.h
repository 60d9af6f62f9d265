// A main window with its three dialogs on recording doubles, in a private
// APPDATA, ProgramFiles and program folder, for the window tests.
#pragma once

#include "data_class.h"
#include "environment.h"
#include "fixed_time.h"
#include "form_about.h"
#include "form_choose_conf.h"
#include "form_edit.h"
#include "form_part.h"
#include "form_tablet.h"
#include "preference_xml.h"
#include "program_folder.h"
#include "recording_launcher.h"
#include "recording_pause.h"
#include "recording_service_controller.h"
#include "recording_wait_clock.h"
#include "scripted_prompts.h"
#include "temp_folder.h"
#include "temporary_folder_moved.h"
#include "ui_draw.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

class TFormFixture : public testing::Test {
protected:
  void SetUp() override {
    LockFolder.emplace(Locks.Path());
    SetEnvironment("APPDATA", AppData());
    SetEnvironment("ProgramFiles", Temp.File("programfiles"));
    ForceFolder(ProgramDir());
    SetProgramFolder(ProgramDir());
    Prompts->Journal = &Journal;
    Pause->Journal = &Journal;
    Services.Journal = &Journal;
    WaitClock->Journal = &Journal;
    Runner->Journal = &Journal;
    Urls->Journal = &Journal;
  }

  void TearDown() override {
    Form.reset();
    SetProgramFolder("");
    LockFolder.reset();
  }

  // Creates the window and its dialogs; ShowForm() then runs the first load.
  // Adjust may put real parts in place of some of the recording doubles.
  TTabletForm& CreateForm(const std::function<void(TDesktop&)>& Adjust = {}) {
    TDesktop Desktop;
    Desktop.Prompts = Prompts;
    Desktop.Pause = Pause;
    Desktop.Runner = Runner;
    Desktop.Urls = Urls;
    Desktop.Services = Services.Factory();
    Desktop.ServiceClock = WaitClock;
    Desktop.Clock = FixedTime;
    if (Adjust)
      Adjust(Desktop);
    Form = std::make_unique<TTabletForm>(Desktop);
    Choose = std::make_unique<TFormChoose>();
    About = std::make_unique<TAboutBox>(Desktop.Urls);
    Edit = std::make_unique<TFormEdit>(Desktop.Prompts);
    Form->SetDialogs(Choose.get(), About.get(), Edit.get());
    return *Form;
  }

  // Shows the window and lets its queued first load run.
  TTabletForm& ShowForm() {
    if (!Form)
      CreateForm();
    Form->show();
    QCoreApplication::processEvents();
    return *Form;
  }

  std::string AppData() const { return Temp.File("appdata"); }
  std::string ProgramDir() const { return Temp.File("program"); }
  std::string DriverPath(const std::string& Name) const { return Temp.File("appdata/WTablet/" + Name); }
  std::string BackupPoint() const { return Temp.File("program/Backup/FirstRunBackup.bak"); }
  std::string WriteDriverFile(const std::string& Name, const std::string& Xml) const {
    return Temp.Write("appdata/WTablet/" + Name, Xml);
  }

  static void ForceFolder(const std::string& Path) { std::filesystem::create_directories(PathOf(Path)); }

  QStringList Entries(const QComboBox* List) const {
    QStringList Result;
    for (int I = 0; I < List->count(); ++I)
      Result << List->itemText(I);
    return Result;
  }

  // The window's curves as they are now, copied.
  std::vector<Pen> Curves() const {
    const APen& Array = Form->GetGraph()->GetPenArray();
    return {Array.begin(), Array.end()};
  }

  void ChooseTablet(int Index) {
    Part<QComboBox>(*Form, "CBoxTablet")->setCurrentIndex(Index);
    Form->CBoxTabletChange();
  }
  void ChooseEntry(int Index) {
    Part<QComboBox>(*Form, "ComboBox")->setCurrentIndex(Index);
    Form->ComboBoxChange();
  }

  Pen ShownPen() const { return Form->GetGraph()->GetPenArray().at(static_cast<std::size_t>(Form->GetSelectedPen())); }

  QString Status() const { return Part<QLabel>(*Form, "StatusPanel")->text(); }

  TTempFolder Temp;
  // The user's temporary folder, where the program's lock files go, apart from Temp.
  TTempFolder Locks;
  std::optional<TTemporaryFolderMoved> LockFolder;
  std::vector<std::string> Journal;
  std::shared_ptr<TScriptedPrompts> Prompts = std::make_shared<TScriptedPrompts>();
  std::shared_ptr<TRecordingPause> Pause = std::make_shared<TRecordingPause>();
  std::shared_ptr<TRecordingRunner> Runner = std::make_shared<TRecordingRunner>();
  std::shared_ptr<TRecordingUrlOpener> Urls = std::make_shared<TRecordingUrlOpener>();
  TRecordingServices Services;
  std::shared_ptr<TRecordingWaitClock> WaitClock = std::make_shared<TRecordingWaitClock>();
  std::unique_ptr<TFormChoose> Choose;
  std::unique_ptr<TAboutBox> About;
  std::unique_ptr<TFormEdit> Edit;
  std::unique_ptr<TTabletForm> Form;
};
