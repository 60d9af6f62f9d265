#include "form_progress.h"

#include "form_layout.h"
#include "text_fit.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>

TProgressForm::TProgressForm(const QString& Caption, const QString& Step, QWidget* Over)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Over(Over) {
  setObjectName(QStringLiteral("ProgressForm"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(Caption);
  // The windows' font, scaled to the screen as the other windows scale theirs.
  QFont Font = FormFont();
  Font.setPixelSize(static_cast<int>(std::lround(Font.pixelSize() * logicalDpiY() / 96.0)));
  setFont(Font);
  Label = new QLabel(Step, this);
  Label->setObjectName(QStringLiteral("ProgressLabel"));
  Place();
  show();
  Refresh();
}

// 150 × 50 with the step at 15, 18 at 96 dpi, scaled as the fonts are, and as
// wide as a longer step needs, centred over the window it reports for.
void TProgressForm::Place() {
  const double Scale = logicalDpiY() / 96.0;
  const auto Scaled = [Scale](int Value) { return static_cast<int>(std::lround(Value * Scale)); };
  Label->move(Scaled(15), Scaled(18));
  Label->adjustSize();
  setFixedSize(std::max(Scaled(150), Label->width() + 2 * Label->x()),
               std::max(Scaled(50), Label->height() + Scaled(32)));
  if (Over) {
    // Centring the client areas centres the frames too, whatever the title bar's height.
    QRect Area(QPoint(), size());
    Area.moveCenter(Over->geometry().center());
    setGeometry(Area);
  }
}

void TProgressForm::SetStep(const QString& Step) {
  Label->setText(Step);
  Place();
  Refresh();
}

void TProgressForm::Refresh() {
  FitTexts(this);
  // A newly shown window is drawn only once its expose event is handled; user
  // input stays queued so the main window takes no clicks during the command.
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
