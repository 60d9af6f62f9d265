#include "form_edit.h"

#include "curve_values.h"
#include "error_report.h"
#include "form_layout.h"
#include "prompts.h"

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
  setWindowTitle(QStringLiteral("Advanced curve editor"));
  setFont(FormFont());
  setFixedSize(393, 159);

  for (const auto& [Name, Caption, Left] :
       {std::tuple{"LabelPoint", "Point", 16}, std::tuple{"LabelForce", "Force", 80},
        std::tuple{"LabelOpacity", "Opacity", 152}, std::tuple{"LabelThreshold", "Pressure threshold", 264}}) {
    QLabel* Heading = PlaceLabel(this, QString::fromLatin1(Name), QString::fromLatin1(Caption), Left, 16);
    Heading->setFont(Bold(FormFont()));
    Heading->adjustSize();
  }
  PlaceLabel(this, QStringLiteral("LabelLower"), QStringLiteral("Lower:"), 16, 40);
  PlaceLabel(this, QStringLiteral("LabelCenter"), QStringLiteral("Center:"), 16, 65);
  PlaceLabel(this, QStringLiteral("LabelUpper"), QStringLiteral("Upper:"), 16, 90);
  PlaceLabel(this, QStringLiteral("LabelLT"), QStringLiteral("Lower:"), 256, 40);
  PlaceLabel(this, QStringLiteral("LabelUT"), QStringLiteral("Upper:"), 256, 65);

  // Created in tab order: row by row, force before opacity, thresholds last.
  P1Y = PlaceEdit(this, QStringLiteral("P1Y"), 80, 40);
  P1X = PlaceEdit(this, QStringLiteral("P1X"), 152, 40);
  P2Y = PlaceEdit(this, QStringLiteral("P2Y"), 80, 64);
  P2X = PlaceEdit(this, QStringLiteral("P2X"), 152, 64);
  P3Y = PlaceEdit(this, QStringLiteral("P3Y"), 80, 88);
  P3X = PlaceEdit(this, QStringLiteral("P3X"), 152, 88);
  LT = PlaceEdit(this, QStringLiteral("LT"), 320, 40);
  UT = PlaceEdit(this, QStringLiteral("UT"), 320, 64);

  OKButton = PlaceButton(this, QStringLiteral("OKButton"), QStringLiteral("Apply"), {232, 128, 75, 25});
  OKButton->setFont(Bold(FormFont()));
  OKButton->setDefault(true);
  CancelButton = PlaceButton(this, QStringLiteral("CancelButton"), QStringLiteral("Cancel"), {310, 128, 75, 25});
  CancelButton->setAutoDefault(false);

  connect(OKButton, &QPushButton::clicked, this, Reported(this, &TFormEdit::OKButtonClick));
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

std::array<QLineEdit*, 8> TFormEdit::Edits() const {
  return {P1X, P1Y, P2X, P2Y, P3X, P3Y, UT, LT};
}

void TFormEdit::SetData(const Pen& Values) {
  Curve = Values;
  const std::array<QLineEdit*, 8> Boxes = Edits();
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
    Prompts->ShowError(windowTitle(), QStringLiteral("This curve has no valid pressure resolution."), QString());
    return;
  case TStoreOutcome::NotANumber:
    // The fields before the refused one are stored already; the dialog stays open.
    Prompts->ShowMessage(QStringLiteral("Incorrect input data..."));
    return;
  }
}
