// Two quillmere-cli writing one preference file at once: the later one waits for
// the earlier one's lock, then writes its change into the file as the earlier one
// left it, so that neither change is lost, whatever path each reached the file by.
#include "cli_preferences.h"
#include "cli_process.h"
#include "data_class_xml.h"
#include "file_spellings.h"
#include "file_system.h"
#include "preference_lock.h"

#include <QProcess>

#include <array>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A curve's new values, in the order set takes them (CurveFields' order).
struct TCurveSet {
  int Index;
  std::array<int, 8> Values;
};

// Curves of two tablets and two applications of TwoTabletPreferences.
const TCurveSet Sets[] = {
    {0, {0, 0, 3000, 5000, 8191, 8191, 8100, 30}},
    {7, {0, 0, 400, 600, 1023, 1023, 1000, 20}},
};

QStringList SaveArguments(const TCurveSet& Set) {
  QStringList Arguments{"set", QString::number(Set.Index)};
  for (int Value : Set.Values)
    Arguments << QString::number(Value);
  return Arguments << "--save";
}

std::vector<Pen> PensOf(const std::string& Path) {
  TXMLHandler Reader(Path);
  EXPECT_TRUE(Reader.IsLoaded()) << Path;
  return Reader.GetPens();
}

// The pens of Path with the values of Changes put in.
std::vector<Pen> PensWith(const std::string& Path, std::initializer_list<TCurveSet> Changes) {
  std::vector<Pen> Pens = PensOf(Path);
  for (const TCurveSet& Set : Changes)
    for (std::size_t Field = 0; Field < CurveFields.size(); ++Field)
      Pens.at(static_cast<std::size_t>(Set.Index)).*CurveFields[Field] = Set.Values[Field];
  return Pens;
}

using TCliLockTest = TCliFileTest;

// Both through the file's own path, or one through another spelling of it: the
// lock is the file's, not the spelling's.
TEST_F(TCliLockTest, TwoSavesStartedTogetherBothLandEveryRound) {
#ifdef _WIN32
  // A round took about five times as long under Wine as natively (0.6 s against
  // 0.13 s); fewer rounds keep the run short there, each as much of a race.
  constexpr int Rounds = 12;
#else
  constexpr int Rounds = 30;
#endif
  const std::vector<Pen> Both = PensWith(File, {Sets[0], Sets[1]});
  std::vector<TSpelling> Spellings = {{"the same path", File}};
  for (TSpelling& Other : OtherSpellings(File, Folder.File("spellings")))
    Spellings.push_back(std::move(Other));
  for (const TSpelling& Spelling : Spellings) {
    for (int Round = 1; Round <= Rounds; ++Round) {
      SCOPED_TRACE(Spelling.Name + ", round " + std::to_string(Round));
      WriteFileAtomically(File, Original);
      QProcess First, Second;
      Start(First, With(SaveArguments(Sets[0])));
      Start(Second, SaveArguments(Sets[1]) << "--file" << QString::fromStdString(Spelling.Path));
      const TCliResult FirstResult = Finish(First);
      const TCliResult SecondResult = Finish(Second);

      ASSERT_EQ(FirstResult.ExitCode, 0) << FirstResult;
      ASSERT_EQ(SecondResult.ExitCode, 0) << SecondResult;
      ASSERT_EQ(PensOf(File), Both) << "a change was lost\n" << FirstResult << SecondResult;
    }
  }
}

TEST_F(TCliLockTest, ASaveWaitsWhileAnotherHoldsTheLockAndWritesOnceItIsFree) {
  const std::vector<Pen> Expected = PensWith(File, {Sets[0]});
  TPreferenceLock Other(File);
  ASSERT_TRUE(Other.TryLock(0ms));
  QProcess Cli;
  Start(Cli, With(SaveArguments(Sets[0])));
  Cli.setReadChannel(QProcess::StandardError);
  const QByteArray Waiting = "Waiting for another Quillmere to finish writing...";
  QByteArray Said;
  while (!Said.contains(Waiting) && Cli.waitForReadyRead(60000))
    Said += Cli.readAllStandardError();
  ASSERT_TRUE(Said.contains(Waiting)) << Said.toStdString();
  EXPECT_EQ(TTempFolder::Read(File), Original) << "written while another held the lock";

  Other.Unlock();
  const TCliResult Result = Finish(Cli);

  EXPECT_EQ(Result.ExitCode, 0) << Result;
  EXPECT_EQ(UnixLines(Said) + Result.Err, Waiting.toStdString() + "\nSaved to " + File + "\n");
  EXPECT_EQ(PensOf(File), Expected);
}

// Held by another throughout: the run waits once, for its read (10 seconds, as the
// README says), and then gives up on its write without waiting again.
TEST_F(TCliLockTest, ASaveWaitsOnceInAllWhileAnotherHoldsTheLockThroughout) {
  TPreferenceLock Other(File);
  ASSERT_TRUE(Other.TryLock(0ms));

  const TCliResult Result = Run(With(SaveArguments(Sets[0])));

  EXPECT_NE(Result.ExitCode, 0) << Result;
  EXPECT_EQ(Result.Err, "Waiting for another Quillmere to finish writing...\n"
                        "quillmere-cli: Another Quillmere is writing the preference file.\n");
  EXPECT_EQ(TTempFolder::Read(File), Original);
  EXPECT_TRUE(Other.IsLocked());
}

} // namespace
