#include "cli_output.h"

#include "curve_file.h"
#include "curve_response.h"
#include "pen_names.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// An ordered object keeps its keys as inserted, so the values come out in the order of CurveFields
// and not sorted by name.
nlohmann::ordered_json ValuesJson(const Pen& Curve) {
  nlohmann::ordered_json Values = nlohmann::ordered_json::object();
  for (std::size_t I = 0; I < CurveFields.size(); ++I)
    Values[std::string(CurveValueNames[I])] = Curve.*CurveFields[I];
  return Values;
}

std::string ValuesText(const Pen& Curve) {
  std::string Text;
  // Text is empty only before the first value, so the blank lands between values and never in
  // front.
  for (std::int32_t Pen::*Field : CurveFields)
    Text += (Text.empty() ? "" : " ") + std::to_string(Curve.*Field);
  return Text;
}

// A force or output for people: to a thousandth of a unit, no trailing zeros.
std::string UnitsText(double Value) {
  std::array<char, 64> Buffer{};
  // 12.3456 becomes 12345.6, rounds to 12346 and ends as 12.346.
  const double Rounded = std::round(Value * 1000) / 1000;
  // A small negative value such as -0.0004 rounds to minus zero, which would print as "-0"; it
  // compares equal to zero, so a plain 0.0 takes its place. Without a precision, to_chars writes
  // the shortest text that reads back as the same double, hence no trailing zeros, and that text
  // fits the buffer.
  const auto End = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Rounded == 0 ? 0.0 : Rounded).ptr;
  return {Buffer.data(), End};
}

// Null lets a program tell an application missing from the list from a named one, where the text
// forms fall back on ApplicationNameOf and its number. If an id is listed twice, the first entry
// gives the name.
nlohmann::ordered_json ApplicationNameJson(const TCurveBook& Book, std::int32_t Id) {
  for (const TAppInfo& App : Book.Apps)
    if (App.ApplicationId == Id)
      return App.ApplicationName;
  return nullptr;
}

// The curves grouped by tablet, then by application in the order they first
// appear on it; the curves keep their reading order within a group.
using TGroups = std::vector<std::pair<std::int32_t, std::vector<std::pair<std::int32_t, std::vector<std::size_t>>>>>;

// Indexes 0, 1, 2, 3 on one tablet with applications 5, 7, 5, 7 give one tablet group, holding 5
// with {0, 2} and 7 with {1, 3}. A group is made only when a curve is about to go into it, so none
// is empty and callers can take front() at both levels.
TGroups Group(const TCurveBook& Book, const std::vector<std::size_t>& Curves) {
  TGroups Groups;
  for (std::size_t Index : Curves) {
    const Pen& Curve = Book.Pens[Index];
    // The reader goes tablet by tablet, so a tablet's curves come together.
    if (Groups.empty() || Groups.back().first != Curve.TabletIndex)
      Groups.push_back({Curve.TabletIndex, {}});
    // Bound after the push_back above, which may move the groups in memory.
    auto& Applications = Groups.back().second;
    auto Application = std::find_if(Applications.begin(), Applications.end(),
                                    [&](const auto& A) { return A.first == Curve.ApplicationId; });
    // Growing the vector can invalidate the old iterator, so the one insert returns replaces it.
    if (Application == Applications.end())
      Application = Applications.insert(Applications.end(), {Curve.ApplicationId, {}});
    Application->second.push_back(Index);
  }
  return Groups;
}

