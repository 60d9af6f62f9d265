// The dialogs and the test pad follow a change of language at run time: with a
// translator installed every text they show is the translator's, those that
// follow the state too, and once it is removed every text is the English it was.
#include "form_fixture.h"
#include "form_test_pad.h"
#include "preference_xml.h"
#include "test_translators.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <set>
#include <string>

namespace {

// Marks every text of the given contexts: "Source" becomes "⟦Source⟧", and
// "⟦Source|disambiguation⟧" where the text has one. Other contexts are left to
// the source text.

// One text a window shows. Words: a text the window words itself (its title, a
// label, a button, a list entry), as opposed to what the user typed or a tip.
struct TShownText {
  QString Where;
  QString Text;
  bool Words;

  bool operator==(const TShownText&) const = default;
};

void PrintTo(const TShownText& Shown, std::ostream* Out) {
  *Out << Shown.Where.toStdString() << ": \"" << Shown.Text.toStdString() << '"';
}

// Every text of Window and of all its child widgets, in a fixed order.
std::vector<TShownText> TextsOf(const QWidget& Window) {
  std::vector<TShownText> Texts{{Window.objectName() + QStringLiteral(" title"), Window.windowTitle(), true}};
  for (const QWidget* Child : Window.findChildren<QWidget*>()) {
    const QString Where = Window.objectName() + QStringLiteral("/") + Child->objectName();
    if (const auto* Label = qobject_cast<const QLabel*>(Child))
      Texts.push_back({Where, Label->text(), true});
    else if (const auto* Button = qobject_cast<const QAbstractButton*>(Child))
      Texts.push_back({Where, Button->text(), true});
    else if (const auto* Edit = qobject_cast<const QLineEdit*>(Child))
      Texts.push_back({Where, Edit->text(), false});
    if (const auto* List = qobject_cast<const QComboBox*>(Child))
      for (int I = 0; I < List->count(); ++I)
        Texts.push_back({Where + QStringLiteral("[%1]").arg(I), List->itemText(I), true});
    if (!Child->toolTip().isEmpty())
      Texts.push_back({Where + QStringLiteral(" tip"), Child->toolTip(), false});
  }
  return Texts;
}

class TDialogsLanguageTest : public TFormFixture {
protected:
  std::string Text(const QWidget& Window, const char* Name) const {
    return Part<QLabel>(Window, Name)->text().toStdString();
  }
};

TEST_F(TDialogsLanguageTest, ALanguageChangeRewordsEveryTextAndGoingBackRestoresTheEnglish) {
  WriteDriverFile(
      "Wacom_Tablet.dat",
      PreferenceXml({{0, "Default"}}, {{"Intuos",
                                        {{0, TCurveEntry{"Tip", 1023, 20, 12, "20 0 512 512 1023 1023"},
                                          TCurveEntry{"Eraser", 1023, 41, 33, "40 0 512 512 1023 1023"}}}}}));
  ShowForm();
  About->SetHomePage(QStringLiteral("https://pens.example.net/"));
  Edit->SetData(ShownPen());
  Part<QToolButton>(*Form, "BtTestPad")->click();
  TFormTestPad* Pad = Form->GetTestPad();
  ASSERT_NE(Pad, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Pad));
  // A mouse stroke in the fit's first round: the pad's force line, its notice
  // and the fit's step now follow what happened.
  Pad->BtFitClick();
  QTest::mousePress(Pad->Canvas(), Qt::LeftButton, {}, {30, 30});
  QTest::mouseMove(Pad->Canvas(), {80, 40});
  QTest::mouseRelease(Pad->Canvas(), Qt::LeftButton, {}, {80, 40});
  ASSERT_EQ(Pad->Strokes().Strokes().size(), 1u);
  ASSERT_TRUE(Text(*Pad, "PadNotice").starts_with("A mouse has no pressure")) << Text(*Pad, "PadNotice");

  const std::vector<const QWidget*> Windows = {Edit.get(), About.get(), Choose.get(), Pad};
  std::vector<std::vector<TShownText>> English;
  English.reserve(Windows.size());
  for (const QWidget* Window : Windows)
    English.push_back(TextsOf(*Window));

  TMarkingTranslator Marking({"TFormEdit", "TAboutBox", "TFormChoose", "TFormTestPad", "TFitWalk", "CurveFit"}, "⟦",
                             "⟧", true);
  ASSERT_TRUE(QCoreApplication::installTranslator(&Marking));
  QCoreApplication::processEvents();

  for (const QWidget* Window : Windows) {
    for (const TShownText& Shown : TextsOf(*Window)) {
      if (Shown.Words && !Shown.Text.isEmpty()) {
        EXPECT_TRUE(Shown.Text.startsWith(QStringLiteral("⟦"))) << testing::PrintToString(Shown);
      }
    }
  }
  // The two "Lower:" rows are told apart, and the texts made of others are
  // made of the translated ones.
  EXPECT_EQ(Text(*Edit, "LabelLower"), "⟦Lower:|control point⟧");
  EXPECT_EQ(Text(*Edit, "LabelLT"), "⟦Lower:|threshold⟧");
  EXPECT_EQ(Text(*About, "Comments"), "⟦Homepage: https://pens.example.net/⟧");
  EXPECT_EQ(Text(*Pad, "PadFitStep"),
            "⟦⟦Round 1 of 3: the lightest touch you still want to register. Draw 3 strokes (0 of 3 drawn).⟧ The fit "
            "needs the pen: a mouse has no pressure.⟧");
  EXPECT_TRUE(Text(*Pad, "PadStrokeInfo").starts_with("⟦Peak force: ⟦")) << Text(*Pad, "PadStrokeInfo");
  EXPECT_EQ(Part<QComboBox>(*Pad, "PadPressure")->itemText(1).toStdString(), "⟦unchanged⟧");

  ASSERT_TRUE(QCoreApplication::removeTranslator(&Marking));
  QCoreApplication::processEvents();

  for (std::size_t I = 0; I < Windows.size(); ++I) {
    SCOPED_TRACE(Windows[I]->objectName().toStdString());
    EXPECT_EQ(TextsOf(*Windows[I]), English[I]);
  }
}

} // namespace
