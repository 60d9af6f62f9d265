#include "curve_identity.h"

#include "integer_text.h"
#include "xml_document.h"

#include <array>
#include <optional>

void TCurveIdentities::BeginTablet(const std::string& Name) {
  Tablet = Name;
  TabletOccurrence = TabletsSeen[Name]++;
}

TCurveIdentity TCurveIdentities::Next(bool Eraser, std::int32_t ApplicationId, const std::string& ButtonName) {
  TCurveIdentity Identity{Tablet, TabletOccurrence, Eraser, ApplicationId, ButtonName, 0};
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
    Identities.BeginTablet(TextContent(Name));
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
          Found.emplace(Identities.Next(Settings == Eraser, *Id, TextContent(Button)), Settings);
      }
    }
  }
  return Found;
}
