// The application-wide error report: an error that no command guards itself is
// shown to the user with its text, and the program goes on.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>
#include <utility>

using TErrorReport = std::function<void(const QString& Text)>;

// Shows Text as an error message (or hands it to the report a test installed).
void ReportError(const QString& Text);

// Replaces the report; an empty one restores the message box.
void SetErrorReport(TErrorReport Report);

// Runs Handler and reports anything it throws. Qt cannot let an exception pass
// through its own frames, so every handler Qt calls is wrapped in this.
template <typename THandler>
void RunReported(THandler&& Handler) {
  try {
    std::forward<THandler>(Handler)();
  } catch (const std::exception& Error) {
    ReportError(QString::fromUtf8(Error.what()));
  } catch (...) {
    //: The whole text of an error message box, for an error that came with no description of its own.
    ReportError(QCoreApplication::translate("ErrorReport", "Unknown error"));
  }
}

// A slot for connect(): calls Method on Object with the signal's arguments, reported.
template <typename TObject, typename... TArgs>
auto Reported(TObject* Object, void (TObject::*Method)(TArgs...)) {
  return [Object, Method](TArgs... Args) { RunReported([&] { (Object->*Method)(Args...); }); };
}
