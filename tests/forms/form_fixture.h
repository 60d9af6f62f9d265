// A main window with its three dialogs on the desktop fixture's recording
// doubles, for the window tests.
#pragma once

#include "data_class.h"
#include "desktop_fixture.h"
#include "form_about.h"
#include "form_choose_conf.h"
#include "form_edit.h"
#include "form_part.h"
#include "form_tablet.h"
#include "preference_xml.h"
#include "ui_draw.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <functional>
#include <memory>

class TFormFixture : public TDesktopFixture {
protected:
  void TearDown() override {
    Form.reset();
    TDesktopFixture::TearDown();
  }

  // Creates the window and its dialogs; ShowForm() then runs the first load.
  // Adjust may put real parts in place of some of the recording doubles.
  TTabletForm& CreateForm(const std::function<void(TDesktop&)>& Adjust = {}) {
    TDesktop Desktop = MakeDesktop();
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
    // A window made earlier by CreateForm, perhaps with an Adjust, is kept.
    if (!Form)
      CreateForm();
    Form->show();
    QCoreApplication::processEvents();
    return *Form;
  }

  QStringList Entries(const QComboBox* List) const {
    QStringList Result;
    for (int I = 0; I < List->count(); ++I)
      Result << List->itemText(I);
    return Result;
  }

  // The window's curves as they are now, copied.
  std::vector<Pen> Curves() const {
    const APen& Array = Form->GetSession().Pens();
    return {Array.begin(), Array.end()};
  }

  void ChooseTablet(int Index) {
    Part<QComboBox>(*Form, "CBoxTablet")->setCurrentIndex(Index);
    // Called by hand, so the choice takes effect whichever signal the window listens to.
    Form->CBoxTabletChange();
  }
  void ChooseEntry(int Index) {
    Part<QComboBox>(*Form, "ComboBox")->setCurrentIndex(Index);
    Form->ComboBoxChange();
  }

  Pen ShownPen() const { return Form->GetSession().Pens().at(static_cast<std::size_t>(Form->GetSelectedPen())); }

  // The selected record's saved curve, when it has one.
  std::optional<Pen> ShownSavedPen() const {
    const std::vector<Pen> Saved = Form->GetSession().SavedCurves();
    const auto Index = static_cast<std::size_t>(Form->GetSelectedPen());
    return Index < Saved.size() ? std::optional<Pen>(Saved[Index]) : std::nullopt;
  }

  QString Status() const { return Part<QLabel>(*Form, "StatusPanel")->text(); }

  std::unique_ptr<TFormChoose> Choose;
  std::unique_ptr<TAboutBox> About;
  std::unique_ptr<TFormEdit> Edit;
  std::unique_ptr<TTabletForm> Form;
};
