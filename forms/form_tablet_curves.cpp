// The main window's curve tools: copy and paste, copy to all applications, the
// advanced curve editor, and the about box and homepage.
#include "form_tablet.h"

#include "curve_history.h"

#include "form_about.h"
#include "form_edit.h"
#include "ui_draw.h"

#include <QAction>

void TTabletForm::PMCopyClick() {
  Session.CopyCurve();
  PMPaste->setEnabled(Session.HasCopiedCurve());
}

void TTabletForm::PMPasteClick() {
  const auto Step = CommandStep("paste of a curve");
  Session.PasteCurve();
  RedrawShownCurve();
}

void TTabletForm::PMAllClick() {
  const auto Step = CommandStep("copy to all applications");
  if (Session.CopyCurveToAll() == TCommandStatus::Done)
    RedrawShownCurve();
}

// The editor works on a copy of the shown curve. What its "Apply" stored goes
// to the session as one step, even when the dialog was cancelled after an
// "Apply" refused a later field: the fields before it were stored.
void TTabletForm::PMEditorClick() {
  const std::int32_t Selected = Session.SelectedPen();
  if (Selected < 0)
    return;
  FormEdit->SetData(Session.Pens().at(static_cast<std::size_t>(Selected)));
  FormEdit->exec();
  {
    const auto Step = CommandStep("edit in the curve editor");
    Session.SetCurve(Selected, FormEdit->GetData());
  }
  RedrawShownCurve();
}

void TTabletForm::MenuMHomeClick() {
  Session.Desktop().Urls->Open(HomePageAddress);
}

void TTabletForm::MenuMAboutClick() {
  AboutBox->exec();
}
