#include "data_class_xml.h"

#include "file_system.h"
#include "integer_text.h"
#include "xml_document.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <share.h>
#endif

namespace {

// Raised inside the reader and the writer when the file is not what they need;
// it never leaves this unit.
struct TFormatError {};

pugi::xml_node Required(const pugi::xml_node& Node) {
  if (!Node)
    throw TFormatError();
  return Node;
}

pugi::xml_node RequiredChild(const pugi::xml_node& Parent, const char* Name) {
  return Required(FirstChildElement(Parent, Name));
}

std::string ChildText(const pugi::xml_node& Parent, const char* Name) {
  return TextContent(RequiredChild(Parent, Name));
}

std::int32_t IntegerText(const pugi::xml_node& Element) {
  std::string Joined;
  const std::optional<std::int32_t> Value = TryParseInteger(TextContent(Required(Element), Joined));
  if (!Value)
    throw TFormatError();
  return *Value;
}

// The number in an application entry's name after its first five characters,
// counted as the driver counts them: in UTF-16 units.
std::int32_t ApplicationIdFromName(std::string_view Name) {
  std::size_t Units = 0;
  std::size_t Position = 0;
  while (Units < 5 && Position < Name.size()) {
    const auto Lead = static_cast<unsigned char>(Name[Position]);
    const std::size_t Length = Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
    Units += Length == 4 ? 2 : 1;
    Position += Length;
  }
  if (Units != 5 || Position >= Name.size())
    throw TFormatError();
  const std::optional<std::int32_t> Id = TryParseInteger(Name.substr(Position));
  if (!Id)
    throw TFormatError();
  return *Id;
}

// Six integers separated by single blanks: P1Y P1X P2Y P2X P3Y P3X.
void ParseControlPoints(std::string_view Text, Pen& Record) {
  std::array<std::int32_t, 6> Values{};
  for (std::size_t Index = 0; Index < 5; ++Index) {
    const std::size_t Blank = Text.find(' ');
    const std::optional<std::int32_t> Value =
        TryParseInteger(Blank == std::string_view::npos ? std::string_view() : Text.substr(0, Blank));
    if (!Value)
      throw TFormatError();
    Values[Index] = *Value;
    Text.remove_prefix(Blank + 1);
  }
  // The integer rule allows leading blanks; between the numbers only one is allowed.
  const std::optional<std::int32_t> Last = TryParseInteger(Text);
  if (!Last || Text.front() == ' ')
    throw TFormatError();
  Values[5] = *Last;
  Record.P1Y = Values[0];
  Record.P1X = Values[1];
  Record.P2Y = Values[2];
  Record.P2X = Values[3];
  Record.P3Y = Values[4];
  Record.P3X = Values[5];
}

std::string ControlPointText(const Pen& Record) {
  return std::to_string(Record.P1Y) + ' ' + std::to_string(Record.P1X) + ' ' + std::to_string(Record.P2Y) + ' ' +
         std::to_string(Record.P2X) + ' ' + std::to_string(Record.P3Y) + ' ' + std::to_string(Record.P3X);
}

// The walk that reading and writing share: every tablet in order, and within it
// every settings element, transducer entry by entry, tip before eraser. The
// visitor also gets the entry's "ApplicationAssociated", or a null node.
template <typename TTabletVisit, typename TSettingsVisit>
void WalkTablets(const pugi::xml_node& TabletArray, TTabletVisit OnTablet, TSettingsVisit OnSettings) {
  static constexpr std::array<const char*, 3> EntryNames = {"TransducerTipButtonSettings", "TransducerEraserSettings",
                                                            "ApplicationAssociated"};
  std::int32_t Index = 0;
  for (pugi::xml_node Tablet = TabletArray.first_child(); Tablet; Tablet = Tablet.next_sibling(), ++Index) {
    OnTablet(Tablet, Index);
    const pugi::xml_node Transducers = RequiredChild(Tablet, "TabletTransducerArray");
    for (pugi::xml_node Entry = Transducers.first_child(); Entry; Entry = Entry.next_sibling()) {
      const auto [Tip, Eraser, Application] = FirstChildElements(Entry, EntryNames);
      if (Tip)
        OnSettings(Tip, Application, Index);
      if (Eraser)
        OnSettings(Eraser, Application, Index);
    }
  }
}

} // namespace

TXMLHandler::TXMLHandler(std::string FileName, TMessageSink Messages, TClock Clock)
    : TFileHandler(std::move(FileName), std::move(Messages), std::move(Clock)) {
  Loaded = ReadPreferences();
}

TXMLHandler::~TXMLHandler() = default;

