// Folders as inputs: -r walks them for info, check and batch convert, whose
// outputs mirror the subfolders; the progress line of a batch fits its
// terminal.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"
#include "tools/wellport/BatchProgress.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wptest {
namespace {

namespace fs = std::filesystem;

// in/ with two files of one name in different folders, a hidden folder and a
// file of no kind the tool reads.
void MakeTree(const TempDir& dir) {
    fs::create_directories(dir.path() / "in" / "1.2");
    fs::create_directories(dir.path() / "in" / ".cache");
    dir.Write("in/sample.las", kSmallLas);
    dir.Write("in/1.2/sample.las", kSmallLas);
    dir.Write("in/a.las", kShortLineLas);
    dir.Write("in/.cache/hidden.las", kSmallLas);
    dir.Write("in/notes.md", "notes");
}

// The tool runs inside the temporary folder, so the names it prints are relative and can be
// compared as text.
TEST(Folders, RecursiveCheckAndInfoTakeTheFilesBeneathAFolder) {
    TempDir dir;
    MakeTree(dir);
    const ToolRun check = RunTool({"check", "-r", "in"}, dir.path().string());
    EXPECT_EQ(check.exitCode, 1);
    // The whole output is compared, so this also fixes the order by path: 1.2/ comes before a.las,
    // and a.las before sample.las. Neither hidden.las nor notes.md is counted, which leaves 3
    // files. In a.las the header names two curves, but the line of depth 10.5 holds one value.
    EXPECT_EQ(check.out,
              "in/1.2/sample.las: clean\n"
              "in/a.las: question: Error: there were not enough curve values in the ~A section to match the ~C "
              "definitions. Expected 2 values, found 1 at depth 10.5. Continue?\n"
              "in/a.las: not clean (1 problem)\n"
              "in/sample.las: clean\n"
              "3 files: 2 clean, 1 not clean, 0 failed\n");
    // Answering the short line of a.las with continue lets this run end with 0, where check ended
    // with 1.
    const ToolRun info = RunTool({"info", "--json", "-r", "in", "--on-bad-sample", "continue"}, dir.path().string());
    EXPECT_EQ(info.exitCode, 0) << info.err;
    for (const char* file : {"\"in/1.2/sample.las\"", "\"in/a.las\"", "\"in/sample.las\""}) {
        EXPECT_NE(info.out.find(file), std::string::npos) << file;
    }
    EXPECT_EQ(info.out.find("hidden"), std::string::npos);

    const ToolRun flat = RunTool({"check", "in"}, dir.path().string());
    EXPECT_EQ(flat.exitCode, 1);
    EXPECT_NE(flat.out.find("in: error: is a folder, not a file"), std::string::npos) << flat.out;
    EXPECT_NE(flat.out.find("with -r"), std::string::npos) << flat.out;
}

TEST(Folders, ARecursiveBatchMirrorsTheSubfolders) {
    TempDir dir;
    MakeTree(dir);
    const ToolRun run = RunTool({"convert", "-r", "--to", "lbs", "--out-dir", "out", "--on-bad-sample", "continue", "in"},
                                dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("3 files: 3 converted, 0 failed"), std::string::npos) << run.out;
    // The two inputs named sample.las need their subfolder kept, or they would share one output.
    // The dot in 1.2 must stay part of the folder's name.
    for (const char* output : {"out/1.2/sample.lbs", "out/sample.lbs", "out/a.lbs"}) {
        EXPECT_TRUE(fs::is_regular_file(dir.path() / output)) << output;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "out" / "hidden.lbs"));
}

TEST(BatchProgressLine, IsCutToTheTerminalsWidthAndShowsControlsEscaped) {
    struct Row {
        std::string file;
        std::size_t width;
        std::string line;
    };
    // The prefix takes 7 columns. At width 20 only 12 of the x follow, 19 columns in all, so the
    // last column stays free; at width 12 the name gets 4 characters. The two bytes of \xc3\xa9
    // count as one column and are not split.
    const std::vector<Row> rows = {
        {"a.las", 80, "[3/10] a.las"},
        {std::string(100, 'x') + ".las", 20, "[3/10] xxxxxxxxxxxx"},
        {"caf\xc3\xa9-long-name.las", 12, "[3/10] caf\xc3\xa9"},
        {"new\nline.las", 80, "[3/10] new\\x0aline.las"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // The first argument counts from zero: 2 is shown as 3.
        EXPECT_EQ(ProgressText(2, 10, row.file, row.width), row.line);
    }
}

}  // namespace
}  // namespace wptest
