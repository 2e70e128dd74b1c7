// wellport info: the text summary, the JSON document, and files that fail.
#include "Fixtures.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace wptest {
namespace {

using nlohmann::json;

TEST(Info, ShowsKindRangeItemsAndCurveRanges) {
    TempDir dir;
    dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"info", "small.las"}, dir.path().string());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // STRT, STOP, STEP and NULL stand in the file's ~W section but are listed with the parameters,
    // so WELL is the one well item left. GR counts 2 values because its sample at 101.0 equals the
    // null value, which also stays out of the minimum. ILD has no null, so all 3 of its values
    // count.
    EXPECT_EQ(run.out,
              "small.las\n"
              "  kind     LAS 2.0, unwrapped\n"
              "  depth    100 to 101 M, step 0.5\n"
              "  null     -999.25\n"
              "  samples  3\n"
              "\n"
              "  Version items\n"
              "    MNEM  UNIT  VALUE  DESCRIPTION\n"
              "    VERS        2.0    LAS 2.0\n"
              "    WRAP        NO     ONE LINE PER DEPTH STEP\n"
              "  Well items\n"
              "    MNEM  UNIT  VALUE   DESCRIPTION\n"
              "    WELL        TEST 1  WELL\n"
              "  Parameters\n"
              "    MNEM  UNIT  VALUE    DESCRIPTION\n"
              "    NULL        -999.25  NULL VALUE\n"
              "    STRT  M     100      START DEPTH\n"
              "    STOP  M     101      STOP DEPTH\n"
              "    STEP  M     0.5      STEP\n"
              "    BHT   DEGC  35.5     BOTTOM HOLE TEMPERATURE\n"
              "  Curves\n"
              "    MNEM  UNIT  DESCRIPTION       VALUES  MIN  MAX\n"
              "    DEPT  M     DEPTH             3       100  101\n"
              "    GR    GAPI  GAMMA RAY         2       10   20\n"
              "    ILD   OHMM  DEEP RESISTIVITY  3       0.1  30.125\n");
}

