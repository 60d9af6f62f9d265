#include "data_class_xml.h"

#include "curve_identity.h"
#include "file_system.h"
#include "integer_text.h"
#include "pen_names.h"
#include "ui_text.h"
#include "value_splice.h"
#include "xml_document.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <share.h>
#endif

namespace {

// Raised inside the reader when the file is not what it needs; it never leaves
// this unit.
struct TFormatError {
  TReadStatus Status;
  std::string Reason;
};

// The element's name as the file spells it, for the reasons given to the user.
std::string Quoted(const pugi::xml_node& Node) {
  //: Stands for an element's name in a reason why the preference file cannot be read, where the file has text or
  //: a comment instead of an element.
  return "\"" +
         (Node.type() == pugi::node_element ? std::string(Node.name())
                                            : Translate("PreferenceFile", "(text or comment)")) +
         "\"";
}

pugi::xml_node Required(const pugi::xml_node& Node, const pugi::xml_node& Parent, const char* Name) {
  if (!Node)
    //: %1 is the missing element's name, %2 the name of the element it should be in, both in quotes.
    throw TFormatError{
        TReadStatus::MissingElement,
        FormatText(Translate("PreferenceFile", "The element \"%1\" is missing in %2."), {Name, Quoted(Parent)})};
  return Node;
}

pugi::xml_node RequiredChild(const pugi::xml_node& Parent, const char* Name) {
  return Required(FirstChildElement(Parent, Name), Parent, Name);
}

// A new element Name in Parent before Before, with the attributes of Like (the
// driver types its values: type="integer").
pugi::xml_node AddElementLike(pugi::xml_node Parent, const pugi::xml_node& Like, const pugi::xml_node& Before,
                              const char* Name) {
  pugi::xml_node Added = Parent.insert_child_before(Name, Before);
  for (const pugi::xml_attribute Attribute : Like.attributes())
    Added.append_attribute(Attribute.name()) = Attribute.value();
  return Added;
}

std::string ChildText(const pugi::xml_node& Parent, const char* Name) {
  return TextContent(RequiredChild(Parent, Name));
}

// What a tablet entry may say besides its name; none of it is needed to read
// the curves, so what is missing or no number is left empty.
void ReadTabletDetails(const pugi::xml_node& Tablet, TabletInfo& Info) {
  if (const pugi::xml_node Default = FirstChildElement(Tablet, "DefaultTabName"))
    Info.DefaultTabName = TextContent(Default);
  // Read by the file's own integer rule, as every other number in it.
  if (const pugi::xml_node Sensor = FirstChildElement(Tablet, "SensorID"))
    if (const std::optional<std::int32_t> Value = TryParseInteger(TextContent(Sensor)))
      Info.SensorId = *Value;
  if (const pugi::xml_node Wireless = FirstChildElement(Tablet, "BTDeviceAddress"))
    Info.WirelessAddress = TextContent(Wireless);
}

// Reason is a template: %1 the element's name in quotes, %2 the text it holds.
[[noreturn]] void ThrowNotANumber(const pugi::xml_node& Element, std::string_view Text, const std::string& Reason) {
  throw TFormatError{TReadStatus::BadNumber, FormatText(Reason, {Quoted(Element), std::string(Text)})};
}

// The reason for the control points' element, %1 and %2 as above.
std::string NotControlPoints() {
  return Translate("PreferenceFile",
                   "The element %1 holds \"%2\", which is not six integers separated by single blanks.");
}

std::int32_t IntegerText(const pugi::xml_node& Element, const pugi::xml_node& Parent, const char* Name) {
  std::string Joined;
  const std::string_view Text = TextContent(Required(Element, Parent, Name), Joined);
  const std::optional<std::int32_t> Value = TryParseInteger(Text);
  if (!Value)
    //: %1 is the element's name in quotes, %2 the text it holds.
    ThrowNotANumber(Element, Text,
                    Translate("PreferenceFile", "The element %1 holds \"%2\", which is not a 32-bit integer."));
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
  const std::optional<std::int32_t> Id =
      Units == 5 && Position < Name.size() ? TryParseInteger(Name.substr(Position)) : std::nullopt;
  if (!Id)
    //: %1 is the name of an application's entry in the preference file, as "AppID12".
    throw TFormatError{
        TReadStatus::BadNumber,
        FormatText(
            Translate("PreferenceFile",
                      "The application entry \"%1\" does not end in an application number after five characters."),
            {std::string(Name)})};
  return *Id;
}

// Six integers separated by single blanks: P1Y P1X P2Y P2X P3Y P3X.
void ParseControlPoints(const pugi::xml_node& Element, const std::string_view Whole, Pen& Record) {
  std::string_view Text = Whole;
  std::array<std::int32_t, 6> Values{};
  for (std::size_t Index = 0; Index < 5; ++Index) {
    const std::size_t Blank = Text.find(' ');
    const std::optional<std::int32_t> Value =
        TryParseInteger(Blank == std::string_view::npos ? std::string_view() : Text.substr(0, Blank));
    if (!Value)
      ThrowNotANumber(Element, Whole, NotControlPoints());
    Values[Index] = *Value;
    Text.remove_prefix(Blank + 1);
  }
  // The integer rule allows leading blanks; between the numbers only one is allowed.
  const std::optional<std::int32_t> Last = TryParseInteger(Text);
  if (!Last || Text.front() == ' ')
    ThrowNotANumber(Element, Whole, NotControlPoints());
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

// The parts of a transducer entry the reader takes.
struct TEntryParts {
  pugi::xml_node Entry, Tip, Eraser, Application, Id, Name;
};

// The reader's walk: every tablet in order, and within it every transducer
// entry, each found in one pass over its children.
template <typename TTabletVisit, typename TEntryVisit>
void WalkTablets(const pugi::xml_node& TabletArray, TTabletVisit OnTablet, TEntryVisit OnEntry) {
  static constexpr std::array<const char*, 5> EntryNames = {"TransducerTipButtonSettings", "TransducerEraserSettings",
                                                            "ApplicationAssociated", "TransducerID", "TransducerName"};
  std::int32_t Index = 0;
  for (pugi::xml_node Tablet = TabletArray.first_child(); Tablet; Tablet = Tablet.next_sibling(), ++Index) {
    OnTablet(Tablet, Index);
    const pugi::xml_node Transducers = RequiredChild(Tablet, "TabletTransducerArray");
    for (pugi::xml_node Entry = Transducers.first_child(); Entry; Entry = Entry.next_sibling()) {
      const auto [Tip, Eraser, Application, Id, Name] = FirstChildElements(Entry, EntryNames);
      if (Tip || Eraser)
        OnEntry(TEntryParts{Entry, Tip, Eraser, Application, Id, Name}, Index);
    }
  }
}

// A number of a TransducerID, which may not fit in 32 bits (a serial number):
// none where it is missing or no number.
std::optional<std::int64_t> IdNumber(const pugi::xml_node& Field) {
  if (!Field)
    return std::nullopt;
  std::string Joined;
  std::string_view Text = TextContent(Field, Joined);
  while (!Text.empty() && Text.front() == ' ')
    Text.remove_prefix(1);
  std::int64_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty())
    return std::nullopt;
  return Value;
}

TTransducerEntry ReadTransducer(const TEntryParts& Parts) {
  static constexpr std::array<const char*, 3> IdNames = {"SerialNumber", "Sequence", "Type"};
  TTransducerEntry Transducer;
  if (Parts.Id) {
    const auto [Serial, Sequence, Type] = FirstChildElements(Parts.Id, IdNames);
    Transducer = {true, IdNumber(Serial), IdNumber(Sequence), IdNumber(Type)};
  }
  if (Parts.Name)
    Transducer.GivenName = TextContent(Parts.Name);
  return Transducer;
}

std::string NoDocument(const std::string& Path) {
  return FormatText(Translate("PreferenceFile", "No preference document to write to %1"), {Path});
}

} // namespace

