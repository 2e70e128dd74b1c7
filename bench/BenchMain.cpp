// wellport-bench: generates seeded data sets, checks each library operation
// against its floor, times both (medians through Google Benchmark), measures
// peak memory in fresh processes and prints one table, or JSON.
#include "bench/BenchOperations.h"
#include "bench/BenchReport.h"
#include "bench/PeakMemory.h"
#include "bench/ToolBatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kDefaultRuns = 5;
constexpr double kMemoryAllowance = 16.0 * 1024 * 1024;
// The allocator's threshold for memory of its own mapping, fixed at its
// starting value: left to adapt, it rises after a large block is freed, and
// whether a run's large blocks then reuse pages of the heap or take fresh
// ones depends on what ran before, which moved a ratio by half its size from
// one run to the next. Fixed, every run's large blocks are fresh, as in a
// process that loads or saves one file.
constexpr int kMappedBlockThreshold = 128 * 1024;

struct Options {
    BenchConfig config;
    int runs = kDefaultRuns;
    bool json = false;
    bool keep = false;
    std::optional<std::regex> rows;  // only the rows whose id this finds
    std::string peakOf;              // internal: measure one operation in this process
    bool peakOfFloor = false;
    // Starts with argv[0], since the benchmark library expects a program name ahead of its own
    // flags.
    std::vector<char*> benchmarkArguments;
};

void Usage() {
    std::cerr << "usage: wellport-bench [--json] [--runs N] [--scale F] [--dir DIR] [--rows PATTERN]\n"
                 "  --json      print the results as JSON instead of a table\n"
                 "  --runs N    timed runs per operation, the median is reported (default 5)\n"
                 "  --scale F   fraction of the full data sets, for a quick look (default 1)\n"
                 "  --dir DIR   keep the data sets and saved files in DIR (default: a temporary folder)\n"
                 "  --rows PATTERN  only the rows whose id the regular expression finds (e.g. 'large|csv')\n";
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    options.benchmarkArguments.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (argument == "--json") {
            options.json = true;
        } else if (argument == "--runs") {
            options.runs = std::max(1, std::atoi(value().c_str()));
        } else if (argument == "--scale") {
            options.config.scale = std::clamp(std::atof(value().c_str()), 1e-4, 1.0);
        } else if (argument == "--dir") {
            options.config.dir = value();
            options.keep = true;
        } else if (argument == "--rows") {
            const std::string pattern = value();
            try {
                options.rows = std::regex(pattern);
            } catch (const std::regex_error&) {
                std::cerr << "--rows: not a regular expression: " << pattern << "\n";
                std::exit(2);
            }
        } else if (argument == "--peak-of") {
            options.peakOf = value();
        } else if (argument == "--floor") {
            options.peakOfFloor = true;
        } else if (argument.rfind("--benchmark_", 0) == 0) {
            options.benchmarkArguments.push_back(argv[i]);
        } else {
            Usage();
            std::exit(argument == "--help" ? 0 : 2);
        }
    }
    return options;
}

// Seventeen significant digits bring a double back unchanged, so the child computes the same
// sample counts as the parent that wrote the data sets.
std::string ScaleText(double scale) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", scale);
    return text;
}

// The child's side of the memory probe: prepare, reset the mark, run, print.
int MeasureOnePeak(const Options& options) {
    for (const BenchCase& benchCase : MakeCases(options.config)) {
        if (benchCase.id != options.peakOf) continue;
        auto operation = options.peakOfFloor ? benchCase.makeFloor() : benchCase.makeOperation();
        operation->Prepare();
        // Probing begins after Prepare, so that a save's generated well, for one, is not counted
        // as growth during Run.
        PeakProbe probe;
        probe.Start();
        operation->Run();
        std::cout << probe.PeakSince() << "\n";
        return 0;
    }
    return 1;
}

class MedianCollector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Keeps only plain iteration runs: aggregates would be counted as extra timings, and a
            // run without iterations would divide by zero.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations <= 0) continue;
            // The accumulated time covers all iterations of the run. The key is the bare function
            // name, without the suffixes the library appends for iterations and real time, so
            // repeated registrations of one id gather in one list.
            m_seconds[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                            static_cast<double>(run.iterations));
        }
    }

    // Gives nothing for a name that was never timed, as when --benchmark_filter leaves it out. Of
    // 5 sorted times it takes the one at index 2; of 4 it averages those at 1 and 2.
    std::optional<double> Median(const std::string& name) const {
        const auto found = m_seconds.find(name);
        if (found == m_seconds.end() || found->second.empty()) return std::nullopt;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> m_seconds;
};

// One timed run, prepared and finished outside the timing.
void RegisterTimed(const std::string& name, const std::function<std::unique_ptr<BenchOperation>()>& make) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [make](benchmark::State& state) {
                                     // Each registration builds its own operation, and the single
                                     // iteration set below means that one Prepare serves exactly
                                     // one Run.
                                     auto operation = make();
                                     operation->Prepare();
                                     for (auto _ : state) operation->Run();
                                     operation->Finish();
                                 })
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

double FileSize(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : 0;
}

