// The about box on its own: its layout and the homepage line as a link.
#include "form_about.h"
#include "recording_launcher.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(TAboutBoxTest, StandsAsDesigned) {
  TAboutBox Box(std::make_shared<TRecordingUrlOpener>());
  Box.SetHomePage("https://pens.example.net/");
  EXPECT_EQ(Box.windowTitle(), "About");
  EXPECT_EQ(Box.size(), QSize(366, 135));
  EXPECT_EQ(Box.minimumSize(), Box.maximumSize());
  EXPECT_EQ(Box.Image1->geometry(), QRect(8, 8, 64, 64));
  EXPECT_FALSE(Box.Image1->pixmap().isNull());
  EXPECT_EQ(Box.Version->pos(), QPoint(93, 16));
  // The project's version and the word size of this very build.
  EXPECT_EQ(Box.Version->text(), QStringLiteral("Quillmere version: %1 - %2")
                                     .arg(QStringLiteral(QUILLMERE_PROJECT_VERSION),
                                          QSysInfo::WordSize == 64 ? QStringLiteral("x64") : QStringLiteral("x32")));
  EXPECT_TRUE(Box.Version->font().bold());
  EXPECT_EQ(Box.Comments->pos(), QPoint(148, 36));
  EXPECT_EQ(Box.Comments->text(), "Homepage: https://pens.example.net/");
  EXPECT_TRUE(Box.Comments->wordWrap());
  EXPECT_EQ(Box.Comments->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Box.Label2->pos(), QPoint(48, 78));
  EXPECT_TRUE(Box.Label2->text().isEmpty());
  EXPECT_EQ(Box.OKButton->text(), "OK");
  EXPECT_EQ(Box.OKButton->geometry(), QRect(247, 104, 110, 25));
  EXPECT_TRUE(Box.OKButton->isDefault());
}

TEST(TAboutBoxTest, ClickingTheHomepageLineOpensItAndLeavesTheBoxOpen) {
  auto Urls = std::make_shared<TRecordingUrlOpener>();
  TAboutBox Box(Urls);
  Box.SetHomePage("https://pens.example.net/");
  Box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));

  QTest::mouseClick(Box.Comments, Qt::LeftButton);
  EXPECT_EQ(Urls->Urls, std::vector<QString>{"https://pens.example.net/"});
  EXPECT_TRUE(Box.isVisible());
  // Clicks elsewhere in the box open nothing.
  QTest::mouseClick(Box.Version, Qt::LeftButton);
  QTest::mouseClick(&Box, Qt::LeftButton, {}, QPoint(300, 20));
  EXPECT_EQ(Urls->Urls.size(), 1u);

  QTest::mouseClick(Box.OKButton, Qt::LeftButton);
  EXPECT_FALSE(Box.isVisible());
  EXPECT_EQ(Box.result(), QDialog::Accepted);
}

// A file on this computer (the shipped README) is shown as its path in the
// platform's spelling, and the click opens that very file.
TEST(TAboutBoxTest, AFileAsHomepageShowsItsPathAndOpensIt) {
  auto Urls = std::make_shared<TRecordingUrlOpener>();
  TAboutBox Box(Urls);
  const QString Path = QDir::temp().filePath("Program Files/Quillmère/README.md");
  const QString Address = QUrl::fromLocalFile(Path).toString();
  Box.SetHomePage(Address);
  EXPECT_EQ(Box.HomePage(), Address);
  EXPECT_EQ(Box.Comments->text().remove(QChar(0x200B)), "Homepage: " + QDir::toNativeSeparators(Path));
  EXPECT_EQ(Box.Comments->toolTip(), Address);
  Box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
  // Long paths wrap after a folder rather than run out of the box.
  EXPECT_LE(Box.Comments->geometry().right(), Box.width());
  QTest::mouseClick(Box.Comments, Qt::LeftButton);
  ASSERT_EQ(Urls->Urls.size(), 1u);
  EXPECT_EQ(QUrl(Urls->Urls[0]).toLocalFile(), Path);
}

} // namespace
