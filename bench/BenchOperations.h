// The operations that the benchmark times: each library operation beside the
// floor it is measured against, and the data sets they work on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct BenchConfig {
    std::string dir;     // where the data sets and the saved files live
    double scale = 1.0;  // fraction of the full sample counts
    unsigned long long seed = 20240611;
};

// What an operation produced: float columns for a load, a file for a save,
// or why it failed.
struct BenchOutcome {
    std::vector<std::vector<float>> columns;
    std::string file;
    std::string failure;
};

class BenchOperation {
public:
    virtual ~BenchOperation() = default;
    // Untimed: builds what the operation starts from (the well of a save).
    virtual void Prepare() {}
    // Timed.
    virtual void Run() = 0;
    // Untimed: drops what Run produced.
    virtual void Finish() {}
    // After Run, before Finish.
    virtual BenchOutcome Outcome() const = 0;
    // After Run: the peak memory of the child process that Run ran, for an
    // operation whose work is not done in the benchmark's own process.
    virtual std::optional<double> ChildPeakBytes() const { return std::nullopt; }
};

struct BenchCase {
    std::string id;     // short name, used on the command line of the memory probe
    std::string label;  // the row of the table
    // The file the figures are relative to: what a load reads, what the floor
    // of a save writes (the bytes that the save must produce).
    std::string file;
    double ratioGoal = 0;
    // The float data of a LAS load, for its memory goal; 0 for no goal.
    double floatBytes = 0;
    std::function<std::unique_ptr<BenchOperation>()> makeOperation;
    // None for a memory row, which runs once, for its peak and its time.
    std::function<std::unique_ptr<BenchOperation>()> makeFloor;
    // A memory row: what it reads, so that its figures are relative to the
    // larger of input and output, and its peak's goal as a multiple of that.
    std::string input = {};
    double peakGoal = 0;
};

// Writes the input files of the loads into config.dir.
void GenerateInputs(const BenchConfig& config);

std::vector<BenchCase> MakeCases(const BenchConfig& config);

// Empty when the two outcomes agree, else what differs.
std::string CompareOutcomes(const BenchOutcome& operation, const BenchOutcome& floor);

// Routes the library's message boxes (answered No) and error log entries into
// counters instead of standard error.
void InstallQuietChannels();
// Message boxes and log entries since the last call.
int TakeChannelMessages();
