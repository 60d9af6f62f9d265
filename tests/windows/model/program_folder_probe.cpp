// Writes ProgramFolder() of wherever it is started from into the file named by its
// first argument, as UTF-8, for the program folder tests.
#include "program_folder.h"

#include <cstdio>
#include <exception>
#include <string>

int wmain(int ArgumentCount, wchar_t** Arguments) {
  if (ArgumentCount < 2)
    return 2;
  std::string Folder;
  try {
    Folder = ProgramFolder();
  } catch (const std::exception& Error) {
    Folder = std::string("error: ") + Error.what();
  }
  std::FILE* File = _wfopen(Arguments[1], L"wb");
  if (!File)
    return 3;
  std::fwrite(Folder.data(), 1, Folder.size(), File);
  return std::fclose(File) == 0 ? 0 : 4;
}
