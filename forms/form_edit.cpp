#include "form_edit.h"

#include "curve_values.h"
#include "error_report.h"
#include "form_layout.h"
#include "prompts.h"
#include "text_fit.h"

#include <QEvent>
#include <QLineEdit>
#include <algorithm>
#include <tuple>

namespace {

QLineEdit* PlaceEdit(QWidget* Parent, const QString& Name, int Left, int Top) {
  auto* Edit = new QLineEdit(Parent);
  Edit->setObjectName(Name);
  Edit->setGeometry(Left, Top, 57, 21);
  return Edit;
}

} // namespace

TFormEdit::TFormEdit(std::shared_ptr<TPrompts> Prompts, QWidget* Parent)
    : QDialog(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), Prompts(std::move(Prompts)) {
  setObjectName(QStringLiteral("FormEdit"));
  setFont(FormFont());
  setFixedSize(393, 159);

  // The column headings; their texts are set by Retranslate().
  for (auto [Heading, Name, Left] :
       {std::tuple{&LabelPoint, "LabelPoint", 16}, std::tuple{&LabelForce, "LabelForce", 80},
        std::tuple{&LabelOpacity, "LabelOpacity", 152}, std::tuple{&LabelThreshold, "LabelThreshold", 264}}) {
    *Heading = PlaceLabel(this, QString::fromLatin1(Name), QString(), Left, 16);
    (*Heading)->setFont(Bold(FormFont()));
  }
  LabelLower = PlaceLabel(this, QStringLiteral("LabelLower"), QString(), 16, 40);
  LabelCenter = PlaceLabel(this, QStringLiteral("LabelCenter"), QString(), 16, 65);
  LabelUpper = PlaceLabel(this, QStringLiteral("LabelUpper"), QString(), 16, 90);
  LabelLT = PlaceLabel(this, QStringLiteral("LabelLT"), QString(), 256, 40);
  LabelUT = PlaceLabel(this, QStringLiteral("LabelUT"), QString(), 256, 65);

  // Created in tab order: row by row, force before opacity, thresholds last.
  P1Y = PlaceEdit(this, QStringLiteral("P1Y"), 80, 40);
  P1X = PlaceEdit(this, QStringLiteral("P1X"), 152, 40);
  P2Y = PlaceEdit(this, QStringLiteral("P2Y"), 80, 64);
  P2X = PlaceEdit(this, QStringLiteral("P2X"), 152, 64);
  P3Y = PlaceEdit(this, QStringLiteral("P3Y"), 80, 88);
  P3X = PlaceEdit(this, QStringLiteral("P3X"), 152, 88);
  LT = PlaceEdit(this, QStringLiteral("LT"), 320, 40);
  UT = PlaceEdit(this, QStringLiteral("UT"), 320, 64);

  OKButton = PlaceButton(this, QStringLiteral("OKButton"), QString(), {232, 128, 75, 25});
  OKButton->setFont(Bold(FormFont()));
  OKButton->setDefault(true);
  CancelButton = PlaceButton(this, QStringLiteral("CancelButton"), QString(), {310, 128, 75, 25});
  CancelButton->setAutoDefault(false);

  connect(OKButton, &QPushButton::clicked, this, Reported(this, &TFormEdit::OKButtonClick));
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  Retranslate();
  FitTexts(this);
}

void TFormEdit::Retranslate() {
  setWindowTitle(tr("Advanced curve editor"));
  //: Column heading over the three control points' rows (Lower, Center, Upper).
  LabelPoint->setText(tr("Point"));
  //: Column heading: the pen's force at a control point of the pressure curve.
  LabelForce->setText(tr("Force"));
  //: Column heading: the curve's output at a control point, how dark the stroke comes out.
  LabelOpacity->setText(tr("Opacity"));
  //: Heading over the touch thresholds' two fields.
  LabelThreshold->setText(tr("Pressure threshold"));
  //: Row label: the lower control point of the curve.
  LabelLower->setText(tr("Lower:", "control point"));
  //: Row label: the middle control point of the curve.
  LabelCenter->setText(tr("Center:"));
  //: Row label: the upper control point of the curve.
  LabelUpper->setText(tr("Upper:", "control point"));
  //: The lower pressure threshold: below it the tip lets go.
  LabelLT->setText(tr("Lower:", "threshold"));
  //: The upper pressure threshold: from it on the tip touches.
  LabelUT->setText(tr("Upper:", "threshold"));
  for (QLabel* Label :
       {LabelPoint, LabelForce, LabelOpacity, LabelThreshold, LabelLower, LabelCenter, LabelUpper, LabelLT, LabelUT})
    Label->adjustSize();
  //: Button: stores the typed values in the curve and closes the editor.
  OKButton->setText(tr("Apply"));
  CancelButton->setText(tr("Cancel"));
}

void TFormEdit::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange)
    Retranslate();
  QDialog::changeEvent(Event);
}

std::array<QLineEdit*, 8> TFormEdit::Edits() const {
  // This is not the order of creation: here X comes before Y and the upper threshold before the
  // lower.
  return {P1X, P1Y, P2X, P2Y, P3X, P3Y, UT, LT};
}

void TFormEdit::SetData(const Pen& Values) {
  Curve = Values;
  const std::array<QLineEdit*, 8> Boxes = Edits();
  // Each entry of CurveFields is a member pointer, so box and field share the index; the table
  // must not hold more than the eight boxes.
  for (std::size_t I = 0; I < CurveFields.size(); ++I)
    Boxes[I]->setText(QString::number(Curve.*CurveFields[I]));
}

std::int32_t TFormEdit::ClampValue(std::int32_t Value) const {
  return ClampCurveValue(Value, Curve.PressureResolution);
}

void TFormEdit::OKButtonClick() {
  std::array<std::string, 8> Texts;
  const std::array<QLineEdit*, 8> Boxes = Edits();
  for (std::size_t I = 0; I < Boxes.size(); ++I)
    Texts[I] = Boxes[I]->text().toStdString();
  switch (StoreCurveTexts(Texts, Curve).Outcome) {
  case TStoreOutcome::Stored:
    accept();
    return;
  case TStoreOutcome::NoResolution:
    Prompts->ShowError(windowTitle(), tr("This curve has no valid pressure resolution."), QString());
    return;
  case TStoreOutcome::NotANumber:
    // The fields before the refused one are stored already; the dialog stays open.
    Prompts->ShowMessage(tr("Incorrect input data..."));
    return;
  }
}
