// Takes the file lock of the lock file named by its first argument, says so by
// making the file named by its second, and holds it until it is killed.
#include "file_lock.h"
#include "file_system.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

int wmain(int ArgumentCount, wchar_t** Arguments) {
  if (ArgumentCount < 3)
    return 2;
  TFileLock Lock(WideToUtf8(Arguments[1]));
  if (!Lock.TryLock(std::chrono::milliseconds::zero()))
    return 1;
  std::FILE* Said = _wfopen(Arguments[2], L"wb");
  if (!Said)
    return 3;
  std::fclose(Said);
  for (;;)
    Sleep(INFINITE);
}
