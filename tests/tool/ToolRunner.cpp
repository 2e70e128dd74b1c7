// The child process: arguments, standard streams through files, an optional
// file-size limit (its signal left as it is: the tool turns it into a failed
// write itself).
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wptest {

namespace {

// Forks a child, points its three standard streams at files in a temporary folder, applies the
// folder and size limit, and executes the tool. The parent waits for the child to end and only
// then reads the files back, so output of any length cannot block either side as a full pipe
// would.
void Redirect(const std::string& path, int flags, int target) {
    const int fd = ::open(path.c_str(), flags, 0600);
    // _exit ends the child without running the exit handlers or flushing the buffers it copied
    // from the test process.
    if (fd < 0 || ::dup2(fd, target) < 0) ::_exit(127);
    ::close(fd);
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& folder, const std::string& input,
                long fileSizeLimit) {
    TempDir streams;
    const std::string in = streams.Write("stdin", input);
    const std::string out = streams.File("stdout");
    const std::string err = streams.File("stderr");

    std::vector<std::string> words = {WELLPORT_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of words, which must not change from here on.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        Redirect(in, O_RDONLY, STDIN_FILENO);
        Redirect(out, O_WRONLY | O_CREAT | O_TRUNC, STDOUT_FILENO);
        Redirect(err, O_WRONLY | O_CREAT | O_TRUNC, STDERR_FILENO);
        if (!folder.empty() && ::chdir(folder.c_str()) != 0) ::_exit(127);
        if (fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // An ignored signal stays ignored across exec, so the default is set explicitly rather
            // than inherited from the test process.
            std::signal(SIGXFSZ, SIG_DFL);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only then is it repeated.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    }
    ToolRun run;
    // Status 127 also stands for a child that failed before or at exec; death by signal 9 gives
    // 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return run;
}

std::string Example(const std::string& name) { return std::string(WELLPORT_EXAMPLES_DIR) + "/" + name; }

}  // namespace wptest
