/*
 * Puts up three buttons, each of which ends the modal dialog through done() with its own number,
 * which exec() then returns to the caller.
 */
#include "form_choose_conf.h"

#include "form_layout.h"

#include <QPushButton>

TFormChoose::TFormChoose(QWidget* Parent) : QDialog(Parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FormChoose"));
  setWindowTitle(QStringLiteral("Choose Default Config - (multiple files present)"));
  setFont(FormFont());
  setFixedSize(338, 49);

  WB = PlaceButton(this, QStringLiteral("WB"), QStringLiteral("Intuos or Cintiq"), {8, 8, 105, 33});
  PB = PlaceButton(this, QStringLiteral("PB"), QStringLiteral("Bamboo"), {120, 8, 106, 33});
  IB = PlaceButton(this, QStringLiteral("IB"), QStringLiteral("Tablet Pc"), {232, 8, 99, 33});
  // The focused button answers Enter; Escape, the only other way out, gives a
  // result other than 1, 2 or 3.
  for (QPushButton* Button : {WB, PB, IB})
    Button->setAutoDefault(true);

  connect(WB, &QPushButton::clicked, this, &TFormChoose::WBClick);
  connect(PB, &QPushButton::clicked, this, &TFormChoose::PBClick);
  connect(IB, &QPushButton::clicked, this, &TFormChoose::IBClick);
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
