#include "file_system.h"

#include "ui_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <share.h>
#include <sys/stat.h>
#else
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

fs::path ToPath(const std::string& Utf8) {
  // Windows would read plain char in the active code page; char8_t marks the bytes as UTF-8.
  return fs::path(std::u8string(Utf8.begin(), Utf8.end()));
}

bool IsDelimiter(char C) {
#ifdef _WIN32
  // The colon counts because it ends a drive: "C:pen.dat" splits into "C:" and "pen.dat".
  return C == '\\' || C == '/' || C == ':';
#else
  return C == '/';
#endif
}

std::size_t LastDelimiter(const std::string& Path) {
  for (std::size_t I = Path.size(); I > 0; --I)
    if (IsDelimiter(Path[I - 1]))
      return I - 1;
  return std::string::npos;
}

// The temporary files of WriteFileAtomically begin with this, followed by mkstemp's six
// letters and digits (on Windows a number and ".tmp"): named after the file and this
// program, so that RemoveLeftoverTemporaryFiles never takes anyone else's.
std::string TemporaryPrefix(const std::string& Name) {
#ifdef _WIN32
  return "~" + Name + ".quillmere-";
#else
  return "." + Name + ".quillmere-";
#endif
}

#ifdef _WIN32
bool IsTemporaryNameOf(const std::wstring& Candidate, const std::string& Name) {
  const std::wstring Prefix = Utf8ToWide(TemporaryPrefix(Name));
  const std::wstring Suffix = L".tmp";
  // At least one digit must stand between prefix and suffix; the test also keeps both comparisons
  // below inside the string.
  if (Candidate.size() <= Prefix.size() + Suffix.size())
    return false;
  // As Windows compares file names: without regard to case.
  const auto Same = [](const wchar_t* A, const std::wstring& B) {
    const int Length = static_cast<int>(B.size());
    return CompareStringOrdinal(A, Length, B.data(), Length, TRUE) == CSTR_EQUAL;
  };
  const std::size_t SuffixAt = Candidate.size() - Suffix.size();
  return Same(Candidate.data(), Prefix) && Same(Candidate.data() + SuffixAt, Suffix) &&
         std::all_of(Candidate.data() + Prefix.size(), Candidate.data() + SuffixAt,
                     [](wchar_t C) { return C >= L'0' && C <= L'9'; });
}
#else
bool IsTemporaryNameOf(const std::string& Candidate, const std::string& Name) {
  const std::string Prefix = TemporaryPrefix(Name);
  constexpr std::size_t Unique = 6;
  const auto IsLetterOrDigit = [](char C) {
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
  };
  // The length is tested first, which keeps the iterator arithmetic in range. For "a.dat",
  // ".a.dat.quillmere-Ab3xY9" matches, while a seventh character after the dash rules a name out.
  return Candidate.size() == Prefix.size() + Unique && Candidate.compare(0, Prefix.size(), Prefix) == 0 &&
         std::all_of(Candidate.end() - Unique, Candidate.end(), IsLetterOrDigit);
}
#endif

#ifndef _WIN32
[[noreturn]] void ThrowErrno(const std::string& What) {
  throw std::system_error(errno, std::generic_category(), What);
}
#endif

// Writes the new content into the open temporary file, makes it durable and
// closes it. On any failure the temporary file is removed and the error thrown.
void FillTemporaryFile(std::FILE* File, const std::function<void(std::FILE*)>& Write,
                       std::error_code (*SyncToDisk)(std::FILE*), const std::function<void()>& RemoveTemporary,
                       const std::string& Path) {
  errno = 0;
  try {
    Write(File);
  } catch (...) {
    std::fclose(File);
    RemoveTemporary();
    throw;
  }
  // A write that failed left its cause (a full disk) in errno; it is read before
  // anything else can change it.
  std::error_code Error = std::ferror(File) ? LastWriteError() : std::error_code();
  if (!Error) {
    errno = 0;
    if (std::fflush(File) != 0)
      Error = LastWriteError();
  }
  if (!Error)
    Error = SyncToDisk(File);
  if (Error) {
    std::fclose(File);
    RemoveTemporary();
    throw std::system_error(Error, FormatText(Translate("FileSystem", "Cannot write %1"), {Path}));
  }
  errno = 0;
  if (std::fclose(File) != 0) {
    Error = LastWriteError();
    RemoveTemporary();
    throw std::system_error(Error, FormatText(Translate("FileSystem", "Cannot write %1"), {Path}));
  }
}

} // namespace

