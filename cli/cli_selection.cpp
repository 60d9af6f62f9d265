#include "cli_selection.h"

#include "integer_text.h"
#include "pen_names.h"
#include "tablet_labels.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace {

// The bytes are taken as unsigned because std::tolower is undefined for negative values, which the
// bytes of non-ASCII UTF-8 letters are where char is signed. Giving both ends makes texts of
// different length unequal.
bool SameLetters(const std::string& A, const std::string& B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(),
                    [](unsigned char X, unsigned char Y) { return std::tolower(X) == std::tolower(Y); });
}

// A whole number of up to 64 bits (a pen's serial number), blanks around it allowed.
std::optional<std::int64_t> WholeNumber(std::string_view Text) {
  // from_chars does not skip blanks itself.
  while (!Text.empty() && Text.front() == ' ')
    Text.remove_prefix(1);
  while (!Text.empty() && Text.back() == ' ')
    Text.remove_suffix(1);
  std::int64_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // The number must use up the whole text: " 42 " gives 42, but "42a" stops early and gives
  // nothing, as does a number too large for 64 bits.
  if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size())
    return std::nullopt;
  return Value;
}

// A part matches a thing by its name as written, else by its name in any case
// of ASCII letters, else by its serial number (a pen's), else by its number.
// Which of these applies is decided once over all candidates, so "Tip" never
// also matches a button named "tip".
class TPartMatcher {
public:
  // AllNames must cover all candidates and not just one curve's, since a match anywhere rules out
  // the later readings. With a button named "2" in the book, the word "2" means that name, and
  // button number 2 is not considered. A part that was not given leaves How at Any, which matches
  // everything.
  TPartMatcher(const std::optional<std::string>& Wanted, const std::vector<std::string>& AllNames,
               const std::vector<std::int64_t>& AllSerials = {})
      : Wanted(Wanted) {
    if (!Wanted)
      return;
    // Enough by itself for a serial; to be read as an ordinary number the word must pass
    // TryParseInteger as well.
    const std::optional<std::int64_t> Number = WholeNumber(*Wanted);
    if (std::find(AllNames.begin(), AllNames.end(), *Wanted) != AllNames.end())
      How = Exact;
    else if (std::any_of(AllNames.begin(), AllNames.end(),
                         [&](const std::string& N) { return SameLetters(N, *Wanted); }))
      How = AnyCase;
    else if (Number && std::find(AllSerials.begin(), AllSerials.end(), *Number) != AllSerials.end())
      How = BySerial, WantedNumber = *Number;
    else if (Number && TryParseInteger(*Wanted))
      How = ByNumber, WantedNumber = *Number;
    else
      How = Nothing;
  }

  // Whether the part was given at all.
  bool Given() const { return How != Any; }

  // Number is whatever counts as the number of this part: the tablet's index, the application's
  // id, the pen's number on its tablet or the button's place in its application entry.
  bool Matches(const std::string& Name, std::int64_t Number, std::optional<std::int64_t> Serial = {}) const {
    switch (How) {
    case Any:
      return true;
    case Exact:
      return Name == *Wanted;
    case AnyCase:
      return SameLetters(Name, *Wanted);
    case BySerial:
      // An absent serial equals no number, so pens without one do not match.
      return Serial == WantedNumber;
    case ByNumber:
      return Number == WantedNumber;
    case Nothing:
      return false;
    }
    return false;
  }

private:
  // Exact and AnyCase are set only when Wanted holds a value, which is why Matches can dereference
  // it there unchecked.
  enum { Any, Exact, AnyCase, BySerial, ByNumber, Nothing } How = Any;
  std::optional<std::string> Wanted;
  std::int64_t WantedNumber = 0;
};

std::optional<std::string> ApplicationName(const TCurveBook& Book, std::int32_t Id) {
  for (const TAppInfo& App : Book.Apps)
    if (App.ApplicationId == Id)
      return App.ApplicationName;
  return std::nullopt;
}

// The names the window lists, by tablet index: one tablet over two connections told apart.
std::map<std::int32_t, std::string> TabletNamesByIndex(const TCurveBook& Book) {
  std::map<std::int32_t, std::string> Names;
  // Labels are paired with tablets by position, so TabletLabels must keep the order of
  // Book.Tablets. Should a tablet index occur twice, emplace keeps the first name.
  std::vector<TTabletLabel> Labels = TabletLabels(Book.Tablets);
  for (std::size_t Position = 0; Position < Labels.size(); ++Position)
    Names.emplace(Book.Tablets[Position].TabletIndex, std::move(Labels[Position].Name));
  return Names;
}

std::string TabletNameIn(const std::map<std::int32_t, std::string>& Names, std::int32_t TabletIndex) {
  const auto Found = Names.find(TabletIndex);
  // A curve may point to a tablet that is not in the list; its number then stands in for the name.
  return Found != Names.end() ? Found->second : "tablet " + std::to_string(TabletIndex);
}

} // namespace

// Builds the whole name map for one lookup; SelectCurves, which needs a name for each curve,
// builds it once and uses TabletNameIn.
std::string TabletNameOf(const TCurveBook& Book, std::size_t Index) {
  return TabletNameIn(TabletNamesByIndex(Book), Book.Pens[Index].TabletIndex);
}

std::string ApplicationNameOf(const TCurveBook& Book, std::size_t Index) {
  const std::int32_t Id = Book.Pens[Index].ApplicationId;
  return ApplicationName(Book, Id).value_or("application " + std::to_string(Id));
}

