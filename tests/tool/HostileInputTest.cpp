// Hostile files given to every command: the tool ends with exit code 0 or 1
// and a message, never a signal, and a failed command writes nothing.
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace wptest {
namespace {

namespace fs = std::filesystem;

// Gives damaged or extreme files to the tool's commands and checks how each run ends. HostileFiles
// supplies the bytes with a file name; the test writes them to a fresh folder and runs eight
// command lines on them in turn. Names lists the folder before and after a run, which shows
// whether a failed command left something behind.
struct Hostile {
    const char* name;
    const char* file;
    std::string bytes;
};

std::vector<Hostile> HostileFiles() {
    const std::string header = "~V\nVERS. 2.0 :\n~W\nSTRT.M 0 :\nSTOP.M 2 :\nSTEP.M 1 :\n~C\nDEPT.M :\nGR. :\n";
    std::string garbage;
    // 131 is odd, so every 256 steps run through all byte values once, 16 times in total. The
    // bytes are the same on each run, so a failure can be repeated.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    // billion.las asks for 1000000000 / 0.001 = 10^12 steps but has one data line. The NUL text is
    // given its length, 15, because the string would otherwise end at the NUL.
    return {
        {"empty", "empty.las", ""},
        {"no marker", "nomarker.las", header},
        {"billion samples", "billion.las",
         "~W\nSTRT.M 0 :\nSTOP.M 1000000000 :\nSTEP.M 0.001 :\n~C\nDEPT.M :\nGR. :\n~A\n0 1\n"},
        {"binary garbage after a valid header", "garbage.las", header + "~A\n" + garbage},
        {"NUL bytes in the header", "nul.las", std::string("~W\nWELL. A\0B :\n", 15) + "~A\n0 1\n"},
        {"a data line of 3 MB", "long.las", header + "~A\n" + std::string(3 << 20, '7') + "\n"},
        {"LBS cut inside a value", "cut.lbs", header + "~B\n" + std::string(13, '\1')},
        {"column text with one field", "one.csv", "DEPT\n1\n2\n"},
    };
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory is listed in no set order, and the lists are compared position by position.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(HostileInput, EveryCommandEndsCleanly) {
    for (const Hostile& hostile : HostileFiles()) {
        TempDir dir;
        const std::string path = dir.Write(hostile.file, hostile.bytes);
        const std::vector<std::vector<std::string>> commands = {
            {"info", path},
            {"info", "--json", path},
            {"check", path},
            {"convert", path, dir.File("out.lbs")},
            {"convert", path, dir.File("out.las")},
            {"export", path, "-o", dir.File("out.csv")},
            {"export", "--format", "json", path, "-o", dir.File("out.json")},
            {"plot", path, "-o", dir.File("out.svg")},
        };
        for (const auto& command : commands) {
            const std::vector<std::string> before = Names(dir.path());
            const ToolRun run = RunTool(command);
            const std::string label = std::string(hostile.name) + ": " + command[0] + " " + command[1];
            // Either code is accepted, since it is not fixed here which of these files a command
            // can still read.
            EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << label << " exit " << run.exitCode << "\n" << run.err;
            if (run.exitCode == 1) {
                EXPECT_FALSE(run.err.empty() && run.out.empty()) << label << ": failed without a word";
                EXPECT_EQ(Names(dir.path()), before) << label << ": a failed command left files behind";
            }
            // Each run starts from the hostile file alone.
            for (const auto& name : Names(dir.path())) {
                // Removes the output of a successful run, so the next command neither meets an
                // existing file nor has it counted as its own.
                if (name != hostile.file) fs::remove(dir.path() / name);
            }
        }
    }
}

TEST(HostileInput, AFolderIsRefusedByName) {
    TempDir dir;
    // The name ends in .las, so only a look at what it is on disk can tell it from a file.
    fs::create_directory(dir.path() / "folder.las");
    const ToolRun run = RunTool({"info", dir.File("folder.las")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("wellport: " + dir.File("folder.las") + ": is a folder, not a file", 0), 0u) << run.err;
}

}  // namespace
}  // namespace wptest