#ifdef _WIN32
std::wstring Utf8ToWide(const std::string& Text) {
  if (Text.empty())
    return {};
  // With the size passed explicitly no terminator is counted, so Length is exactly the number of
  // UTF-16 units. The call rejects a size of 0, hence the early return for empty text.
  const int Length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0);
  std::wstring Result(static_cast<std::size_t>(Length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Result.data(), Length);
  return Result;
}

std::string WideToUtf8(const std::wstring& Text) {
  if (Text.empty())
    return {};
  const int Length =
      WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0, nullptr, nullptr);
  std::string Result(static_cast<std::size_t>(Length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Result.data(), Length, nullptr, nullptr);
  return Result;
}
#endif

bool FileExists(const std::string& Path) {
  if (Path.empty())
    return false;
  std::error_code Error;
  // The error_code overload keeps this from throwing for a path that cannot be examined; the
  // answer is then false.
  return fs::is_regular_file(ToPath(Path), Error);
}

bool PathExists(const std::string& Path) {
  if (Path.empty())
    return false;
  std::error_code Error;
  // A link to nothing is something there too: no file can be made in its place.
  return fs::exists(fs::symlink_status(ToPath(Path), Error));
}

bool DirectoryExists(const std::string& Path) {
  if (Path.empty())
    return false;
  std::error_code Error;
  return fs::is_directory(ToPath(Path), Error);
}

bool IsReadOnlyFile(const std::string& Path) {
  if (Path.empty())
    return false;
#ifdef _WIN32
  const DWORD Attributes = GetFileAttributesW(Utf8ToWide(Path).c_str());
  return Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
  struct stat Status {};
  return stat(Path.c_str(), &Status) == 0 && (Status.st_mode & S_IWUSR) == 0;
#endif
}

bool ForceDirectories(const std::string& Path) {
  if (Path.empty())
    return false;
  std::error_code Error;
  // The result is not used, since it is false for a folder that already exists; looking afterwards
  // answers the real question.
  fs::create_directories(ToPath(Path), Error);
  return DirectoryExists(Path);
}

TOpenedFile OpenFileForReading(const std::string& Path) {
  TOpenedFile Opened;
#ifdef _WIN32
  const std::wstring Wide = Utf8ToWide(Path);
  const DWORD Attributes = GetFileAttributesW(Wide.c_str());
  if (Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    Opened.NotAFile = true;
    return Opened;
  }
  int Descriptor = -1;
  const errno_t Failed = _wsopen_s(&Descriptor, Wide.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYWR, 0);
  if (Failed != 0) {
    Opened.Error = std::error_code(Failed, std::generic_category());
    return Opened;
  }
  // A pipe, the console or NUL: opened, but nothing to read as a file.
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(Descriptor))) != FILE_TYPE_DISK) {
    _close(Descriptor);
    Opened.NotAFile = true;
    return Opened;
  }
  const long long Size = _filelengthi64(Descriptor);
  std::FILE* File = Size < 0 ? nullptr : _fdopen(Descriptor, "rb");
#else
  struct stat Info {};
  // Told apart before the open, which would wait on a FIFO for a writer and fails on a socket.
  if (stat(Path.c_str(), &Info) != 0) {
    Opened.Error = std::error_code(errno, std::generic_category());
    return Opened;
  }
  if (!S_ISREG(Info.st_mode)) {
    Opened.NotAFile = true;
    return Opened;
  }
  // Without waiting, in case a FIFO has taken the file's place since.
  const int Descriptor = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (Descriptor < 0) {
    Opened.Error = std::error_code(errno, std::generic_category());
    return Opened;
  }
  const bool Stated = fstat(Descriptor, &Info) == 0;
  if (!Stated || !S_ISREG(Info.st_mode)) {
    if (Stated)
      Opened.NotAFile = true;
    else
      Opened.Error = std::error_code(errno, std::generic_category());
    close(Descriptor);
    return Opened;
  }
  fcntl(Descriptor, F_SETFL, fcntl(Descriptor, F_GETFL) & ~O_NONBLOCK);
  const auto Size = static_cast<long long>(Info.st_size);
  std::FILE* File = fdopen(Descriptor, "rb");
