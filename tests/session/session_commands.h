// The journal pieces of the writing commands and a session fixture that loads
// and edits, shared by the tests of Apply, Save and the backup point.
#pragma once

#include "command_questions.h"
#include "session_fixture.h"

#include <set>
#include <string>
#include <vector>

namespace session_test {

namespace fs = std::filesystem;

using TJournal = std::vector<std::string>;

// The services of the recording manager answer one query "stop pending"
// before they are stopped, so the wait polls them once.
inline const TJournal Stops = {"Connect",
                               "Query WTabletServicePro",
                               "Stop WTabletServicePro",
                               "Query WTabletServiceCon",
                               "Stop WTabletServiceCon",
                               "Query WTabletServiceISD",
                               "Stop WTabletServiceISD",
                               "Disconnect",
                               "Release",
                               "Connect",
                               "Query WTabletServicePro",
                               "Query WTabletServiceCon",
                               "Query WTabletServiceISD",
                               "Wait 50",
                               "Query WTabletServicePro",
                               "Query WTabletServiceCon",
                               "Query WTabletServiceISD",
                               "Disconnect",
                               "Release"};
inline const TJournal Starts = {"Connect",
                                "Start WTabletServicePro",
                                "Start WTabletServiceCon",
                                "Start WTabletServiceISD",
                                "Disconnect",
                                "Release",
                                "Connect",
                                "Query WTabletServicePro",
                                "Query WTabletServiceCon",
                                "Query WTabletServiceISD",
                                "Disconnect",
                                "Release"};

inline const std::string ApplyingStarts = "Progress Applying changes: Stopping service...";

inline TJournal Steps(std::initializer_list<TJournal> Parts) {
  TJournal Result;
  for (const TJournal& Part : Parts)
    Result.insert(Result.end(), Part.begin(), Part.end());
  return Result;
}

inline std::set<std::string> NamesIn(const std::string& Folder) {
  std::set<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Folder))
    Names.insert(Entry.path().filename().string());
  return Names;
}

inline std::string Replaced(std::string Text, const std::string& From, const std::string& To) {
  const std::size_t At = Text.find(From);
  EXPECT_NE(At, std::string::npos) << From;
  return At == std::string::npos ? Text : Text.replace(At, From.size(), To);
}

class TSessionApply : public TSessionFixture {
protected:
  void SetUp() override {
    TSessionFixture::SetUp();
    Services.PendingQueries = 1;
  }

  // Two applications of one tablet, each with a tip and an eraser curve.
  std::string LoadDriverFile() {
    const std::string Path = WriteDriverFile("Wacom_Tablet.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    EXPECT_TRUE(Told(Make().Load(TLoadMode::FindDriverFile)).DriverFile);
    return Path;
  }

  // The same content in a file of the user's own.
  std::string LoadCustomFile() {
    const std::string Path = Temp.Write("custom/My Curves.dat", SimplePreferenceXml({{0, "Default"}, {3, "Paint"}}));
    EXPECT_FALSE(Told(Make().LoadFile(Path)).DriverFile);
    return Path;
  }

  // Moves the lower control point of a curve, as a drag would; returns the record after.
  Pen Edit(std::int32_t PenIndex, std::int32_t P1X = 200, std::int32_t P1Y = 100) {
    Pen Values = Session->Pens().at(static_cast<std::size_t>(PenIndex));
    Values.P1X = P1X;
    Values.P1Y = P1Y;
    Session->SetCurve(PenIndex, Values);
    return Session->Pens().at(static_cast<std::size_t>(PenIndex));
  }
};

} // namespace session_test
