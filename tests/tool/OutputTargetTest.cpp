// What the tool's writes do with what the output path leads to (devices,
// pipes, standard output, links, long names), and with the signals and
// limits that end a write early: the old or the complete new output every
// time, and no temporary file that another user could read.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

namespace wptest {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A folder is listed in no fixed order, so the names are sorted to be compared. Names with a
    // leading dot are included, so a temporary file left behind shows up.
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const std::string& file) {
    struct stat info {};
    // stat follows a link to its target. The mask drops the file type and keeps the permission
    // bits; 0 stands for a file that cannot be looked up, and no test here expects it.
    return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The bytes the command writes into a new regular file of that name.
std::string RegularOutput(std::vector<std::string> command, const std::string& name) {
    // The folder is new, so the write needs no --force, and command is a copy, so adding the name
    // leaves the caller's list as it was. The expected bytes come from the tool itself: callers
    // compare one kind of target with another, not the format.
    TempDir dir;
    dir.Write("in.las", kSmallLas);
    command.push_back(name);
    const ToolRun run = RunTool(command, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return ReadAll(dir.File(name));
}

struct InPlaceRow {
    const char* command;
    std::vector<std::string> arguments;  // the output's path goes last
    const char* extension;
};

const InPlaceRow kInPlaceCommands[] = {
    {"convert", {"convert", "in.las"}, ".lbs"},
    {"export", {"export", "in.las", "-o"}, ".csv"},
    {"plot", {"plot", "in.las", "-o"}, ".svg"},
};

TEST(OutputTarget, APipeIsWrittenInPlaceWithoutForce) {
    for (const InPlaceRow& row : kInPlaceCommands) {
        SCOPED_TRACE(row.command);
        TempDir dir;
        dir.Write("in.las", kSmallLas);
        const std::string pipe = dir.File(std::string("pipe") + row.extension);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        std::string received;
        // Opening a pipe for writing waits for a reader and the other way round, so the reader
        // needs a thread of its own, started before the tool. The received text may be read only
        // after the join, which would not return if the tool never opened the pipe.
        std::thread reader([&] { received = ReadAll(pipe); });
        std::vector<std::string> command = row.arguments;
        command.push_back(pipe);
        const ToolRun run = RunTool(command, dir.path().string());
        reader.join();
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(received, RegularOutput(row.arguments, std::string("out") + row.extension));
        EXPECT_TRUE(fs::is_fifo(pipe));
        EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"in.las", std::string("pipe") + row.extension}));
    }
}

TEST(OutputTarget, ADeviceNodeIsWrittenInPlaceAndStaysADevice) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root makes a device node";
    for (const InPlaceRow& row : kInPlaceCommands) {
        SCOPED_TRACE(row.command);
        TempDir dir;
        dir.Write("in.las", kSmallLas);
        // A node of the test's own with the numbers of the null device.
        const std::string node = dir.File(std::string("null") + row.extension);
        ASSERT_EQ(::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
        std::vector<std::string> command = row.arguments;
        command.push_back(node);
        const ToolRun run = RunTool(command, dir.path().string());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        struct stat info {};
        // lstat looks at the node itself, so a link put in its place would not pass as a device.
        ASSERT_EQ(::lstat(node.c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(Names(dir.path()).size(), 2u);
    }
}

TEST(OutputTarget, StandardOutputByNameIsWrittenInPlace) {
    // The runner's standard output is a regular file: it gets the content,
    // not a file renamed over it.
    TempDir dir;
    dir.Write("in.las", kSmallLas);
    const ToolRun run = RunTool({"export", "in.las", "-o", "/dev/stdout"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, RegularOutput({"export", "in.las", "-o"}, "out.csv"));
}

TEST(OutputTarget, ALinkKeepsItsPlaceAndItsTargetIsReplacedOrMade) {
    TempDir dir;
    dir.Write("in.las", kSmallLas);
    const std::string expected = RegularOutput({"convert", "in.las"}, "out.las");
    dir.Write("real.las", "old");
    fs::create_symlink("real.las", dir.path() / "link.las");
    fs::create_symlink("made.las", dir.path() / "dangling.las");

    // What counts is the file at the link's end: real.las exists, so the write is refused like one
    // to real.las itself.
    const ToolRun refused = RunTool({"convert", "in.las", "link.las"}, dir.path().string());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("exists already"), std::string::npos) << refused.err;
    const ToolRun replaced = RunTool({"convert", "--force", "in.las", "link.las"}, dir.path().string());
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    // A dangling link names a file that does not exist yet: no --force.
    const ToolRun made = RunTool({"convert", "in.las", "dangling.las"}, dir.path().string());
    EXPECT_EQ(made.exitCode, 0) << made.err;

    // Renaming the new file over link.las would leave a regular file there and the old content in
    // real.las; these four checks rule out both.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.las"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.las"));
    EXPECT_EQ(ReadAll(dir.File("real.las")), expected);
    EXPECT_EQ(ReadAll(dir.File("made.las")), expected);
}

TEST(OutputTarget, TheLongestNamesAreWritten) {
    // The temporary names in the next test add a dot, .wellport- and 16 digits to the output's
    // name, 27 characters. A name of 228 then gives 255, the usual limit for a file name, and 229
    // gives 256, so from there on that form no longer fits. 255 is the longest output name itself.
    for (const std::size_t length : {228u, 229u, 255u}) {
        SCOPED_TRACE(length);
        TempDir dir;
        dir.Write("in.las", kSmallLas);
        const std::string name = std::string(length - 4, 'n') + ".csv";
        const ToolRun run = RunTool({"export", "in.las", "-o", name}, dir.path().string());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"in.las", name}));
    }
}

