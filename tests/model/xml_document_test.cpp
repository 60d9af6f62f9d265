// The byte scan that bounds how deeply a file nests before it is parsed, what is
// refused before it is read, and the writer that keeps a write's cause.
#include "xml_document.h"

#include "special_files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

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

// What is no regular file is refused before it is opened (a FIFO would wait for a
// writer for ever), and a file over the limit by its size, before it is read.
TEST(ParsePreferenceFile, RefusesWhatIsNoFileAndWhatIsTooLargeUnread) {
  TTempFolder Temp;
  struct TCase {
    std::string Name;
    std::string Path;
    TReadStatus Status;
    std::string Reason;
  };
  std::vector<TCase> Cases;
  for (const TSpecialFile& Special : MakeSpecialFiles(Temp.Path()))
    Cases.push_back({Special.Name, Special.Path, TReadStatus::CannotOpen, Special.Path + " is not a file."});
  // Sparse: they cost no disk.
  const auto Sized = [&](const std::string& Name, std::uintmax_t Size) {
    const std::string Path = Temp.Write(Name, "<root/>");
    std::filesystem::resize_file(PathOf(Path), Size);
    return Path;
  };
  const std::string Over = Sized("over.dat", MaxPreferenceFileBytes + 1);
  Cases.push_back({"a byte over 64 MiB", Over, TReadStatus::TooLarge,
                   "The file " + Over + " is larger than 64 MiB, more than a preference file holds."});
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TFifoWatchdog Watchdog(Case.Path);
    TReadResult Failure;
    EXPECT_EQ(ParsePreferenceFile(Case.Path, &Failure), nullptr);
    EXPECT_FALSE(Watchdog.Hung());
    EXPECT_EQ(Failure.Status, Case.Status);
    EXPECT_EQ(Failure.Reason, Case.Reason);
  }
  // Read whole: pugixml takes the NULs after the element for the end of the text.
  TReadResult Failure;
  const auto AtLimit = ParsePreferenceFile(Sized("limit.dat", MaxPreferenceFileBytes), &Failure);
  ASSERT_NE(AtLimit, nullptr) << Failure.Reason;
  EXPECT_STREQ(AtLimit->document_element().name(), "root");
}

// pugixml's own file writer drops a failed fwrite; this one keeps its cause.
TEST(FileWriter, KeepsTheCauseOfTheFirstFailedWrite) {
  pugi::xml_document Document;
  ASSERT_TRUE(Document.load_string(("<root>" + std::string(1 << 16, 'x') + "</root>").c_str()));
#ifndef _WIN32
  // A real ENOSPC, unbuffered so that the first write fails.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> Full(std::fopen("/dev/full", "wb"), std::fclose);
  ASSERT_TRUE(Full);
  std::setvbuf(Full.get(), nullptr, _IONBF, 0);
  TFileWriter ToFull(Full.get());
  Document.save(ToFull);
  EXPECT_EQ(ToFull.Failure(), std::errc::no_space_on_device);
#endif
  TTempFolder Temp;
  const std::string Path = Temp.File("written.xml");
  {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(std::fopen(Path.c_str(), "wb"), std::fclose);
    ASSERT_TRUE(File);
    TFileWriter Writer(File.get());
    Document.save(Writer, "", pugi::format_raw);
    EXPECT_FALSE(Writer.Failure());
  }
  EXPECT_EQ(TTempFolder::Read(Path), "<?xml version=\"1.0\"?><root>" + std::string(1 << 16, 'x') + "</root>");
}
