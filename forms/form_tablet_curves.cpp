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
  //: An undo step's name, shown in the graph menu as "Undo paste of a curve".
  RunEdit([] { return tr("paste of a curve").toStdString(); }, [this] { return Session.PasteCurve(); });
}

void TTabletForm::PMAllClick() {
  //: An undo step's name, shown in the graph menu as "Undo copy to all applications".
  RunEdit([] { return tr("copy to all applications").toStdString(); }, [this] { return Session.CopyCurveToAll(); });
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
  //: An undo step's name, shown in the graph menu as "Undo edit in the curve editor".
  RunEdit([] { return tr("edit in the curve editor").toStdString(); },
          [&] { return Session.ChangeCurve(Selected, FormEdit->GetData()); });
}

void TTabletForm::MenuMHomeClick() {
  Session.Desktop().Urls->Open(HomePageAddress);
}

void TTabletForm::MenuMAboutClick() {
  AboutBox->exec();
}
