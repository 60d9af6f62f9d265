// Which settings element of the preference file a curve belongs to, told by
// what it is rather than where it stands, so that entries the driver adds,
// removes or moves between a read and a write never shift a curve elsewhere.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A tablet is told by its name and how it is connected (TabletConnection); a
// pen by its TransducerID (PenIdFields), so that the driver adding a second pen's
// entries, or the same tablet over a second connection, shifts nothing. Only
// what has neither is told apart by its place among its likes.
struct TCurveIdentity {
  std::string TabletName;
  std::string Connection;   // TabletConnection of the tablet entry
  int TabletOccurrence = 0; // among tablets alike in name and connection, in reading order
  bool Eraser = false;
  std::int32_t ApplicationId = 0;
  std::string Pen; // PenIdFields of the transducer entry
  std::string ButtonName;
  int Occurrence = 0; // among curves alike in all of the above, in reading order

  // clang-tidy 14 takes the 0 that the defaulted comparison compares with for a null pointer.
  auto operator<=>(const TCurveIdentity&) const = default; // NOLINT(modernize-use-nullptr)
};

// Gathers identities in reading order and numbers the ones that would
// otherwise be equal. What they are made of is kept once per distinct text, so
// that a file of thousands of curves costs little to read.
class TCurveIdentities {
public:
  void BeginTablet(std::string_view Name, std::string_view How);
  // The next settings element of the tablet begun last.
  void Add(bool Eraser, std::int32_t ApplicationId, std::string_view Pen, std::string_view ButtonName);
  std::size_t Size() const { return Keys.size(); }
  // The identity of the Index-th element added.
  TCurveIdentity Identity(std::size_t Index) const;
  bool IsEraser(std::size_t Index) const { return Keys[Index].Eraser; }
  void Clear();

private:
  struct TKey {
    int Tablet = 0;
    int Connection = 0;
    int TabletOccurrence = 0;
    bool Eraser = false;
    std::int32_t ApplicationId = 0;
    int Pen = 0;
    int ButtonName = 0;

    auto operator<=>(const TKey&) const = default; // NOLINT(modernize-use-nullptr): as above
  };
  int Intern(std::string_view Text);
  int Lookup(std::string_view Text);
  // Numbers the keys alike in reading order, once, when first asked.
  void CountOccurrences() const;

  std::vector<std::string> Texts;
  std::map<std::string, int, std::less<>> TextIds;
  std::array<int, 3> RecentTexts = {-1, -1, -1};
  std::map<std::pair<int, int>, int> TabletsSeen;
  std::vector<TKey> Keys;
  mutable std::vector<int> Occurrences;
  int Tablet = 0;
  int Connection = 0;
  int TabletOccurrence = 0;
};

// How a tablet entry is connected, as far as the file tells: its sensor and
// its wireless address (empty over USB). Empty when it tells neither.
std::string TabletConnection(const pugi::xml_node& Tablet);

// The pen of a transducer entry, from its TransducerID element: every field
// (Design, SerialNumber and Type, or Sequence and Type) put into Fields in
// place of what it held; nothing for an entry without one (a null node).
void PenIdFields(const pugi::xml_node& TransducerId, std::string& Fields);

// Every settings element below TabletArray that has an identity, by it. Parts
// that cannot be identified (no tablet name, no application number, no button
// name) are passed over: nothing is ever written into them.
std::map<TCurveIdentity, pugi::xml_node> SettingsByIdentity(const pugi::xml_node& TabletArray);