// A curve's pen: its number on its tablet, its name, the Type it is named by
// and its serial number; null where the curve's entry names no pen.
nlohmann::ordered_json PenJson(const TCurveBook& Book, std::size_t Index) {
  const TTransducer* Transducer = PenOfCurve(Book.Pens[Index], Book.Tablets);
  if (Transducer == nullptr || !Transducer->Identified)
    return nullptr;
  // A missing value becomes an explicit null, so the key is there either way.
  const auto OrNull = [](const std::optional<std::int64_t>& Value) -> nlohmann::ordered_json {
    return Value ? nlohmann::ordered_json(*Value) : nlohmann::ordered_json(nullptr);
  };
  // Each inner pair starts with a string, which makes the JSON library read the braces as an
  // object and not as an array.
  return {{"number", Book.Pens[Index].Transducer},
          {"name", Transducer->Name},
          {"type", OrNull(Transducer->Type)},
          {"serial", OrNull(Transducer->Serial)}};
}

} // namespace

std::string ListText(const TCurveBook& Book, const std::vector<std::size_t>& Curves) {
  std::string Text = "curve INDEX: [pen /] button, resolution: P1X P1Y P2X P2Y P3X P3Y UPPER LOWER\n";
  // Worked out once for the whole book, since ListedPenNameOf would do so again for each curve.
  // The result is indexed by position in Book.Pens, not by position in Curves.
  const std::vector<std::string> PenNames = ListedPenNames(Book.Pens, Book.Tablets);
  for (const auto& [Tablet, Applications] : Group(Book, Curves)) {
    // All curves of the group share the tablet, so its first curve can supply the name.
    Text += "tablet " + std::to_string(Tablet) + ": " + TabletNameOf(Book, Applications.front().second.front()) + "\n";
    for (const auto& [Application, Indexes] : Applications) {
      Text += "  application " + std::to_string(Application) + ": " + ApplicationNameOf(Book, Indexes.front()) + "\n";
      for (std::size_t Index : Indexes) {
        const Pen& Curve = Book.Pens[Index];
        Text += "    curve " + std::to_string(Index) + ": " +
                (PenNames[Index].empty() ? std::string() : PenNames[Index] + " / ") + Curve.ButtonName + ", " +
                std::to_string(Curve.PressureResolution) + ": " + ValuesText(Curve) + "\n";
      }
    }
  }
  return Text;
}

// Unlike the text list, which shows a pen only where ListedPenNames gives it a name, this
// describes the pen of every curve whose entry identifies one. With no curves, "tablets" is an
// empty array.
nlohmann::ordered_json ListJson(const TCurveBook& Book, const std::vector<std::size_t>& Curves,
                                const std::string& File) {
  nlohmann::ordered_json Tablets = nlohmann::ordered_json::array();
  for (const auto& [Tablet, Applications] : Group(Book, Curves)) {
    nlohmann::ordered_json Entries = nlohmann::ordered_json::array();
    for (const auto& [Application, Indexes] : Applications) {
      nlohmann::ordered_json Items = nlohmann::ordered_json::array();
      for (std::size_t Index : Indexes)
        Items.push_back({{"index", Index},
                         {"pen", PenJson(Book, Index)},
                         {"button", Book.Pens[Index].ButtonName},
                         {"buttonNumber", ButtonNumberOf(Book, Index)},
                         {"resolution", Book.Pens[Index].PressureResolution},
                         {"values", ValuesJson(Book.Pens[Index])}});
      Entries.push_back(
          {{"number", Application}, {"name", ApplicationNameJson(Book, Application)}, {"curves", std::move(Items)}});
    }
    Tablets.push_back({{"number", Tablet},
                       {"name", TabletNameOf(Book, Applications.front().second.front())},
                       {"applications", std::move(Entries)}});
  }
  return {{"file", File}, {"tablets", std::move(Tablets)}};
}

