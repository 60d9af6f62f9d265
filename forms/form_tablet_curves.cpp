// The main window's curve tools: copy and paste, copy to all applications, the
// advanced curve editor, and the about box and homepage.
#include "form_tablet.h"

#include "form_about.h"
#include "form_edit.h"
#include "ui_draw.h"

#include <QAction>

namespace {

void CopyCurveValues(const Pen& From, Pen& To) {
  for (std::int32_t Pen::*Field : CurveFields)
    To.*Field = From.*Field;
}

} // namespace

void TTabletForm::PMCopyClick() {
  const APen Pens = Graph->GetPenArray();
  CopiedPen = Pens.at(static_cast<std::size_t>(SelectedPen));
  PMPaste->setEnabled(true);
}

void TTabletForm::PMPasteClick() {
  const std::vector<Pen> Before = CurvesBeforeEdit();
  const APen Pens = Graph->GetPenArray();
  CopyCurveValues(CopiedPen, Pens.at(static_cast<std::size_t>(SelectedPen)));
  Graph->SetPenArray(Pens);
  Graph->ShowPen(SelectedPen);
  RecordEdit("paste of a curve", Before);
}

void TTabletForm::PMAllClick() {
  const APen Pens = Graph->GetPenArray();
  const Pen Shown = Pens.at(static_cast<std::size_t>(SelectedPen));
  // The same transducer of the same tablet in every other application.
  std::vector<std::size_t> Targets;
  for (std::size_t I = 0; I < Pens.size(); ++I)
    if (static_cast<std::int32_t>(I) != SelectedPen && Pens[I].TabletIndex == Shown.TabletIndex &&
        Pens[I].ButtonName == Shown.ButtonName)
      Targets.push_back(I);
  if (Targets.empty()) {
    Desktop.Prompts->ShowMessage(QStringLiteral("No other application has a curve for this pen."));
    return;
  }
  const QString Question =
      QStringLiteral("Copy this curve to all applications?\r\n\r\n(%1 other %2 of \"%3\" will change)")
          .arg(Targets.size())
          .arg(Targets.size() == 1 ? QStringLiteral("curve") : QStringLiteral("curves"))
          .arg(QString::fromStdString(Shown.ButtonName));
  if (!Desktop.Prompts->Confirm(QStringLiteral("Copy curve to all applications"), Question))
    return;
  const std::vector<Pen> Before = CurvesBeforeEdit();
  for (std::size_t Target : Targets)
    CopyCurveValues(Shown, Pens[Target]);
  Graph->SetPenArray(Pens);
  Graph->ShowPen(SelectedPen);
  RecordEdit("copy to all applications", Before);
}

void TTabletForm::PMEditorClick() {
  const std::vector<Pen> Before = CurvesBeforeEdit();
  FormEdit->SetData(Graph->GetSelected(), Graph->GetPenArray());
  if (FormEdit->exec() == QDialog::Accepted)
    Graph->SetPenArray(FormEdit->GetData());
  Graph->ShowPen(SelectedPen);
  // A cancelled editor may have stored the fields before a wrong one.
  RecordEdit("edit in the curve editor", Before);
}

void TTabletForm::MenuMHomeClick() {
  Desktop.Urls->Open(HomePageAddress);
}

void TTabletForm::MenuMAboutClick() {
  AboutBox->exec();
}
