// Where the program keeps its settings file and its Backup folder: the folder
// of the running executable, unless a test has pointed it elsewhere.
#pragma once

#include <string>

// The folder with its trailing path separator, so a file name can be appended.
std::string ProgramFolder();

// Points ProgramFolder() at Folder (a separator is appended when missing);
// an empty Folder goes back to the executable's folder.
void SetProgramFolder(const std::string& Folder);

// The program's settings file, Quillmere.ini, in that folder.
std::string SettingsFilePath();

// The README shipped with the program, the program's homepage: beside the program
// (the Windows package, the build folder), else in the installed documentation
// (Linux). The path beside the program when neither exists.
std::string ShippedReadmePath();
