/*
 * Checks the arithmetic that converts pixel lengths between resolutions, then its effect on whole
 * forms. The form tests pass both resolutions explicitly, so the expected sizes are fixed numbers
 * that do not follow the screen's own resolution.
 */
#include "form_scaling.h"
#include "form_choose_conf.h"
#include "form_part.h"
#include "form_tablet.h"
#include "graph_image.h"
#include "program_folder.h"
#include "temp_folder.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The negative case tells this rule from adding a half and rounding down: -3 * 144 / 96 is -4.5,
// which must give -5, not -4.
TEST(FormScaling, RoundsHalvesAwayFromZero) {
  struct Case {
    int Value, Dpi, Expected;
  };
  for (const Case& C : std::initializer_list<Case>{
           {757, 144, 1136}, // 1135.5
           {591, 144, 887},  // 886.5
           {500, 144, 750},
           {338, 120, 423}, // 422.5
           {105, 120, 131}, // 131.25
           {33, 120, 41},   // 41.25
           {-3, 144, -5},   // -4.5
           {0, 120, 0},
       }) {
    SCOPED_TRACE(testing::Message() << C.Value << " at " << C.Dpi);
    EXPECT_EQ(ScaleFromDpi(C.Value, C.Dpi, 96), C.Expected);
  }
}

TEST(FormScaling, ScalesTheChooserAndItsButtonsAt120Dpi) {
  TFormChoose Chooser;
  ScaleFormsFromDpi({&Chooser}, 96, {120, 120});
  EXPECT_EQ(Chooser.width(), 423);
  EXPECT_EQ(Chooser.WB->geometry(), QRect(10, 10, 131, 41));
  EXPECT_EQ(Chooser.IB->geometry(), QRect(290, 10, 124, 41));
}

TEST(FormScaling, ScalesTheMainWindowAndItsGraphAt144Dpi) {
  TTempFolder Program;
  SetProgramFolder(Program.Path());
  {
    // The inner block destroys the window while the program folder is still set; the reset below
    // comes only afterwards.
    TTabletForm Window{TDesktop{}};
    ScaleFormsFromDpi({&Window}, 96, {144, 144});
    EXPECT_EQ(Window.size(), QSize(1136, 887));
    EXPECT_EQ(Part<TGraphImage>(Window, "Image")->size(), QSize(750, 750));
    EXPECT_EQ(Part<QPushButton>(Window, "BtApply")->geometry(), QRect(36, 720, 192, 48));
  }
  SetProgramFolder("");
}

TEST(FormScaling, LeavesEverythingAloneAt96Dpi) {
  TFormChoose Chooser;
  // Taken before scaling, since the call changes the form in place.
  const QRect Before = Chooser.PB->geometry();
  ScaleFormsFromDpi({&Chooser}, 96, {96, 96});
  EXPECT_EQ(Chooser.width(), 338);
  EXPECT_EQ(Chooser.PB->geometry(), Before);
}

} // namespace
