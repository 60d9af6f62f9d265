#include "form_layout.h"

QFont FormFont() {
  QFont Font(QStringLiteral("Tahoma"));
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(11);
  return Font;
}

QPushButton* PlaceButton(QWidget* Parent, const QString& Name, const QString& Caption, QRect Place) {
  auto* Button = new QPushButton(Caption, Parent);
  Button->setObjectName(Name);
  Button->setGeometry(Place);
  return Button;
}

QLabel* PlaceLabel(QWidget* Parent, const QString& Name, const QString& Caption, int Left, int Top) {
  auto* Label = new QLabel(Caption, Parent);
  Label->setObjectName(Name);
  Label->move(Left, Top);
  Label->adjustSize();
  return Label;
}

QFont Bold(QFont Font) {
  Font.setBold(true);
  return Font;
}
