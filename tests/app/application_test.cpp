#include "application.h"

#include <QEvent>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An object whose own event handling fails, outside any reported handler.
class TFailingReceiver : public QObject {
public:
  bool event(QEvent* Event) override {
    if (Event->type() == QEvent::User)
      throw std::runtime_error("Access is denied.");
    return QObject::event(Event);
  }
};

// The application object is the last safety net: an error that escapes an
// event handler is shown with its text, and the program goes on.
TEST(ApplicationErrorReport, ShowsAnErrorThatEscapesAnEventHandler) {
  ASSERT_NE(dynamic_cast<TApplication*>(QCoreApplication::instance()), nullptr);
  QStringList Reported;
  TApplication::SetErrorReport([&](const QString& Text) { Reported << Text; });

  TFailingReceiver Receiver;
  QEvent Event(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&Receiver, &Event));
  QEvent Again(QEvent::User);
  QCoreApplication::sendEvent(&Receiver, &Again);

  TApplication::SetErrorReport({});
  EXPECT_EQ(Reported, QStringList({"Access is denied.", "Access is denied."}));
}

} // namespace