// Counts the earlier curves with the same tablet and application, each comparison adding 0 or 1.
// With the pairs (0,1), (0,2), (0,1), the curve at index 2 has one such predecessor and gets
// number 1; the first of an entry gets 0. SelectCurves counts the same way, and the two must agree
// for a printed number to work with --button.
std::size_t ButtonNumberOf(const TCurveBook& Book, std::size_t Index) {
  const Pen& Curve = Book.Pens[Index];
  std::size_t Number = 0;
  for (std::size_t I = 0; I < Index; ++I)
    Number += Book.Pens[I].TabletIndex == Curve.TabletIndex && Book.Pens[I].ApplicationId == Curve.ApplicationId;
  return Number;
}

std::string ListedPenNameOf(const TCurveBook& Book, std::size_t Index) {
  return ListedPenNames(Book.Pens, Book.Tablets)[Index];
}

std::string DescribeCurve(const TCurveBook& Book, std::size_t Index) {
  const std::string PenName = ListedPenNameOf(Book, Index);
  return "[" + std::to_string(Index) + "] " + TabletNameOf(Book, Index) + " / " + ApplicationNameOf(Book, Index) +
         " / " + (PenName.empty() ? "" : PenName + " / ") + Book.Pens[Index].ButtonName;
}

std::vector<std::size_t> SelectCurves(const TCurveBook& Book, const TSelector& Selector) {
  if (Selector.Index) {
    if (*Selector.Index >= Book.Pens.size()) {
      const int Curves = static_cast<int>(Book.Pens.size());
      //: %1 is the index asked for, %n how many curves the file has, %2 the last index.
      throw TUsageError(QCoreApplication::translate("CliSelection", "there is no curve %1: the file has %n (0 to %2)",
                                                    nullptr, Curves)
                            .arg(QString::number(*Selector.Index), QString::number(Book.Pens.size() - 1)));
    }
    return {*Selector.Index};
  }
  std::vector<std::string> TabletNames, ApplicationNames, PenNames, ButtonNames;
  std::vector<std::int64_t> Serials;
  const std::map<std::int32_t, std::string> TabletNameByIndex = TabletNamesByIndex(Book);
  for (const auto& [TabletIndex, Name] : TabletNameByIndex)
    TabletNames.push_back(Name);
  for (const TAppInfo& App : Book.Apps)
    ApplicationNames.push_back(App.ApplicationName);
  for (const TabletInfo& Tablet : Book.Tablets)
    for (const TTransducer& Transducer : Tablet.Transducers) {
      if (!Transducer.Identified)
        continue;
      PenNames.push_back(Transducer.Name);
      if (Transducer.Serial)
        Serials.push_back(*Transducer.Serial);
    }
  for (const Pen& Curve : Book.Pens)
    ButtonNames.push_back(Curve.ButtonName);
  const TPartMatcher TabletPart(Selector.Tablet, TabletNames);
  const TPartMatcher ApplicationPart(Selector.Application, ApplicationNames);
  const TPartMatcher PenPart(Selector.Pen, PenNames, Serials);
  const TPartMatcher ButtonPart(Selector.Button, ButtonNames);

  // Each curve's number within its application entry, counted in one pass.
  std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> Counted;
  std::vector<std::size_t> Selected;
  for (std::size_t I = 0; I < Book.Pens.size(); ++I) {
    const Pen& Curve = Book.Pens[I];
    const std::int64_t ButtonNumber = Counted[{Curve.TabletIndex, Curve.ApplicationId}]++;
    const std::optional<std::string> Application = ApplicationName(Book, Curve.ApplicationId);
    const TTransducer* Transducer = PenOfCurve(Curve, Book.Tablets);
    // A curve whose entry names no pen is no pen's that a selector can name.
    const bool PenMatches = Transducer != nullptr && Transducer->Identified
                                ? PenPart.Matches(Transducer->Name, Curve.Transducer, Transducer->Serial)
                                : !PenPart.Given();
    if (TabletPart.Matches(TabletNameIn(TabletNameByIndex, Curve.TabletIndex), Curve.TabletIndex) &&
        ApplicationPart.Matches(Application.value_or(std::string()), Curve.ApplicationId) && PenMatches &&
        ButtonPart.Matches(Curve.ButtonName, ButtonNumber))
      Selected.push_back(I);
  }
  if (Selected.empty())
    //: %1 is the curve as chosen: what was typed ("Intuos Pro M/Krita/Tip") or the options ("tablet Bamboo").
    //: "list" is the command's name.
    throw TUsageError(QCoreApplication::translate("CliSelection", "no curve is %1 (list shows them all)")
                          .arg(QString::fromStdString(Selector.Text)));
  return Selected;
}

std::size_t SelectOneCurve(const TCurveBook& Book, const TSelector& Selector) {
  const std::vector<std::size_t> Selected = SelectCurves(Book, Selector);
  if (Selected.size() > 1) {
    const int Curves = static_cast<int>(Selected.size());
    //: %1 is the curves as chosen: what was typed ("*/Krita/Tip") or the options ("application Krita"); %n, always
    //: 2 or more, is how many curves that means. Keep "list" and INDEX as they are.
    throw TUsageError(QCoreApplication::translate(
                          "CliSelection", "%1 means %n curves; name one (list shows their INDEX)", nullptr, Curves)
                          .arg(QString::fromStdString(Selector.Text)));
  }
  return Selected.front();
}
