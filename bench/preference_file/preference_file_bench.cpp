// Reading and writing back a large preference file through the handler, against
// bare pugixml on the same bytes, with the ratios printed at the end.
#include "data_class_xml.h"
#include "synthetic_preferences.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The parse options the handler itself uses, so the comparison is of the same work.
constexpr unsigned int ParseOptions = pugi::parse_full & ~pugi::parse_eol;
const int Megabytes[] = {1, 10, 50};

std::filesystem::path& Folder() {
  static std::filesystem::path Path;
  return Path;
}

std::string InputFile(std::int64_t Size) {
  return (Folder() / ("preferences_" + std::to_string(Size) + "mb.dat")).string();
}

std::string OutputFile(const char* Kind, std::int64_t Size) {
  return (Folder() / (std::string(Kind) + "_" + std::to_string(Size) + "mb.dat")).string();
}

void SetBytes(benchmark::State& State) {
  State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(InputFile(State.range(0)))));
}

void BareParse(benchmark::State& State) {
  const std::string Path = InputFile(State.range(0));
  for (auto _ : State) {
    pugi::xml_document Document;
    benchmark::DoNotOptimize(Document.load_file(Path.c_str(), ParseOptions));
  }
  SetBytes(State);
}

void HandlerRead(benchmark::State& State) {
  const std::string Path = InputFile(State.range(0));
  for (auto _ : State) {
    TXMLHandler Handler(Path);
    if (!Handler.IsLoaded())
      State.SkipWithError("the synthetic file did not load");
  }
  SetBytes(State);
}

void BareParseSave(benchmark::State& State) {
  const std::string Path = InputFile(State.range(0));
  const std::string Out = OutputFile("bare", State.range(0));
  for (auto _ : State) {
    pugi::xml_document Document;
    Document.load_file(Path.c_str(), ParseOptions);
    if (!Document.save_file(Out.c_str(), "  ", pugi::format_indent, pugi::encoding_utf8))
      State.SkipWithError("save_file failed");
  }
  SetBytes(State);
}

void HandlerWriteCurvesSave(benchmark::State& State) {
  const std::string Path = InputFile(State.range(0));
  const std::string Out = OutputFile("handler", State.range(0));
  TXMLHandler Handler(Path);
  // Every curve changed, so every one is written; the output is another file,
  // so they stay changed from one iteration to the next.
  APen Pens = Handler.GetPens();
  for (Pen& Record : Pens)
    --Record.UpperThreshold;
  for (auto _ : State) {
    Handler.WriteCurves(Pens);
    Handler.SaveToFile(Out);
  }
  SetBytes(State);
}

void Sizes(benchmark::internal::Benchmark* Benchmark) {
  for (const int Size : Megabytes)
    Benchmark->Arg(Size);
  Benchmark->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BareParse)->Apply(Sizes);
BENCHMARK(HandlerRead)->Apply(Sizes);
BENCHMARK(BareParseSave)->Apply(Sizes);
BENCHMARK(HandlerWriteCurvesSave)->Apply(Sizes);

// Keeps the medians of every benchmark and size for the ratio table.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    ConsoleReporter::ReportRuns(Runs);
    for (const Run& Result : Runs)
      if (Result.run_type == Run::RT_Aggregate && Result.aggregate_name == "median") {
        const std::string Key = Result.run_name.function_name + "/" + Result.run_name.args;
        RealTimes[Key] = Result.GetAdjustedRealTime();
        CpuTimes[Key] = Result.GetAdjustedCPUTime();
      }
  }

  void PrintRatios() const {
    std::printf("\nmedian ratios (goals: reading <= 2.5x bare parse, writing back <= 2.5x bare parse + save)\n");
    PrintTable("wall clock", RealTimes);
    PrintTable("CPU time of the process", CpuTimes);
  }

private:
  using TTimes = std::map<std::string, double>;

  static double Get(const TTimes& Times, const std::string& Key) {
    const auto Found = Times.find(Key);
    return Found == Times.end() ? 0 : Found->second;
  }

  static void PrintTable(const char* Title, const TTimes& Times) {
    std::printf("\n%s\n%-6s %10s %10s %7s %15s %15s %7s\n", Title, "size", "parse ms", "read ms", "ratio",
                "parse+save ms", "write+save ms", "ratio");
    for (const int Size : Megabytes) {
      const std::string Arg = std::string("/").append(std::to_string(Size));
      const double Parse = Get(Times, "BareParse" + Arg), Read = Get(Times, "HandlerRead" + Arg);
      const double ParseSave = Get(Times, "BareParseSave" + Arg), Write = Get(Times, "HandlerWriteCurvesSave" + Arg);
      std::printf("%3d MB %10.2f %10.2f %7.2f %15.2f %15.2f %7.2f\n", Size, Parse, Read, Read / Parse, ParseSave, Write,
                  Write / ParseSave);
    }
  }

  TTimes RealTimes;
  TTimes CpuTimes;
};

} // namespace

int main(int ArgumentCount, char** Arguments) {
  benchmark::Initialize(&ArgumentCount, Arguments);
#ifdef __GLIBC__
  // Keep freed memory in the process: otherwise glibc hands large blocks back to
  // the kernel depending on the order of earlier frees, and the time measured is
  // mostly the kernel clearing fresh pages, which differs from run to run and
  // between benchmarks doing the same work.
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
  std::random_device Random;
  Folder() = std::filesystem::temp_directory_path() / ("quillmere-bench-" + std::to_string(Random()));
  std::filesystem::create_directories(Folder());
  for (const int Size : Megabytes) {
    std::ofstream(InputFile(Size), std::ios::binary) << GenerateSyntheticPreferences(std::size_t(Size) << 20);
  }
  TRatioReporter Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  Reporter.PrintRatios();
  benchmark::Shutdown();
  std::error_code Ignored;
  std::filesystem::remove_all(Folder(), Ignored);
  return 0;
}
