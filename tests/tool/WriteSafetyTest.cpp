// Writes never lose data: an existing output is replaced only with --force,
// the input is never the output, an unwritable folder or a failed write
// leaves everything as it was, with no temporary file behind.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace wptest {
namespace {

namespace fs = std::filesystem;

// Runs the commands that write a file against outputs that exist already, outputs that are the
// input, folders that refuse new files and writes that fail midway. Most tests build their command
// lines from one shared list and work in a fresh temporary folder. After a run they compare the
// exit status, the message, the bytes of the file at stake and often the folder's whole listing,
// which would reveal a leftover temporary file. The listing is sorted because a directory iterator
// gives no fixed order.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Each command that writes OUT, reading IN.
std::vector<std::vector<std::string>> WritingCommands(const std::string& in, const std::string& out) {
    return {
        {"convert", in, out + ".lbs"},
        {"export", in, "-o", out + ".csv"},
        {"export", "--format", "json", in, "-o", out + ".json"},
        {"plot", in, "-o", out + ".svg"},
    };
}

// Relies on the word order of WritingCommands. Pass the command as it was before --force is
// inserted: in a forced convert the third word is the input, not the output.
std::string OutputOf(const std::vector<std::string>& command) {
    return command[0] == "convert" ? command[2] : command.back();
}

TEST(WriteSafety, ExistingOutputIsReplacedOnlyWithForce) {
    for (const auto& command : WritingCommands(Example("ashgrove-4-17.las"), "out")) {
        SCOPED_TRACE(command[0] + " " + OutputOf(command));
        TempDir dir;
        const std::string output = dir.Write(OutputOf(command), "precious");
        ::chmod(output.c_str(), 0640);

        // The command runs inside the temporary folder, so the relative name "out" lands there and
        // the message shows it without a path.
        const ToolRun refused = RunTool(command, dir.path().string());
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, "wellport: " + OutputOf(command) + ": exists already; use --force to replace it\n");
        EXPECT_EQ(ReadAll(output), "precious");

        std::vector<std::string> forced = command;
        // The option goes right after the command's name, which must stay the first word.
        forced.insert(forced.begin() + 1, "--force");
        const ToolRun replaced = RunTool(forced, dir.path().string());
        EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
        EXPECT_NE(ReadAll(output), "precious");
        struct stat info {};
        ASSERT_EQ(::stat(output.c_str(), &info), 0);
        // The mask drops the file type bits of st_mode. 0640 is not what a new file gets under the
        // common umask of 022, which is 0644, so a replacement made with default permissions would
        // show.
        EXPECT_EQ(info.st_mode & 07777, 0640u) << "the replaced file keeps its permissions";
        // The output must be the only entry, so neither a backup nor a temporary file may remain.
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{OutputOf(command)});
    }
}

TEST(WriteSafety, NewOutputGetsTheUsualPermissions) {
    TempDir dir;
    // The umask belongs to the whole process and is inherited by the child. With 022 a file
    // requested as 0666 ends up as 0644, the value checked below. The old mask is put back before
    // the first assertion, since a failing ASSERT leaves the test at once.
    const mode_t previous = ::umask(022);
    const ToolRun run = RunTool({"convert", Example("corrie-11-v12.las"), dir.File("new.las")});
    ::umask(previous);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("new.las").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(WriteSafety, OutputThatIsTheInputIsRefused) {
    TempDir dir;
    const std::string input = dir.Write("well.las", kSmallLas);
    // A hard link is the same file under another name, so comparing paths alone would not
    // recognise it as the input.
    fs::create_hard_link(input, dir.File("link.las"));
    // The input under the names of the other commands' outputs.
    fs::create_hard_link(input, dir.File("link.csv"));
    fs::create_hard_link(input, dir.File("link.svg"));
    // All but the first command carry --force, which must not lift this refusal. The cases cover
    // the same name, another spelling of it, links, and a name that convert derives itself from
    // --out-dir and --to.
    const std::vector<std::vector<std::string>> commands = {
        {"convert", "well.las", "well.las"},
        {"convert", "--force", "well.las", "./well.las"},
        {"convert", "--force", "well.las", "link.las"},
        {"convert", "--force", "--to", "las", "--out-dir", ".", "well.las"},
        {"export", "--force", "well.las", "-o", dir.File("link.csv")},
        {"plot", "--force", "well.las", "-o", "link.svg"},
    };
    for (const auto& command : commands) {
        std::string line;
        for (const auto& word : command) line += word + " ";
        SCOPED_TRACE(line);
        const ToolRun run = RunTool(command, dir.path().string());
        EXPECT_EQ(run.exitCode, 1);
        // Both streams are joined, so the message counts wherever the command reports it.
        EXPECT_NE((run.err + run.out).find("is the same file as the input well.las"), std::string::npos)
            << run.err << run.out;
        // Every link shares its content with the input, so writing in place through any of them
        // would show here.
        EXPECT_EQ(ReadAll(input), kSmallLas);
        EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"link.csv", "link.las", "link.svg", "well.las"}));
    }
}

