/*
 * Maps tip and eraser settings elements to identities built from their contents. The walk opens a
 * tablet, then adds its curves, and both steps turn texts into small integers so that keys compare
 * without touching strings. BeginTablet has to precede the Adds that belong to it, because Add
 * copies the current tablet's state into each key. Numbering of alike keys waits until an identity
 * is asked for.
 */
#include "curve_identity.h"

#include "integer_text.h"
#include "xml_document.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

std::string TabletConnection(const pugi::xml_node& Tablet) {
  const pugi::xml_node Sensor = FirstChildElement(Tablet, "SensorID");
  const pugi::xml_node Wireless = FirstChildElement(Tablet, "BTDeviceAddress");
  if (!Sensor && !Wireless)
    return {};
  // The slash keeps the two sources apart: a sensor "5" alone gives "5/", a wireless address "5"
  // alone gives "/5".
  return (Sensor ? TextContent(Sensor) : std::string()) + '/' + (Wireless ? TextContent(Wireless) : std::string());
}

void PenIdFields(const pugi::xml_node& TransducerId, std::string& Fields) {
  Fields.clear();
  if (!TransducerId)
    return;
  std::string Joined;
  // "Name=text;" for every element child, in order.
  for (pugi::xml_node Field = TransducerId.first_child(); Field; Field = Field.next_sibling())
    if (Field.type() == pugi::node_element)
      ((Fields += Field.name()) += '=').append(TextContent(Field, Joined)) += ';';
}

int TCurveIdentities::Intern(std::string_view Text) {
  // Texts come in runs (one pen's entries, tip and eraser in turn): the last
  // few are tried before the map.
  for (const int Recent : RecentTexts)
    if (Recent >= 0 && Texts[static_cast<std::size_t>(Recent)] == Text)
      return Recent;
  const int Id = Lookup(Text);
  // Shifts the ids one place right, so the oldest lands in front and is overwritten: {4, 2, 7}
  // becomes {7, 4, 2}, then {9, 4, 2} for a new id 9. A hit above leaves the order as it is.
  std::rotate(RecentTexts.rbegin(), RecentTexts.rbegin() + 1, RecentTexts.rend());
  RecentTexts.front() = Id;
  return Id;
}

int TCurveIdentities::Lookup(std::string_view Text) {
  const auto Found = TextIds.find(Text);
  if (Found != TextIds.end())
    return Found->second;
  Texts.emplace_back(Text);
  // An id is the text's position in Texts, so entries must never be removed or reordered singly.
  // The map keeps its own copy of the key, which growth of Texts cannot disturb.
  return TextIds.emplace(Texts.back(), static_cast<int>(Texts.size() - 1)).first->second;
}

void TCurveIdentities::BeginTablet(std::string_view Name, std::string_view How) {
  Tablet = Intern(Name);
  Connection = Intern(How);
  // The map starts a new pair at 0 and the increment comes after the read, so the first such
  // tablet gets 0 and the second 1.
  TabletOccurrence = TabletsSeen[{Tablet, Connection}]++;
}

void TCurveIdentities::Add(bool Eraser, std::int32_t ApplicationId, std::string_view Pen, std::string_view ButtonName) {
  Keys.push_back({Tablet, Connection, TabletOccurrence, Eraser, ApplicationId, Intern(Pen), Intern(ButtonName)});
  // Dropping the counts makes their size differ from that of Keys, which is how CountOccurrences
  // knows to count again.
  Occurrences.clear();
}

void TCurveIdentities::CountOccurrences() const {
  if (Occurrences.size() == Keys.size())
    return;
  // Alike keys sort together, in reading order among themselves.
  std::vector<std::size_t> Order(Keys.size());
  for (std::size_t Index = 0; Index < Order.size(); ++Index)
    Order[Index] = Index;
  // Stability matters: alike keys must keep their reading order for the numbering below. Ids sort
  // by first appearance rather than alphabetically, which is enough to bring equal keys together.
  std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) { return Keys[A] < Keys[B]; });
  Occurrences.assign(Keys.size(), 0);
  // For keys A B A the order is 0, 2, 1: element 2 follows its equal, element 0, and gets 1, while
  // the others stay 0.
  for (std::size_t Position = 1; Position < Order.size(); ++Position)
    if (Keys[Order[Position]] == Keys[Order[Position - 1]])
      Occurrences[Order[Position]] = Occurrences[Order[Position - 1]] + 1;
}

TCurveIdentity TCurveIdentities::Identity(std::size_t Index) const {
  CountOccurrences();
  // Index is not checked here; it must be below Size().
  const TKey& Key = Keys[Index];
  return {Texts[static_cast<std::size_t>(Key.Tablet)],
          Texts[static_cast<std::size_t>(Key.Connection)],
          Key.TabletOccurrence,
          Key.Eraser,
          Key.ApplicationId,
          Texts[static_cast<std::size_t>(Key.Pen)],
          Texts[static_cast<std::size_t>(Key.ButtonName)],
          Occurrences[Index]};
}

void TCurveIdentities::Clear() {
  *this = TCurveIdentities();
}

std::map<TCurveIdentity, pugi::xml_node> SettingsByIdentity(const pugi::xml_node& TabletArray) {
  static constexpr std::array<const char*, 4> EntryNames = {"TransducerTipButtonSettings", "TransducerEraserSettings",
                                                            "ApplicationAssociated", "TransducerID"};
  TCurveIdentities Identities;
  std::vector<pugi::xml_node> Elements;
  std::string Pen;
  std::string Joined;
  for (pugi::xml_node Tablet = TabletArray.first_child(); Tablet; Tablet = Tablet.next_sibling()) {
    const pugi::xml_node Name = FirstChildElement(Tablet, "TabletName");
    const pugi::xml_node Transducers = FirstChildElement(Tablet, "TabletTransducerArray");
    if (!Name || !Transducers)
      continue;
    Identities.BeginTablet(TextContent(Name), TabletConnection(Tablet));
    for (pugi::xml_node Entry = Transducers.first_child(); Entry; Entry = Entry.next_sibling()) {
      const auto [Tip, Eraser, Application, Id] = FirstChildElements(Entry, EntryNames);
      if (!Application || (!Tip && !Eraser))
        continue;
      const std::optional<std::int32_t> AppId = TryParseInteger(TextContent(Application, Joined));
      if (!AppId)
        continue;
      PenIdFields(Id, Pen);
      for (const pugi::xml_node& Settings : {Tip, Eraser}) {
        const pugi::xml_node Button = Settings ? FirstChildElement(Settings, "ButtonName") : pugi::xml_node();
        if (Button) {
          Identities.Add(Settings == Eraser, *AppId, Pen, TextContent(Button, Joined));
          // Grows only together with Add, so an element and its key share one index.
          Elements.push_back(Settings);
        }
      }
    }
  }
  std::map<TCurveIdentity, pugi::xml_node> Found;
  // Identities are asked for only after the walk, so the sort runs once instead of after every
  // Add. The occurrence number keeps them distinct, so emplace drops no element.
  for (std::size_t Index = 0; Index < Elements.size(); ++Index)
    Found.emplace(Identities.Identity(Index), Elements[Index]);
  return Found;
}
