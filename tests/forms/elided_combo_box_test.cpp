#include "elided_combo_box.h"

#include <gtest/gtest.h>

namespace {

// At its designed width the box shows what fits; too long an entry loses its
// middle, or the part before a kept end, and its tool tip gives it whole.
TEST(ElidedComboBox, ATooLongEntryGivesWayInTheMiddleAndIsWholeInItsToolTip) {
  TElidedComboBox Box;
  Box.show();
  Box.SetHint(QStringLiteral("Application profile"));
  const QString Short = QStringLiteral("Krita (Tip)");
  const QString Long = QStringLiteral("Krita \u2014 \u00d6lfarbe mit Leinen \u2014 Pro Pen 3D (Eraser)");
  const QString KeptEnd = QStringLiteral(" \u2014 Pro Pen 3D (Eraser)");
  Box.addItem(Short);
  Box.addItem(Long);
  Box.addItem(Long);
  Box.setItemData(2, KeptEnd.size(), TElidedComboBox::KeptEndRole);
  Box.addItem(Long);
  Box.setItemData(3, Long.size(), TElidedComboBox::KeptEndRole); // nothing left to give way
  // Room for the kept end and a little more, not for the whole entry.
  const QFontMetrics Metrics = Box.fontMetrics();
  Box.resize(Metrics.horizontalAdvance(KeptEnd + QStringLiteral("Krita")) + 40, Box.sizeHint().height());
  ASSERT_LT(Box.width(), Metrics.horizontalAdvance(Long));

  EXPECT_EQ(Box.ShownText(), Short);
  EXPECT_EQ(Box.toolTip(), "Application profile");

  for (const int Item : {1, 3}) {
    SCOPED_TRACE(Item);
    Box.setCurrentIndex(Item);
    const QString Shown = Box.ShownText();
    EXPECT_LT(Shown.size(), Long.size());
    EXPECT_TRUE(Shown.startsWith(QStringLiteral("Kr"))) << Shown.toStdString();
    EXPECT_TRUE(Shown.endsWith(QStringLiteral("ser)"))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains(QChar(0x2026))) << Shown.toStdString();
    EXPECT_EQ(Box.toolTip(), Long);
  }

  Box.setCurrentIndex(2);
  EXPECT_TRUE(Box.ShownText().endsWith(KeptEnd)) << Box.ShownText().toStdString();
  EXPECT_TRUE(Box.ShownText().startsWith(QStringLiteral("Kr"))) << Box.ShownText().toStdString();

  // Wide enough, the whole entry is shown and the tool tip is the hint again.
  Box.resize(Box.fontMetrics().horizontalAdvance(Long) + 80, Box.height());
  EXPECT_EQ(Box.ShownText(), Long);
  EXPECT_EQ(Box.toolTip(), "Application profile");
}

} // namespace
