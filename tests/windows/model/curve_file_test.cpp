/*
 * Puts curve files through the real Windows file system: a sample curve is written, read back and
 * compared with a freshly built one. Paths stay UTF-8 strings and become file-system paths only
 * where a test touches the disk itself. Refused reads are judged by the result's flag and message.
 */
#include "curve_file.h"

#include "file_system.h"
#include "temp_folder.h"
#include "utf8_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TCurveFile SampleCurve() {
  TCurveFile Curve;
  Curve.Name = Utf8(u8"Weich \u00e4\u00f6\u00fc \u7b46");
  Curve.ApplicationName = Utf8(u8"Clip Studio Paint \u00a9");
  Curve.ButtonName = "Tip";
  Curve.PressureResolution = 8191;
  Curve.Values = {0, 0, 5118, 3072, 8191, 8191, 8114, 101};
  return Curve;
}

// A folder below a temporary folder whose own path is plain ASCII.
std::string MakeFolder(const TTempFolder& Temp, const std::string& Utf8Name) {
  const std::string Folder = Temp.Path() + Utf8Name;
  std::filesystem::create_directories(PathOf(Folder));
  return IncludeTrailingPathDelimiter(Folder);
}

TEST(CurveFileOnWindows, RoundTripsThroughNonAsciiPaths) {
  TTempFolder Temp;
  const std::string Path =
      MakeFolder(Temp, Utf8(u8"J\u00fcrgen \u00d8deg\u00e5rd \u65e5\u672c")) + Utf8(u8"Kurve \u20ac.qmcurve");
  WriteCurveFile(Path, SampleCurve());
  // Looks the file up apart from the reader: a writer and a reader that garbled the name alike
  // would still pass the round trip.
  EXPECT_TRUE(std::filesystem::exists(PathOf(Path)));
  const TCurveFileResult Result = ReadCurveFile(Path);
  EXPECT_TRUE(Result.Ok) << Result.Message;
  EXPECT_EQ(Result.Curve, SampleCurve());
}

TEST(CurveFileOnWindows, ReadsAFileSavedByNotepadAndNamesAMissingOneInUtf8) {
  TTempFolder Temp;
  const std::string Folder = MakeFolder(Temp, Utf8(u8"\u00c5se"));
  // Notepad's "UTF-8 with BOM" and its line ends.
  std::string Text = WriteCurveFileText(SampleCurve());
  std::string Crlf = "\xEF\xBB\xBF";
  for (const char Character : Text)
    Crlf += Character == '\n' ? std::string("\r\n") : std::string(1, Character);
  // Text mode would turn each \r\n into \r\r\n. The unnamed stream closes at the end of the
  // statement, so the read below sees all the bytes.
  std::ofstream(PathOf(Folder + "notepad.qmcurve"), std::ios::binary) << Crlf;
  const TCurveFileResult Saved = ReadCurveFile(Folder + "notepad.qmcurve");
  EXPECT_TRUE(Saved.Ok) << Saved.Message;
  EXPECT_EQ(Saved.Curve, SampleCurve());

  const std::string Missing = Folder + Utf8(u8"f\u00e9hl\u00e9.qmcurve");
  const TCurveFileResult Result = ReadCurveFile(Missing);
  EXPECT_FALSE(Result.Ok);
  EXPECT_EQ(Result.Message, "Cannot read the curve file \"" + Missing + "\": there is no such file.");
}

TEST(CurveFileOnWindows, APathThatIsNoUtf8IsRefusedNotThrown) {
  TCurveFileResult Result;
  EXPECT_NO_THROW(Result = ReadCurveFile("C:\\\xFF\xFE.qmcurve"));
  EXPECT_FALSE(Result.Ok);
  // Searching backwards from position 0 makes this a starts-with test: the path must come back
  // byte for byte, while the reason after the colon is left open.
  EXPECT_EQ(Result.Message.rfind("Cannot read the curve file \"C:\\\xFF\xFE.qmcurve\": ", 0), 0u) << Result.Message;
}

} // namespace
