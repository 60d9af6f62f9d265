// The preference file most command-line tests work on: two tablets of different
// resolutions, two applications each, a tip and an eraser curve in every entry.
#pragma once

#include "cli_process.h"
#include "preference_xml.h"

// Curves in reading order, the index list gives them:
// 0..3 Intuos Pro M (8191): All Other Applications tip, eraser; Krita tip, eraser
// 4..7 Cintiq 16 (1023):    the same
inline std::string TwoTabletPreferences() {
  const auto Entry = [](int Id, int Resolution, int Shift) {
    const std::string R = std::to_string(Resolution);
    const auto Points = [&](int A, int B) {
      // P1Y P1X P2Y P2X P3Y P3X, as the file holds them.
      return std::to_string(A) + " " + std::to_string(A + 1) + " " + std::to_string(B) + " " + std::to_string(B + 2) +
             " " + R + " " + std::to_string(Resolution - 1);
    };
    return TApplicationEntry{
        Id, TCurveEntry{"Tip", Resolution, Resolution - Shift, Shift, Points(Shift, Resolution / 2)},
        TCurveEntry{"Eraser", Resolution, Resolution - 2 * Shift, 2 * Shift, Points(2 * Shift, Resolution / 3)}};
  };
  return PreferenceXml({{0, "All Other Applications"}, {5, "Krita"}},
                       {{"Intuos Pro M", {Entry(0, 8191, 40), Entry(5, 8191, 50)}},
                        {"Cintiq 16", {Entry(0, 1023, 4), Entry(5, 1023, 6)}}});
}

// A copy of TwoTabletPreferences in prefs/prefs.xml, and the arguments that name it.
class TCliFileTest : public TCliProcessTest {
protected:
  void SetUp() override {
    TCliProcessTest::SetUp();
    File = Folder.Write("prefs/prefs.xml", TwoTabletPreferences());
    Original = TTempFolder::Read(File);
  }

  QStringList With(QStringList Arguments) const {
    return Arguments << QStringLiteral("--file") << QString::fromStdString(File);
  }

  std::string File;
  std::string Original; // its bytes
};
