// The text fitter on small hand-made windows: a text too long for its control
// takes the free room beside it, stops short of the next control and of the
// window's edge, is cut with its whole text in the tool tip where no room is
// left, and gets its control back as designed once the text is short again.
#include "text_fit.h"

#include "form_layout.h"
#include "form_scaling.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString Ellipsis(QChar(0x2026));

// Ten words of about ten letters: some 600 pixels of text in the windows' font.
QString LongText() {
  return QStringLiteral("Überschrift Längenmaß Schrittweite Druckkurve Spitzenkraft "
                        "Einstellung Schwellwert Mittelpunkt Kurvenform Anpassung");
}

// The width a push button draws its text in: inside its frame.
int TextRoom(const QPushButton* Button) {
  QStyleOptionButton Option;
  Option.initFrom(Button);
  Option.rect = Button->rect();
  return Button->style()->subElementRect(QStyle::SE_PushButtonContents, &Option, Button).width();
}

int Drawn(const QWidget* Control, const QString& Text) {
  return Control->fontMetrics().size(Qt::TextShowMnemonic, Text).width();
}

class TextFit : public testing::Test {
protected:
  void SetUp() override {
    Window.setFont(FormFont());
    Window.resize(400, 120);
  }

  QPushButton* Button(const QString& Text, QRect At) {
    auto* Made = PlaceButton(&Window, QStringLiteral("Button%1").arg(Window.children().size()), Text, At);
    return Made;
  }
  QLabel* Label(const QString& Text, int Left, int Top) {
    return PlaceLabel(&Window, QStringLiteral("Label%1").arg(Window.children().size()), Text, Left, Top);
  }

  QWidget Window;
};

TEST_F(TextFit, ATextThatFitsLeavesItsControlAsDesigned) {
  QPushButton* Apply = Button(QStringLiteral("Apply"), {10, 10, 75, 25});
  QLabel* Caption = Label(QStringLiteral("Lower:"), 10, 50);
  Apply->setToolTip(QStringLiteral("Writes the curves"));
  const QRect Label = Caption->geometry();
  FitTexts(&Window);
  EXPECT_EQ(Apply->geometry(), QRect(10, 10, 75, 25));
  EXPECT_EQ(Apply->text(), QStringLiteral("Apply"));
  EXPECT_EQ(Apply->toolTip(), QStringLiteral("Writes the curves"));
  EXPECT_EQ(Caption->geometry(), Label);
}

// A button grows to the right just as far as its text needs, into room no
// other control holds.
TEST_F(TextFit, AButtonGrowsIntoFreeRoomAsFarAsItsTextNeeds) {
  const QString Text = QStringLiteral("Kurve übernehmen und schließen");
  QPushButton* Apply = Button(Text, {10, 10, 75, 25});
  ASSERT_GT(Drawn(Apply, Text), TextRoom(Apply));
  FitTexts(&Window);
  EXPECT_EQ(Apply->text(), Text);
  EXPECT_EQ(Apply->toolTip(), QString());
  EXPECT_EQ(Apply->x(), 10);
  EXPECT_EQ(Apply->height(), 25);
  EXPECT_GE(TextRoom(Apply), Drawn(Apply, Text));
  // Not further than the text needs: two characters less would no longer fit.
  EXPECT_LT(TextRoom(Apply) - Apply->fontMetrics().horizontalAdvance(QStringLiteral("mm")), Drawn(Apply, Text));
}

// The next control on the row stops the growth a gap short of it; what does not
// fit is cut, and the tool tip gives the whole text above the control's hint.
TEST_F(TextFit, GrowthStopsShortOfTheNextControlAndTheRestIsCut) {
  QPushButton* First = Button(LongText(), {10, 10, 75, 25});
  First->setToolTip(QStringLiteral("Applies the curve"));
  QPushButton* Next = Button(QStringLiteral("Next"), {200, 10, 75, 25});
  // A control on another row does not stand in the way.
  Button(QStringLiteral("Below"), {100, 60, 75, 25});
  FitTexts(&Window);
  EXPECT_GT(First->width(), 75);
  EXPECT_LT(First->geometry().right(), Next->x());
  EXPECT_GE(First->geometry().right(), Next->x() - 10);
  EXPECT_TRUE(First->text().endsWith(Ellipsis)) << First->text().toStdString();
  EXPECT_TRUE(LongText().startsWith(First->text().chopped(1)));
  EXPECT_GE(TextRoom(First), Drawn(First, First->text()));
  EXPECT_EQ(First->toolTip(), LongText() + QStringLiteral("\nApplies the curve"));
  EXPECT_EQ(FullText(First), LongText());
  EXPECT_EQ(Next->geometry(), QRect(200, 10, 75, 25));
}

