// Peak memory: the kernel's high-water mark of the resident set (VmHWM),
// reset through /proc/self/clear_refs before the operation, read after it.
#include "bench/PeakMemory.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A field of /proc/self/status, in bytes.
std::size_t StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':') {
            return std::strtoull(line.c_str() + length + 1, nullptr, 10) * 1024;
        }
    }
    return 0;
}

}  // namespace

void PeakProbe::Start() {
    // "5" resets the high-water mark to the current resident size. Where the
    // kernel refuses, the mark still holds the setup's peak; the operations
    // set up without large temporaries, so the figure stays close.
    if (std::FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
    m_baseline = StatusBytes("VmRSS");
}

std::size_t PeakProbe::PeakSince() const {
    const std::size_t peak = StatusBytes("VmHWM");
    return peak > m_baseline ? peak - m_baseline : 0;
}

std::optional<std::size_t> RunPeakChild(const std::vector<std::string>& arguments) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        ::close(channel[1]);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    ::close(channel[1]);
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    pid_t waited = 0;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited != child) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) return std::nullopt;
    return static_cast<std::size_t>(std::strtoull(output.c_str(), nullptr, 10));
}
