// The application object: the program's title, and the last safety net of the
// application-wide error report for anything thrown outside a reported handler.
#pragma once

#include "error_report.h"

#include <QApplication>

class TApplication : public QApplication {
public:
  TApplication(int& Argc, char** Argv);

  bool notify(QObject* Receiver, QEvent* Event) override;

  // The report every unguarded error goes to; tests replace it to record what is shown.
  static void SetErrorReport(TErrorReport Report) { ::SetErrorReport(std::move(Report)); }
};