#endif
  if (!File) {
    Opened.Error = std::error_code(errno ? errno : EIO, std::generic_category());
#ifdef _WIN32
    _close(Descriptor);
#else
    close(Descriptor);
#endif
    return Opened;
  }
  Opened.File.reset(File);
  Opened.Size = static_cast<std::uintmax_t>(Size);
  return Opened;
}

std::error_code LastWriteError() {
#ifdef _WIN32
  // The C runtime keeps the system's error of a failed write in _doserrno; one it has
  // no errno for (ERROR_HANDLE_DISK_FULL, and in some runtimes ERROR_DISK_FULL) is EINVAL.
  const unsigned long System = _doserrno;
  if (errno == EINVAL && (System == ERROR_DISK_FULL || System == ERROR_HANDLE_DISK_FULL))
    return {static_cast<int>(System), std::system_category()};
#endif
  return {errno ? errno : EIO, std::generic_category()};
}

std::string ExtractFileName(const std::string& Path) {
  const std::size_t Delimiter = LastDelimiter(Path);
  // A path ending in a delimiter gives an empty name, by which WriteFileAtomically recognises that
  // it was not given a file.
  return Delimiter == std::string::npos ? Path : Path.substr(Delimiter + 1);
}

std::string ExtractFilePath(const std::string& Path) {
  const std::size_t Delimiter = LastDelimiter(Path);
  // The delimiter stays, so this and ExtractFileName together give back the whole path.
  return Delimiter == std::string::npos ? std::string() : Path.substr(0, Delimiter + 1);
}

std::string IncludeTrailingPathDelimiter(const std::string& Path) {
  // An empty path does not pass this test and becomes a lone delimiter.
  if (!Path.empty() && IsDelimiter(Path.back()))
    return Path;
  return Path + PathDelim;
}

std::string GetEnvironmentVariableUtf8(const std::string& Name) {
#ifdef _WIN32
  const std::wstring WideName = Utf8ToWide(Name);
  // This size includes the terminator, while the second call returns the length without it: a
  // value of 7 characters gives 8 here and 7 there, and the resize drops the extra one.
  const DWORD Needed = GetEnvironmentVariableW(WideName.c_str(), nullptr, 0);
  if (Needed == 0)
    return {};
  std::wstring Value(Needed, L'\0');
  const DWORD Length = GetEnvironmentVariableW(WideName.c_str(), Value.data(), Needed);
  Value.resize(Length);
  return WideToUtf8(Value);
#else
  const char* Value = std::getenv(Name.c_str());
  return Value ? std::string(Value) : std::string();
#endif
}

