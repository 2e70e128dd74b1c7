// wellport check: every message of each load, with the file's name, and a
// last line per file saying whether it is clean.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace wptest {
namespace {

TEST(Check, CleanFilesSayCleanAndExitZero) {
    const ToolRun run = RunTool({"check", Example("ashgrove-4-17.las"), Example("bracken-2-9-wrapped.las"),
                                 Example("corrie-11-v12.las"), Example("ashgrove-4-17-core.csv")});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The whole output is compared, which fixes the order too: files come in the order of the
    // arguments, and the totals come last.
    EXPECT_EQ(run.out, Example("ashgrove-4-17.las") + ": clean\n" + Example("bracken-2-9-wrapped.las") + ": clean\n" +
                           Example("corrie-11-v12.las") + ": clean\n" + Example("ashgrove-4-17-core.csv") +
                           ": clean\n4 files: 4 clean, 0 not clean, 0 failed\n");
}

TEST(Check, ListsEveryMessageOfEveryFile) {
    TempDir dir;
    dir.Write("short.las", kShortLineLas);
    dir.Write("wrapped.las", kBadWrappedLas);
    dir.Write("nomarker.las", kNoMarkerLas);
    dir.Write("small.las", kSmallLas);
    // The folder is handed to RunTool so that the files can be named without a path, and the
    // expected text below need not hold the temporary folder's name. missing.las is not written,
    // to get a file that cannot be opened.
    const ToolRun run =
        RunTool({"check", "short.las", "wrapped.las", "nomarker.las", "missing.las", "small.las"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 1);
    // Findings, failed loads included, belong on standard output; standard error stays empty.
    EXPECT_EQ(run.err, "");
    // The totals split the files three ways: small.las is clean, short.las and nomarker.las loaded
    // with problems, and wrapped.las and missing.las failed, so 1 + 2 + 2 = 5. A failed file still
    // gets its own "not clean" line, and its error counts as a problem: wrapped.las has 2, the log
    // message and the failed load.
    EXPECT_EQ(run.out,
              "short.las: question: Error: there were not enough curve values in the ~A section to match the ~C "
              "definitions. Expected 2 values, found 1 at depth 10.5. Continue?\n"
              "short.las: not clean (1 problem)\n"
              "wrapped.las: log: There were problems reading a wrapped sample in the ~A section There may be more "
              "values in this sample than expected, or the previous sample may have too few values.  Expected 2 "
              "values, found 3 at depth 10.\n"
              "wrapped.las: error: the load failed\n"
              "wrapped.las: not clean (2 problems)\n"
              "nomarker.las: header: Couldn't find a newline after '~A'\n"
              "nomarker.las: not clean (1 problem)\n"
              "missing.las: error: cannot open: file not found (No such file or directory)\n"
              "missing.las: not clean (1 problem)\n"
              "small.las: clean\n"
              "5 files: 1 clean, 2 not clean, 2 failed\n");
}

// --json: the same findings as one JSON array, one object per file, each
// problem with its kind and the line, depth and counts of the load's event.
TEST(Check, JsonHasOneObjectPerFileWithItsProblems) {
    TempDir dir;
    dir.Write("short.las", kShortLineLas);
    dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"check", "--json", "short.las", "missing.las", "small.las"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 1);
    // Both sides are parsed before comparing, so spacing and the order of keys do not matter, but
    // the order of the files does. Fields without a value, as for missing.las, must be present as
    // null and not left out.
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(R"json([
      {"file": "short.las", "clean": false, "problems": [{"kind": "too_few_values", "channel": "question",
        "line": 14, "depth": 10.5, "expected": 2, "found": 1, "text":
        "Error: there were not enough curve values in the ~A section to match the ~C definitions. Expected 2 values, found 1 at depth 10.5. Continue?"}]},
      {"file": "missing.las", "clean": false, "problems": [{"kind": "error", "channel": "error", "line": null,
        "depth": null, "expected": null, "found": null, "text":
        "cannot open: file not found (No such file or directory)"}]},
      {"file": "small.las", "clean": true, "problems": []}
    ])json"));
}

}  // namespace
}  // namespace wptest