std::string CurveText(const TCurveBook& Book, std::size_t Index, std::optional<double> Force) {
  const Pen& Curve = Book.Pens[Index];
  std::string Text = "curve " + std::to_string(Index) + "\ntablet " + std::to_string(Curve.TabletIndex) + ": " +
                     TabletNameOf(Book, Index) + "\napplication " + std::to_string(Curve.ApplicationId) + ": " +
                     ApplicationNameOf(Book, Index) + "\n";
  // The line is left out when the pen is not identified; the JSON form keeps the key and writes
  // null.
  if (const TTransducer* Transducer = PenOfCurve(Curve, Book.Tablets); Transducer && Transducer->Identified)
    Text += "pen " + std::to_string(Curve.Transducer) + ": " + Transducer->Name + "\n";
  Text += "button " + std::to_string(ButtonNumberOf(Book, Index)) + ": " + Curve.ButtonName + "\nresolution " +
          std::to_string(Curve.PressureResolution) + "\n";
  for (std::size_t I = 0; I < CurveFields.size(); ++I)
    Text += std::string(CurveValueNames[I]) + " " + std::to_string(Curve.*CurveFields[I]) + "\n";
  if (Force) {
    // Decided once and handed to PenOutput, so the output and the touching line describe the same
    // state.
    const bool Touching = Touches(Curve, *Force);
    Text += "force " + UnitsText(*Force) + "\noutput " + UnitsText(PenOutput(Curve, *Force, Touching)) + "\ntouching " +
            (Touching ? "yes" : "no") + "\n";
  }
  return Text;
}

nlohmann::ordered_json CurveJson(const TCurveBook& Book, std::size_t Index, std::optional<double> Force) {
  const Pen& Curve = Book.Pens[Index];
  nlohmann::ordered_json Json = {
      {"index", Index},
      {"tablet", {{"number", Curve.TabletIndex}, {"name", TabletNameOf(Book, Index)}}},
      {"application", {{"number", Curve.ApplicationId}, {"name", ApplicationNameJson(Book, Curve.ApplicationId)}}},
      {"pen", PenJson(Book, Index)},
      {"button", {{"number", ButtonNumberOf(Book, Index)}, {"name", Curve.ButtonName}}},
      {"resolution", Curve.PressureResolution},
      {"values", ValuesJson(Curve)}};
  // Force and output go in unrounded here, while the text form cuts them to thousandths. Without a
  // force there is no "response" key at all.
  if (Force) {
    const bool Touching = Touches(Curve, *Force);
    Json["response"] = {{"force", *Force}, {"output", PenOutput(Curve, *Force, Touching)}, {"touching", Touching}};
  }
  return Json;
}

std::string ChangesText(const TCurveBook& Book, const std::vector<TCurveChange>& Changes) {
  std::string Text;
  for (const TCurveChange& Change : Changes) {
    std::string Lines;
    for (std::size_t I = 0; I < CurveFields.size(); ++I)
      if (Change.Before.*CurveFields[I] != Change.After.*CurveFields[I])
        Lines += "  " + std::string(CurveValueNames[I]) + " " + std::to_string(Change.Before.*CurveFields[I]) + " -> " +
                 std::to_string(Change.After.*CurveFields[I]) + "\n";
    if (Lines.empty())
      //: What set, copy, import or preset does to a curve whose values stay; %1 names the curve ("[3] Intuos Pro M /
      //: Krita / Tip").
      Text += QCoreApplication::translate("CliOutput", "%1: unchanged")
                  .arg(QString::fromStdString(DescribeCurve(Book, Change.Index)))
                  .toStdString() +
              "\n";
    else
      Text += DescribeCurve(Book, Change.Index) + "\n" + Lines;
  }
  return Text;
}

// The "values" inside "curve" are those the book holds at the time of the call, so they follow
// what the session has already changed. "before" and "after" come from the copies in the change
// and do not depend on that moment.
nlohmann::ordered_json ChangesJson(const TCurveBook& Book, const std::vector<TCurveChange>& Changes,
                                   const std::string& Mode) {
  nlohmann::ordered_json Items = nlohmann::ordered_json::array();
  for (const TCurveChange& Change : Changes)
    Items.push_back({{"curve", CurveJson(Book, Change.Index)},
                     {"changed", Change.Before != Change.After},
                     {"before", ValuesJson(Change.Before)},
                     {"after", ValuesJson(Change.After)}});
  return {{"mode", Mode}, {"changes", std::move(Items)}};
}
