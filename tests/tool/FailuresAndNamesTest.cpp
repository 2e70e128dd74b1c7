// A plot of a load that failed or kept nothing fails as a convert does, its
// hints only where they help; file names are shown once, escaped, and a
// name that begins with '-' gets the hint to give it after --.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wptest {
namespace {

namespace fs = std::filesystem;

// Runs plot, check, info and convert on inputs that fail to load, hold no samples or have awkward
// names, and checks the messages and exit codes. A failed or empty load ends with 1 and no plot, a
// window outside the data only warns and ends with 0, and a name mistaken for an option ends with
// 2. Each case writes its files into a temporary folder and runs the tool there with relative
// names, so the messages can be compared without the folder's path.
TEST(PlotFailures, ALoadThatFailsOrKeepsNothingIsAFailureWithNoPlot) {
    struct Row {
        const char* name;
        std::string bytes;
        std::vector<std::string> window;
        std::string message;
    };
    const std::string las3 = "~V\n VERS. 3.0 :\n WRAP. NO :\n~Log_Data\n1 2\n";
    // The header and curves are complete but no row follows ~A, so the load itself works and
    // yields nothing to plot.
    const std::string noSamples = "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n STRT.M 10 :\n STOP.M 10 :\n STEP.M 0 :\n"
                                  "~C\n DEPT.M :\n GR.GAPI :\n~A\n";
    // The LAS 3.0 text is tried with and without a window, since the options must not change the
    // message. In the binary row the literal is split after \x7f because the E of ELF would
    // otherwise be read as another hex digit, and the explicit length 7 counts the bytes of both
    // halves.
    const std::vector<Row> rows = {
        {"las3", las3, {}, "LAS 3.0 files are not supported"},
        {"las3-window", las3, {"--top", "1", "--base", "2"}, "LAS 3.0 files are not supported"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01", 7) + std::string(64, '\0'), {"--top", "1", "--base", "2"},
         "is not a LAS file"},
        {"empty", noSamples, {"--top", "1", "--base", "2"}, "loaded no samples; nothing was plotted"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        dir.Write("in.las", row.bytes);
        std::vector<std::string> arguments = {"plot", "in.las", "-o", "out.svg"};
        arguments.insert(arguments.end(), row.window.begin(), row.window.end());
        const ToolRun run = RunTool(arguments, dir.path().string());
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        // Another window cannot mend a file that did not load or has no samples, so the message
        // must not mention --top.
        EXPECT_EQ(run.err.find("--top"), std::string::npos) << "a hint that cannot help: " << run.err;
        EXPECT_FALSE(fs::exists(dir.path() / "out.svg"));
    }
}

// The file loads here, so a window of 500 to 600 over data from 100 to 101 is only a warning, and
// it names both ranges. A window within the data must print nothing on standard error.
TEST(PlotFailures, AWindowOutsideTheDataIsAWarning) {
    TempDir dir;
    dir.Write("in.las", kSmallLas);
    const ToolRun run = RunTool({"plot", "in.las", "-o", "out.svg", "--top", "500", "--base", "600"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("wellport: plot: the window 500 to 600 lies outside the data (100 to 101)"), std::string::npos)
        << run.err;
    const ToolRun inside = RunTool({"plot", "in.las", "-o", "in.svg", "--top", "100", "--base", "100.5"}, dir.path().string());
    EXPECT_EQ(inside.err, "");
}

TEST(Names, ANameIsShownOnceAndEscapedAndADashNameGetsAHint) {
    TempDir dir;
    dir.Write("binary.las", std::string("\x01\x02\x03\x04", 4));
    dir.Write("new\nline.las", kSmallLas);
    dir.Write("-dash.las", kSmallLas);

    const ToolRun refused = RunTool({"check", "binary.las"}, dir.path().string());
    // The report already starts with the file's name, so the message after "header:" must not
    // repeat it.
    EXPECT_EQ(refused.out.find("binary.las: header: binary.las"), std::string::npos) << refused.out;
    EXPECT_NE(refused.out.find("binary.las: header: is not a LAS file"), std::string::npos) << refused.out;

    const ToolRun escaped = RunTool({"check", "new\nline.las"}, dir.path().string());
    // The line feed in the name is shown as the four characters \x0a, which keeps each file's
    // result on one line of the report.
    EXPECT_EQ(escaped.out, "new\\x0aline.las: clean\n1 file: 1 clean, 0 not clean, 0 failed\n");
    const ToolRun converted = RunTool({"convert", "new\nline.las", "out.lbs"}, dir.path().string());
    EXPECT_EQ(converted.out, "new\\x0aline.las -> out.lbs (3 curves, 3 samples)\n");

    // The dash name is tried alone and after another file. In the second case binary.las could not
    // be loaded either, yet the code is 2, so the wrong command line decides the result. The hint
    // repeats the command that was run, from arguments[0].
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"check", "-dash.las"}, std::vector<std::string>{"info", "binary.las", "-dash.las"}}) {
        const ToolRun dash = RunTool(arguments, dir.path().string());
        EXPECT_EQ(dash.exitCode, 2);
        EXPECT_NE(dash.err.find("to give the file -dash.las, put -- before it: wellport " + arguments[0] +
                                " -- -dash.las"),
                  std::string::npos)
            << dash.err;
    }
    // Following the hint must work: after -- the same name is taken as a file, and it checks as
    // clean.
    EXPECT_EQ(RunTool({"check", "--", "-dash.las"}, dir.path().string()).exitCode, 0);
}

}  // namespace
}  // namespace wptest
