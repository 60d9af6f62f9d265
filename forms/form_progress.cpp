#include "form_progress.h"

#include "text_fit.h"

#include <QCoreApplication>
#include <QLabel>

TProgressForm::TProgressForm(const QString& Caption, const QString& Step, QWidget* Over)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("ProgressForm"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(Caption);
  setFixedSize(150, 50);
  if (Over) {
    // Centring the client areas centres the frames too, whatever the title bar's height.
    QRect Area(QPoint(), size());
    Area.moveCenter(Over->geometry().center());
    setGeometry(Area);
  }
  Label = new QLabel(Step, this);
  Label->setObjectName(QStringLiteral("ProgressLabel"));
  Label->move(15, 18);
  Label->adjustSize();
  show();
  Refresh();
}

void TProgressForm::SetStep(const QString& Step) {
  Label->setText(Step);
  Label->adjustSize();
  Refresh();
}

void TProgressForm::Refresh() {
  FitTexts(this);
  // A newly shown window is drawn only once its expose event is handled; user
  // input stays queued so the main window takes no clicks during the command.
  repaint();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
