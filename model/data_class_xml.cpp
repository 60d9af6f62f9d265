#include "data_class_xml.h"

#include "file_system.h"
#include "integer_text.h"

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

struct TFileCloser {
  void operator()(std::FILE* File) const { std::fclose(File); }
};
using TFilePtr = std::unique_ptr<std::FILE, TFileCloser>;

// Others may read the file while it is open, but not write it.
TFilePtr OpenForReading(const std::string& Path) {
#ifdef _WIN32
  return TFilePtr(_wfsopen(Utf8ToWide(Path).c_str(), L"rb", _SH_DENYWR));
#else
  return TFilePtr(std::fopen(Path.c_str(), "rb"));
#endif
}

bool FileSize(std::FILE* File, std::size_t& Size) {
#ifdef _WIN32
  if (_fseeki64(File, 0, SEEK_END) != 0)
    return false;
  const long long End = _ftelli64(File);
  if (End < 0 || _fseeki64(File, 0, SEEK_SET) != 0)
    return false;
#else
  if (fseeko(File, 0, SEEK_END) != 0)
    return false;
  const off_t End = ftello(File);
  if (End < 0 || fseeko(File, 0, SEEK_SET) != 0)
    return false;
#endif
  Size = static_cast<std::size_t>(End);
  return true;
}

bool IsBlank(const char* Text) {
  for (; *Text; ++Text)
    if (*Text != ' ' && *Text != '\t' && *Text != '\n' && *Text != '\r')
      return false;
  return true;
}

// Checks how deeply the document nests and collects the text nodes that are
// blank only after their character references were replaced (such as "&#13; "):
// written back they are blank text between elements, which the next read
// drops, so they are dropped now and every read of a written file sees what
// this one sees. pugixml walks the tree itself, which is far cheaper than
// walking it through its node handles.
class TTidyWalker : public pugi::xml_tree_walker {
public:
  explicit TTidyWalker(bool LookForBlanks) : LookForBlanks(LookForBlanks) {}

  bool for_each(pugi::xml_node& Node) override {
    // depth() counts the document's own children as 0.
    if (depth() >= TXMLHandler::MaxNestingDepth) {
      TooDeep = true;
      return false;
    }
    if (LookForBlanks && Node.type() == pugi::node_pcdata && IsBlank(Node.value()))
      Blanks.push_back(Node);
    return true;
  }

  const bool LookForBlanks;
  bool TooDeep = false;
  std::vector<pugi::xml_node> Blanks;
};

// Only a character reference can make a text blank after parsing; without "&#"
// in the bytes there is none. Text in UTF-16 or UTF-32 is not searched, only
// assumed to have some.
bool MayHoldCharacterReferences(const char* Bytes, std::size_t Size) {
  const std::string_view Text(Bytes, Size);
  const bool ByteOrderMark = Size >= 2 && static_cast<unsigned char>(Bytes[0]) >= 0xFE;
  const bool Wide = ByteOrderMark || Text.substr(0, 4).find('\0') != std::string_view::npos;
  return Wide || Text.find("&#") != std::string_view::npos;
}

// The file is about to be written as UTF-8, so its declaration must say so.
void DeclareUtf8(pugi::xml_document& Document) {
  pugi::xml_node Declaration;
  for (pugi::xml_node Node = Document.first_child(); Node && !Declaration; Node = Node.next_sibling())
    if (Node.type() == pugi::node_declaration)
      Declaration = Node;
  if (!Declaration)
    Declaration = Document.prepend_child(pugi::node_declaration);
  pugi::xml_attribute Version = Declaration.attribute("version");
  if (!Version) {
    Version = Declaration.prepend_attribute("version");
    Version.set_value("1.0");
  }
  pugi::xml_attribute Encoding = Declaration.attribute("encoding");
  if (!Encoding)
    Encoding = Declaration.insert_attribute_after("encoding", Version);
  Encoding.set_value("utf-8");
}

