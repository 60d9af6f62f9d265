// The few file-system operations the program needs, with UTF-8 paths on every
// platform, and the atomic replacement of files that must never be half-written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#ifdef _WIN32
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif

// FileExists: a regular file is at Path. PathExists: anything is, a folder, a FIFO
// or a device too, so that what is there but no file can be told from nothing.
bool FileExists(const std::string& Path);
bool PathExists(const std::string& Path);
bool DirectoryExists(const std::string& Path);

// True when the file at Path is marked read-only by its own permission: on
// Windows its read-only attribute, elsewhere no write permission for its
// owner. A read-only mark is not the same as "cannot be written": root writes
// past it, and a rename replaces such a file on POSIX, so this looks at the
// mark itself. False when Path does not exist.
bool IsReadOnlyFile(const std::string& Path);
struct TFileCloser {
  void operator()(std::FILE* File) const { std::fclose(File); }
};
using TFilePtr = std::unique_ptr<std::FILE, TFileCloser>;

// A file opened for reading, or why not: NotAFile when something else is at its
// path (a folder, a FIFO, a socket, a device), else Error, the system's reason.
struct TOpenedFile {
  TFilePtr File;
  std::uintmax_t Size = 0; // when it was opened
  bool NotAFile = false;
  std::error_code Error;
};

// Opens the regular file at Path for reading; others may read it meanwhile, but
// on Windows not write it. Never waits: a FIFO, even one put there after the
// check, is refused as not a file without a byte read.
TOpenedFile OpenFileForReading(const std::string& Path);

// The cause of the C library's last failed write, read at once after it: errno,
// and on Windows the system's error behind it where the C runtime's errno loses a
// full disk. EIO when neither says anything.
std::error_code LastWriteError();

// Creates Path with any missing parents; true when the folder exists afterwards.
bool ForceDirectories(const std::string& Path);

// The name part of Path (after the last separator) and the folder part
// (up to and including the last separator).
std::string ExtractFileName(const std::string& Path);
std::string ExtractFilePath(const std::string& Path);
std::string IncludeTrailingPathDelimiter(const std::string& Path);

// The value of an environment variable, empty when unset.
std::string GetEnvironmentVariableUtf8(const std::string& Name);

// The file at Path whatever spelling reaches it: absolute, with symbolic links
// resolved (on Windows the final path of an open handle, so that drive letters,
// subst and UNC spellings of one file meet). A file that does not exist yet: its
// folder resolved so, with its name. Path itself when even its folder cannot be
// found. UTF-8.
std::string CanonicalFilePath(const std::string& Path);

// CanonicalFilePath as a key that two spellings of one file share: on Windows in
// upper case, as Windows names one file in any case of its letters.
std::string FileIdentity(const std::string& Path);

// Replaces the file at Path with what Write puts into the stream it is given:
// the bytes go to a temporary file in the same folder, which is flushed to disk
// and then renamed over Path. Where Path is a symbolic link (or its folder one),
// the file it leads to is replaced, beside which the temporary file lies: the
// link stays a link. Write reports a failure by throwing or by leaving
// the stream in error. On any failure Path keeps its old bytes, no temporary
// file remains, and a std::system_error or std::runtime_error is thrown.
// The temporary file is named after Path and this program (".Name.quillmere-XXXXXX",
// on Windows "~Name.quillmere-<number>.tmp"); a write killed midway leaves it behind.
void WriteFileAtomically(const std::string& Path, const std::function<void(std::FILE*)>& Write);
void WriteFileAtomically(const std::string& Path, const std::string& Bytes);

// Removes the temporary files that writes of Path by WriteFileAtomically left
// behind when they were killed midway: files of that naming, for the name of the
// file Path leads to (CanonicalFilePath), in that file's folder, and nothing else.
// Only while no other writer can be writing that file through any spelling (the
// file's lock held, file_lock.h), whose temporary file it would remove too.
// Returns how many were removed.
std::size_t RemoveLeftoverTemporaryFiles(const std::string& Path);

// The whole file's bytes, read while others may read it but not write it (opened
// as OpenFileForReading opens it); throws a std::runtime_error "… is not a file."
// for anything but a file, a std::system_error when it cannot be read.
std::string ReadFileBytes(const std::string& Path);

// Replaces To, as WriteFileAtomically does, with the bytes of From as they are.
void CopyFileAtomically(const std::string& From, const std::string& To);

// RemoveLeftoverTemporaryFiles for every file of Folder whose name IsTarget
// takes, for a folder whose files are written under a new name each time (the
// backups). Returns how many were removed.
std::size_t RemoveLeftoverTemporaryFilesIn(const std::string& Folder,
                                           const std::function<bool(const std::string& Name)>& IsTarget);

#ifdef _WIN32
std::wstring Utf8ToWide(const std::string& Text);
std::string WideToUtf8(const std::wstring& Text);
#endif
