// The small window that shows the step a long command is at. The commands run
// on the GUI thread, so the window repaints itself whenever its text changes.
#pragma once

#include <QWidget>

class QLabel;

class TProgressForm : public QWidget {
public:
  // Shows the window at once, centred over Over.
  TProgressForm(const QString& Caption, const QString& Step, QWidget* Over);

  void SetStep(const QString& Step);

private:
  void Place();
  void Refresh();

  QWidget* Over;
  QLabel* Label;
};