TEST(OutputTarget, TemporaryFilesLeftADayAgoAreRemovedByTheNextWriteIntoTheirFolder) {
    TempDir dir;
    dir.Write("in.las", kSmallLas);
    // The three files differ in form and age: stale has the temporary form and is old, recent has
    // the form but is new, unrelated is old but does not end in 16 hexadecimal digits.
    const std::string stale = dir.Write(".old.las.wellport-00000000deadbeef", "left by a killed run");
    const std::string recent = dir.Write(".new.las.wellport-00000000cafef00d", "a run under way");
    const std::string unrelated = dir.Write(".notes.wellport-backup", "not ours");
    const std::time_t twoDaysAgo = std::time(nullptr) - 2 * 24 * 3600;
    for (const std::string& file : {stale, unrelated}) {
        const utimbuf times{twoDaysAgo, twoDaysAgo};
        ::utime(file.c_str(), &times);
    }
    const ToolRun run = RunTool({"convert", "in.las", "out.las"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(recent));
    EXPECT_TRUE(fs::exists(unrelated));
}

// A batch lists its output folder once instead of looking each output up:
// what it finds there is written as a single convert writes it, and what it
// does not find is a new file with the usual permissions.
TEST(OutputTarget, ABatchTreatsWhatItsOutputNamesLeadToAsASingleConvertDoes) {
    TempDir dir;
    fs::create_directories(dir.path() / "in");
    fs::create_directories(dir.path() / "out");
    for (const char* name : {"kept", "linked", "dangling", "new"}) {
        dir.Write(std::string("in/") + name + ".las", kSmallLas);
    }
    const std::string expected = RegularOutput({"convert", "in.las"}, "out.lbs");
    dir.Write("out/kept.lbs", "precious");
    ::chmod(dir.File("out/kept.lbs").c_str(), 0640);
    dir.Write("real.lbs", "old");
    // A relative link is resolved from its own folder, so ../real.lbs leads out of out/ to the
    // real.lbs beside it.
    fs::create_symlink("../real.lbs", dir.path() / "out/linked.lbs");
    fs::create_symlink("../made.lbs", dir.path() / "out/dangling.lbs");
    const std::string stale = dir.Write("out/.old.lbs.wellport-00000000deadbeef", "left by a killed run");
    const std::string recent = dir.Write("out/.new.lbs.wellport-00000000cafef00d", "a run under way");
    const std::time_t twoDaysAgo = std::time(nullptr) - 2 * 24 * 3600;
    const utimbuf times{twoDaysAgo, twoDaysAgo};
    ::utime(stale.c_str(), &times);
    const std::vector<std::string> batch = {"convert", "--to", "lbs", "--out-dir", "out", "-j", "4",
                                            "in/kept.las", "in/linked.las", "in/dangling.las", "in/new.las"};
    // The tool inherits the mask. With 022 a new file gets 0666 without the write bits of group
    // and others, 0644, whatever mask the test was started with. The mask belongs to the whole
    // process, so it is set back after the second run.
    const mode_t previousMask = ::umask(022);

    const ToolRun refused = RunTool(batch, dir.path().string());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.out.find("in/kept.las: failed: out/kept.lbs: exists already"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("in/linked.las: failed: out/linked.lbs: exists already"), std::string::npos)
        << refused.out;
    EXPECT_EQ(ReadAll(dir.File("out/kept.lbs")), "precious");
    EXPECT_EQ(ReadAll(dir.File("real.lbs")), "old");
    // Two refusals do not stop the others: the dangling link and the new name are written in the
    // same run that fails.
    EXPECT_EQ(ReadAll(dir.File("made.lbs")), expected);
    EXPECT_EQ(ReadAll(dir.File("out/new.lbs")), expected);
    EXPECT_EQ(ModeOf(dir.File("out/new.lbs")), 0644u);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(recent));

    std::vector<std::string> forced = batch;
    // The option goes in just after the command's name. By now made.lbs and new.lbs exist too, so
    // all four outputs need it.
    forced.insert(forced.begin() + 1, "--force");
    const ToolRun replaced = RunTool(forced, dir.path().string());
    ::umask(previousMask);
    EXPECT_EQ(replaced.exitCode, 0) << replaced.out;
    for (const char* file : {"out/kept.lbs", "real.lbs", "made.lbs", "out/new.lbs"}) {
        EXPECT_EQ(ReadAll(dir.File(file)), expected) << file;
    }
    EXPECT_EQ(ModeOf(dir.File("out/kept.lbs")), 0640u) << "a replaced file keeps its permissions";
    EXPECT_TRUE(fs::is_symlink(dir.path() / "out/linked.lbs"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "out/dangling.lbs"));
    EXPECT_EQ(Names(dir.path() / "out"), (std::vector<std::string>{".new.lbs.wellport-00000000cafef00d", "dangling.lbs",
                                                                    "kept.lbs", "linked.lbs", "new.lbs"}));
}

