// The advanced curve editor on its own: its layout, filling the edits from a
// record, and what every kind of typed text does to the record on "Apply".
#include "form_edit.h"
#include "scripted_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QString BadInput = QStringLiteral("Incorrect input data...");

// The edits in the order "Apply" reads them, with the field each one stores.
struct TFieldOf {
  const char* Edit;
  std::int32_t Pen::*Field;
};
const std::vector<TFieldOf> ApplyOrder = {{"P1X", &Pen::P1X},           {"P1Y", &Pen::P1Y},          {"P2X", &Pen::P2X},
                                          {"P2Y", &Pen::P2Y},           {"P3X", &Pen::P3X},          {"P3Y", &Pen::P3Y},
                                          {"UT", &Pen::UpperThreshold}, {"LT", &Pen::LowerThreshold}};

class TFormEditTest : public testing::Test {
protected:
  void SetUp() override {
    // A curve whose resolution is not the editor's default, so that a value
    // clamped against another resolution shows.
    Edit.SetData(Original);
  }

  QLineEdit* EditNamed(const char* Name) { return Edit.findChild<QLineEdit*>(Name); }
  Pen Edited() const { return Edit.GetData(); }

  // Valid, distinct texts in all eight edits; each stores itself.
  void TypeValidValues() {
    int Value = 100;
    for (const TFieldOf& F : ApplyOrder)
      EditNamed(F.Edit)->setText(QString::number(Value++));
  }

  const Pen Original{"Eraser", 1023, 10, 20, 300, 400, 1000, 1010, 900, 30, 0, 0};
  std::shared_ptr<TScriptedPrompts> Prompts = std::make_shared<TScriptedPrompts>();
  TFormEdit Edit{Prompts};
};

TEST_F(TFormEditTest, StandsAsDesigned) {
  EXPECT_EQ(Edit.windowTitle(), "Advanced curve editor");
  EXPECT_EQ(Edit.size(), QSize(393, 159));
  EXPECT_EQ(Edit.minimumSize(), Edit.maximumSize());
  const std::vector<std::pair<const char*, QPoint>> Edits = {{"P1Y", {80, 40}},  {"P1X", {152, 40}}, {"P2Y", {80, 64}},
                                                             {"P2X", {152, 64}}, {"P3Y", {80, 88}},  {"P3X", {152, 88}},
                                                             {"LT", {320, 40}},  {"UT", {320, 64}}};
  for (const auto& [Name, Place] : Edits) {
    SCOPED_TRACE(Name);
    ASSERT_NE(EditNamed(Name), nullptr);
    EXPECT_EQ(EditNamed(Name)->geometry(), QRect(Place, QSize(57, 21)));
  }
  for (const auto& [Text, Place] : std::vector<std::pair<QString, QPoint>>{{"Point", {16, 16}},
                                                                           {"Force", {80, 16}},
                                                                           {"Opacity", {152, 16}},
                                                                           {"Pressure threshold", {264, 16}},
                                                                           {"Lower:", {16, 40}},
                                                                           {"Center:", {16, 65}},
                                                                           {"Upper:", {16, 90}},
                                                                           {"Lower:", {256, 40}},
                                                                           {"Upper:", {256, 65}}}) {
    SCOPED_TRACE(Text.toStdString());
    bool Found = false;
    for (const QLabel* Label : Edit.findChildren<QLabel*>())
      Found = Found || (Label->text() == Text && Label->pos() == Place);
    EXPECT_TRUE(Found);
  }
  EXPECT_EQ(Edit.OKButton->text(), "Apply");
  EXPECT_EQ(Edit.OKButton->geometry(), QRect(232, 128, 75, 25));
  EXPECT_TRUE(Edit.OKButton->isDefault());
  EXPECT_TRUE(Edit.OKButton->font().bold());
  EXPECT_EQ(Edit.CancelButton->text(), "Cancel");
  EXPECT_EQ(Edit.CancelButton->geometry(), QRect(310, 128, 75, 25));
}

TEST_F(TFormEditTest, FillsEachEditFromItsFieldOfTheChosenRecord) {
  for (const TFieldOf& F : ApplyOrder) {
    SCOPED_TRACE(F.Edit);
    EXPECT_EQ(EditNamed(F.Edit)->text(), QString::number(Edited().*F.Field));
  }
  // Until "Apply" the curve handed back is the one given, every field.
  EditNamed("P2Y")->setText("777");
  EXPECT_EQ(Edit.GetData(), Original);

  // Another curve refills every edit.
  Edit.SetData(Pen{"Tip", 4095, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0});
  for (const TFieldOf& F : ApplyOrder)
    EXPECT_EQ(EditNamed(F.Edit)->text(), QString::number(Edited().*F.Field)) << F.Edit;
  EXPECT_EQ(EditNamed("P2Y")->text(), "4");
}

TEST_F(TFormEditTest, ClampsToTheChosenRecordsResolution) {
  for (const auto& [Value, Expected] : std::vector<std::pair<std::int32_t, std::int32_t>>{{-5, 0},
                                                                                          {-1, 0},
                                                                                          {0, 0},
                                                                                          {512, 512},
                                                                                          {1023, 1023},
                                                                                          {1024, 1023},
                                                                                          {5000, 1023},
                                                                                          {INT32_MIN, 0},
                                                                                          {INT32_MAX, 1023}}) {
    SCOPED_TRACE(Value);
    EXPECT_EQ(Edit.ClampValue(Value), Expected);
  }
}

