#include "form_scaling.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>

int ScaleFromDpi(int Value, int ToDpi, int FromDpi) {
  const std::int64_t Numerator = static_cast<std::int64_t>(Value) * ToDpi;
  const std::int64_t Magnitude = (2 * std::llabs(Numerator) + FromDpi) / (2 * static_cast<std::int64_t>(FromDpi));
  return static_cast<int>(Numerator < 0 ? -Magnitude : Magnitude);
}

namespace {

// Only the controls of the design are scaled: Qt's own helper widgets inside a
// combo box or status bar carry no name, or a "qt_" one, and follow their owner.
bool IsDesignedControl(const QWidget* Widget) {
  const QString Name = Widget->objectName();
  return !Widget->isWindow() && !Name.isEmpty() && !Name.startsWith(QLatin1String("qt_"));
}

} // namespace

void ScaleControlFromDpi(QWidget* Control, int FromDpi, TScreenDpi Screen) {
  const QRect Old = Control->geometry();
  const QRect Scaled(ScaleFromDpi(Old.left(), Screen.X, FromDpi), ScaleFromDpi(Old.top(), Screen.Y, FromDpi),
                     ScaleFromDpi(Old.width(), Screen.X, FromDpi), ScaleFromDpi(Old.height(), Screen.Y, FromDpi));
  // Texts and glyphs grow with their controls, or they would be unreadably small
  // in them (and would not fill them) at 150 % or 200 %.
  if (Control->testAttribute(Qt::WA_SetFont) && Control->font().pixelSize() > 0) {
    QFont Font = Control->font();
    Font.setPixelSize(ScaleFromDpi(Font.pixelSize(), Screen.Y, FromDpi));
    Control->setFont(Font);
  }
  if (auto* Button = qobject_cast<QAbstractButton*>(Control); Button && !Button->icon().isNull()) {
    const QSize Icon = Button->iconSize();
    Button->setIconSize(
        {ScaleFromDpi(Icon.width(), Screen.X, FromDpi), ScaleFromDpi(Icon.height(), Screen.Y, FromDpi)});
  }
  const bool FixedSize = Control->minimumSize() == Control->maximumSize();
  if (FixedSize)
    Control->setFixedSize(Scaled.size());
  if (Control->isWindow()) {
    // A window is placed when it is shown (centred on the screen); moving it here
    // would mark its place as chosen, and Qt would no longer centre it.
    Control->resize(Scaled.size());
  } else {
    Control->setGeometry(Scaled);
  }
  // A label sized to its text stays so: text does not grow exactly in proportion.
  // A wrapping label keeps its width and takes the lines its text now needs.
  if (auto* Label = qobject_cast<QLabel*>(Control); Label && !FixedSize) {
    if (Label->wordWrap()) {
      Label->resize(Label->width(), std::max(Label->height(), Label->heightForWidth(Label->width())));
    } else {
      const QSize Needed = Label->sizeHint();
      if (Needed.width() > Label->width())
        Label->resize(Needed.width(), std::max(Needed.height(), Label->height()));
    }
  }
  for (QObject* Child : Control->children()) {
    auto* Widget = qobject_cast<QWidget*>(Child);
    if (Widget && IsDesignedControl(Widget))
      ScaleControlFromDpi(Widget, FromDpi, Screen);
  }
}

void ScaleFormsFromDpi(const QList<QWidget*>& Forms, int FromDpi, TScreenDpi Screen) {
  if (Screen.X == FromDpi && Screen.Y == FromDpi)
    return;
  for (QWidget* Form : Forms)
    ScaleControlFromDpi(Form, FromDpi, Screen);
}

TScreenDpi PrimaryScreenDpi() {
  const QScreen* Screen = QGuiApplication::primaryScreen();
  if (!Screen)
    return {};
  return {static_cast<int>(std::lround(Screen->logicalDotsPerInchX())),
          static_cast<int>(std::lround(Screen->logicalDotsPerInchY()))};
}
