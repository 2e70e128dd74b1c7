// The command line itself: version, help on every command, usage errors.
#include "ToolRunner.h"

#include <gtest/gtest.h>

namespace wptest {
namespace {

TEST(CommandLine, VersionPrintsTheToolsVersion) {
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("wellport ") + WELLPORT_TOOL_VERSION + "\n");
}

TEST(CommandLine, EveryCommandHasHelp) {
    const ToolRun top = RunTool({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    for (const char* command : {"info", "convert", "export", "plot", "check"}) {
        SCOPED_TRACE(command);
        EXPECT_NE(top.out.find(command), std::string::npos);
        const ToolRun run = RunTool({command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find("Usage:"), std::string::npos);
    }
    for (const char* command : {"info", "convert", "export", "plot"}) {
        EXPECT_NE(RunTool({command, "--help"}).out.find("--on-bad-sample"), std::string::npos) << command;
    }
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"info"},
        {"info", "--no-such-option", "a.las"},
        {"info", "--on-bad-sample", "maybe", "a.las"},
        {"convert", "a.las"},
        {"convert", "a.las", "b.las", "c.las"},
        {"convert", "a.las", "b.csv"},
        {"convert", "--to", "las", "a.las", "b.las"},
        {"convert", "--to", "csv", "--out-dir", "out", "a.las"},
        {"export", "--format", "xml", "a.las"},
        {"plot", "a.las"},
        {"plot", "a.las", "-o", "a.svg", "--top", "20", "--base", "10"},
    };
    for (const auto& arguments : cases) {
        std::string line;
        for (const auto& word : arguments) line += word + " ";
        SCOPED_TRACE(line);
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
}  // namespace wptest