bool TXMLHandler::ReadPreferences() {
  try {
    Pens = APen();
    Apps = AAppInfo();
    Tablets = ATabletInfo();
    Document.reset();
    Document = ParsePreferenceFile(FileName);
    if (!Document)
      throw TFormatError();
    const pugi::xml_node Root = Document->document_element();

    // A record is appended before it is filled, so a failed read leaves the
    // record it was filling at the end of its array.
    if (const pugi::xml_node Map = FindDescendant(Root, "ApplicationMap")) {
      for (pugi::xml_node Entry = Map.first_child(); Entry; Entry = Entry.next_sibling()) {
        Apps.push_back({});
        TAppInfo& App = Apps[Apps.size() - 1];
        App.ApplicationId = ApplicationIdFromName(Entry.name());
        App.ApplicationName = ChildText(Entry, "ApplicationName");
      }
    }

    bool CurveFound = false;
    if (const pugi::xml_node TabletArray = FindDescendant(Root, "TabletArray")) {
      WalkTablets(
          TabletArray,
          [&](const pugi::xml_node& Tablet, std::int32_t Index) {
            Tablets.push_back({});
            TabletInfo& Info = Tablets[Tablets.size() - 1];
            Info.TabletIndex = Index;
            Info.TabletName = ChildText(Tablet, "TabletName");
          },
          [&](const pugi::xml_node& Settings, const pugi::xml_node& Application, std::int32_t Index) {
            static constexpr std::array<const char*, 5> Names = {"ButtonName", "PressureResolution",
                                                                 "UpperPressureThreshold", "LowerPressureThreshold",
                                                                 "PressureCurveControlPoint"};
            CurveFound = true;
            Pens.push_back({});
            Pen& Record = Pens[Pens.size() - 1];
            Record.ApplicationId = IntegerText(Application);
            const auto [Button, Resolution, Upper, Lower, Points] = FirstChildElements(Settings, Names);
            Record.ButtonName = TextContent(Required(Button));
            Record.TabletIndex = Index;
            Record.PressureResolution = IntegerText(Resolution);
            Record.UpperThreshold = IntegerText(Upper);
            Record.LowerThreshold = IntegerText(Lower);
            std::string Joined;
            ParseControlPoints(TextContent(Required(Points), Joined), Record);
          });
    }
    return CurveFound;
  } catch (...) {
    Loaded = false;
    return false;
  }
}

void TXMLHandler::Reload() {
  Loaded = ReadPreferences();
}

void TXMLHandler::LoadFrom(const std::string& Path) {
  if (!FileExists(FileName) || !FileExists(Path)) {
    Loaded = false;
    return;
  }
  std::string OwnFile = std::exchange(FileName, Path);
  Loaded = ReadPreferences();
  FileName = std::move(OwnFile);
}

void TXMLHandler::WriteCurves(const APen& Pens) {
  this->Pens = Pens;
  try {
    Document.reset();
    Document = ParsePreferenceFile(FileName);
    if (!Document)
      throw TFormatError();
    const pugi::xml_node TabletArray = FindDescendant(Document->document_element(), "TabletArray");
    if (!TabletArray)
      return;

    std::vector<pugi::xml_node> Targets;
    bool WalkComplete = true;
    try {
      WalkTablets(
          TabletArray, [](const pugi::xml_node&, std::int32_t) {},
          [&](const pugi::xml_node& Settings, const pugi::xml_node&, std::int32_t) { Targets.push_back(Settings); });
    } catch (const TFormatError&) {
      WalkComplete = false;
    }
    // Records pair with settings elements by position only: when the file on
    // disk no longer has as many as were read, every curve after the change
    // would land in the wrong entry, so nothing may be written at all.
    if (WalkComplete ? Targets.size() != Pens.size() : Targets.size() > Pens.size()) {
      Document.reset();
      throw TFormatError();
    }
    static constexpr std::array<const char*, 3> Names = {"UpperPressureThreshold", "LowerPressureThreshold",
                                                         "PressureCurveControlPoint"};
    for (std::size_t Index = 0; Index < Targets.size(); ++Index) {
      const Pen& Record = Pens[Index];
      const auto [Upper, Lower, Points] = FirstChildElements(Targets[Index], Names);
      SetTextContent(Required(Upper), std::to_string(Record.UpperThreshold));
      SetTextContent(Required(Lower), std::to_string(Record.LowerThreshold));
      SetTextContent(Required(Points), ControlPointText(Record));
    }
    if (!WalkComplete)
      throw TFormatError();
  } catch (...) {
    ShowMessage("Error writing preference file.");
  }
}

void TXMLHandler::Save() {
  WriteDocument(FileName);
}

void TXMLHandler::SaveToFile(const std::string& Path) {
  if (!Document)
    throw std::runtime_error("No preference document to write to " + Path);
  const std::string Folder = ExtractFilePath(Path);
  if (!Folder.empty() && !DirectoryExists(Folder) && !ForceDirectories(Folder))
    throw std::runtime_error("Unable to create the folder " + Folder);
  WriteDocument(Path);
}

void TXMLHandler::WriteDocument(const std::string& Path) const {
  if (!Document)
    throw std::runtime_error("No preference document to write to " + Path);
  WriteFileAtomically(Path, [this](std::FILE* File) {
    pugi::xml_writer_file Writer(File);
    Document->save(Writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  });
}
