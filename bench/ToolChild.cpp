// The tool run by fork and exec, its peak from wait4's resource usage.
#include "bench/ToolChild.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int RunToolChild(const std::vector<std::string>& arguments, double& peakBytes) {
    std::vector<std::string> words = {WELLPORT_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not change or go away before execv
    // has used them.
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
    rusage usage{};
    // A failed fork gives -1 without waiting. On any return of -1 peakBytes keeps the caller's
    // value; a failed execv instead counts as a normal exit with status 127, and peakBytes is set.
    if (child <= 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return -1;
    peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;  // kilobytes on Linux
    return WEXITSTATUS(status);
}
