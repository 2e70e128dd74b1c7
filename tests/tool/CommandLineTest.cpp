// The command line itself: version, help on every command, usage errors.
#include "ToolRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace wptest {
namespace {

TEST(CommandLine, VersionPrintsTheToolsVersion) {
    const ToolRun run = RunTool({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    // Equality, not a search, so that a script reading the version finds this one line and nothing
    // else.
    EXPECT_EQ(run.out, std::string("wellport ") + WELLPORT_TOOL_VERSION + "\n");
}

TEST(CommandLine, EveryCommandHasHelp) {
    const ToolRun top = RunTool({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    for (const char* command : {"info", "convert", "export", "plot", "check"}) {
        SCOPED_TRACE(command);
        EXPECT_NE(top.out.find(command), std::string::npos);
        // Help asked for after a command must succeed without the FILE argument, whose absence is
        // an error when info is run plainly.
        const ToolRun run = RunTool({command, "--help"});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.out.find("Usage:"), std::string::npos);
    }
    // check is left out of this list, so nothing is asserted here about whether it has the option.
    for (const char* command : {"info", "convert", "export", "plot"}) {
        EXPECT_NE(RunTool({command, "--help"}).out.find("--on-bad-sample"), std::string::npos) << command;
    }
}

TEST(CommandLine, UsageErrorsExitWithTwo) {
    // The cases range from a missing command or file to options that contradict one another, such
    // as --json with --format csv, and a range whose top of 20 lies below its base of 10. No file
    // named here is written by the test, so the 2 has to come from the arguments: a file that
    // cannot be opened gives 1 in the tests of check.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"info"},
        {"info", "--no-such-option", "a.las"},
        {"info", "--on-bad-sample", "maybe", "a.las"},
        {"convert", "a.las"},
        {"convert", "a.las", "b.las", "c.las"},
        {"convert", "a.las", "b.csv"},
        {"convert", "--out-dir", "out", "a.las", "b.las"},
        {"convert", "--to", "csv", "--out-dir", "out", "a.las"},
        {"convert", "--to", "lbs", "a.las", "b.las"},
        {"convert", "a.las", "-o", "-"},
        {"convert", "a.las", "b.las", "-o", "c.las"},
        {"convert", "--to", "las", "--out-dir", "out", "-o", "c.las", "a.las"},
        {"convert", "--sync", "end", "a.las", "b.las"},
        {"export", "--format", "xml", "a.las"},
        {"export", "a.las", "-o", "x.las"},
        {"export", "--format", "csv", "a.las", "-o", "x.json"},
        {"export", "--json", "a.las", "-o", "x.csv"},
        {"export", "--json", "--format", "csv", "a.las"},
        {"plot", "a.las", "-o", "x.png"},
        {"info", "--format", "xml", "a.las"},
        {"export", "--top", "20", "--base", "10", "a.las"},
        {"plot", "a.las", "-o", "x.json"},
        {"plot", "a.las"},
        {"plot", "a.las", "-o", "a.svg", "--top", "20", "--base", "10"},
    };
    // EXPECT is used for both checks, so one wrong case does not hide the later ones; the trace
    // shows the joined words, and is empty for the case without arguments.
    for (const auto& arguments : cases) {
        std::string line;
        for (const auto& word : arguments) line += word + " ";
        SCOPED_TRACE(line);
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2);
        // Here it is enough that something is said; the wording is checked in
        // UsageErrorsSpeakPlainly.
        EXPECT_FALSE(run.err.empty());
    }
}

// Usage errors in the tool's own words: the first line names the command
// and what is wrong, the second where the help is.
TEST(CommandLine, UsageErrorsSpeakPlainly) {
    // An expected text may be just the start of what is printed. One that ends in a line end fixes
    // the whole first line; one that goes on with "Run 'wellport" also covers the start of the
    // pointer to the help, which names the command once a known one was given, as in 'wellport
    // info --help'.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "wellport: give a command: info, convert, export, plot or check\nRun 'wellport --help'"},
        {{"frobnicate"},
         "wellport: unknown command 'frobnicate'; the commands are info, convert, export, plot and check\n"
         "Run 'wellport --help'"},
        {{"--nope"}, "wellport: unknown option '--nope'\n"},
        {{"info"}, "wellport: info: FILE is missing\nRun 'wellport info --help'"},
        {{"info", "--no-such-option", "a.las"}, "wellport: info: unknown option '--no-such-option'\n"},
        {{"info", "--json=x", "a.las"}, "wellport: info: --json cannot take the value 'x'\n"},
        {{"info", "--on-bad-sample", "maybe", "a.las"},
         "wellport: info: --on-bad-sample: must be ask, continue or stop, not 'maybe'\n"},
        {{"export", "--format", "xml", "a.las"}, "wellport: export: --format: must be csv or json, not 'xml'\n"},
        {{"export", "a.las", "b.las"}, "wellport: export: unexpected argument 'b.las'\n"},
        {{"convert", "--to", "csv", "--out-dir", "out", "a.las"},
         "wellport: convert: --to: must be las or lbs, not 'csv'\n"},
        {{"convert", "a.las", "b.csv"},
         "wellport: convert: the output b.csv must end in .las or .lbs; for CSV, use: wellport export a.las -o "
         "b.csv\nRun 'wellport convert --help'"},
        {{"convert", "a.las", "b.json"},
         "wellport: convert: the output b.json must end in .las or .lbs; for JSON, use: wellport export --format "
         "json a.las -o b.json\n"},
        {{"check", "-j", "0", "a.las"}, "wellport: check: --jobs: must be a whole number from 1 to 100000, not '0'\n"},
        {{"convert", "--decimals", "6", "a.las", "b.las"},
         "wellport: convert: --decimals: must be 4 or exact, not '6'\n"},
        {{"plot", "a.las"}, "wellport: plot: -o/--output is missing\n"},
        {{"plot", "a.las", "-o"}, "wellport: plot: --output needs a value\n"},
        {{"plot", "a.las", "-o", "a.svg", "--top", "abc"}, "wellport: plot: --top: 'abc' is not a number\n"},
        {{"plot", "a.las", "-o", "a.svg", "--width", "20"}, "wellport: plot: --width must be 300 to 20000 pixels\n"},
    };
    for (const auto& [arguments, message] : cases) {
        // The expected message tells the cases apart in a failure, as no two of them are the same.
        SCOPED_TRACE(message);
        const ToolRun run = RunTool(arguments);
        EXPECT_EQ(run.exitCode, 2);
        // rfind with position 0 can match at the very start and nowhere else, so this asks whether
        // err begins with the message. If it does not, rfind gives npos, which differs from 0, and
        // the full text is printed.
        EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
    }
}

}  // namespace
}  // namespace wptest
