#include "application.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// An error that escapes a click handler is shown with its text, and the program goes on.
TEST(ApplicationErrorReport, ShowsAnUnguardedErrorAndKeepsRunning) {
  ASSERT_NE(dynamic_cast<TApplication*>(QCoreApplication::instance()), nullptr);
  QStringList Reported;
  TApplication::SetErrorReport([&](const QString& Text) { Reported << Text; });

  QPushButton Button;
  int Clicks = 0;
  QObject::connect(&Button, &QPushButton::clicked, [&] {
    ++Clicks;
    throw std::runtime_error("Cannot replace C:\\Backup\\FirstRunBackup.bak");
  });
  Button.show();
  QTest::mouseClick(&Button, Qt::LeftButton);
  QTest::mouseClick(&Button, Qt::LeftButton);

  TApplication::SetErrorReport({});
  EXPECT_EQ(Clicks, 2);
  EXPECT_EQ(Reported, QStringList({"Cannot replace C:\\Backup\\FirstRunBackup.bak",
                                   "Cannot replace C:\\Backup\\FirstRunBackup.bak"}));
}

} // namespace
