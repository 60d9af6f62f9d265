#include "form_choose_conf.h"

#include "form_layout.h"
#include "text_fit.h"

#include <QEvent>
#include <QPushButton>

TFormChoose::TFormChoose(QWidget* Parent) : QDialog(Parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormChoose"));
  setFont(FormFont());
  setFixedSize(338, 49);

  WB = PlaceButton(this, QStringLiteral("WB"), QString(), {8, 8, 105, 33});
  PB = PlaceButton(this, QStringLiteral("PB"), QString(), {120, 8, 106, 33});
  IB = PlaceButton(this, QStringLiteral("IB"), QString(), {232, 8, 99, 33});
  // The focused button answers Enter; Escape, the only other way out, gives a
  // result other than 1, 2 or 3.
  for (QPushButton* Button : {WB, PB, IB})
    Button->setAutoDefault(true);

  connect(WB, &QPushButton::clicked, this, &TFormChoose::WBClick);
  connect(PB, &QPushButton::clicked, this, &TFormChoose::PBClick);
  connect(IB, &QPushButton::clicked, this, &TFormChoose::IBClick);
  Retranslate();
  FitTexts(this);
}

void TFormChoose::Retranslate() {
  //: Title of the window that asks which of several driver preference files to open.
  setWindowTitle(tr("Choose Default Config - (multiple files present)"));
  //: Button: opens the preference file of Wacom's Intuos and Cintiq tablets (product names).
  WB->setText(tr("Intuos or Cintiq"));
  //: Button: opens the preference file of Wacom's Bamboo tablets (a product name).
  PB->setText(tr("Bamboo"));
  //: Button: opens the preference file of a Tablet PC's built-in pen.
  IB->setText(tr("Tablet Pc"));
}

void TFormChoose::changeEvent(QEvent* Event) {
  if (Event->type() == QEvent::LanguageChange)
    Retranslate();
  QDialog::changeEvent(Event);
}

void TFormChoose::WBClick() {
  // 1 is also QDialog::Accepted, so a caller has to compare the number itself rather than test for
  // acceptance: 2 and 3 are choices too.
  done(1);
}

void TFormChoose::PBClick() {
  done(2);
}

void TFormChoose::IBClick() {
  done(3);
}
