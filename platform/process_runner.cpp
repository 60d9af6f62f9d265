#include "process_runner.h"

#include <QProcess>

void TProcessRunner::RunAndWait(const QString& Program) {
  QProcess Process;
  Process.setProgram(Program);
  // Output and error output are read and dropped as they come, so a talkative
  // program neither blocks on a full pipe nor fills our memory; a program that
  // reads its input gets end-of-file instead of hanging the wait.
  Process.setProcessChannelMode(QProcess::MergedChannels);
  Process.setStandardInputFile(QProcess::nullDevice());
  Process.start(QIODevice::ReadOnly);
  if (!Process.waitForStarted(-1))
    return;
  while (Process.waitForReadyRead(-1))
    Process.readAll();
  Process.waitForFinished(-1);
}