std::string ApplicationFileName(std::string_view LongName) {
  // In UTF-8 no byte of a letter beyond ASCII is a separator, so the bytes can be searched.
  const std::size_t Separator = LongName.find_last_of("\\/");
  return std::string(Separator == std::string_view::npos ? LongName : LongName.substr(Separator + 1));
}

TXMLHandler::TXMLHandler(std::string FileName, TClock Clock) : TFileHandler(std::move(FileName), std::move(Clock)) {
  Loaded = ReadPreferences();
}

TXMLHandler::~TXMLHandler() = default;

bool TXMLHandler::ReadPreferences() {
  Pens = APen();
  Apps = AAppInfo();
  Tablets = ATabletInfo();
  AsWritten.clear();
  Identities.Clear();
  Pending.clear();
  Splice.reset();
  Document.reset();
  try {
    Document = ParsePreferenceFile(FileName, &ReadResult);
    if (!Document)
      return Loaded = false;
    const pugi::xml_node Root = Document->document_element();

    // A record is appended before it is filled, so a failed read leaves the
    // record it was filling at the end of its array.
    if (const pugi::xml_node Map = FindDescendant(Root, "ApplicationMap")) {
      for (pugi::xml_node Entry = Map.first_child(); Entry; Entry = Entry.next_sibling()) {
        Apps.push_back({});
        TAppInfo& App = Apps[Apps.size() - 1];
        App.ApplicationId = ApplicationIdFromName(Entry.name());
        App.ApplicationName = ChildText(Entry, "ApplicationName");
        // The driver names the program by its full path, empty for all other
        // applications; files written by older drivers may not name it at all.
        if (const pugi::xml_node LongName = FirstChildElement(Entry, "ApplicationLongName"))
          App.ExecutableName = ApplicationFileName(TextContent(LongName));
      }
    }

    if (const pugi::xml_node TabletArray = FindDescendant(Root, "TabletArray")) {
      TTabletPens TabletPens;
      const auto NamePensOfLastTablet = [&] {
        if (!Tablets.empty())
          Tablets.back().Transducers = std::exchange(TabletPens, {}).Named();
      };
      std::string PenId;
      const auto ReadCurve = [&](const pugi::xml_node& Settings, bool Eraser, const TEntryParts& Parts,
                                 const std::int32_t* ApplicationId, std::int32_t Transducer, std::int32_t Index) {
        static constexpr std::array<const char*, 5> Names = {"ButtonName", "PressureResolution",
                                                             "UpperPressureThreshold", "LowerPressureThreshold",
                                                             "PressureCurveControlPoint"};
        Pens.push_back({});
        Pen& Record = Pens[Pens.size() - 1];
        // An entry without a number there fails here, with the record in hand.
        Record.ApplicationId = ApplicationId != nullptr
                                   ? *ApplicationId
                                   : IntegerText(Parts.Application, Parts.Entry, "ApplicationAssociated");
        Record.Transducer = Transducer;
        const auto [Button, Resolution, Upper, Lower, Points] = FirstChildElements(Settings, Names);
        Record.ButtonName = TextContent(Required(Button, Settings, Names[0]));
        Record.TabletIndex = Index;
        Record.PressureResolution = IntegerText(Resolution, Settings, Names[1]);
        Record.UpperThreshold = IntegerText(Upper, Settings, Names[2]);
        // The driver leaves the lower threshold out of some entries (a pen
        // display's tip): the tip then lets go where it touches.
        Record.LowerThreshold = Lower ? IntegerText(Lower, Settings, Names[3]) : Record.UpperThreshold;
        std::string Joined;
        ParseControlPoints(Points, TextContent(Required(Points, Settings, Names[4]), Joined), Record);
        AsWritten.push_back(Record);
        Identities.Add(Eraser, Record.ApplicationId, PenId, Record.ButtonName);
      };
      WalkTablets(
          TabletArray,
          [&](const pugi::xml_node& Tablet, std::int32_t Index) {
            NamePensOfLastTablet();
            Tablets.push_back({});
            TabletInfo& Info = Tablets[Tablets.size() - 1];
            Info.TabletIndex = Index;
            Info.TabletName = ChildText(Tablet, "TabletName");
            ReadTabletDetails(Tablet, Info);
            Identities.BeginTablet(Info.TabletName, TabletConnection(Tablet));
          },
          [&](const TEntryParts& Parts, std::int32_t Index) {
            std::string Joined;
            const std::optional<std::int32_t> ApplicationId =
                Parts.Application ? TryParseInteger(TextContent(Parts.Application, Joined)) : std::nullopt;
            const std::int32_t Transducer = TabletPens.Add(ReadTransducer(Parts), ApplicationId.value_or(-1));
            PenIdFields(Parts.Id, PenId);
            if (Parts.Tip)
              ReadCurve(Parts.Tip, false, Parts, ApplicationId ? &*ApplicationId : nullptr, Transducer, Index);
            if (Parts.Eraser)
              ReadCurve(Parts.Eraser, true, Parts, ApplicationId ? &*ApplicationId : nullptr, Transducer, Index);
          });
      NamePensOfLastTablet();
    }
    ReadResult = Pens.empty() ? TReadResult{TReadStatus::NoCurves,
                                            Translate("PreferenceFile", "The file holds no pressure curve.")}
                              : TReadResult{TReadStatus::Loaded, {}};
    return Loaded = !Pens.empty();
  } catch (const TFormatError& Error) {
    ReadResult = {Error.Status, Error.Reason};
  } catch (const std::exception& Error) {
    ReadResult = {TReadStatus::CannotOpen, Error.what()};
  }
  return Loaded = false;
}

