#include "curve_file.h"

#include "file_system.h"
#include "system_error_text.h"
#include "ui_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

using TJson = nlohmann::ordered_json;

// Far above any real curve file; what is larger is not read into memory at all.
constexpr std::uintmax_t MaxCurveFileBytes = std::uintmax_t{1024} * 1024;

std::string Quoted(std::string_view Text) {
  std::string Result;
  Result.reserve(Text.size() + 2);
  Result += '"';
  Result += Text;
  Result += '"';
  return Result;
}

// A value as the file spells it, cut short when it would swamp the message.
std::string Spelt(const TJson& Value) {
  // With the replace handler, dump does not throw on text that is not valid UTF-8, so building a
  // message cannot fail for that reason.
  std::string Text = Value.dump(-1, ' ', false, TJson::error_handler_t::replace);
  if (Text.size() > 40)
    Text = Text.substr(0, 39) + "\u2026";
  return Text;
}

TCurveFileResult Refused(std::string Message) {
  TCurveFileResult Result;
  Result.Message = std::move(Message);
  return Result;
}

// The whole-number member Key of Object, or the message saying why there is none.
std::string ReadInteger(const TJson& Object, std::string_view Key, std::int32_t& Value) {
  const auto Found = Object.find(std::string(Key));
  if (Found == Object.end())
    return FormatText(Translate("CurveFile", "Missing value: %1."), {Quoted(Key)});
  if (!Found->is_number_integer())
    return FormatText(Translate("CurveFile", "Not a whole number: %1 is %2."), {Quoted(Key), Spelt(*Found)});
  const bool Fits = Found->is_number_unsigned()
                        ? Found->get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max())
                        : Found->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              Found->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!Fits)
    return FormatText(Translate("CurveFile", "Value out of range: %1 is %2."), {Quoted(Key), Spelt(*Found)});
  Value = Found->get<std::int32_t>();
  return {};
}

// The text member Key of Object; a missing one is empty.
std::string ReadText(const TJson& Object, std::string_view Key, std::string& Text) {
  const auto Found = Object.find(std::string(Key));
  if (Found == Object.end())
    return {};
  if (!Found->is_string())
    return FormatText(Translate("CurveFile", "Not a text: %1 is %2."), {Quoted(Key), Spelt(*Found)});
  Text = Found->get<std::string>();
  return {};
}

// Line and column of a byte offset, counted from 1.
std::pair<std::size_t, std::size_t> Position(std::string_view Text, std::size_t Byte) {
  std::size_t Line = 1;
  std::size_t Column = 1;
  for (std::size_t I = 0; I + 1 < Byte && I < Text.size(); ++I) {
    if (Text[I] == '\n') {
      ++Line;
      Column = 1;
    } else {
      ++Column;
    }
  }
  return {Line, Column};
}

// Why the file at Path could not be read, Cause being the system's reason.
std::string CannotRead(const std::string& Path, const std::string& Cause) {
  //: %1 is the curve file's path in quotes, %2 the system's reason, as "The disk is full".
  return FormatText(Translate("CurveFile", "Cannot read the curve file %1: %2."), {Quoted(Path), Cause});
}

// The file's bytes, or the message saying why they could not be read.
std::string ReadSmallFile(const std::string& Path, std::string& Bytes) {
  const TOpenedFile Opened = OpenFileForReading(Path);
  if (Opened.NotAFile)
    return FormatText(Translate("CurveFile", "Cannot read the curve file %1: it is not a file."), {Quoted(Path)});
  if (Opened.Error == std::errc::no_such_file_or_directory)
    return FormatText(Translate("CurveFile", "Cannot read the curve file %1: there is no such file."), {Quoted(Path)});
  if (!Opened.File)
    return CannotRead(Path, SystemErrorText(Opened.Error));
  // Read up to one byte past the limit rather than trusting the size: a file may grow meanwhile.
  Bytes.resize(MaxCurveFileBytes + 1);
  errno = 0;
  Bytes.resize(std::fread(Bytes.data(), 1, Bytes.size(), Opened.File.get()));
  if (std::ferror(Opened.File.get()))
    return CannotRead(Path, SystemErrorText(std::error_code(errno ? errno : EIO, std::generic_category())));
  if (Bytes.size() > MaxCurveFileBytes)
    return FormatText(Translate("CurveFile", "Not a curve file: %1 is larger than 1 MiB."), {Quoted(Path)});
  return {};
}