namespace {

#ifdef _WIN32
// The final path of the file or folder at Path, as an open handle names it: links,
// subst drives and mapped network drives resolved. Empty when it cannot be opened.
std::wstring FinalPathOf(const std::wstring& Path) {
  const HANDLE Handle =
      CreateFileW(Path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (Handle == INVALID_HANDLE_VALUE)
    return {};
  std::wstring Final(MAX_PATH, L'\0');
  DWORD Length = GetFinalPathNameByHandleW(Handle, Final.data(), static_cast<DWORD>(Final.size()),
                                           FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  if (Length >= Final.size()) {
    Final.resize(Length);
    Length = GetFinalPathNameByHandleW(Handle, Final.data(), static_cast<DWORD>(Final.size()),
                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  }
  CloseHandle(Handle);
  if (Length == 0 || Length >= Final.size())
    return {};
  Final.resize(Length);
  // "\\?\C:\..." and "\\?\UNC\server\share\...", as paths are usually written.
  const std::wstring Unc = L"\\\\?\\UNC\\";
  const std::wstring Long = L"\\\\?\\";
  if (Final.compare(0, Unc.size(), Unc) == 0)
    return L"\\\\" + Final.substr(Unc.size());
  if (Final.compare(0, Long.size(), Long) == 0 && Final.size() > Long.size() + 1 && Final[Long.size() + 1] == L':')
    return Final.substr(Long.size());
  return Final;
}

std::wstring FullPathOf(const std::wstring& Path) {
  const DWORD Needed = GetFullPathNameW(Path.c_str(), 0, nullptr, nullptr);
  if (Needed == 0)
    return Path;
  std::wstring Full(Needed, L'\0');
  const DWORD Length = GetFullPathNameW(Path.c_str(), Needed, Full.data(), nullptr);
  if (Length == 0 || Length >= Needed)
    return Path;
  Full.resize(Length);
  return Full;
}
#else
std::string RealPathOf(const std::string& Path) {
  char* Real = realpath(Path.c_str(), nullptr);
  if (!Real)
    return {};
  std::string Result(Real);
  std::free(Real); // realpath allocates it
  return Result;
}

// Where the symbolic link at Path leads, relative targets read from the link's folder;
// empty when Path is no link.
std::string LinkTargetOf(const std::string& Path) {
  struct stat Link {};
  if (lstat(Path.c_str(), &Link) != 0 || !S_ISLNK(Link.st_mode))
    return {};
  std::string Target(PATH_MAX, '\0');
  const ssize_t Length = readlink(Path.c_str(), Target.data(), Target.size());
  if (Length <= 0 || static_cast<std::size_t>(Length) >= Target.size())
    return {};
  Target.resize(static_cast<std::size_t>(Length));
  return Target.front() == '/' ? Target : ExtractFilePath(Path) + Target;
}
#endif

} // namespace

std::string CanonicalFilePath(const std::string& Path) {
  if (Path.empty())
    return Path;
#ifdef _WIN32
  const std::wstring Wide = Utf8ToWide(Path);
  const std::wstring Final = FinalPathOf(Wide);
  if (!Final.empty())
    return WideToUtf8(Final);
  // Not there yet: its folder's final path, with its name.
  const std::wstring Full = FullPathOf(Wide);
  const std::size_t Delimiter = Full.find_last_of(L"\\/");
  if (Delimiter == std::wstring::npos)
    return WideToUtf8(Full);
  const std::wstring Folder = FinalPathOf(Full.substr(0, Delimiter + 1));
  if (Folder.empty())
    return WideToUtf8(Full);
  return WideToUtf8(Folder) + (Folder.back() == L'\\' ? "" : "\\") + WideToUtf8(Full.substr(Delimiter + 1));
#else
  std::string Current = Path;
  // A link whose file is not there yet leads to where that file will be.
  constexpr int MostLinks = 40;
  for (int Link = 0; Link < MostLinks; ++Link) {
    const std::string Real = RealPathOf(Current);
    if (!Real.empty())
      return Real;
    const std::string Target = LinkTargetOf(Current);
    if (Target.empty())
      break;
    Current = Target;
  }
  const std::string Folder = ExtractFilePath(Current);
  const std::string RealFolder = RealPathOf(Folder.empty() ? "." : Folder);
  if (RealFolder.empty())
    return Path;
  return IncludeTrailingPathDelimiter(RealFolder) + ExtractFileName(Current);
#endif
}

std::string FileIdentity(const std::string& Path) {
  const std::string Canonical = CanonicalFilePath(Path);
#ifdef _WIN32
  const std::wstring Wide = Utf8ToWide(Canonical);
  if (Wide.empty())
    return Canonical;
  const int Length = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, Wide.data(), static_cast<int>(Wide.size()),
                                   nullptr, 0, nullptr, nullptr, 0);
  std::wstring Upper(static_cast<std::size_t>(Length), L'\0');
  if (Length <= 0 || LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, Wide.data(), static_cast<int>(Wide.size()),
                                   Upper.data(), Length, nullptr, nullptr, 0) != Length)
    return Canonical;
  return WideToUtf8(Upper);
#else
  return Canonical;
#endif
}

void WriteFileAtomically(const std::string& Path, const std::function<void(std::FILE*)>& Write) {
  if (ExtractFileName(Path).empty())
    throw std::runtime_error(FormatText(Translate("FileSystem", "Not a file path: %1"), {Path}));
  // Through a link, the file it leads to is replaced and the link kept; its temporary
  // file lies beside that file, whatever spelling reached it.
  const std::string Target = CanonicalFilePath(Path);
  const std::string Folder = ExtractFilePath(Target);
  const std::string Name = ExtractFileName(Target);

#ifdef _WIN32
  std::random_device Random;
  std::wstring TempPath;
  std::FILE* File = nullptr;
  for (int Try = 0; Try < 100 && !File; ++Try) {
    TempPath = Utf8ToWide(Folder + TemporaryPrefix(Name) + std::to_string(Random()) + ".tmp");
    // _O_EXCL, not fopen's "x": some C runtimes ignore the latter and would
    // silently share a name another writer has just taken.
    int Descriptor = -1;
    const errno_t Opened = _wsopen_s(&Descriptor, TempPath.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY,
                                     _SH_DENYRW, _S_IREAD | _S_IWRITE);
    if (Opened == 0) {
      File = _fdopen(Descriptor, "wb");
      if (!File) {
        _close(Descriptor);
        DeleteFileW(TempPath.c_str());
        break;
      }
    } else if (Opened != EEXIST) {
      break;
    }
  }
  if (!File)
    throw std::system_error(errno, std::generic_category(),
                            FormatText(Translate("FileSystem", "Cannot create a temporary file beside %1"), {Path}));
  const auto FlushToDisk = [](std::FILE* Open) {
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(Open))))
               ? std::error_code()
               : std::error_code(static_cast<int>(GetLastError()), std::system_category());
  };
  FillTemporaryFile(
      File, Write, FlushToDisk, [&] { DeleteFileW(TempPath.c_str()); }, Path);
  const std::wstring Replacing = Utf8ToWide(Target);
  const DWORD Attributes = GetFileAttributesW(Replacing.c_str());
  // A folder is never replaced by a file; MoveFileExW is not trusted to refuse that
  // everywhere (Wine's does not).
  const bool IsFolder = Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  // The old file's own marks go with it to the new one.
  constexpr DWORD Kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  if (!IsFolder && Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & Kept) != 0)
    SetFileAttributesW(TempPath.c_str(), (Attributes & Kept) | FILE_ATTRIBUTE_ARCHIVE);
  // One rename, which the system makes at once. Not ReplaceFileW: it moves the old
  // file aside before it moves the new one in (Wine's does so every time), and a
  // write killed between the two left no file at the path at all.
  // A file that another has open for a moment (a virus scanner, an indexer, under
  // Wine any handle at all, even one that shares its deletion) refuses to be
  // replaced until it is let go: the rename is tried again for a while.
  constexpr int ReplaceTries = 100;
  constexpr DWORD ReplacePause = 20; // milliseconds: two seconds in all
  bool Replaced = false;
  for (int Try = 0; !IsFolder && !Replaced && Try < ReplaceTries; ++Try) {
    if (Try > 0)
      Sleep(ReplacePause);
    Replaced = MoveFileExW(TempPath.c_str(), Replacing.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!Replaced && GetLastError() != ERROR_ACCESS_DENIED && GetLastError() != ERROR_SHARING_VIOLATION)
      break;
  }
  if (!Replaced) {
    const DWORD Error = IsFolder ? ERROR_ACCESS_DENIED : GetLastError();
    DeleteFileW(TempPath.c_str());
    throw std::system_error(static_cast<int>(Error), std::system_category(),
                            FormatText(Translate("FileSystem", "Cannot replace %1"), {Path}));
  }