void TXMLHandler::Reload() {
  Loaded = ReadPreferences();
}

void TXMLHandler::LoadFrom(const std::string& Path) {
  if (!FileExists(FileName) || !FileExists(Path)) {
    Loaded = false;
    ReadResult = {TReadStatus::CannotOpen, FormatText(Translate("PreferenceFile", "The file %1 does not exist."),
                                                      {FileExists(Path) ? FileName : Path})};
    return;
  }
  std::string OwnFile = std::exchange(FileName, Path);
  Loaded = ReadPreferences();
  FileName = std::move(OwnFile);
}

std::string TXMLHandler::DescribeCurve(std::size_t Index) const {
  const Pen& Record = AsWritten[Index];
  //: Names an application by its number where the preference file gives it no name, in a list of curves written
  //: as "tablet / application / button".
  std::string Application =
      FormatText(Translate("PreferenceFile", "application %1"), {std::to_string(Record.ApplicationId)});
  for (const TAppInfo& App : Apps)
    if (App.ApplicationId == Record.ApplicationId)
      Application = App.ApplicationName;
  return Identities.Identity(Index).TabletName + " / " + Application + " / " + Record.ButtonName;
}

TWriteResult TXMLHandler::WriteCurves(const APen& Pens) {
  this->Pens = Pens;
  TWriteResult Result;
  Pending.clear();
  Splice.reset();
  Document.reset();
  TReadResult Failure;
  std::string AsRead;
  Document = ParsePreferenceFile(FileName, &Failure, &AsRead);
  if (!Document) {
    //: %1 is the reason, as "The file is empty."
    Result.Failure =
        FormatText(Translate("PreferenceFile", "The preference file cannot be read again: %1"), {Failure.Reason});
    return Result;
  }
  Splice.emplace(std::move(AsRead));
  Result.DocumentRead = true;
  const pugi::xml_node TabletArray = FindDescendant(Document->document_element(), "TabletArray");
  const std::map<TCurveIdentity, pugi::xml_node> Elements =
      TabletArray ? SettingsByIdentity(TabletArray) : std::map<TCurveIdentity, pugi::xml_node>();
  static constexpr std::array<const char*, 3> Names = {"UpperPressureThreshold", "LowerPressureThreshold",
                                                       "PressureCurveControlPoint"};
  // Records not read from this file have no identity here and are left out.
  const std::size_t Count = std::min(Pens.size(), Identities.Size());
  for (std::size_t Index = 0; Index < Count; ++Index) {
    const Pen& Record = Pens[Index];
    // An unchanged curve keeps whatever the driver has put in the file since.
    if (SameCurveValues(Record, AsWritten[Index]))
      continue;
    const auto Found = Elements.find(Identities.Identity(Index));
    const auto [Upper, Lower, Points] =
        Found == Elements.end() ? std::array<pugi::xml_node, 3>{} : FirstChildElements(Found->second, Names);
    if (!Upper || !Points) {
      Result.Unwritten.push_back(DescribeCurve(Index));
      continue;
    }
    // Each change goes into the document, which is written whole where the bytes
    // as read cannot take it, and into the bytes themselves. Only the values that
    // changed: an unchanged one keeps its text ("0434" stays "0434") and whatever
    // the driver has put there since.
    const Pen& Before = AsWritten[Index];
    const auto Put = [&](const pugi::xml_node& Element, const std::string& Text) {
      Splice->SetText(Element, Text);
      SetTextContent(Element, Text);
    };
    if (Record.UpperThreshold != Before.UpperThreshold)
      Put(Upper, std::to_string(Record.UpperThreshold));
    if (Lower) {
      if (Record.LowerThreshold != Before.LowerThreshold)
        Put(Lower, std::to_string(Record.LowerThreshold));
    } else if (Record.LowerThreshold != Record.UpperThreshold) {
      // A lower threshold of its own, where the driver keeps it in its other
      // entries: between ButtonName and PressureCurveControlPoint, like its sibling.
      const std::string LowerText = std::to_string(Record.LowerThreshold);
      Splice->InsertBefore(Points, Upper, Names[1], LowerText);
      SetTextContent(AddElementLike(Found->second, Upper, Points, Names[1]), LowerText);
    }
    if (!SameCurveValues(Record, Before, ControlPointFields))
      Put(Points, ControlPointText(Record));
    Pending.emplace_back(Index, Record);
  }
  return Result;
}