// Denominator must be positive. Division cuts towards zero, so half is added first and negative
// numbers are mirrored: 5/3 gives (5 + 1) / 3 = 2, and -5/3 gives -2.
std::int64_t RoundedRatio(std::int64_t Numerator, std::int64_t Denominator) {
  const std::int64_t Half = Denominator / 2;
  // An odd denominator never leaves an exact half, so this rounds halves away from zero.
  return Numerator >= 0 ? (Numerator + Half) / Denominator : -((-Numerator + Half) / Denominator);
}

} // namespace

TCurveFile CurveFileFromPen(const Pen& Record, std::string ApplicationName, std::string Name) {
  TCurveFile Curve;
  Curve.Name = std::move(Name);
  Curve.ButtonName = Record.ButtonName;
  Curve.ApplicationName = std::move(ApplicationName);
  Curve.PressureResolution = Record.PressureResolution;
  for (std::size_t I = 0; I < CurveFields.size(); ++I)
    Curve.Values[I] = Record.*CurveFields[I];
  return Curve;
}

std::string CurveFileProblem(const TCurveFile& Curve) {
  if (Curve.PressureResolution < 0)
    return FormatText(Translate("CurveFile", "Negative resolution: %1."), {std::to_string(Curve.PressureResolution)});
  for (std::size_t I = 0; I < Curve.Values.size(); ++I) {
    const std::int32_t Value = Curve.Values[I];
    if (Value < 0 || Value > Curve.PressureResolution)
      //: %1 is the value's name in the file, as "P1X"; %3 is the curve's pressure resolution.
      return FormatText(Translate("CurveFile", "Value out of range: %1 is %2, outside 0..%3."),
                        {Quoted(CurveValueNames[I]), std::to_string(Value), std::to_string(Curve.PressureResolution)});
  }
  return {};
}

std::string WriteCurveFileText(const TCurveFile& Curve) {
  if (std::string Problem = CurveFileProblem(Curve); !Problem.empty())
    throw std::runtime_error(Problem);
  TJson Values = TJson::object();
  for (std::size_t I = 0; I < Curve.Values.size(); ++I)
    Values[std::string(CurveValueNames[I])] = Curve.Values[I];
  // ordered_json keeps the members in the order given here, which is the order they have in the
  // file.
  const TJson Document = {
      {"format", CurveFileFormat},
      {"version", CurveFileVersion},
      {"name", Curve.Name},
      {"application", Curve.ApplicationName},
      {"button", Curve.ButtonName},
      {"resolution", Curve.PressureResolution},
      {"curve", Values},
  };
  // Texts that are not UTF-8 are written with replacement characters rather than refused.
  return Document.dump(2, ' ', false, TJson::error_handler_t::replace) + "\n";
}

void WriteCurveFile(const std::string& Path, const TCurveFile& Curve) {
  // The text is complete before the file is touched, so a refused curve leaves an existing file as
  // it was.
  WriteFileAtomically(Path, WriteCurveFileText(Curve));
}

