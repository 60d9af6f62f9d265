/*
 * Checks that a member function wrapped by Reported still gets its arguments, and that the text of
 * what it throws reaches the callback set with SetErrorReport.
 */
#include "error_report.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class TThrowingButton : public QPushButton {
public:
  int Clicks = 0;
  void Click() {
    // Counted before the throw, so a click that ends in an exception still shows here.
    ++Clicks;
    throw std::runtime_error("Cannot replace C:\\Backup\\FirstRunBackup.bak");
  }
};

// A reported handler shows what it throws and the window goes on working.
TEST(ErrorReport, AReportedHandlerShowsItsErrorAndTheWindowGoesOn) {
  QStringList Shown;
  SetErrorReport([&](const QString& Text) { Shown << Text; });
  TThrowingButton Button;
  QObject::connect(&Button, &QPushButton::clicked, &Button, Reported(&Button, &TThrowingButton::Click));
  Button.show();
  QTest::mouseClick(&Button, Qt::LeftButton);
  QTest::mouseClick(&Button, Qt::LeftButton);
  // The callback holds Shown by reference, so it is replaced before Shown goes out of scope.
  SetErrorReport({});

  EXPECT_EQ(Button.Clicks, 2);
  EXPECT_EQ(Shown, QStringList({"Cannot replace C:\\Backup\\FirstRunBackup.bak",
                                "Cannot replace C:\\Backup\\FirstRunBackup.bak"}));
}

TEST(ErrorReport, ArgumentsReachTheHandler) {
  struct TReceiver : QObject {
    int Got = 0;
    void Take(int Value) { Got = Value; }
  } Receiver;
  Reported(&Receiver, &TReceiver::Take)(42);
  EXPECT_EQ(Receiver.Got, 42);
}

} // namespace