#else
  std::string TempPath = (Folder.empty() ? std::string("./") : Folder) + TemporaryPrefix(Name) + "XXXXXX";
  const int Descriptor = mkstemp(TempPath.data());
  if (Descriptor < 0)
    ThrowErrno(FormatText(Translate("FileSystem", "Cannot create a temporary file beside %1"), {Path}));
  // Keep the permissions of the file being replaced; a new file gets the usual ones.
  struct stat Old {};
  if (stat(Target.c_str(), &Old) == 0)
    fchmod(Descriptor, Old.st_mode & 07777);
  else {
    const mode_t Mask = umask(0);
    umask(Mask);
    fchmod(Descriptor, 0666 & ~Mask);
  }
  std::FILE* File = fdopen(Descriptor, "wb");
  if (!File) {
    const int Error = errno;
    close(Descriptor);
    unlink(TempPath.c_str());
    throw std::system_error(Error, std::generic_category(),
                            FormatText(Translate("FileSystem", "Cannot write %1"), {Path}));
  }
  FillTemporaryFile(
      File, Write,
      [](std::FILE* Open) {
        return fsync(fileno(Open)) == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
      },
      [&] { unlink(TempPath.c_str()); }, Path);
  if (rename(TempPath.c_str(), Target.c_str()) != 0) {
    const int Error = errno;
    unlink(TempPath.c_str());
    throw std::system_error(Error, std::generic_category(),
                            FormatText(Translate("FileSystem", "Cannot replace %1"), {Path}));
  }
  // Make the rename itself durable; a failure here leaves a complete file either way.
  const int FolderDescriptor = open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (FolderDescriptor >= 0) {
    fsync(FolderDescriptor);
    close(FolderDescriptor);
  }
