// The tool's batch rows: the tool run as a child process.
#include "bench/ToolBatch.h"

#include "bench/BatchConvert.h"
#include "bench/ToolChild.h"

#include <filesystem>
#include <linux/magic.h>
#include <sys/vfs.h>

ToolBatch::ToolBatch(std::vector<std::string> inputs, std::string outDir, unsigned jobs)
    : m_inputs(std::move(inputs)), m_outDir(std::move(outDir)), m_jobs(jobs) {}

// Must run before each Run. It deletes everything in m_outDir, so that folder must hold nothing
// else. The status of -1 makes Outcome report a failure until a run has succeeded.
void ToolBatch::Prepare() {
    std::filesystem::remove_all(m_outDir);
    std::filesystem::create_directories(m_outDir);
    m_exitStatus = -1;
}

void ToolBatch::Run() {
    std::vector<std::string> words = {"convert", "--to", "lbs", "--out-dir", m_outDir, "-j", std::to_string(m_jobs)};
    words.insert(words.end(), m_inputs.begin(), m_inputs.end());
    // RunToolChild requires it, but the batch rows do not use the peak.
    double peakBytes = 0;
    m_exitStatus = RunToolChild(words, peakBytes);
}

BenchOutcome ToolBatch::Outcome() const {
    if (m_exitStatus != 0) return {{}, {}, "the tool's batch ended with status " + std::to_string(m_exitStatus)};
    return JoinedBatchOutputs(m_inputs, m_outDir);
}

// Only names the folder and does not create it: /data/bench gives /dev/shm/bench-tmpfs. A benchDir
// ending in a slash has an empty filename and gives /dev/shm/-tmpfs.
std::string MemoryFolderFor(const std::string& benchDir) {
    struct statfs info {};
    if (::statfs("/dev/shm", &info) != 0 || info.f_type != TMPFS_MAGIC) return "";
    return "/dev/shm/" + std::filesystem::path(benchDir).filename().string() + "-tmpfs";
}
