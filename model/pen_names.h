// The pens of a tablet as its transducer entries tell them, and the names the
// lists give them. The driver keeps one transducer entry per pen and per
// application; an entry's TransducerID says which pen it is (Design,
// SerialNumber and Type, or Sequence and Type). A pen is the same pen wherever
// its serial is the same, even where the driver files it under another Type.
#pragma once

#include "tt_typedef.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// What one transducer entry says of its pen.
struct TTransducerEntry {
  bool HasId = false; // the entry has a TransducerID
  std::optional<std::int64_t> Serial = std::nullopt;
  std::optional<std::int64_t> Sequence = std::nullopt;
  std::optional<std::int64_t> Type = std::nullopt;
  std::string GivenName = {}; // its TransducerName, as the file has it
};

// One pen as all of its entries tell it.
struct TPenSeen {
  std::vector<std::int64_t> Types = {}; // each Type once, in the order the entries give them
  std::string GivenName = {};           // the first TransducerName that is not a placeholder
  std::optional<std::int64_t> Serial = std::nullopt;
  bool Identified = false; // its entries have a TransducerID
};

// A name for every pen, in the same order: the name the user gave it, else
// libwacom's name for the first of its Types that libwacom knows, else "Pen
// 0x…" after its first Type, else "Pen". Pens of one name add " #" and the last
// digits of their serial (four, or as many as tell them apart), or their place
// among the pens of that name (from 1) where one of them has no serial.
std::vector<TTransducer> NamePens(const std::vector<TPenSeen>& Pens);

// Gathers the pens of one tablet entry by entry, in reading order.
class TTabletPens {
public:
  // The pen of an entry of the application ApplicationId: its index among the
  // tablet's pens. Entries without a TransducerID are taken as one pen per
  // place among such entries of their application: the first of Krita's is the
  // same pen as the first of every other application's.
  std::int32_t Add(const TTransducerEntry& Entry, std::int32_t ApplicationId);
  // The pens seen, in the order first seen, named by NamePens.
  std::vector<TTransducer> Named() const { return NamePens(Pens); }

private:
  // What tells a pen: its serial, its sequence and type, or its place.
  using TKey = std::tuple<int, std::int64_t, std::int64_t>;
  std::vector<TPenSeen> Pens;
  std::map<TKey, std::int32_t> ByKey;
  std::map<std::int32_t, std::int32_t> UnidentifiedSeen; // per application
};

// The pen of a record, as its tablet names it; none where the record has none.
// A pen that is not Identified is one only Quillmere tells apart.
const TTransducer* PenOfCurve(const Pen& Record, const ATabletInfo& Tablets);

// Per record, the name of its pen where its application has curves of more
// than one pen on its tablet; empty where it has one, which needs no name.
std::vector<std::string> ListedPenNames(const APen& Records, const ATabletInfo& Tablets);

// A curve as the lists show it: "Krita — Pro Pen 2 (Tip)", or "Krita (Tip)"
// where the pen needs no name.
std::string CurveLabel(const std::string& Application, const std::string& PenName, const std::string& Button);