TEST_F(TextFit, TheWindowsEdgeStopsGrowthAndAControlStickingOutIsPulledIn) {
  QPushButton* Last = Button(LongText(), {300, 10, 75, 25});
  // Sized to its text, the label reaches far beyond the window.
  QLabel* Step = Label(LongText(), 20, 60);
  ASSERT_GT(Step->geometry().right(), Window.width());
  FitTexts(&Window);
  for (QWidget* Control : std::initializer_list<QWidget*>{Last, Step}) {
    SCOPED_TRACE(Control->objectName().toStdString());
    EXPECT_LT(Control->geometry().right(), Window.width());
    EXPECT_GE(Control->geometry().right(), Window.width() - 20);
    EXPECT_EQ(Control->toolTip(), LongText());
  }
  EXPECT_TRUE(Step->text().endsWith(Ellipsis));
  EXPECT_LE(Step->fontMetrics().horizontalAdvance(Step->text()), Step->contentsRect().width());
}

// A right-aligned label grows to the left, and stops short of the control there.
TEST_F(TextFit, ARightAlignedLabelGrowsToTheLeft) {
  QLabel* Before = Label(QStringLiteral("Kraft"), 10, 10);
  QLabel* Value = Label(QStringLiteral("Wert"), 300, 10);
  Value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const int Right = Value->geometry().right();
  Value->setText(LongText());
  FitTexts(&Window);
  EXPECT_EQ(Value->geometry().right(), Right);
  EXPECT_GT(Value->x(), Before->geometry().right());
  EXPECT_LT(Value->x(), 300);
  EXPECT_TRUE(Value->text().endsWith(Ellipsis));
  EXPECT_EQ(Value->toolTip(), LongText());
}

// The next fit starts from the whole text: fitting twice changes nothing, and a
// shorter text brings back the designed width and the control's own hint.
TEST_F(TextFit, TheNextFitStartsOverFromTheWholeTextAndTheDesign) {
  QPushButton* First = Button(LongText(), {10, 10, 75, 25});
  First->setToolTip(QStringLiteral("Applies the curve"));
  Button(QStringLiteral("Next"), {200, 10, 75, 25});
  FitTexts(&Window);
  const QString Cut = First->text();
  const QRect Fitted = First->geometry();
  FitTexts(&Window);
  EXPECT_EQ(First->text(), Cut);
  EXPECT_EQ(First->geometry(), Fitted);
  EXPECT_EQ(First->toolTip(), LongText() + QStringLiteral("\nApplies the curve"));

  First->setText(QStringLiteral("Apply"));
  FitTexts(&Window);
  EXPECT_EQ(First->text(), QStringLiteral("Apply"));
  EXPECT_EQ(First->geometry(), QRect(10, 10, 75, 25));
  EXPECT_EQ(First->toolTip(), QStringLiteral("Applies the curve"));
  EXPECT_EQ(FullText(First), QStringLiteral("Apply"));

  // A hint the window sets anew while the text is cut is the one kept under it.
  First->setText(LongText());
  FitTexts(&Window);
  First->setToolTip(QStringLiteral("Another hint"));
  First->setText(LongText());
  FitTexts(&Window);
  EXPECT_EQ(First->toolTip(), LongText() + QStringLiteral("\nAnother hint"));
}

// Scaled after a fit, a widened control still gets back its designed width,
// scaled with the window, once its text is short again.
TEST_F(TextFit, AControlWidenedBeforeScalingGetsItsScaledWidthBack) {
  QPushButton* First = Button(QStringLiteral("Kurve übernehmen und schließen"), {10, 10, 75, 25});
  FitTexts(&Window);
  ASSERT_GT(First->width(), 75);
  ScaleFormsFromDpi({&Window}, 96, {192, 192});
  FitTexts(&Window);
  EXPECT_GE(TextRoom(First), Drawn(First, First->text()));
  First->setText(QStringLiteral("Apply"));
  FitTexts(&Window);
  EXPECT_EQ(First->geometry(), QRect(20, 20, 150, 50));
}

