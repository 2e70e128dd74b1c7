// A batch of small files converted as the tool's batch converts them: each
// LAS file loaded and saved as LBS, on one thread or on several at once, each
// thread with its own message-box and error-log handlers.
#pragma once

#include "bench/BenchOperations.h"

#include <atomic>
#include <string>
#include <vector>

class BatchConvert : public BenchOperation {
public:
    BatchConvert(std::vector<std::string> inputs, std::string outDir, unsigned jobs);

    void Prepare() override;
    void Run() override;
    // The outputs, in input order, joined into one file beside the folder.
    BenchOutcome Outcome() const override;

private:
    void ConvertOne(const std::string& input);

    std::vector<std::string> m_inputs;
    std::string m_outDir;
    unsigned m_jobs;
    std::atomic<int> m_failures{0};
};

// The LBS outputs of a batch's inputs in outDir, in input order, joined into
// one file beside the folder.
BenchOutcome JoinedBatchOutputs(const std::vector<std::string>& inputs, const std::string& outDir);

// Writes the batch's small LAS files into folder and returns their paths.
std::vector<std::string> GenerateBatchInputs(const std::string& folder, int files, int samples, unsigned long long seed);
