// Which settings element of the preference file a curve belongs to, told by
// what it is rather than where it stands, so that entries the driver adds,
// removes or moves between a read and a write never shift a curve elsewhere.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <string>

struct TCurveIdentity {
  std::string TabletName;
  int TabletOccurrence = 0; // among tablets of that name, in reading order
  bool Eraser = false;
  std::int32_t ApplicationId = 0;
  std::string ButtonName;
  int Occurrence = 0; // among curves alike in all of the above, in reading order

  // clang-tidy 14 takes the 0 that the defaulted comparison compares with for a null pointer.
  auto operator<=>(const TCurveIdentity&) const = default; // NOLINT(modernize-use-nullptr)
};

// Hands out identities in reading order, numbering the ones that would otherwise be equal.
class TCurveIdentities {
public:
  void BeginTablet(const std::string& Name);
  TCurveIdentity Next(bool Eraser, std::int32_t ApplicationId, const std::string& ButtonName);

private:
  std::map<std::string, int> TabletsSeen;
  std::map<TCurveIdentity, int> CurvesSeen;
  std::string Tablet;
  int TabletOccurrence = 0;
};

// Every settings element below TabletArray that has an identity, by it. Parts
// that cannot be identified (no tablet name, no application number, no button
// name) are passed over: nothing is ever written into them.
std::map<TCurveIdentity, pugi::xml_node> SettingsByIdentity(const pugi::xml_node& TabletArray);