// Passes the folder and scale on, so that the child builds the same cases and finds the parent's
// files.
std::optional<double> ChildPeak(const Options& options, const std::string& id, bool floor) {
    std::vector<std::string> arguments = {"wellport-bench", "--peak-of", id, "--dir", options.config.dir,
                                          "--scale", ScaleText(options.config.scale)};
    if (floor) arguments.push_back("--floor");
    const auto peak = RunPeakChild(arguments);
    return peak ? std::optional<double>(static_cast<double>(*peak)) : std::nullopt;
}

// A memory row: one run of its operation, timed, its peak that of the
// process it ran, relative to the larger of its input and output.
void MeasureMemoryRow(const BenchCase& benchCase, BenchRow& row) {
    std::cerr << "running " << benchCase.label << "\n";
    auto operation = benchCase.makeOperation();
    operation->Prepare();
    const auto start = std::chrono::steady_clock::now();
    operation->Run();
    row.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    row.check = operation->Outcome().failure;
    row.fileBytes = std::max(FileSize(benchCase.file), FileSize(benchCase.input));
    row.peakBytes = operation->ChildPeakBytes();
    row.memoryGoalBytes = benchCase.peakGoal * row.fileBytes;
    operation->Finish();
}

}  // namespace

int main(int argc, char** argv) {
    ::mallopt(M_MMAP_THRESHOLD, kMappedBlockThreshold);
    Options options = ParseOptions(argc, argv);
    InstallQuietChannels();
    if (!options.peakOf.empty()) return MeasureOnePeak(options);

    if (options.config.dir.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "wellport-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "cannot make a temporary folder\n";
            return 1;
        }
        options.config.dir = pattern;
    } else {
        std::filesystem::create_directories(options.config.dir);
    }

    std::cerr << "generating the data sets in " << options.config.dir << "\n";
    GenerateInputs(options.config);
    std::vector<BenchCase> cases = MakeCases(options.config);
    if (options.rows) {
        std::erase_if(cases, [&](const BenchCase& benchCase) { return !std::regex_search(benchCase.id, *options.rows); });
    }

    // One untimed pass of each operation and its floor: the outputs must agree,
    // and the pass warms the caches for the timed runs.
    std::vector<BenchRow> rows;
    for (const BenchCase& benchCase : cases) {
        if (!benchCase.makeFloor) {
            // A memory row runs once, after the timing.
            BenchRow row;
            row.id = benchCase.id;
            row.label = benchCase.label;
            row.hasFloor = false;
            rows.push_back(row);
            continue;
        }
        std::cerr << "checking " << benchCase.label << "\n";
        auto operation = benchCase.makeOperation();
        auto floor = benchCase.makeFloor();
        TakeChannelMessages();
        operation->Prepare();
        operation->Run();
        const int messages = TakeChannelMessages();
        floor->Prepare();
        floor->Run();
        BenchRow row;
        row.id = benchCase.id;
        row.label = benchCase.label;
        row.ratioGoal = benchCase.ratioGoal;
        row.check = CompareOutcomes(operation->Outcome(), floor->Outcome());
        if (messages > 0 && row.check.empty()) row.check = std::to_string(messages) + " messages raised";
        operation->Finish();
        floor->Finish();
        rows.push_back(row);
    }

    int benchmarkArgc = static_cast<int>(options.benchmarkArguments.size());
    benchmark::Initialize(&benchmarkArgc, options.benchmarkArguments.data());
    // The runs of an operation alternate with those of its floor, so that a
    // change in the machine's load falls on both alike rather than on the one
    // timed first.
    for (const BenchCase& benchCase : cases) {
        if (!benchCase.makeFloor) continue;
        for (int run = 0; run < options.runs; ++run) {
            RegisterTimed(benchCase.id, benchCase.makeOperation);
            RegisterTimed(benchCase.id + "/floor", benchCase.makeFloor);
        }
    }
    // The data sets and the checked outputs are written back to the disk
    // before the timing, not during its first rows.
    ::sync();
    std::cerr << "timing " << options.runs << " runs of each operation and floor\n";
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::cerr << "measuring peak memory\n";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        BenchRow& row = rows[i];
        if (!cases[i].makeFloor) {
            MeasureMemoryRow(cases[i], row);
            continue;
        }
        row.fileBytes = FileSize(cases[i].file);
        row.seconds = collector.Median(row.id);
        row.floorSeconds = collector.Median(row.id + "/floor");
        row.peakBytes = ChildPeak(options, row.id, false);
        row.floorPeakBytes = ChildPeak(options, row.id, true);
        if (cases[i].floatBytes > 0) row.memoryGoalBytes = row.fileBytes + 2 * cases[i].floatBytes + kMemoryAllowance;
    }

    if (options.json) {
        PrintJson(std::cout, rows, options.runs);
    } else {
        PrintTable(std::cout, rows, options.runs);
    }
    if (!options.keep) {
        std::filesystem::remove_all(options.config.dir);
        if (const std::string memory = MemoryFolderFor(options.config.dir); !memory.empty()) {
            std::filesystem::remove_all(memory);
        }
    }
    return 0;
}
