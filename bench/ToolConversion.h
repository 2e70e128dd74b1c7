// The memory rows: one conversion or export of a large file by the wellport
// tool, run as a child process as a user runs it. Its figures are the
// child's own: the time it took, and the peak of its resident memory beyond
// what the tool holds when it starts and ends at once (`wellport --version`).
#pragma once

#include "bench/BenchOperations.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class ToolConversion : public BenchOperation {
public:
    // arguments: the tool's command line after its name; output: the file it writes.
    ToolConversion(std::vector<std::string> arguments, std::string output);

    // Untimed: no output yet, so that every run writes its own.
    void Prepare() override;
    void Run() override;
    // Removes the output, which at full scale takes gigabytes.
    void Finish() override;
    BenchOutcome Outcome() const override;
    std::optional<double> ChildPeakBytes() const override { return m_peakBytes; }

private:
    std::vector<std::string> m_arguments;
    std::string m_output;
    int m_exitStatus = -1;
    std::optional<double> m_peakBytes;
};

// The inputs of the memory rows: an LBS file of about 1 GB at full scale (20
// curves and the depth), written into config.dir under this name.
constexpr const char* kMemoryLbsName = "memory.lbs";
void GenerateMemoryInputs(const BenchConfig& config);

// The memory rows: LBS to LAS with exact numbers and with four decimals, LAS
// (largeLas, about 1 GB) to LAS with exact numbers, and exports of both to
// CSV and of the LBS file to JSON; each peak within goal times the larger of
// input and output.
void AddMemoryCases(std::vector<BenchCase>& cases, const BenchConfig& config, const std::string& largeLas);
