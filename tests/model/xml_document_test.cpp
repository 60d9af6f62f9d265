// The byte scan that bounds how deeply a file nests before it is parsed.
#include "xml_document.h"

#include <gtest/gtest.h>

TEST(ElementDepthBound, NeverLessThanTheDepthOfTheParsedTree) {
  struct TCase {
    const char* Name;
    std::string Text;
    int Depth;      // of the tree pugixml builds
    int Bound = -1; // what the scan gives, where it is more than the depth
  };
  const TCase Cases[] = {
      {"a lone empty element", "<f/>", 1},
      {"an empty element inside two levels", "<a><b><c/></b></a>", 3},
      {"quotes hiding a tag end and an empty-tag mark", "<a x=\"/>\" y='>'><b/></a>", 2},
      {"quotes in a tag and in the text after it", "<a x=\"1\">it's \"so\"<b y='2'/></a>", 2},
      {"a comment hiding tags", "<a><!-- <b><c> --></a>", 1},
      {"character data hiding tags", "<a><![CDATA[<b><c>]]></a>", 1},
      {"a processing instruction hiding tags", "<?xml version=\"1.0\"?><a><?pi <b> ?><b/></a>", 2},
      {"siblings do not add up", "<a><b/><b/><b><c/></b></a>", 3},
      {"a text that looks like an empty tag's end", "<a><b>x/><c/></b></a>", 3},
      // A '>' in the text after an empty element hides where it ended: one too
      // many, never too few.
      {"a text holding '>' after an empty element", "<a><b/>x > y<c/></a>", 2, 3},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    pugi::xml_document Document;
    ASSERT_TRUE(Document.load_string(Case.Text.c_str(), pugi::parse_full));
    ASSERT_EQ(ElementDepth(Document), Case.Depth);
    const std::optional<int> Bound = ElementDepthBound(Case.Text);
    ASSERT_TRUE(Bound.has_value());
    EXPECT_EQ(*Bound, Case.Bound < 0 ? Case.Depth : Case.Bound);
  }
}

TEST(ElementDepthBound, GivesNothingForWhatItDoesNotFollow) {
  // A start tag's quotes are followed only where it may be an empty-element tag
  // or a quote stands before the next '<'; a text the parser refuses may get a
  // bound, which then serves nothing.
  const std::string Cases[] = {"<!DOCTYPE a><a/>", "<a", "<a><b x=\"/></a>", std::string("<\0a\0/\0>\0", 8)};
  for (const std::string& Text : Cases)
    EXPECT_FALSE(ElementDepthBound(Text).has_value()) << Text;
  // The parser takes a '<' in a quoted value, end tags and all, which the scan
  // would count down, to less than the tree's depth.
  const struct {
    std::string Text;
    int Depth;
  } LessThanInValue[] = {
      {"<a x=\"></a></a>\"><b><c/></b></a>", 3},
      {"<a x='></a>'><b/></a>", 2},
      {"<a x='\"' y=\"></a>\"><b/></a>", 2},
  };
  for (const auto& [Text, Depth] : LessThanInValue) {
    SCOPED_TRACE(Text);
    pugi::xml_document Document;
    ASSERT_TRUE(Document.load_string(Text.c_str(), pugi::parse_full));
    ASSERT_EQ(ElementDepth(Document), Depth);
    EXPECT_FALSE(ElementDepthBound(Text).has_value());
  }
}
