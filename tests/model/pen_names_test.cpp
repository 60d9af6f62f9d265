#include "pen_names.h"

#include "wacom_names.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// libwacom's name for a tool id, or what stands in where the build has no table.
std::string Known(std::uint32_t Type, const char* Otherwise) {
  return std::string(StylusName(Type).value_or(Otherwise));
}

std::vector<std::string> NamesOf(const std::vector<TTransducer>& Pens) {
  std::vector<std::string> Names;
  Names.reserve(Pens.size());
  for (const TTransducer& Pen : Pens)
    Names.push_back(Pen.Name);
  return Names;
}

TEST(PenNames, EachPenIsNamedByWhatTheFileKnowsOfIt) {
  const std::string ProPen2 = Known(0x842, "Pen 0x842");
  const struct {
    const char* Case;
    TPenSeen Pen;
    std::string Name;
    std::optional<std::int64_t> NamedBy;
  } Cases[] = {
      {"libwacom's name for its type", {{0x842}, "", 173856391}, ProPen2, 0x842},
      {"the first type libwacom knows", {{0x4842, 0x80842, 0x842}, "", 1}, Known(0x80842, "Pen 0x4842"), 0x80842},
      {"a name the user gave wins", {{0x842}, "Inking pen", 1}, "Inking pen", 0x842},
      {"a type nobody knows, in hex", {{0x4802, 0x100}, "", 1}, "Pen 0x4802", 0x4802},
      {"no type at all", {{}, "", std::nullopt}, "Pen", std::nullopt},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Case);
    const std::vector<TTransducer> Named = NamePens({Case.Pen});
    ASSERT_EQ(Named.size(), 1u);
    EXPECT_EQ(Named[0].Name, Case.Name);
    EXPECT_EQ(Named[0].Type, Case.NamedBy);
    EXPECT_EQ(Named[0].Serial, Case.Pen.Serial);
  }
}

// Two pens of one kind are told apart by the end of their serials, as long an
// end as it takes; where one has no serial, by their place among their kind.
TEST(PenNames, PensOfOneNameAddTheirSerialsLastDigits) {
  const std::string ProPen2 = Known(0x842, "Pen 0x842");
  EXPECT_THAT(NamesOf(NamePens({{{0x842}, "", 173856391}, {{0x80842}, "", 2}, {{0x842}, "", 50535682}})),
              ElementsAre(ProPen2 + " #6391", Known(0x80842, "Pen 0x80842"), ProPen2 + " #5682"));
  EXPECT_THAT(NamesOf(NamePens({{{0x842}, "", 100056391}, {{0x842}, "", 200056391}, {{0x842}, "", 12}})),
              ElementsAre(ProPen2 + " #100056391", ProPen2 + " #200056391", ProPen2 + " #12"));
  EXPECT_THAT(NamesOf(NamePens({{{0x842}, "Inking", 5}, {{0x842}, "Inking", std::nullopt}})),
              ElementsAre("Inking #1", "Inking #2"));
}

TEST(TabletPens, EntriesOfOneSerialAreOnePenWhateverTheirType) {
  TTabletPens Pens;
  const std::int32_t First = Pens.Add({true, 173856391, std::nullopt, 0x4842, "\\~82:0"}, 0);
  EXPECT_EQ(Pens.Add({true, 50535682, std::nullopt, 0x80842, "\\~82:0"}, 1), First + 1);
  EXPECT_EQ(Pens.Add({true, 173856391, std::nullopt, 0x842, "\\~82:0"}, 1), First);
  // A pen numbered by sequence is told by its sequence and type.
  EXPECT_EQ(Pens.Add({true, std::nullopt, 1, 0x802, ""}, 0), First + 2);
  EXPECT_EQ(Pens.Add({true, std::nullopt, 1, 0x802, ""}, 1), First + 2);
  EXPECT_EQ(Pens.Add({true, std::nullopt, 2, 0x802, ""}, 1), First + 3);
  const std::vector<TTransducer> Named = Pens.Named();
  ASSERT_EQ(Named.size(), 4u);
  EXPECT_EQ(Named[0], (TTransducer{Known(0x842, "Pen 0x4842"), StylusName(0x842) ? 0x842 : 0x4842, 173856391, true}))
      << "named by the first type libwacom knows; the placeholder name is never shown";
  EXPECT_EQ(Named[2].Name, Known(0x802, "Pen 0x802") + " #1");
  EXPECT_EQ(Named[3].Name, Known(0x802, "Pen 0x802") + " #2");
}

// Entries without a TransducerID: the first of each application is one pen,
// the second another, and none of them is taken for a pen the file names.
TEST(TabletPens, EntriesWithoutAnIdArePensByTheirPlaceInTheirApplication) {
  TTabletPens Pens;
  const TTransducerEntry None;
  EXPECT_EQ(Pens.Add(None, 0), 0);
  EXPECT_EQ(Pens.Add(None, 0), 1);
  EXPECT_EQ(Pens.Add(None, 5), 0);
  EXPECT_EQ(Pens.Add({true, 7, std::nullopt, 0x842, ""}, 5), 2);
  EXPECT_EQ(Pens.Add(None, 5), 1);
  const std::vector<TTransducer> Named = Pens.Named();
  EXPECT_THAT(NamesOf(Named), ElementsAre("Pen #1", "Pen #2", Known(0x842, "Pen 0x842")));
  EXPECT_FALSE(Named[0].Identified);
  EXPECT_TRUE(Named[2].Identified);
}

Pen Curve(std::int32_t Tablet, std::int32_t Application, std::int32_t Transducer) {
  Pen Record;
  Record.ButtonName = "Tip";
  Record.TabletIndex = Tablet;
  Record.ApplicationId = Application;
  Record.Transducer = Transducer;
  return Record;
}

// Only an application with curves of more than one pen on a tablet names them.
TEST(ListedPenNames, AreGivenWhereAnApplicationHasSeveralPens) {
  TabletInfo Intuos;
  Intuos.TabletIndex = 0;
  Intuos.Transducers = {{"Pro Pen 2", 0x842, 1, true}, {"Pro Pen 3D", 0x80842, 2, true}};
  TabletInfo Cintiq = Intuos;
  Cintiq.TabletIndex = 1;
  const APen Curves = {Curve(0, 0, 0), Curve(0, 1, 0), Curve(0, 1, 1), Curve(1, 1, 1), Curve(0, 1, -1)};
  EXPECT_THAT(ListedPenNames(Curves, {Intuos, Cintiq}), ElementsAre("", "Pro Pen 2", "Pro Pen 3D", "", ""));
  EXPECT_EQ(CurveLabel("Krita", "Pro Pen 3D", "Eraser"), "Krita \u2014 Pro Pen 3D (Eraser)");
  EXPECT_EQ(CurveLabel("Krita", "", "Tip"), "Krita (Tip)");
}

} // namespace
