// What may stand at a file's path without being a file: a folder, a FIFO, a
// socket, a device. A reader that opened the FIFO would wait for a writer for
// ever; TFifoWatchdog turns such a hang into a failure.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

struct TSpecialFile {
  const char* Name;
  std::string Path;
};

// Makes them in Folder (with a trailing separator); on Windows only the folder.
inline std::vector<TSpecialFile> MakeSpecialFiles(const std::string& Folder) {
  std::vector<TSpecialFile> Made;
  std::filesystem::create_directories(Folder + "folder.dat");
  Made.push_back({"a folder", Folder + "folder.dat"});
#ifndef _WIN32
  if (mkfifo((Folder + "fifo.dat").c_str(), 0600) == 0)
    Made.push_back({"a FIFO", Folder + "fifo.dat"});
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  const std::string Socket = Folder + "socket.dat";
  const int Descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  // A socket's path must fit sun_path; a temporary folder's does.
  if (Descriptor >= 0 && Socket.size() < sizeof(Address.sun_path)) {
    Socket.copy(Address.sun_path, Socket.size());
    if (bind(Descriptor, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) == 0)
      Made.push_back({"a socket", Socket});
  }
  if (Descriptor >= 0)
    close(Descriptor);
  Made.push_back({"a device", "/dev/null"});
#endif
  return Made;
}

// While it lives, a reader that has opened the FIFO at Path gets its end of file
// after Patience, so that the test goes on and Hung() says what happened. Any
// other path it leaves alone.
class TFifoWatchdog {
public:
  explicit TFifoWatchdog(std::string Path, std::chrono::milliseconds Patience = std::chrono::seconds(3))
      : Path(std::move(Path)), Watch([this, Patience] { Run(Patience); }) {}
  ~TFifoWatchdog() {
    Done = true;
    Watch.join();
  }
  TFifoWatchdog(const TFifoWatchdog&) = delete;
  TFifoWatchdog& operator=(const TFifoWatchdog&) = delete;

  bool Hung() const { return Released; }

private:
  void Run(std::chrono::milliseconds Patience) {
#ifndef _WIN32
    const auto Until = std::chrono::steady_clock::now() + Patience;
    while (!Done && std::chrono::steady_clock::now() < Until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Only a FIFO can hold a reader up.
    struct stat Info {};
    if (stat(Path.c_str(), &Info) != 0 || !S_ISFIFO(Info.st_mode))
      return;
    // A writer's open without waiting succeeds only while a reader has the FIFO open.
    while (!Done) {
      const int Writer = open(Path.c_str(), O_WRONLY | O_NONBLOCK);
      if (Writer >= 0) {
        Released = true;
        close(Writer);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
#else
    (void)Patience;
#endif
  }

  std::string Path;
  std::atomic<bool> Done{false};
  std::atomic<bool> Released{false};
  std::thread Watch;
};
