// The tool on a terminal of the test's own (a pseudo-terminal): questions
// about data read from standard input are answered on the terminal, a run
// without a terminal refuses to ask, and help is wrapped to the width.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace wptest {
namespace {

struct TerminalRun {
    int exitCode = -1;
    std::string terminal;  // what the tool wrote on the terminal
    std::string out;       // its standard output, when not the terminal
};

// Runs the tool on a new terminal of the given width; input (if any) is its
// standard input instead of the terminal, its standard output goes to a file
// unless outToTerminal; typed is written on the terminal once the tool has
// written the text expected (a question) there.
TerminalRun RunOnTerminal(const std::vector<std::string>& arguments, const std::string& input, bool outToTerminal,
                          const std::string& expected = "", const std::string& typed = "", unsigned short width = 80) {
    TempDir streams;
    const std::string in = streams.Write("stdin", input);
    const std::string out = streams.File("stdout");
    std::vector<std::string> words = {WELLPORT_TOOL_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    winsize size{};
    size.ws_row = 40;
    size.ws_col = width;
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) return {};
    if (child == 0) {
        if (!input.empty()) ::dup2(::open(in.c_str(), O_RDONLY), STDIN_FILENO);
        if (!outToTerminal) ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    TerminalRun run;
    bool typedYet = typed.empty();
    char buffer[4096];
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 10000) <= 0) break;
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0) break;  // EIO once the tool has ended
        run.terminal.append(buffer, static_cast<std::size_t>(n));
        if (!typedYet && run.terminal.find(expected) != std::string::npos) {
            typedYet = ::write(master, typed.data(), typed.size()) == static_cast<ssize_t>(typed.size());
        }
    }
    ::close(master);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAll(out);
    return run;
}

TEST(Terminal, AQuestionAboutDataOnStandardInputIsAnsweredOnTheTerminal) {
    struct Row {
        const char* typed;
        int exitCode;
        const char* out;
    };
    for (const Row& row : {Row{"y\n", 0, "DEPT,GR\n10,5\n10.5,\n11,7\n"}, Row{"n\n", 1, ""}}) {
        SCOPED_TRACE(row.typed);
        const TerminalRun run = RunOnTerminal({"export", "-", "--on-bad-sample", "ask"}, kShortLineLas, false,
                                              "Continue? [y/N] ", row.typed);
        EXPECT_EQ(run.exitCode, row.exitCode) << run.terminal;
        EXPECT_NE(run.terminal.find("standard input: Error: there were not enough curve values"), std::string::npos)
            << run.terminal;
        EXPECT_EQ(run.out, row.out);
    }
}

TEST(Terminal, AskingWithoutATerminalIsAUsageErrorBeforeAnythingIsRead) {
    TempDir dir;
    const std::string input = dir.Write("in.las", kShortLineLas);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A session of its own has no controlling terminal.
        ::setsid();
        ::dup2(::open(input.c_str(), O_RDONLY), STDIN_FILENO);
        ::dup2(::open(dir.File("err").c_str(), O_WRONLY | O_CREAT, 0600), STDERR_FILENO);
        ::execl(WELLPORT_TOOL_PATH, WELLPORT_TOOL_PATH, "export", "-", "--on-bad-sample", "ask", nullptr);
        ::_exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(ReadAll(dir.File("err")).find("there is no terminal to answer on"), std::string::npos)
        << ReadAll(dir.File("err"));
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(Terminal, HelpIsWrappedToTheTerminalWithoutBreakingWords) {
    for (const char* command : {"convert", "plot"}) {
        SCOPED_TRACE(command);
        const TerminalRun run = RunOnTerminal({command, "--help"}, "", true, "", "", 60);
        EXPECT_EQ(run.exitCode, 0);
        std::string text;
        for (const char c : run.terminal) {
            if (c != '\r') text += c;
        }
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 60u) << line;
        EXPECT_EQ(Words(text), Words(RunTool({command, "--help"}).out));
    }
}

}  // namespace
}  // namespace wptest