// The whole file, parsed with whitespace-only text between elements dropped and
// everything else kept; null when it cannot be read or is not well-formed.
// Entities other than XML's own are never expanded, and nothing outside the
// file is ever read.
std::unique_ptr<pugi::xml_document> ParsePreferenceFile(const std::string& Path) {
  const TFilePtr File = OpenForReading(Path);
  std::size_t Size = 0;
  if (!File || !FileSize(File.get(), Size) || Size == 0)
    return nullptr;
  void* Buffer = pugi::get_memory_allocation_function()(Size);
  if (!Buffer)
    return nullptr;
  if (std::fread(Buffer, 1, Size, File.get()) != Size) {
    pugi::get_memory_deallocation_function()(Buffer);
    return nullptr;
  }
  const bool LookForBlanks = MayHoldCharacterReferences(static_cast<const char*>(Buffer), Size);
  auto Document = std::make_unique<pugi::xml_document>();
  // Line ends are kept as they are: the writer writes a carriage return in a text
  // as it is, and normalising it on the next read would change the text.
  constexpr unsigned int Options = pugi::parse_full & ~pugi::parse_eol;
  // The document owns the buffer from here on, whatever the result.
  if (!Document->load_buffer_inplace_own(Buffer, Size, Options, pugi::encoding_auto))
    return nullptr;
  TTidyWalker Tidy(LookForBlanks);
  Document->traverse(Tidy);
  if (Tidy.TooDeep)
    return nullptr;
  for (pugi::xml_node& Blank : Tidy.Blanks)
    Blank.parent().remove_child(Blank);
  DeclareUtf8(*Document);
  return Document;
}

// The first element of that name below Root, in document order.
pugi::xml_node FindDescendant(const pugi::xml_node& Root, const char* Name) {
  pugi::xml_node Node = Root.first_child();
  while (Node) {
    if (Node.type() == pugi::node_element && std::strcmp(Node.name(), Name) == 0)
      return Node;
    if (Node.first_child()) {
      Node = Node.first_child();
      continue;
    }
    while (!Node.next_sibling()) {
      Node = Node.parent();
      if (Node == Root)
        return {};
    }
    Node = Node.next_sibling();
  }
  return {};
}

// Unlike xml_node::child, this skips processing instructions of that name.
pugi::xml_node FirstChildElement(const pugi::xml_node& Parent, const char* Name) {
  for (pugi::xml_node Node = Parent.first_child(); Node; Node = Node.next_sibling())
    if (Node.type() == pugi::node_element && std::strcmp(Node.name(), Name) == 0)
      return Node;
  return {};
}

// The first child element of each of the names, found in one pass over the children.
template <std::size_t Count>
std::array<pugi::xml_node, Count> FirstChildElements(const pugi::xml_node& Parent,
                                                     const std::array<const char*, Count>& Names) {
  std::array<pugi::xml_node, Count> Found{};
  std::array<bool, Count> Seen{};
  std::size_t Missing = Count;
  for (pugi::xml_node Node = Parent.first_child(); Node && Missing > 0; Node = Node.next_sibling()) {
    // Names first: most children are not wanted, and only then does the type matter.
    const char* Name = Node.name();
    for (std::size_t Index = 0; Index < Count; ++Index)
      if (!Seen[Index] && Name[0] == Names[Index][0] && std::strcmp(Name, Names[Index]) == 0 &&
          Node.type() == pugi::node_element) {
        Found[Index] = Node;
        Seen[Index] = true;
        --Missing;
        break;
      }
  }
  return Found;
}

pugi::xml_node Required(const pugi::xml_node& Node) {
  if (!Node)
    throw TFormatError();
  return Node;
}

pugi::xml_node RequiredChild(const pugi::xml_node& Parent, const char* Name) {
  return Required(FirstChildElement(Parent, Name));
}

bool IsText(const pugi::xml_node& Node) {
  return Node.type() == pugi::node_pcdata || Node.type() == pugi::node_cdata;
}

// All text below Element joined, as a DOM's text content. The usual element
// holds a single text node, whose text is returned as it is; anything else is
// joined in Joined.
std::string_view TextContent(const pugi::xml_node& Element, std::string& Joined) {
  const pugi::xml_node First = Element.first_child();
  if (!First)
    return {};
  if (!First.next_sibling() && IsText(First))
    return First.value();
  Joined.clear();
  pugi::xml_node Node = First;
  while (Node) {
    if (IsText(Node))
      Joined += Node.value();
    if (Node.first_child()) {
      Node = Node.first_child();
      continue;
    }
    while (Node && !Node.next_sibling()) {
      Node = Node.parent();
      if (Node == Element)
        return Joined;
    }
    Node = Node.next_sibling();
  }
  return Joined;
}

std::string TextContent(const pugi::xml_node& Element) {
  std::string Joined;
  return std::string(TextContent(Element, Joined));
}

// Replaces everything inside Element by one text node.
void SetTextContent(pugi::xml_node Element, const std::string& Text) {
  Element.remove_children();
  Element.append_child(pugi::node_pcdata).set_value(Text.c_str());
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