// One text typed into each edit in turn, the other seven valid. A text that is
// a whole number is clamped and stored with all the others and the dialog
// closes; any other text stops "Apply" at its edit with the message, the
// edits before it stored, it and those after it untouched, the dialog open.
struct TInputCase {
  const char* Name;
  QString Text;
  std::optional<std::int32_t> Stored; // nothing: not a whole number
};

TEST_F(TFormEditTest, EveryTypedTextEndsClampedOrInTheMessage) {
  // Which texts are whole numbers, and the clamping and the stop in every
  // place, are the parser's (integer_text_test, curve_values_test); these
  // rows prove that each edit reaches its field and the message is shown.
  const std::vector<TInputCase> Cases = {
      {"above the resolution", "5000", 1023},
      {"letters", "abc", std::nullopt},
  };
  for (const TInputCase& Case : Cases) {
    for (std::size_t At = 0; At < ApplyOrder.size(); ++At) {
      SCOPED_TRACE(std::string(Case.Name) + " in " + ApplyOrder[At].Edit);
      Prompts->Shown.clear();
      Edit.SetData(Original);
      Edit.show();
      TypeValidValues();
      EditNamed(ApplyOrder[At].Edit)->setText(Case.Text);

      Edit.OKButton->click();

      for (std::size_t I = 0; I < ApplyOrder.size(); ++I) {
        SCOPED_TRACE(ApplyOrder[I].Edit);
        const std::int32_t Typed = 100 + static_cast<std::int32_t>(I);
        const std::int32_t Value = Edited().*ApplyOrder[I].Field;
        if (I < At)
          EXPECT_EQ(Value, Typed);
        else if (I == At)
          EXPECT_EQ(Value, Case.Stored ? *Case.Stored : Original.*ApplyOrder[I].Field);
        else
          EXPECT_EQ(Value, Case.Stored ? Typed : Original.*ApplyOrder[I].Field);
      }
      EXPECT_EQ(Edited().ButtonName, "Eraser");
      EXPECT_EQ(Edited().PressureResolution, 1023);
      if (Case.Stored) {
        EXPECT_TRUE(Prompts->Shown.empty());
        EXPECT_FALSE(Edit.isVisible());
        EXPECT_EQ(Edit.result(), QDialog::Accepted);
      } else {
        EXPECT_EQ(Prompts->Texts(), std::vector<QString>{BadInput});
        EXPECT_TRUE(Edit.isVisible());
        // The texts stay as typed for the user to correct.
        EXPECT_EQ(EditNamed(ApplyOrder[At].Edit)->text(), Case.Text);
      }
      Edit.hide();
    }
  }
}

// The rule is curve_values_test's; here the editor says so and stays open.
TEST_F(TFormEditTest, ACurveWithoutAPositiveResolutionIsRefusedWithTheReason) {
  Pen NoResolution = Original;
  NoResolution.PressureResolution = -5;
  Edit.SetData(NoResolution);
  Edit.show();
  TypeValidValues();

  Edit.OKButton->click();

  EXPECT_EQ(Edited(), NoResolution);
  EXPECT_EQ(Prompts->Shown, (std::vector<TShownPrompt>{{TShownPrompt::TKind::Error, "Advanced curve editor",
                                                        "This curve has no valid pressure resolution."}}));
  EXPECT_TRUE(Edit.isVisible());
}

TEST_F(TFormEditTest, TakesALowerThresholdAboveTheUpperOneAsTyped) {
  Edit.show();
  EditNamed("UT")->setText("100");
  EditNamed("LT")->setText("900");
  Edit.OKButton->click();
  EXPECT_EQ(Edited().UpperThreshold, 100);
  EXPECT_EQ(Edited().LowerThreshold, 900);
  EXPECT_TRUE(Prompts->Shown.empty());
  EXPECT_FALSE(Edit.isVisible());
}

TEST_F(TFormEditTest, OrdersNoPointsAgainstEachOther) {
  Edit.show();
  // The lower point above the upper one, the middle point off to a corner.
  for (const auto& [Name, Text] : std::vector<std::pair<const char*, QString>>{
           {"P1X", "1000"}, {"P1Y", "1000"}, {"P2X", "0"}, {"P2Y", "1023"}, {"P3X", "5"}, {"P3Y", "7"}})
    EditNamed(Name)->setText(Text);
  Edit.OKButton->click();
  const Pen Stored = Edited();
  EXPECT_EQ(std::vector<std::int32_t>({Stored.P1X, Stored.P1Y, Stored.P2X, Stored.P2Y, Stored.P3X, Stored.P3Y}),
            std::vector<std::int32_t>({1000, 1000, 0, 1023, 5, 7}));
}

TEST_F(TFormEditTest, CancelStoresNothingButKeepsWhatAnEarlierApplyStored) {
  Edit.show();
  TypeValidValues();
  Edit.CancelButton->click();
  EXPECT_EQ(Edited(), Original);
  EXPECT_EQ(Edit.result(), QDialog::Rejected);
  EXPECT_FALSE(Edit.isVisible());

  Edit.SetData(Original);
  Edit.show();
  TypeValidValues();
  EditNamed("P3X")->setText("x");
  Edit.OKButton->click();
  EXPECT_TRUE(Edit.isVisible());
  Edit.CancelButton->click();
  EXPECT_EQ(Edited().P1X, 100);
  EXPECT_EQ(Edited().P2Y, 103);
  EXPECT_EQ(Edited().P3X, Original.P3X);
  EXPECT_EQ(Edited().LowerThreshold, Original.LowerThreshold);
}

} // namespace