void TXMLHandler::Save() {
  WriteDocument(FileName);
}

void TXMLHandler::SaveToFile(const std::string& Path) {
  if (!Document)
    throw std::runtime_error(NoDocument(Path));
  const std::string Folder = ExtractFilePath(Path);
  if (!Folder.empty() && !DirectoryExists(Folder) && !ForceDirectories(Folder))
    throw std::runtime_error(FormatText(Translate("PreferenceFile", "Unable to create the folder %1"), {Folder}));
  WriteDocument(Path);
}

void TXMLHandler::WriteDocument(const std::string& Path) {
  if (!Document)
    throw std::runtime_error(NoDocument(Path));
  WriteFileAtomically(Path, [this, &Path](std::FILE* File) {
    TFileWriter Writer(File);
    if (WritesBytesAsRead())
      Splice->WriteTo([&](std::string_view Piece) { Writer.write(Piece.data(), Piece.size()); });
    else
      Document->save(Writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    if (Writer.Failure())
      throw std::system_error(Writer.Failure(), FormatText(Translate("PreferenceFile", "Cannot write %1"), {Path}));
  });
  // Once the file holds them, the written curves are what later edits are told apart from.
  if (Path == FileName) {
    for (const auto& [Index, Record] : Pending)
      AsWritten[Index] = Record;
    Pending.clear();
  }
}
