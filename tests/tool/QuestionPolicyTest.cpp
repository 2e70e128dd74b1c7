// --on-bad-sample: the answer to a load's questions under each choice, and
// the default when standard input is not a terminal.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wptest {
namespace {

// Runs the built tool on LAS files with faulty samples and compares exit code, standard output and
// standard error with exact expected text. The table test goes through the answers to one question
// on a single export command. The next test repeats the default and the continue choice over four
// commands, and the last covers a problem that is logged without a question. RunTool feeds
// standard input from a file, so a run without the option exercises the default for input that is
// not a terminal.
const std::string kQuestion =
    "Error: there were not enough curve values in the ~A section to match the ~C definitions. Expected 2 values, "
    "found 1 at depth 10.5. Continue?";

// One run of the table: option goes between the command word and the file name, and err is
// compared in full, so a second message line must carry its own prefix.
struct PolicyCase {
    std::vector<std::string> option;
    std::string input;
    int exitCode;
    std::string err;  // after "wellport: short.las: "
};

TEST(QuestionPolicy, EachChoiceAnswersAsItSays) {
    const std::string stopped = "the load stopped: a question about bad data was answered no";
    const std::string stopHint =
        " (--on-bad-sample stop; use --on-bad-sample continue or ask to accept such samples)";
    // A no that comes from the stop rule adds stopHint, while a no given under ask does not. The
    // "y" supplied with stop shows that the input has no say there. Under ask, "yes please" counts
    // as yes, while an empty line and the end of input both count as no and print an empty answer.
    // CONTINUE is accepted and reported in lower case.
    const PolicyCase cases[] = {
        {{}, "", 1, kQuestion + " no (--on-bad-sample stop)\nwellport: short.las: " + stopped + stopHint + "\n"},
        {{"--on-bad-sample", "stop"}, "y\n", 1,
         kQuestion + " no (--on-bad-sample stop)\nwellport: short.las: " + stopped + stopHint + "\n"},
        {{"--on-bad-sample", "continue"}, "", 0, kQuestion + " yes (--on-bad-sample continue)\n"},
        {{"--on-bad-sample", "ask"}, "y\n", 0, kQuestion + " [y/N] y\n"},
        {{"--on-bad-sample", "ask"}, "yes please\n", 0, kQuestion + " [y/N] yes please\n"},
        {{"--on-bad-sample", "ask"}, "n\n", 1, kQuestion + " [y/N] n\nwellport: short.las: " + stopped + "\n"},
        {{"--on-bad-sample", "ask"}, "\n", 1, kQuestion + " [y/N] \nwellport: short.las: " + stopped + "\n"},
        {{"--on-bad-sample", "ask"}, "", 1, kQuestion + " [y/N] \nwellport: short.las: " + stopped + "\n"},
        {{"--on-bad-sample", "CONTINUE"}, "", 0, kQuestion + " yes (--on-bad-sample continue)\n"},
    };
    for (const PolicyCase& c : cases) {
        // With the ask option this gives export --on-bad-sample ask short.las. The bare file name
        // works because RunTool starts the tool in dir, and it keeps the temporary path out of the
        // expected messages.
        std::vector<std::string> arguments = {"export"};
        arguments.insert(arguments.end(), c.option.begin(), c.option.end());
        arguments.push_back("short.las");
        std::string line;
        for (const auto& word : arguments) line += word + " ";
        SCOPED_TRACE(line + "with input '" + c.input + "'");

        TempDir dir;
        dir.Write("short.las", kShortLineLas);
        const ToolRun run = RunTool(arguments, dir.path().string(), c.input);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, "wellport: short.las: " + c.err);
        // Accepted: the short sample's depth is placed, its missing GR is null.
        EXPECT_EQ(run.out, c.exitCode == 0 ? "DEPT,GR\n10,5\n10.5,\n11,7\n" : "");
    }
}

TEST(QuestionPolicy, EveryLoadingCommandFollowsIt) {
    TempDir dir;
    const std::string path = dir.Write("short.las", kShortLineLas);
    const std::vector<std::vector<std::string>> commands = {
        {"info", path},
        {"convert", path, dir.File("out.lbs")},
        {"plot", path, "-o", dir.File("out.svg")},
        {"export", path, "-o", dir.File("out.csv")},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command[0]);
        const ToolRun stopped = RunTool(command);
        EXPECT_EQ(stopped.exitCode, 1);
        EXPECT_NE(stopped.err.find("the load stopped"), std::string::npos);
        // One entry means that short.las is alone in the folder: the stopped load left neither an
        // output nor a temporary file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
                  1);

        std::vector<std::string> accepting = command;
        // The option goes right after the command word, so convert becomes convert --on-bad-sample
        // continue, then the input and the output.
        accepting.insert(accepting.begin() + 1, {"--on-bad-sample", "continue"});
        EXPECT_EQ(RunTool(accepting).exitCode, 0);
        // The folder must hold just the input again before the next command counts its entries.
        // Removing a name that does not exist is no error, so one list serves all the commands,
        // including info, which names no output.
        for (const char* output : {"out.lbs", "out.svg", "out.csv"}) std::filesystem::remove(dir.File(output));
    }
}

TEST(QuestionPolicy, LoggedProblemsArePrintedAndEndTheLoad) {
    TempDir dir;
    dir.Write("wrapped.las", kBadWrappedLas);
    // Answering yes in advance does not help here: the problem is printed without a "Continue?",
    // and the run still ends with exit code 1.
    const ToolRun run = RunTool({"export", "--on-bad-sample", "continue", "wrapped.las"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "wellport: wrapped.las: There were problems reading a wrapped sample in the ~A section There may be "
              "more values in this sample than expected, or the previous sample may have too few values.  Expected 2 "
              "values, found 3 at depth 10.\n"
              "wellport: wrapped.las: the load failed\n");
}

}  // namespace
}  // namespace wptest
