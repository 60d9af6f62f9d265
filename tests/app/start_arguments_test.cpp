// The program's command line without a window: which file it takes, and how a
// file name is told from an option.
#include "start_arguments.h"
#include "temp_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct TArgumentsCase {
  const char* Name;
  QStringList Arguments; // after the program's name, in the test's folder
  QString CurveFile;     // relative to the test's folder; empty for none
  QStringList Notices;
};

TEST(StartArguments, FileNamesAreToldFromOptionsAndMadeAbsolute) {
  const TTempFolder Temp;
  Temp.Write("curve.qmcurve", "{}");
  Temp.Write("-odd.qmcurve", "{}");
  const std::vector<TArgumentsCase> Cases = {
      {"a name in the working folder", {"curve.qmcurve"}, "curve.qmcurve", {}},
      {"a file named like an option, after --", {"--", "-odd.qmcurve"}, "-odd.qmcurve", {}},
      {"a file named like an option",
       {"-odd.qmcurve"},
       "",
       {"Quillmere has no option \"odd.qmcurve\"; it was left out."}},
      {"single-dash letters are one option",
       {"-abc", "curve.qmcurve"},
       "curve.qmcurve",
       {"Quillmere has no option \"abc\"; it was left out."}},
  };
  const QString Folder = QString::fromStdString(Temp.Path());
  const QString WorkingFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Folder));
  for (const TArgumentsCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TStartArguments Start = ParseStartArguments(QStringList{"quillmere"} + Case.Arguments);
    EXPECT_EQ(Start.CurveFile,
              Case.CurveFile.isEmpty() ? QString() : QDir::toNativeSeparators(QDir(Folder).filePath(Case.CurveFile)));
    EXPECT_EQ(Start.Notices, Case.Notices);
  }
  QDir::setCurrent(WorkingFolder);
}

} // namespace
