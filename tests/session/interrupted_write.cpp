// A Quillmere that dies while it writes: takes the lock of the preference file named
// on its command line, starts replacing the file, says "writing" once part of the new
// content is in the temporary file, and waits there to be killed.
#include "file_system.h"
#include "preference_lock.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  QCoreApplication Application(argc, argv);
  const QStringList Arguments = QCoreApplication::arguments();
  if (Arguments.size() != 2)
    return 2;
  const std::string Path = Arguments[1].toStdString();
  TPreferenceLock Lock(Path);
  if (!Lock.TryLock(std::chrono::milliseconds::zero()))
    return 1;
  WriteFileAtomically(Path, [](std::FILE* File) {
    const std::string Part(1 << 16, 'x');
    std::fwrite(Part.data(), 1, Part.size(), File);
    std::fflush(File);
    std::fputs("writing\n", stdout);
    std::fflush(stdout);
    for (;;)
      std::this_thread::sleep_for(std::chrono::hours(1));
  });
  return 1;
}