// A LAS file of about 12 MB, whose convert takes long enough to be cut short.
std::string LargeLas() {
    std::string text =
        "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 0 :\n STOP.M 19999.9 :\n STEP.M 0.1 :\n NULL. -999.25 :\n"
        "~C\n DEPT.M :\n A.V :\n B.V :\n C.V :\n D.V :\n E.V :\n~A\n";
    for (int i = 0; i < 200000; ++i) {
        // Whole numbers make the depth, 12345 gives 1234.5, so no rounding of a 0.1 step adds up.
        // The last, 199999, gives the 19999.9 of STOP.
        const std::string depth = std::to_string(i / 10) + "." + std::to_string(i % 10);
        text += depth + " 1.25 2.5 " + std::to_string(i) + " 4.125 -5.5\n";
    }
    return text;
}

pid_t StartTool(const fs::path& folder, const std::vector<const char*>& arguments) {
    // The parent returns with the child's id at once and has to wait for it later. The tool takes
    // over the child's process with no shell between, so a signal sent to that id reaches the
    // tool.
    const pid_t child = ::fork();
    if (child != 0) return child;
    // _exit skips the exit handlers and output buffers copied from the test process, which would
    // otherwise run or be written twice; 127 marks a start that failed.
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(WELLPORT_TOOL_PATH)};
    for (const char* word : arguments) argv.push_back(const_cast<char*>(word));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

TEST(OutputTarget, AWriteKilledAtAnyMomentLeavesTheOldOrTheNewFileAndNoReadableTemporary) {
    TempDir dir;
    dir.Write("in.las", LargeLas());
    const std::vector<const char*> convert = {"convert", "--force", "in.las", "out.lbs"};
    // One undisturbed run gives both the time that the random delays are drawn from and the
    // complete output to compare with.
    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    ::waitpid(StartTool(dir.path(), convert), &status, 0);
    const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string complete = ReadAll(dir.File("out.lbs"));

    std::mt19937 random(12345);
    const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};
    for (int run = 0; run < 24; ++run) {
        const int signal = signals[run % 4];
        SCOPED_TRACE("run " + std::to_string(run) + ", signal " + std::to_string(signal));
        dir.Write("out.lbs", "old");
        // The range goes a tenth past the measured time: 200000 microseconds give delays up to
        // 220000, so a signal may also come after the write is finished.
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, duration.count() * 11 / 10)(random));
        const pid_t child = StartTool(dir.path(), convert);
        std::this_thread::sleep_for(delay);
        ::kill(child, signal);
        // The wait comes after the signal on purpose: until it is waited for, a child that has
        // ended keeps its id, so the signal cannot reach another process.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal) << "the tool ends as the signal ends it";
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the tool ended before the signal";
        }
        const std::string output = ReadAll(dir.File("out.lbs"));
        EXPECT_TRUE(output == "old" || output == complete) << output.size() << " bytes";
        for (const std::string& name : Names(dir.path())) {
            if (name == "in.las" || name == "out.lbs") continue;
            // A program cannot catch SIGKILL, so only that signal may leave a temporary file; for
            // the other three the tool has to remove it before it ends.
            EXPECT_EQ(signal, SIGKILL) << name << " was left behind";
            struct stat info {};
            ASSERT_EQ(::stat(dir.File(name).c_str(), &info), 0);
            // Only a complete file, a moment from its rename, has the output's permissions.
            if ((info.st_mode & 077) != 0) {
                EXPECT_EQ(ReadAll(dir.File(name)), complete) << name << " may be read by others";
            }
            // Without this, a file left by SIGKILL would be counted against the next run, whose
            // signal is SIGINT.
            fs::remove(dir.path() / name);
        }
    }
}

}  // namespace
}  // namespace wptest
