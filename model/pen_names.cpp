#include "pen_names.h"

#include "tablet_labels.h"
#include "ui_text.h"
#include "wacom_names.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

std::string BaseName(const TPenSeen& Pen, std::optional<std::int64_t>& NamedBy) {
  NamedBy = Pen.Types.empty() ? std::nullopt : std::optional(Pen.Types.front());
  for (const std::int64_t Type : Pen.Types)
    if (Type >= 0 && Type <= 0xFFFFFFFF)
      if (const auto Known = StylusName(static_cast<std::uint32_t>(Type))) {
        NamedBy = Type;
        if (Pen.GivenName.empty())
          return std::string(*Known);
        break;
      }
  if (!Pen.GivenName.empty())
    return Pen.GivenName;
  if (!NamedBy)
    //: The name of a pen that the preference file neither names nor gives a type.
    return Translate("PenNames", "Pen");
  char Hex[24];
  std::snprintf(Hex, sizeof Hex, "0x%llX", static_cast<unsigned long long>(*NamedBy));
  //: The name of a pen of an unknown type; %1 is the type's number in hexadecimal, as "0x4802".
  return FormatText(Translate("PenNames", "Pen %1"), {Hex});
}

// The fewest last digits, four at least, that tell every one of Serials apart.
std::size_t DigitsApart(const std::vector<std::string>& Serials) {
  // Tries ever longer ends until the set holds as many as there are serials, which means no two
  // coincide. 1016391 and 2026391 share 6391 but differ in 16391 and 26391, so the result is 5.
  // Equal serials never come apart and end at the full length.
  std::size_t Longest = 0;
  for (const std::string& Serial : Serials)
    Longest = std::max(Longest, Serial.size());
  for (std::size_t Digits = 4; Digits < Longest; ++Digits) {
    std::set<std::string> Ends;
    for (const std::string& Serial : Serials)
      Ends.insert(Serial.size() > Digits ? Serial.substr(Serial.size() - Digits) : Serial);
    if (Ends.size() == Serials.size())
      return Digits;
  }
  return Longest;
}

} // namespace

std::vector<TTransducer> NamePens(const std::vector<TPenSeen>& Pens) {
  std::vector<TTransducer> Named;
  Named.reserve(Pens.size());
  std::map<std::string, std::vector<std::size_t>> ByName;
  for (std::size_t Index = 0; Index < Pens.size(); ++Index) {
    TTransducer Pen;
    Pen.Name = BaseName(Pens[Index], Pen.Type);
    Pen.Serial = Pens[Index].Serial;
    Pen.Identified = Pens[Index].Identified;
    ByName[Pen.Name].push_back(Index);
    Named.push_back(std::move(Pen));
  }
  for (const auto& [Name, Alike] : ByName) {
    if (Alike.size() < 2)
      continue;
    const bool AllSerials =
        std::all_of(Alike.begin(), Alike.end(), [&](std::size_t Index) { return Named[Index].Serial.has_value(); });
    std::vector<std::string> Serials;
    // The empty strings keep Serials as long as Alike, since the loop below reads both by Place.
    for (const std::size_t Index : Alike)
      Serials.push_back(AllSerials ? std::to_string(*Named[Index].Serial) : std::string());
    const std::size_t Digits = AllSerials ? DigitsApart(Serials) : 0;
    for (std::size_t Place = 0; Place < Alike.size(); ++Place) {
      const std::string& Serial = Serials[Place];
      // A serial shorter than Digits is taken whole; without the min the unsigned subtraction
      // would wrap around.
      Named[Alike[Place]].Name += " #" + (AllSerials ? Serial.substr(Serial.size() - std::min(Digits, Serial.size()))
                                                     : std::to_string(Place + 1));
    }
  }
  return Named;
}

// The first number of the key keeps the three kinds apart, so serial 5 never meets place 5. The
// place comes from a counter per application: the first two entries without an id get places 0 and
// 1, and another application starts at 0 again and so meets the same pens.
std::int32_t TTabletPens::Add(const TTransducerEntry& Entry, std::int32_t ApplicationId) {
  // By serial; else by sequence and type; else by place among its application's entries without an id.
  const TKey Key = Entry.Serial  ? TKey{0, *Entry.Serial, 0}
                   : Entry.HasId ? TKey{1, Entry.Sequence.value_or(-1), Entry.Type.value_or(-1)}
                                 : TKey{2, UnidentifiedSeen[ApplicationId]++, 0};
  // The index offered is the next free one in Pens. It is stored only for a new key, and the
  // emplace_back below must follow at once to make it valid.
  const auto [Found, Added] = ByKey.try_emplace(Key, static_cast<std::int32_t>(Pens.size()));
  if (Added)
    Pens.emplace_back();
  TPenSeen& Pen = Pens[static_cast<std::size_t>(Found->second)];
  Pen.Serial = Entry.Serial;
  Pen.Identified = Entry.HasId;
  if (Entry.Type && std::find(Pen.Types.begin(), Pen.Types.end(), *Entry.Type) == Pen.Types.end())
    Pen.Types.push_back(*Entry.Type);
  if (Pen.GivenName.empty() && !IsPlaceholderName(Entry.GivenName))
    Pen.GivenName = Entry.GivenName;
  return Found->second;
}

// Tablets are matched by their TabletIndex value, not by position, and the first match decides.
// The pointer leads into Tablets and is good only while that vector stays unchanged.
const TTransducer* PenOfCurve(const Pen& Record, const ATabletInfo& Tablets) {
  if (Record.Transducer < 0)
    return nullptr;
  for (const TabletInfo& Tablet : Tablets)
    if (Tablet.TabletIndex == Record.TabletIndex)
      return static_cast<std::size_t>(Record.Transducer) < Tablet.Transducers.size()
                 ? &Tablet.Transducers[static_cast<std::size_t>(Record.Transducer)]
                 : nullptr;
  return nullptr;
}

std::vector<std::string> ListedPenNames(const APen& Records, const ATabletInfo& Tablets) {
  // The pens of each application of each tablet, counted up to two.
  std::map<std::pair<std::int32_t, std::int32_t>, std::pair<std::int32_t, bool>> Applications;
  for (const Pen& Record : Records) {
    // The first pen of an application stays in the map, and a later record with a different one
    // sets the flag: pens 0, 0, 1 set it, 0, 0 do not.
    auto [Found, Added] =
        Applications.try_emplace({Record.TabletIndex, Record.ApplicationId}, Record.Transducer, false);
    if (!Added && Found->second.first != Record.Transducer)
      Found->second.second = true;
  }
  std::vector<std::string> Names;
  Names.reserve(Records.size());
  for (const Pen& Record : Records) {
    const TTransducer* Transducer = PenOfCurve(Record, Tablets);
    const bool Several = Applications.at({Record.TabletIndex, Record.ApplicationId}).second;
    Names.push_back(Several && Transducer != nullptr ? Transducer->Name : std::string());
  }
  return Names;
}

std::string CurveLabel(const std::string& Application, const std::string& PenName, const std::string& Button) {
  return Application + (PenName.empty() ? "" : " \u2014 " + PenName) + " (" + Button + ")";
}
