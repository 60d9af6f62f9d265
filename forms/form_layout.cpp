#include "form_layout.h"

#include <QFile>
#include <QFontDatabase>

namespace {

// The windows are laid out for Tahoma's metrics. Outside Windows, Wine's
// metric-compatible Tahoma serves when fontconfig does not know one.
void EnsureTahoma() {
  static const bool Done = [] {
    const QString WineTahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    // Only the regular face: Wine's bold face draws small sizes like the regular
    // one, while Qt's own emboldening of the regular face reads as bold.
    if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")) && QFile::exists(WineTahoma))
      QFontDatabase::addApplicationFont(WineTahoma);
    return true;
  }();
  (void)Done;
}

} // namespace

QFont FormFont() {
  EnsureTahoma();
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
