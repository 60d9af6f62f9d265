#include "application.h"

#include <QMessageBox>
#include <exception>

namespace {

void ShowErrorBox(const QString& Text) {
  QMessageBox Box(QMessageBox::Critical, QApplication::applicationDisplayName(), Text, QMessageBox::Ok,
                  QApplication::activeWindow());
  Box.exec();
}

TApplication::TReport& CurrentReport() {
  static TApplication::TReport Report = ShowErrorBox;
  return Report;
}

} // namespace

TApplication::TApplication(int& Argc, char** Argv) : QApplication(Argc, Argv) {
  setApplicationName(QStringLiteral("Quillmere"));
  setApplicationDisplayName(QStringLiteral("Quillmere"));
}

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
  // Qt cannot let an exception pass through its event loop, so every error a
  // handler leaves unguarded ends here and is shown instead.
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const std::exception& Error) {
    ReportError(QString::fromUtf8(Error.what()));
  } catch (...) {
    ReportError(QStringLiteral("Unknown error"));
  }
  return false;
}

void TApplication::SetErrorReport(TReport Report) {
  CurrentReport() = Report ? std::move(Report) : TReport(ShowErrorBox);
}

void TApplication::ReportError(const QString& Text) {
  CurrentReport()(Text);
}
