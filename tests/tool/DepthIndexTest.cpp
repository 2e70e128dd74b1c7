// The tool reads the depths that the data give by default, and the header's
// snapped grid with --grid: info, export and check on files whose header range
// and data tell different things.
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace wptest {
namespace {

using nlohmann::json;

// Runs the tool on small LAS texts whose header range and data rows tell different things, and
// compares what it prints and writes. LasWith puts the range lines before the NULL line and the
// data rows after ~A, so both pieces must end their own lines with a newline; the curves are
// always DEPT and GR. Each test writes such a text into a temporary folder of its own, runs the
// tool there with relative names, and checks the exit code and the exact text, first with the
// depths of the data and then, in three of the tests, with --grid.
std::string LasWith(const std::string& range, const std::string& data) {
    return "~V\n VERS. 2.0 :\n WRAP. NO :\n~W\n" + range + " NULL. -999.25 :\n~C\n DEPT.M :\n GR.GAPI :\n~A\n" + data;
}

// Half a foot in metres: a grid snapped to the step starts 4.88 cm deeper.
const std::string kHalfFootMetric =
    LasWith(" STRT.M 1000.0 :\n STOP.M 1000.3048 :\n STEP.M 0.1524 :\n", "1000.0 1\n1000.1524 2\n1000.3048 3\n");
// STEP 0: an irregular well, with depths a 32-bit float cannot hold.
const std::string kIrregular =
    LasWith(" STRT.M 16389.9616 :\n STOP.M 16391.5 :\n STEP.M 0 :\n", "16389.9616 1\n16390.0001 2\n16391.5 3\n");
// A header range much longer than its data.
const std::string kRangeLongerThanData =
    LasWith(" STRT.M 100 :\n STOP.M 110 :\n STEP.M 0.5 :\n", "100 1\n100.5 2\n101 3\n");

// The snapped start comes from rounding STRT to the nearest multiple of STEP: 1000 / 0.1524 is
// about 6561.68, which rounds to 6562, and 6562 * 0.1524 is 1000.0488. Without --grid the three
// depths must appear just as the data rows give them.
TEST(DepthIndex, ExportWritesTheDepthsOfTheDataAndGridWritesTheSnappedOnes) {
    TempDir dir;
    dir.Write("metric.las", kHalfFootMetric);
    const ToolRun run = RunTool({"export", "metric.las"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "DEPT,GR\n1000,1\n1000.1524,2\n1000.3048,3\n");

    const ToolRun grid = RunTool({"export", "--grid", "metric.las"}, dir.path().string());
    EXPECT_EQ(grid.exitCode, 0) << grid.err;
    // The heading "DEPT,GR" and its newline fill the first 8 characters, so a search from position
    // 8 finds the end of the first data row and the comparison covers those two lines. With no
    // such newline, npos + 1 wraps to 0 and the empty text fails the comparison.
    EXPECT_EQ(grid.out.substr(0, grid.out.find('\n', 8) + 1), "DEPT,GR\n1000.0488,1\n");
}

// Floats near 16390 lie about 0.002 apart, so 16389.9616 would come back as 16389.9609375 and
// 16390.0001 as 16390. The exact text in the CSV therefore shows that the depths stay doubles from
// the input to the output.
TEST(DepthIndex, IrregularWellExportsEveryDepthInFullAndInfoSaysIrregular) {
    TempDir dir;
    dir.Write("irregular.las", kIrregular);
    const ToolRun run = RunTool({"export", "irregular.las"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "DEPT,GR\n16389.9616,1\n16390.0001,2\n16391.5,3\n");

    const ToolRun info = RunTool({"info", "irregular.las"}, dir.path().string());
    // The three lines are searched as one text, so they must stand next to each other in this
    // order, with "irregular" where a regular well shows its step.
    EXPECT_NE(info.out.find("  depth    16389.9616 to 16391.5 M, irregular\n  null     -999.25\n  samples  3\n"),
              std::string::npos)
        << info.out;
    const json document = json::parse(RunTool({"info", "--json", "irregular.las"}, dir.path().string()).out);
    EXPECT_EQ(document[0]["irregular"], true);
    EXPECT_EQ(document[0]["samples"], 3);

    const json exported = json::parse(RunTool({"export", "--format", "json", "irregular.las"}, dir.path().string()).out);
    // The first curve is the depth curve, and its JSON values must equal the written depths as
    // doubles, which a pass through 32-bit floats would break.
    EXPECT_EQ(exported["curves"][0]["values"], json::parse("[16389.9616, 16390.0001, 16391.5]"));
}

TEST(DepthIndex, HeaderRangeThatDisagreesIsShownByInfoAndReportedByCheck) {
    TempDir dir;
    dir.Write("longer.las", kRangeLongerThanData);
    // Info sends this sentence to standard error and check puts it in its report, so a change of
    // wording in one of them alone fails this test.
    const std::string entry =
        "The header's depth range (STRT 100, STOP 110, STEP 0.5) disagrees with the data section (100 to 101, step "
        "0.5); the well takes its 3 samples from the data.";

    const ToolRun info = RunTool({"info", "longer.las"}, dir.path().string());
    // The same disagreement leaves info with exit code 0 but makes check end with 1: info only
    // tells of it, while check counts it as a problem.
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("  depth    100 to 101 M, step 0.5\n"
                            "  header   STRT 100, STOP 110, STEP 0.5: disagrees with the data\n"),
              std::string::npos)
        << info.out;
    EXPECT_EQ(info.err, "wellport: longer.las: " + entry + "\n");
    const json document = json::parse(RunTool({"info", "--json", "longer.las"}, dir.path().string()).out);
    // The JSON library compares numbers by value, so 100 here matches whether the tool writes 100
    // or 100.0.
    EXPECT_EQ(document[0]["header_range"], json::parse(R"({"start": 100, "stop": 110, "step": 0.5, "agrees": false})"));

    const ToolRun check = RunTool({"check", "longer.las"}, dir.path().string());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.out, "longer.las: log: " + entry +
                             "\nlonger.las: not clean (1 problem)\n1 file: 0 clean, 1 not clean, 0 failed\n");

    // From the data: one row per data line, each with its depth.
    EXPECT_EQ(RunTool({"export", "longer.las"}, dir.path().string()).out, "DEPT,GR\n100,1\n100.5,2\n101,3\n");

    // On the header's grid the range is the header's, with null samples past the data.
    const ToolRun grid = RunTool({"info", "--grid", "longer.las"}, dir.path().string());
    // The header's grid has (110 - 100) / 0.5 + 1 = 21 samples, although the data section has only
    // three rows.
    EXPECT_NE(grid.out.find("  samples  21\n"), std::string::npos) << grid.out;
    // With --grid the depths are the header's own, so info must not print the line that tells of a
    // disagreement.
    EXPECT_EQ(grid.out.find("  header "), std::string::npos);
    const ToolRun gridExport = RunTool({"export", "--grid", "longer.las"}, dir.path().string());
    // The data end at 101, so the row at 110 has a depth and an empty GR field, the form in which
    // a null sample is exported.
    EXPECT_NE(gridExport.out.find("\n110,\n"), std::string::npos) << "a depth on every row";
}

// The GR values are chosen for their digits: 0.6261507 needs seven decimals and 0.00004 vanishes
// at four. By default both must survive the conversion, while --decimals 4 gives every number a
// fixed width after the point.
TEST(DepthIndex, ConvertKeepsEveryDepthAndValueAndDecimals4WritesTheClassicNumbers) {
    TempDir dir;
    dir.Write("metric.las",
              LasWith(" STRT.M 1000.0 :\n STOP.M 1000.3048 :\n STEP.M 0.1524 :\n",
                      "1000.0 0.6261507\n1000.1524 0.00004\n1000.3048 3\n"));
    const ToolRun run = RunTool({"convert", "metric.las", "exact.las"}, dir.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string exact = ReadAll(dir.File("exact.las"));
    EXPECT_NE(exact.find("STRT.M 1000:"), std::string::npos) << exact;
    EXPECT_NE(exact.find(" 1000.1524 "), std::string::npos) << exact;
    for (const char* value : {"0.6261507", "0.00004"}) EXPECT_NE(exact.find(value), std::string::npos) << value;
    // Exporting the converted file shows that the values survive and not just their text. The LAS
    // file spells the small value 0.00004 and the CSV spells it 4e-05, the shorter form of the
    // same number.
    EXPECT_EQ(RunTool({"export", "exact.las"}, dir.path().string()).out,
              "DEPT,GR\n1000,0.6261507\n1000.1524,4e-05\n1000.3048,3\n");

    ASSERT_EQ(RunTool({"convert", "--decimals", "4", "metric.las", "classic.las"}, dir.path().string()).exitCode, 0);
    const std::string classic = ReadAll(dir.File("classic.las"));
    // At four decimals 0.6261507 rounds up to 0.6262, 0.00004 falls to 0.0000, and 3 is padded to
    // 3.0000.
    for (const char* value : {"0.6262", "0.0000", "3.0000"}) EXPECT_NE(classic.find(value), std::string::npos) << value;

    // On the header's grid the samples move to multiples of the step.
    ASSERT_EQ(RunTool({"convert", "--grid", "metric.las", "grid.las"}, dir.path().string()).exitCode, 0);
    EXPECT_NE(ReadAll(dir.File("grid.las")).find("STRT.M 1000.0488:"), std::string::npos);
}

}  // namespace
}  // namespace wptest
