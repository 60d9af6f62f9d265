#include "curve_identity.h"

#include "integer_text.h"
#include "xml_document.h"

#include <array>
#include <optional>

namespace {

// "Name=text;" for every element child of Node, in order.
std::string FieldsOf(const pugi::xml_node& Node) {
  std::string Fields;
  for (pugi::xml_node Field = Node.first_child(); Field; Field = Field.next_sibling())
    if (Field.type() == pugi::node_element)
      Fields += std::string(Field.name()) + '=' + TextContent(Field) + ';';
  return Fields;
}

} // namespace

std::string TabletConnection(const pugi::xml_node& Tablet) {
  const pugi::xml_node Sensor = FirstChildElement(Tablet, "SensorID");
  const pugi::xml_node Wireless = FirstChildElement(Tablet, "BTDeviceAddress");
  if (!Sensor && !Wireless)
    return {};
  return (Sensor ? TextContent(Sensor) : std::string()) + '/' + (Wireless ? TextContent(Wireless) : std::string());
}

std::string PenIdFields(const pugi::xml_node& TransducerId) {
  return TransducerId ? FieldsOf(TransducerId) : std::string();
}

std::string PenOf(const pugi::xml_node& Entry) {
  return PenIdFields(FirstChildElement(Entry, "TransducerID"));
}

void TCurveIdentities::BeginTablet(const std::string& Name, const std::string& How) {
  Tablet = Name;
  Connection = How;
  TabletOccurrence = TabletsSeen[{Name, How}]++;
}

TCurveIdentity TCurveIdentities::Next(bool Eraser, std::int32_t ApplicationId, const std::string& Pen,
                                      const std::string& ButtonName) {
  TCurveIdentity Identity{Tablet, Connection, TabletOccurrence, Eraser, ApplicationId, Pen, ButtonName, 0};
  Identity.Occurrence = CurvesSeen[Identity]++;
  return Identity;
}

std::map<TCurveIdentity, pugi::xml_node> SettingsByIdentity(const pugi::xml_node& TabletArray) {
  static constexpr std::array<const char*, 3> EntryNames = {"TransducerTipButtonSettings", "TransducerEraserSettings",
                                                            "ApplicationAssociated"};
  std::map<TCurveIdentity, pugi::xml_node> Found;
  TCurveIdentities Identities;
  for (pugi::xml_node Tablet = TabletArray.first_child(); Tablet; Tablet = Tablet.next_sibling()) {
    const pugi::xml_node Name = FirstChildElement(Tablet, "TabletName");
    const pugi::xml_node Transducers = FirstChildElement(Tablet, "TabletTransducerArray");
    if (!Name || !Transducers)
      continue;
    Identities.BeginTablet(TextContent(Name), TabletConnection(Tablet));
    for (pugi::xml_node Entry = Transducers.first_child(); Entry; Entry = Entry.next_sibling()) {
      const auto [Tip, Eraser, Application] = FirstChildElements(Entry, EntryNames);
      if (!Application || (!Tip && !Eraser))
        continue;
      const std::optional<std::int32_t> Id = TryParseInteger(TextContent(Application));
      if (!Id)
        continue;
      for (const pugi::xml_node& Settings : {Tip, Eraser}) {
        const pugi::xml_node Button = Settings ? FirstChildElement(Settings, "ButtonName") : pugi::xml_node();
        if (Button)
          Found.emplace(Identities.Next(Settings == Eraser, *Id, PenOf(Entry), TextContent(Button)), Settings);
      }
    }
  }
  return Found;
}