bool CanCreateFileIn(const std::string& folder) {
    const std::string probe = folder + "/.probe";
    // O_EXCL makes the probe fail on a file that exists already, so the unlink below removes only
    // a file made here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// A folder this process cannot create files in: read-only permissions, or,
// for a user whom permissions do not stop, a folder of the kernel's; empty
// when there is none.
std::string UnwritableFolder(const TempDir& dir) {
    const std::string folder = dir.File("locked");
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0555);
    // Permissions are tested by trying, because a privileged user can create files in a folder of
    // mode 0555.
    if (!CanCreateFileIn(folder)) return folder;
    return CanCreateFileIn("/sys") ? "" : "/sys";
}

TEST(WriteSafety, UnwritableFolderIsAFailureNamingTheCause) {
    TempDir dir;
    const std::string folder = UnwritableFolder(dir);
    if (folder.empty()) GTEST_SKIP() << "no unwritable folder here";
    for (const auto& command : WritingCommands(Example("ashgrove-4-17.las"), folder + "/out")) {
        SCOPED_TRACE(command[0] + " " + OutputOf(command));
        const ToolRun run = RunTool(command);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("wellport: " + OutputOf(command) + ": cannot create a file in the folder " + folder + ": "),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(OutputOf(command)));
    }
    // With --out-dir, convert reports a summary on standard output; a single failed file still has
    // to make the exit status 1.
    const ToolRun batch = RunTool({"convert", "--to", "lbs", "--out-dir", folder, Example("ashgrove-4-17.las")});
    EXPECT_EQ(batch.exitCode, 1);
    EXPECT_NE(batch.out.find("1 file: 0 converted, 1 failed"), std::string::npos) << batch.out;
    ::chmod(dir.File("locked").c_str(), 0755);
}

TEST(WriteSafety, FailedWriteLeavesTheOldOutputAndNoTemporaryFile) {
    for (const auto& command : WritingCommands(Example("ashgrove-4-17.las"), "out")) {
        SCOPED_TRACE(command[0] + " " + OutputOf(command));
        TempDir dir;
        const std::string output = dir.Write(OutputOf(command), "precious");
        std::vector<std::string> forced = command;
        forced.insert(forced.begin() + 1, "--force");
        // Every file of the tool may hold at most 300 bytes: the output's write fails.
        const ToolRun run = RunTool(forced, dir.path().string(), "", 300);
        // Status 1 shows that the tool ended by itself: death by the size signal would give 128
        // plus its number.
        EXPECT_EQ(run.exitCode, 1);
        // The limit also covers the file that captures standard error, so the message has to fit
        // into 300 bytes.
        EXPECT_NE(run.err.find("wellport: " + OutputOf(command) + ": cannot write"), std::string::npos) << run.err;
        // This is the system's text for EFBIG, which shows that the size limit caused the failure
        // and not something else.
        EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(output), "precious");
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{OutputOf(command)});
    }
}

}  // namespace
}  // namespace wptest
