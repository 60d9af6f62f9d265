// What the window program was started with: the curve file to import once the
// first curve is on show (a double-clicked .qmcurve), and what was left out.
#pragma once

#include <QString>
#include <QStringList>

struct TStartArguments {
  // Absolute, with the platform's separators; empty when there is none to import.
  QString CurveFile;
  // One sentence for each argument left out, in the order given.
  QStringList Notices;
};

// Arguments as QCoreApplication::arguments() gives them, the program first.
// Takes the first file name; every option, a second file and a file that does
// not exist are left out with a notice.
TStartArguments ParseStartArguments(const QStringList& Arguments);
