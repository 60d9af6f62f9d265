// The application object: the program's title and the application-wide error
// report that shows any error a handler did not catch, without ending the program.
#pragma once

#include <QApplication>
#include <functional>

class TApplication : public QApplication {
public:
  using TReport = std::function<void(const QString& Text)>;

  TApplication(int& Argc, char** Argv);

  bool notify(QObject* Receiver, QEvent* Event) override;

  // Shows Text to the user; tests replace it to record what is reported.
  static void SetErrorReport(TReport Report);
  static void ReportError(const QString& Text);
};
