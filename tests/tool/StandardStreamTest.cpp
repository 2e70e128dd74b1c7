// Standard streams: "-" as an input reads standard input, and "-o -" writes
// to standard output; no file named "-" is ever made.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace wptest {
namespace {

// Runs the tool on a table of command lines and checks what reaches standard output. Each case
// gets a fresh folder holding small.las, so a case can name that file or read the same text
// through "-". Only the start of the output is compared, which leaves the rest of each format free
// to change. The second test feeds in a broken file and looks at the error text instead.
struct StreamCase {
    std::vector<std::string> arguments;
    std::string input;
    std::string outputStart;  // what standard output starts with
};

TEST(StandardStreams, DashIsStandardInputAndOutput) {
    const std::string csv = "DEPT,GR\nM,GAPI\n10,5\n10.5,6\n";
    const std::vector<StreamCase> cases = {
        {{"info", "-"}, kSmallLas, "standard input\n  kind     LAS 2.0, unwrapped\n"},
        {{"info", "-"}, csv, "standard input\n  kind     column text\n"},
        {{"export", "-", "-o", "-"}, kSmallLas, "DEPT,GR,ILD\n100,10,2.5\n"},
        {{"export", "--format", "json", "-o", "-", "small.las"}, "", "{\n  \"depth\""},
        {{"plot", "-", "-o", "-"}, kSmallLas, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg"},
        {{"convert", "-", "out.lbs"}, kSmallLas, "standard input -> out.lbs (3 curves, 3 samples)\n"},
        {{"convert", "-", "-o", "out.lbs"}, kSmallLas, "standard input -> out.lbs (3 curves, 3 samples)\n"},
        {{"convert", "small.las", "-o", "-", "--to", "las"}, "", "~V\r\nVERS. 2.0"},
        {{"convert", "small.las", "-o", "-", "--to", "lbs"}, "", "~V\r\nVERS. 2.0"},
        {{"plot", "-", "-o", "out.svg"}, kSmallLas, "standard input -> out.svg (2 curves, depth 100 to 101 M)\n"},
        {{"check", "-"}, kSmallLas, "standard input: clean\n"},
    };
    for (const StreamCase& c : cases) {
        // The label takes the first two words, so every case needs at least two arguments.
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        TempDir dir;
        dir.Write("small.las", kSmallLas);
        const ToolRun run = RunTool(c.arguments, dir.path().string(), c.input);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A reverse search from position 0 can match only at the very start, so this is a prefix
        // test: 0 on a match, npos otherwise.
        EXPECT_EQ(run.out.rfind(c.outputStart, 0), 0u) << run.out;
        // A tool that took "-" for a path would leave a file of that name in its working folder.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "-"));
    }
}

TEST(StandardStreams, ABadStandardInputIsNamedSo) {
    // The text stops right after the ~A line, so there are no curves or samples to export.
    const ToolRun run = RunTool({"export", "-"}, "", "~V\n VERS. 2.0 :\n~A");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("wellport: standard input: "), std::string::npos) << run.err;
}

}  // namespace
}  // namespace wptest
