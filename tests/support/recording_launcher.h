// Program starts and web addresses for tests: recorded, nothing is started or opened.
#pragma once

#include "launcher.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

// OnRun, when set, runs in place of the program, so a test can play what the
// program would have done (say, change a file) before RunAndWait returns.
// When Journal is set, each start is also appended there as "Run <path>".
class TRecordingRunner : public TProgramRunner {
public:
  std::vector<QString> Programs;
  std::function<void(const QString&)> OnRun;
  std::vector<std::string>* Journal = nullptr;

  void RunAndWait(const QString& Program) override {
    Programs.push_back(Program);
    if (Journal)
      Journal->push_back("Run " + Program.toStdString());
    if (OnRun)
      OnRun(Program);
  }
};

// When Journal is set, each address is also appended there as "Open <url>".
class TRecordingUrlOpener : public TUrlOpener {
public:
  std::vector<QString> Urls;
  std::vector<std::string>* Journal = nullptr;

  void Open(const QString& Url) override {
    Urls.push_back(Url);
    if (Journal)
      Journal->push_back("Open " + Url.toStdString());
  }
};
