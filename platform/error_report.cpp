/*
 * Routes error texts through one replaceable function object, which is a modal message box until
 * another is installed.
 */
#include "error_report.h"

#include <QApplication>
#include <QMessageBox>

namespace {

void ShowErrorBox(const QString& Text) {
  QMessageBox Box(QMessageBox::Critical, QApplication::applicationDisplayName(), Text, QMessageBox::Ok,
                  QApplication::activeWindow());
  Box.exec();
}

// Returned by reference so that SetErrorReport replaces the very object ReportError calls.
TErrorReport& CurrentReport() {
  static TErrorReport Report = ShowErrorBox;
  return Report;
}

} // namespace

void ReportError(const QString& Text) {
  CurrentReport()(Text);
}

void SetErrorReport(TErrorReport Report) {
  // Calling an empty std::function throws, so an empty report is turned into the box here.
  CurrentReport() = Report ? std::move(Report) : TErrorReport(ShowErrorBox);
}