TEST(Info, TellsEachKindVersionAndLayout) {
    const ToolRun run = RunTool({"info", Example("ashgrove-4-17.las"), Example("bracken-2-9-wrapped.las"),
                                 Example("corrie-11-v12.las"), Example("ashgrove-4-17-core.csv")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Each kind is looked for anywhere in the joined output, so the loop does not tie it to its
    // file. The text before wrapped matters: "2.0, wrapped" cannot match inside "2.0, unwrapped".
    for (const char* kind : {"kind     LAS 2.0, unwrapped\n", "kind     LAS 2.0, wrapped\n",
                             "kind     LAS 1.x, unwrapped\n", "kind     column text\n"}) {
        EXPECT_NE(run.out.find(kind), std::string::npos) << kind;
    }
    // The version 1.2 well section holds its data after the colon.
    EXPECT_NE(run.out.find("COMP        CORRIE PETROLEUM  COMPANY"), std::string::npos);
}

TEST(Info, FormatJsonIsJson) {
    for (const char* command : {"info", "check"}) {
        SCOPED_TRACE(command);
        const ToolRun asJson = RunTool({command, "--json", Example("ashgrove-4-17.las")});
        const ToolRun format = RunTool({command, "--format", "json", Example("ashgrove-4-17.las")});
        EXPECT_EQ(format.exitCode, asJson.exitCode);
        EXPECT_EQ(format.out, asJson.out);
        // With a start of 0, rfind can match at the first character alone, so 0 means the output
        // opens with a bracket: one file still gives an array.
        EXPECT_EQ(format.out.rfind("[", 0), 0u);
    }
}

TEST(Info, JsonHoldsTheSameAsTheText) {
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"info", "--json", path, Example("bracken-2-9-wrapped.las"), Example("ashgrove-4-17-core.csv")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json files = json::parse(run.out);
    ASSERT_EQ(files.size(), 3u);

    const json& small = files[0];
    EXPECT_EQ(small["file"], path);
    EXPECT_EQ(small["kind"], "LAS");
    EXPECT_EQ(small["version"], "2.0");
    EXPECT_EQ(small["wrapped"], false);
    // Comparing parsed JSON ignores key order and spacing, and 100 equals 100.0 here, but an extra
    // or missing key fails.
    EXPECT_EQ(small["depth"], json::parse(R"({"start": 100, "stop": 101, "step": 0.5, "unit": "M"})"));
    EXPECT_EQ(small["null"], -999.25);
    EXPECT_EQ(small["samples"], 3);
    EXPECT_EQ(small["info"], json::parse(R"([{"mnemonic": "WELL", "unit": "", "value": "TEST 1", "description": "WELL"}])"));
    ASSERT_EQ(small["parameters"].size(), 5u);
    EXPECT_EQ(small["parameters"][4],
              json::parse(R"({"mnemonic": "BHT", "unit": "DEGC", "value": 35.5, "description": "BOTTOM HOLE TEMPERATURE"})"));
    EXPECT_EQ(small["curves"][1],
              json::parse(R"({"mnemonic": "GR", "unit": "GAPI", "description": "GAMMA RAY", "count": 2, "min": 10, "max": 20})"));
    // The float 0.1 is carried as the number that reads back as it.
    EXPECT_EQ(small["curves"][2]["min"].get<double>(), 0.1);
    EXPECT_EQ(small["messages"], json::array());

    EXPECT_EQ(files[1]["wrapped"], true);
    EXPECT_EQ(files[1]["curves"].size(), 10u);
    EXPECT_EQ(files[2]["kind"], "column text");
    // Column text has neither, and null tells that apart from false or an empty text. The keys
    // must be present, since operator[] on a const object may not be given a missing one.
    EXPECT_TRUE(files[2]["version"].is_null());
    EXPECT_TRUE(files[2]["wrapped"].is_null());
}

// --header-only reads no data: bad data after the header do not stop it, and
// the curves come without counts and ranges.
TEST(Info, HeaderOnlyListsTheCurvesWithoutReadingTheData) {
    TempDir dir;
    // The added line falls into the ~A section, behind the three good samples, so it matters to a
    // run that reads the data and to no other.
    dir.Write("bad-data.las", std::string(kSmallLas) + "100.25 not numbers\n");
    const ToolRun run = RunTool({"info", "--header-only", "--on-bad-sample", "stop", "bad-data.las"},
                                dir.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("  depth    100 to 101 M, step 0.5\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  Curves\n"
                           "    MNEM  UNIT  DESCRIPTION\n"
                           "    DEPT  M     DEPTH\n"
                           "    GR    GAPI  GAMMA RAY\n"
                           "    ILD   OHMM  DEEP RESISTIVITY\n"),
              std::string::npos)
        << run.out;

    const ToolRun asJson = RunTool({"info", "--header-only", "--json", "bad-data.las"}, dir.path().string());
    ASSERT_EQ(asJson.exitCode, 0) << asJson.err;
    const json file = json::parse(asJson.out)[0];
    // The JSON keeps the three keys and sets them to null: 0 would claim that the curve was
    // counted and had no values.
    EXPECT_EQ(file["curves"][1],
              json::parse(R"({"mnemonic": "GR", "unit": "GAPI", "description": "GAMMA RAY", "count": null, "min": null, "max": null})"));
    // Without the data there are no depths to compare the header's range with, so the answer is
    // neither true nor false. The start still comes from STRT.
    EXPECT_TRUE(file["header_range"]["agrees"].is_null());
    EXPECT_EQ(file["header_range"]["start"], 100);
}

TEST(Info, MissingFileFailsWithTheSystemsReasonAndTheOthersAreShown) {
    TempDir dir;
    const std::string path = dir.Write("small.las", kSmallLas);
    const ToolRun run = RunTool({"info", "missing.las", path});
    EXPECT_EQ(run.exitCode, 1);
    // The whole error stream is compared, so small.las must add nothing to it. One file that fails
    // sets the exit code to 1 but does not keep the other from being shown.
    EXPECT_EQ(run.err, "wellport: missing.las: cannot open: file not found (No such file or directory)\n");
    EXPECT_NE(run.out.find("samples  3"), std::string::npos);

    const ToolRun jsonRun = RunTool({"info", "--json", "missing.las"});
    EXPECT_EQ(jsonRun.exitCode, 1);
    EXPECT_EQ(json::parse(jsonRun.out)[0]["error"], "cannot open: file not found (No such file or directory)");
}

TEST(Info, MalformedHeaderShowsWhatWasReadWithTheMessage) {
    TempDir dir;
    const std::string path = dir.Write("nomarker.las", kNoMarkerLas);
    const ToolRun run = RunTool({"info", path});
    // A header message is no failure: the exit code stays 0 and the text goes to the error stream,
    // while the summary still appears with no samples.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "wellport: " + path + ": Couldn't find a newline after '~A'\n");
    EXPECT_NE(run.out.find("samples  0"), std::string::npos);

    const ToolRun jsonRun = RunTool({"info", "--json", path});
    EXPECT_EQ(json::parse(jsonRun.out)[0]["messages"], json::parse(R"(["Couldn't find a newline after '~A'"])"));
}

// A .las file that is no LAS file, or one of version 3.0, is a failure with
// the library's message, never a success that reports a kind.
TEST(Info, AFileTheLibraryRefusesIsAFailure) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"DEPT GR\n1000 45\n", "f.las is not a LAS file: no ~V, ~W, ~C or ~A section"},
        {"~V\n VERS. 3.0 :\n WRAP. NO :\n~Log_Data\n1 2\n", "LAS 3.0 files are not supported"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(message);
        TempDir dir;
        const std::string path = dir.Write("f.las", text);
        const ToolRun run = RunTool({"info", path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        // The line names the file once.
        const std::string shown = message.rfind("f.las ", 0) == 0 ? message.substr(6) : message;
        // For the first case the 6 characters of f.las and its space are cut, leaving the path
        // once, followed by "is not a LAS file". The JSON below keeps the message whole.
        EXPECT_EQ(run.err, "wellport: " + path + ": " + shown + "\n");

        const ToolRun jsonRun = RunTool({"info", "--json", path});
        EXPECT_EQ(jsonRun.exitCode, 1);
        EXPECT_EQ(json::parse(jsonRun.out)[0]["error"], message);
    }
}

TEST(Info, UnknownKindIsAFailure) {
    TempDir dir;
    // The content is a valid LAS file, so it is the extension alone that makes the kind unknown.
    const std::string path = dir.Write("log.xyz", kSmallLas);
    const ToolRun run = RunTool({"info", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("wellport: " + path + ": unknown file kind"), std::string::npos);
}

}  // namespace
}  // namespace wptest

namespace wptest {
namespace {

// Header text that would retitle or clear a terminal reaches it as visible
// escapes, in info's tables and in check's findings; the JSON keeps the text.
TEST(Info, ControlCharactersOfTheFileAreShownAsEscapes) {
    TempDir dir;
    std::string las = kSmallLas;
    // These are a sequence that sets the window title, one that clears the screen, the single
    // character U+009B, which can also open such a sequence, and a backspace.
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J\xc2\x9b\x08";
    las.replace(las.find("TEST 1"), 6, hostile);
    dir.Write("hostile.las", las);
    const ToolRun info = RunTool({"info", "hostile.las"}, dir.path().string());
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("WELL        \\x1b]0;owned\\x07\\x1b[2J\\u009b\\x08  WELL\n"), std::string::npos)
        << info.out;
    EXPECT_EQ(info.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(json::parse(RunTool({"info", "--json", "hostile.las"}, dir.path().string()).out)[0]["info"][0]["value"],
              hostile);

    // The 11 characters are the depth and GR value of the first sample. With a sequence in place
    // of 10.0 that value is no number, so check has to quote it in a finding.
    las.replace(las.find("100.0  10.0"), 11, "100.0  \x1b[2J");
    dir.Write("hostile-sample.las", las);
    const ToolRun check = RunTool({"check", "hostile-sample.las"}, dir.path().string());
    EXPECT_NE(check.out.find("\\x1b[2J"), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace wptest

namespace wptest {
namespace {

// Text that is not UTF-8 is shown as Windows-1252 (a degree sign stays one),
// or in the code page --encoding names; an unknown name is a usage error.
TEST(Info, TextOfACodePageIsShownAsUnicode) {
    TempDir dir;
    std::string las = kSmallLas;
    // These bytes cannot be UTF-8: \xb0 follows an ASCII digit though it can only continue a
    // character, and \xcf needs a continuation byte where \xd0 stands.
    las.replace(las.find("TEST 1"), 6, "37\xb0 \xcf\xd0");
    dir.Write("code-page.las", las);
    // The same two bytes tell the code pages apart: \xcf\xd0 is U+00CF U+00D0 in Windows-1252 and
    // Latin-1, but U+041F U+0420 in cp1251. The degree sign is \xb0 in all three, so it does not
    // change.
    const struct {
        std::vector<std::string> arguments;
        const char* value;
    } cases[] = {
        {{"info", "--json", "code-page.las"}, "37\u00b0 \u00cf\u00d0"},
        {{"info", "--json", "--encoding", "cp1251", "code-page.las"}, "37\u00b0 \u041f\u0420"},
        {{"info", "--encoding", "latin-1", "--json", "code-page.las"}, "37\u00b0 \u00cf\u00d0"},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunTool(c.arguments, dir.path().string());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(json::parse(run.out)[0]["info"][0]["value"], c.value);
    }
    const ToolRun text = RunTool({"info", "code-page.las"}, dir.path().string());
    EXPECT_NE(text.out.find("WELL        37\u00b0 \u00cf\u00d0  WELL"), std::string::npos) << text.out;
    const ToolRun unknown = RunTool({"info", "--encoding", "no-such-code-page", "code-page.las"}, dir.path().string());
    // Exit code 2 sets a wrong command line apart from the 1 of a file that fails.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("unknown encoding 'no-such-code-page'"), std::string::npos) << unknown.err;
}

}  // namespace
}  // namespace wptest
