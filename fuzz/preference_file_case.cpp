#include "preference_file_case.h"

#include "data_class_xml.h"
#include "file_system.h"
#include "xml_document.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

// Declared ahead because CaseFolder registers it for exit and it calls CaseFolder in turn.
void RemoveCaseFolder();

const std::filesystem::path& CaseFolder() {
  static const std::filesystem::path Folder = [] {
#ifdef _WIN32
    const std::string Unique = std::to_string(std::rand());
#else
    const std::string Unique = std::to_string(getpid());
#endif
    auto Path = std::filesystem::temp_directory_path() / ("quillmere-fuzz-" + Unique);
    std::filesystem::create_directories(Path);
    return Path;
  }();
  // Registered once the path exists, so that it runs before the path is destroyed.
  [[maybe_unused]] static const bool CleanUp = std::atexit(RemoveCaseFolder) == 0;
  return Folder;
}

void RemoveCaseFolder() {
  // With an error code a failed removal stays silent; an exception leaving an exit handler would
  // end the process.
  std::error_code Ignored;
  std::filesystem::remove_all(CaseFolder(), Ignored);
}

[[noreturn]] void Fail(const char* What) {
  std::fprintf(stderr, "preference file case failed: %s\n", What);
  // abort skips the exit handlers, so the folder with the failing input stays on disk.
  std::abort();
}

// The byte scan that spares a shallow file the walk over its tree must never
// promise less depth than the tree pugixml builds from the same bytes has.
void CheckDepthBound(const std::uint8_t* Data, std::size_t Size) {
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  const std::optional<int> Bound = ElementDepthBound(Bytes);
  if (!Bound)
    return;
  pugi::xml_document Document;
  if (!Document.load_buffer(Data, Size, pugi::parse_full & ~pugi::parse_eol, pugi::encoding_auto))
    return;
  // A bound may be too high but not too low: with a tree of depth 3, a bound of 5 passes and 2
  // fails.
  if (ElementDepth(Document) > *Bound)
    Fail("the depth scan promised less depth than the document has");
}

// One control point of the first curve moved: the file read back holds it, and
// where the bytes as read took the change, they differ only inside one text of
// numbers (the control points, written anew in their plain form: "-096" becomes
// "-96", "+1407" becomes "1407"), never in markup.
void CheckOneChangedValue(TXMLHandler& Handler, std::string_view Bytes, const std::string& Output) {
  APen Changed = Handler.GetPens();
  Pen& First = Changed[0];
  First.P1X = First.P1X == std::numeric_limits<std::int32_t>::max() ? First.P1X - 1 : First.P1X + 1;
  if (!Handler.WriteCurves(Changed).Unwritten.empty())
    return;
  Handler.SaveToFile(Output);
  const TXMLHandler Again(Output);
  if (!Again.IsLoaded() || Again.GetPens().size() != Changed.size())
    Fail("the file with a changed value is no longer usable");
  for (std::size_t Index = 0; Index < Changed.size(); ++Index)
    if (!(Again.GetPens()[Index] == Changed[Index]))
      Fail("a changed value did not read back as written");
  if (!Handler.WritesBytesAsRead())
    return;
  const std::string Written = ReadFileBytes(Output);
  const auto [Old, New] = std::mismatch(Bytes.begin(), Bytes.end(), Written.begin(), Written.end());
  const auto Prefix = static_cast<std::size_t>(Old - Bytes.begin());
  std::size_t Suffix = 0;
  while (Suffix < Bytes.size() - Prefix && Suffix < Written.size() - Prefix &&
         Bytes[Bytes.size() - 1 - Suffix] == Written[Written.size() - 1 - Suffix])
    ++Suffix;
  const auto IsNumber = [](std::string_view Text) {
    return Text.find_first_not_of("+-0123456789 ") == std::string_view::npos;
  };
  if (!IsNumber(Bytes.substr(Prefix, Bytes.size() - Prefix - Suffix)) ||
      !IsNumber(std::string_view(Written).substr(Prefix, Written.size() - Prefix - Suffix)))
    Fail("a changed value changed more of the file than its number");
}

} // namespace

int RunPreferenceFileCase(const std::uint8_t* Data, std::size_t Size) {
  CheckDepthBound(Data, Size);
  const std::string Input = (CaseFolder() / "input.dat").string();
  const std::string Output = (CaseFolder() / "saved" / "output.dat").string();
  {
    std::ofstream File(Input, std::ios::binary | std::ios::trunc);
    File.write(reinterpret_cast<const char*>(Data), static_cast<std::streamsize>(Size));
  }
  std::filesystem::remove(Output);

  TXMLHandler Handler(Input);
  const bool Loaded = Handler.IsLoaded();
  Handler.WriteCurves(Handler.GetPens());
  bool Saved = true;
  try {
    Handler.SaveToFile(Output);
  } catch (const std::exception&) {
    Saved = false;
  }
  if (!Loaded)
    return 0;

  // Records written back into the file they came from must read back the same.
  if (!Saved)
    Fail("a usable file could not be saved");
  const TXMLHandler Again(Output);
  if (!Again.IsLoaded())
    Fail("the saved file is no longer usable");
  if (Again.GetPens().size() != Handler.GetPens().size() || Again.GetTablets().size() != Handler.GetTablets().size() ||
      Again.GetApps().size() != Handler.GetApps().size())
    Fail("the saved file holds a different number of records");
  for (std::size_t Index = 0; Index < Handler.GetPens().size(); ++Index)
    if (!(Again.GetPens()[Index] == Handler.GetPens()[Index]))
      Fail("a curve changed on its way through the file");
  for (std::size_t Index = 0; Index < Handler.GetTablets().size(); ++Index)
    if (!(Again.GetTablets()[Index] == Handler.GetTablets()[Index]))
      Fail("a tablet changed on its way through the file");
  for (std::size_t Index = 0; Index < Handler.GetApps().size(); ++Index)
    if (!(Again.GetApps()[Index] == Handler.GetApps()[Index]))
      Fail("an application changed on its way through the file");
  const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
  if (Handler.WritesBytesAsRead() && ReadFileBytes(Output) != Bytes)
    Fail("a write without a changed value changed the file's bytes");
  CheckOneChangedValue(Handler, Bytes, Output);
  return 0;
}