#endif
}

void WriteFileAtomically(const std::string& Path, const std::string& Bytes) {
  WriteFileAtomically(Path, [&](std::FILE* File) {
    if (!Bytes.empty() && std::fwrite(Bytes.data(), 1, Bytes.size(), File) != Bytes.size())
      throw std::system_error(LastWriteError(), FormatText(Translate("FileSystem", "Cannot write %1"), {Path}));
  });
}

namespace {

// Removes the regular files of Folder whose names, as the system spells them, Ours
// takes; returns how many went.
template <typename TOurs>
std::size_t RemoveFilesOf(const std::string& Folder, const TOurs& Ours) {
  std::size_t Removed = 0;
  std::error_code Error;
  for (fs::directory_iterator Entry(ToPath(Folder.empty() ? std::string(".") : Folder), Error), End;
       !Error && Entry != End; Entry.increment(Error)) {
    std::error_code Ignored;
    if (Entry->is_regular_file(Ignored) && Ours(Entry->path().filename().native()) &&
        fs::remove(Entry->path(), Ignored))
      ++Removed;
  }
  return Removed;
}

} // namespace

std::size_t RemoveLeftoverTemporaryFiles(const std::string& Path) {
  if (ExtractFileName(Path).empty())
    return 0;
  // Where WriteFileAtomically puts them, whatever spelling reached the file.
  const std::string Target = CanonicalFilePath(Path);
  const std::string Name = ExtractFileName(Target);
  if (Name.empty())
    return 0;
  return RemoveFilesOf(ExtractFilePath(Target),
                       [&](const fs::path::string_type& Candidate) { return IsTemporaryNameOf(Candidate, Name); });
}

std::string ReadFileBytes(const std::string& Path) {
  TOpenedFile Opened = OpenFileForReading(Path);
  if (Opened.NotAFile)
    throw std::runtime_error(FormatText(Translate("FileSystem", "%1 is not a file."), {Path}));
  if (!Opened.File)
    throw std::system_error(Opened.Error ? Opened.Error : std::make_error_code(std::errc::io_error),
                            FormatText(Translate("FileSystem", "Cannot open %1"), {Path}));
  std::FILE* File = Opened.File.release();
  std::string Bytes;
  // Room for the whole file at once: growing by doubling would hold up to three
  // times its size for a moment.
  Bytes.reserve(static_cast<std::size_t>(Opened.Size));
  errno = 0;
  char Block[65536];
  std::size_t Read = 0;
  while ((Read = std::fread(Block, 1, sizeof Block, File)) > 0)
    Bytes.append(Block, Read);
  const bool Failed = std::ferror(File) != 0;
  const int Error = errno ? errno : EIO;
  std::fclose(File);
  if (Failed)
    throw std::system_error(Error, std::generic_category(),
                            FormatText(Translate("FileSystem", "Cannot read %1"), {Path}));
  return Bytes;
}

void CopyFileAtomically(const std::string& From, const std::string& To) {
  WriteFileAtomically(To, ReadFileBytes(From));
}

std::size_t RemoveLeftoverTemporaryFilesIn(const std::string& Folder,
                                           const std::function<bool(const std::string& Name)>& IsTarget) {
  // The name a temporary file was written for lies between the prefix's first
  // character and the last ".quillmere-"; the full check then is the one of
  // RemoveLeftoverTemporaryFiles.
  static const std::string Marker = ".quillmere-";
  return RemoveFilesOf(Folder, [&](const fs::path::string_type& Candidate) {
#ifdef _WIN32
    const std::string Utf8 = WideToUtf8(Candidate);
#else
    const std::string& Utf8 = Candidate;
#endif
    const std::size_t At = Utf8.rfind(Marker);
    if (At == std::string::npos || At < 2)
      return false;
    const std::string Target = Utf8.substr(1, At - 1);
    return IsTemporaryNameOf(Candidate, Target) && IsTarget(Target);
  });
}
