// The memory rows: the tool run as a child process, its peak that of the
// process.
#include "bench/ToolConversion.h"

#include "bench/FileBytes.h"
#include "bench/ToolChild.h"
#include "bench/ReferenceWriter.h"
#include "bench/WellGenerator.h"

#include <algorithm>
#include <filesystem>


namespace {

constexpr double kMemoryGoal = 1.5;
constexpr double kMemoryFileBytes = 1e9;
constexpr int kMemoryCurves = 20;

// What the tool holds when it starts and ends at once.
double IdleToolBytes() {
    // The static runs the tool once, at the first call, and later calls reuse the figure. If that
    // run fails the figure is 0, so nothing is subtracted from the peaks.
    static const double idle = [] {
        double peak = 0;
        return RunToolChild({"--version"}, peak) == 0 ? peak : 0.0;
    }();
    return idle;
}

WellShape MemoryShape(const BenchConfig& config) {
    // A sample takes 4 bytes in each of 21 columns, so at scale 1 this is 1e9 / 84, or 11,904,761
    // samples after the cut to int. The max keeps one sample at very small scales.
    const double samples = kMemoryFileBytes / (sizeof(float) * (kMemoryCurves + 1)) * config.scale;
    return {std::max(1, static_cast<int>(samples)), kMemoryCurves, config.seed + 3};
}

}  // namespace

ToolConversion::ToolConversion(std::vector<std::string> arguments, std::string output)
    : m_arguments(std::move(arguments)), m_output(std::move(output)) {}

// Clears the results of the run before, so that a failed run cannot report an old peak or leave an
// old output to be taken for its own.
void ToolConversion::Prepare() {
    std::filesystem::remove(m_output);
    m_exitStatus = -1;
    m_peakBytes.reset();
}

void ToolConversion::Run() {
    double peak = 0;
    m_exitStatus = RunToolChild(m_arguments, peak);
    if (m_exitStatus == 0) m_peakBytes = std::max(0.0, peak - IdleToolBytes());
}

// Outcome hands out the path of this file, so whoever reads the output must do so before Finish.
void ToolConversion::Finish() { std::filesystem::remove(m_output); }

BenchOutcome ToolConversion::Outcome() const {
    if (m_exitStatus != 0) return {{}, {}, "the tool ended with status " + std::to_string(m_exitStatus)};
    std::error_code error;
    // On an error file_size returns the largest value, not 0, so the comparison alone would miss
    // an absent file; error is set by then and catches it.
    if (std::filesystem::file_size(m_output, error) == 0 || error) return {{}, {}, "the tool wrote nothing"};
    return {{}, m_output, {}};
}

void GenerateMemoryInputs(const BenchConfig& config) {
    const FileBytes lbs = ComposeLbs(*GenerateWell(MemoryShape(config)));
    WriteWholeFile(config.dir + "/" + kMemoryLbsName, lbs.data.get(), lbs.size);
}

void AddMemoryCases(std::vector<BenchCase>& cases, const BenchConfig& config, const std::string& largeLas) {
    const std::string lbs = config.dir + "/" + kMemoryLbsName;
    auto add = [&](const char* id, const char* label, const std::string& input, std::vector<std::string> arguments,
                   const char* outputName) {
        const std::string output = config.dir + "/" + outputName;
        // Goes in after the subcommand, which must therefore be the first word: {"convert",
        // "--decimals", "4"} becomes convert --force INPUT -o OUTPUT --decimals 4.
        arguments.insert(arguments.begin() + 1, {"--force", input, "-o", output});
        BenchCase memoryCase;
        memoryCase.id = id;
        memoryCase.label = label;
        memoryCase.file = output;
        // Captures by value, because arguments and output are gone by the time the operation is
        // made.
        memoryCase.makeOperation = [=] { return std::unique_ptr<BenchOperation>(new ToolConversion(arguments, output)); };
        memoryCase.input = input;
        memoryCase.peakGoal = kMemoryGoal;
        cases.push_back(memoryCase);
    };
    add("memory-lbs-las-exact", "Convert LBS to LAS, exact", lbs, {"convert"}, "memory-exact.las");
    add("memory-lbs-las-4", "Convert LBS to LAS, 4 decimals", lbs, {"convert", "--decimals", "4"}, "memory-4.las");
    add("memory-las-las-exact", "Convert LAS to LAS, exact", largeLas, {"convert"}, "memory-las-exact.las");
    add("memory-lbs-csv", "Export LBS to CSV", lbs, {"export"}, "memory-lbs.csv");
    // The same words as for CSV: only the extension of the output name differs between the two
    // exports.
    add("memory-lbs-json", "Export LBS to JSON", lbs, {"export"}, "memory-lbs.json");
    add("memory-las-csv", "Export LAS to CSV", largeLas, {"export"}, "memory-las.csv");
}
