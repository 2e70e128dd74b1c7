// A batch of many small files converted by the wellport tool itself, as a
// user runs it: `wellport convert --to lbs --out-dir DIR -j N FILE...`, every
// output written durably (the default --sync each).
#pragma once

#include "bench/BenchOperations.h"

#include <string>
#include <vector>

class ToolBatch : public BenchOperation {
public:
    ToolBatch(std::vector<std::string> inputs, std::string outDir, unsigned jobs);

    // Untimed: an empty output folder, so that every run creates its outputs.
    void Prepare() override;
    void Run() override;
    BenchOutcome Outcome() const override;

private:
    std::vector<std::string> m_inputs;
    std::string m_outDir;
    unsigned m_jobs;
    int m_exitStatus = -1;
};

// A folder on a memory file system for the tmpfs rows, named after the
// benchmark's folder; empty when the machine has none.
std::string MemoryFolderFor(const std::string& benchDir);