// A label of fixed size stays fixed at its new width (the window scaling keeps
// such labels at their scaled size); the shortcut key's '&' is not part of the
// tool tip.
TEST_F(TextFit, AFixedLabelStaysFixedAndTheShortcutMarkIsLeftOutOfTheTip) {
  QLabel* Fixed = Label(QStringLiteral("Wert"), 10, 10);
  Fixed->setFixedSize(40, 13);
  Fixed->setText(QStringLiteral("Druckschwellwert"));
  QPushButton* Open = Button(QStringLiteral("Ö&ffnen und Kurven && Einstellungen laden"), {10, 40, 75, 25});
  Button(QStringLiteral("Next"), {120, 40, 75, 25});
  FitTexts(&Window);
  EXPECT_GT(Fixed->width(), 40);
  EXPECT_EQ(Fixed->minimumWidth(), Fixed->width());
  EXPECT_EQ(Fixed->maximumWidth(), Fixed->width());
  EXPECT_EQ(Fixed->text(), QStringLiteral("Druckschwellwert"));
  EXPECT_TRUE(Open->text().endsWith(Ellipsis)) << Open->text().toStdString();
  EXPECT_EQ(Open->toolTip(), QStringLiteral("Öffnen und Kurven & Einstellungen laden"));
}

// Controls a layout places, wrapping labels and pictures are left alone.
TEST_F(TextFit, LayoutsWrappingLabelsAndPicturesAreLeftAlone) {
  auto* Row = new QWidget(&Window);
  Row->setObjectName(QStringLiteral("Row"));
  Row->setGeometry(0, 0, 100, 30);
  auto* InLayout = new QPushButton(LongText(), Row);
  auto* Layout = new QHBoxLayout(Row);
  Layout->addWidget(InLayout);
  QLabel* Wrapped = Label(LongText(), 10, 40);
  Wrapped->setWordWrap(true);
  Wrapped->setFixedWidth(100);
  QLabel* Picture = Label(QString(), 10, 80);
  QPixmap Pixels(16, 16);
  Pixels.fill(Qt::red);
  Picture->setPixmap(Pixels);
  const QRect WrappedAt = Wrapped->geometry(), PictureAt = Picture->geometry();
  FitTexts(&Window);
  EXPECT_EQ(InLayout->text(), LongText());
  EXPECT_EQ(InLayout->toolTip(), QString());
  EXPECT_EQ(Wrapped->text(), LongText());
  EXPECT_EQ(Wrapped->geometry(), WrappedAt);
  EXPECT_EQ(Picture->geometry(), PictureAt);
}

} // namespace

namespace {

// The graph's information line: a caption just before its value moves left
// when its text would reach into the value, no further than the control before
// it, comes back with a short text, and is not cut by a fit meanwhile.
TEST_F(TextFit, ACaptionMovesLeftOfItsValueAndBack) {
  QLabel* Title = Label(QStringLiteral("Info"), 10, 0);
  QLabel* Caption = Label(QStringLiteral("Force:"), 200, 0);
  QLabel* Value = Label(QStringLiteral("512"), 240, 0);
  KeepBefore(Caption, Value);
  EXPECT_EQ(Caption->x(), 200);

  Caption->setText(QStringLiteral("Druckkraft:"));
  Caption->adjustSize();
  KeepBefore(Caption, Value);
  FitTexts(&Window);
  EXPECT_LT(Caption->x(), 200);
  EXPECT_LT(Caption->x() + Caption->fontMetrics().horizontalAdvance(Caption->text()), Value->x());
  EXPECT_EQ(Caption->text(), QStringLiteral("Druckkraft:"));
  EXPECT_EQ(Caption->toolTip(), QString());

  Caption->setText(LongText());
  Caption->adjustSize();
  KeepBefore(Caption, Value);
  EXPECT_GT(Caption->x(), Title->geometry().right());

  Caption->setText(QStringLiteral("Force:"));
  Caption->adjustSize();
  KeepBefore(Caption, Value);
  EXPECT_EQ(Caption->x(), 200);
}

TEST_F(TextFit, ALabelTooShortForItsScriptGrowsDownAndBackWithALowerText) {
  QLabel* Heading = Label(QStringLiteral("Point"), 10, 10);
  const QRect Designed = Heading->geometry();
  // CJK letters come from a fallback font whose lines are taller than Tahoma's.
  Heading->setText(QStringLiteral("\u70b9 \u529b\u5ea6"));
  ASSERT_GT(Heading->fontMetrics().size(0, Heading->text()).height(), Designed.height()) << "no taller CJK font here";
  FitTexts(&Window);
  EXPECT_EQ(Heading->y(), Designed.y());
  EXPECT_GE(Heading->height(), Heading->fontMetrics().size(0, Heading->text()).height());
  Heading->setText(QStringLiteral("Point"));
  FitTexts(&Window);
  EXPECT_EQ(Heading->geometry(), Designed);
}

} // namespace
