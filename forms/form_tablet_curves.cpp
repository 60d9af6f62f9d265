// The main window's curve tools: copy and paste, copy to all applications, the
// advanced curve editor, and the about box and homepage.
#include "form_tablet.h"

#include "curve_history.h"

#include "form_about.h"
#include "form_edit.h"
#include "ui_draw.h"

#include <QAction>

void TTabletForm::ShowEditedCurves() {
  Graph->SetPenArray(Session.Pens());
  Graph->ShowPen(Session.SelectedPen());
}

void TTabletForm::PMCopyClick() {
  Session.CopyCurve();
  PMPaste->setEnabled(Session.HasCopiedCurve());
}

void TTabletForm::PMPasteClick() {
  const auto Step = History->Step("paste of a curve", ShownIndex());
  Session.PasteCurve();
  ShowEditedCurves();
}

void TTabletForm::PMAllClick() {
  const auto Step = History->Step("copy to all applications", ShownIndex());
  if (Session.CopyCurveToAll() == TCommandStatus::Done)
    ShowEditedCurves();
}

void TTabletForm::PMEditorClick() {
  // The editor stores into the shown record as it validates, so the graph
  // behind it follows; the session is told of the edit once it closes.
  const std::int32_t Selected = Graph->GetSelected();
  const std::optional<Pen> Before = Selected >= 0 ? std::optional<Pen>(Session.Pens().at(static_cast<std::size_t>(Selected)))
                                                  : std::nullopt;
  FormEdit->SetData(Selected, Graph->GetPenArray());
  if (FormEdit->exec() == QDialog::Accepted)
    Graph->SetPenArray(FormEdit->GetData());
  if (Before) {
    const auto Step = History->Step("edit in the curve editor", ShownIndex());
    Session.NoteCurveEdited(Selected, *Before);
  }
  Graph->ShowPen(Session.SelectedPen());
}

void TTabletForm::MenuMHomeClick() {
  Session.Desktop().Urls->Open(HomePageAddress);
}

void TTabletForm::MenuMAboutClick() {
  AboutBox->exec();
}