TCurveFileResult ReadCurveFileText(std::string_view Text) {
  TJson Document;
  // The member whose value is read next, to name it when that value cannot be.
  std::string Member;
  const TJson::parser_callback_t FollowMembers = [&Member](int, TJson::parse_event_t Event, TJson& Parsed) {
    Member = Event == TJson::parse_event_t::key ? Parsed.get<std::string>() : std::string();
    return true;
  };
  try {
    Document = TJson::parse(Text.begin(), Text.end(), FollowMembers);
  } catch (const TJson::parse_error& Error) {
    const auto [Line, Column] = Position(Text, Error.byte);
    return Refused(
        FormatText(Translate("CurveFile", "Not a curve file: the text is not JSON (error at line %1, column %2)."),
                   {std::to_string(Line), std::to_string(Column)}));
  } catch (const TJson::out_of_range&) {
    // A number that no double holds: 1e400, or hundreds of digits.
    return Refused(Member.empty()
                       ? Translate("CurveFile", "Value out of range: a number is too large.")
                       : FormatText(Translate("CurveFile", "Value out of range: %1 is too large."), {Quoted(Member)}));
  } catch (const TJson::exception&) {
    return Refused(Translate("CurveFile", "Not a curve file: the text is not JSON."));
  }
  if (!Document.is_object())
    return Refused(Translate("CurveFile", "Not a curve file: the JSON text is not an object."));
  const auto Format = Document.find("format");
  if (Format == Document.end() || !Format->is_string())
    //: "format" is the name of a member of the JSON text; it stays as it is.
    return Refused(Translate("CurveFile", "Not a curve file: it names no \"format\"."));
  if (Format->get<std::string>() != CurveFileFormat)
    //: %1 is the format the file names, %2 the one this program reads, both as the file spells them.
    return Refused(
        FormatText(Translate("CurveFile", "Another format: %1, not %2."), {Spelt(*Format), Quoted(CurveFileFormat)}));
  std::int32_t Version = 0;
  if (std::string Problem = ReadInteger(Document, "version", Version); !Problem.empty())
    return Refused(Problem);
  if (Version != CurveFileVersion)
    return Refused(FormatText(
        Translate("CurveFile", "Another version: the curve file is version %1, this program reads version %2."),
        {std::to_string(Version), std::to_string(CurveFileVersion)}));

  TCurveFileResult Result;
  TCurveFile& Curve = Result.Curve;
  if (std::string Problem = ReadInteger(Document, "resolution", Curve.PressureResolution); !Problem.empty())
    return Refused(Problem);
  const auto Values = Document.find("curve");
  if (Values == Document.end())
    return Refused(FormatText(Translate("CurveFile", "Missing value: %1."), {Quoted("curve")}));
  if (!Values->is_object())
    //: "curve" is the name of a member of the JSON text; it stays as it is. %1 is its value.
    return Refused(FormatText(Translate("CurveFile", "Not a curve: \"curve\" is %1."), {Spelt(*Values)}));
  for (std::size_t I = 0; I < CurveValueNames.size(); ++I)
    if (std::string Problem = ReadInteger(*Values, CurveValueNames[I], Curve.Values[I]); !Problem.empty())
      return Refused(Problem);
  for (const auto& [Key, Text] : {std::pair{"name", &Curve.Name}, std::pair{"application", &Curve.ApplicationName},
                                  std::pair{"button", &Curve.ButtonName}})
    if (std::string Problem = ReadText(Document, Key, *Text); !Problem.empty())
      return Refused(Problem);
  if (std::string Problem = CurveFileProblem(Curve); !Problem.empty())
    return Refused(Problem);
  Result.Ok = true;
  return Result;
}

TCurveFileResult ReadCurveFile(const std::string& Path) {
  try {
    std::string Bytes;
    if (std::string Problem = ReadSmallFile(Path, Bytes); !Problem.empty())
      return Refused(Problem);
    return ReadCurveFileText(Bytes);
  } catch (const std::system_error& Error) {
    // A path that is no valid UTF-8 cannot even be turned into a file name on Windows.
    return Refused(CannotRead(Path, Error.what()));
  } catch (const std::exception&) {
    // Out of memory, or anything else that stops the reading: the file is not used.
    return Refused(
        FormatText(Translate("CurveFile", "Cannot read the curve file %1: reading failed."), {Quoted(Path)}));
  }
}

TCurveImport ImportCurve(const TCurveFile& Curve, Pen& Target) {
  TCurveImport Result;
  const std::int32_t From = Curve.PressureResolution;
  const std::int32_t To = Target.PressureResolution;
  if (From < 0) {
    Result.Message = FormatText(Translate("CurveFile", "Negative resolution: %1."), {std::to_string(From)});
    return Result;
  }
  if (To < 0) {
    Result.Message =
        FormatText(Translate("CurveFile", "The target curve has a negative resolution: %1."), {std::to_string(To)});
    return Result;
  }
  if (From == 0 && To != 0) {
    Result.Message =
        FormatText(Translate("CurveFile", "The curve was made for a resolution of 0: there is nothing to scale to %1."),
                   {std::to_string(To)});
    return Result;
  }
  Result.Ok = true;
  Result.Scaled = From != To;
  for (std::size_t I = 0; I < CurveFields.size(); ++I) {
    const std::int64_t Value = Result.Scaled ? RoundedRatio(std::int64_t(Curve.Values[I]) * To, From) : Curve.Values[I];
    Target.*CurveFields[I] = static_cast<std::int32_t>(std::clamp<std::int64_t>(Value, 0, To));
  }
  if (Result.Scaled)
    Result.Message = FormatText(Translate("CurveFile", "Scaled from a pressure resolution of %1 to %2."),
                                {std::to_string(From), std::to_string(To)});
  return Result;
}
