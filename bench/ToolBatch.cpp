// The tool's batch rows: the tool run as a child process.
#include "bench/ToolBatch.h"

#include "bench/BatchConvert.h"

#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

ToolBatch::ToolBatch(std::vector<std::string> inputs, std::string outDir, unsigned jobs)
    : m_inputs(std::move(inputs)), m_outDir(std::move(outDir)), m_jobs(jobs) {}

void ToolBatch::Prepare() {
    std::filesystem::remove_all(m_outDir);
    std::filesystem::create_directories(m_outDir);
    m_exitStatus = -1;
}

void ToolBatch::Run() {
    std::vector<std::string> words = {WELLPORT_TOOL_PATH, "convert", "--to", "lbs", "--out-dir", m_outDir,
                                      "-j", std::to_string(m_jobs)};
    words.insert(words.end(), m_inputs.begin(), m_inputs.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) m_exitStatus = WEXITSTATUS(status);
}

BenchOutcome ToolBatch::Outcome() const {
    if (m_exitStatus != 0) return {{}, {}, "the tool's batch ended with status " + std::to_string(m_exitStatus)};
    return JoinedBatchOutputs(m_inputs, m_outDir);
}

std::string MemoryFolderFor(const std::string& benchDir) {
    struct statfs info {};
    if (::statfs("/dev/shm", &info) != 0 || info.f_type != TMPFS_MAGIC) return "";
    return "/dev/shm/" + std::filesystem::path(benchDir).filename().string() + "-tmpfs";
}
