// wellport convert: every direction keeps the values; a batch goes on past a
// bad file and says so.
#include "Fixtures.h"
#include "LoadedFile.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <tuple>
#include <vector>

#include <filesystem>

namespace wptest {
namespace {

namespace fs = std::filesystem;

// The converted well holds the source's range, depths, null, curves and
// values (the index under its own name), and every item of the source with
// its value. (The LAS writer adds empty LOC and DATE items when the source has
// none.)
void ExpectSameWell(const TavPetrix& source, const TavPetrix& converted) {
    // Numbers are compared exactly, without a tolerance: a conversion that rounds a value so that
    // it loads differently fails here.
    EXPECT_EQ(converted.GetStart(), source.GetStart());
    EXPECT_EQ(converted.GetStop(), source.GetStop());
    EXPECT_EQ(converted.GetStep(), source.GetStep());
    EXPECT_EQ(converted.IsIrregular(), source.IsIrregular());
    EXPECT_EQ(converted.GetDepths(), source.GetDepths());
    // STREQ compares the characters; EXPECT_EQ would compare the two pointers, which belong to
    // different wells.
    EXPECT_STREQ(converted.GetDepthUnit(), source.GetDepthUnit());
    EXPECT_EQ(converted.GetNull(), source.GetNull());
    // These two are ASSERT because the loops below take their counts from the source and use them
    // to index the converted well. A failed ASSERT leaves this function alone; the calling test
    // goes on.
    ASSERT_EQ(converted.GetNumSamples(), source.GetNumSamples());
    ASSERT_EQ(converted.GetNumCurves(), source.GetNumCurves());
    // Curves are paired by position, so their order has to survive as well as their names.
    for (int c = 0; c < source.GetNumCurves(); ++c) {
        const TavLXSCurve& expected = *source.GetCurveAt(c);
        const TavLXSCurve& actual = *converted.GetCurveAt(c);
        SCOPED_TRACE(expected.GetMnem());
        EXPECT_STREQ(actual.GetMnem(), expected.GetMnem());
        EXPECT_STREQ(actual.GetUnit(), expected.GetUnit());
        ASSERT_EQ(actual.GetNumSamples(), expected.GetNumSamples());
        for (int i = 0; i < expected.GetNumSamples(); ++i) {
            // ASSERT stops at the first differing sample, so a shifted curve gives one message and
            // not one per sample.
            ASSERT_EQ(actual.GetValueAt(i), expected.GetValueAt(i)) << "sample " << i;
        }
    }
    // Items are looked up by mnemonic and the loop runs over the source's, so the converted well
    // may hold more items, and in another order.
    for (int i = 0; i < source.GetNumInfo(); ++i) {
        const TavLXSParam& item = *source.GetInfoAt(i);
        const TavLXSParam* copy = converted.GetInfo(item.GetMnem());
        ASSERT_NE(copy, nullptr) << item.GetMnem();
        // Info values are compared as text, which catches a change of spelling that would leave
        // the number the same, such as 10.0 for 10.
        CString expected;
        CString actual;
        item.GetValue(expected);
        copy->GetValue(actual);
        EXPECT_EQ(actual.str(), expected.str()) << item.GetMnem();
    }
    for (int i = 0; i < source.GetNumParams(); ++i) {
        const TavLXSParam& item = *source.GetParamAt(i);
        const TavLXSParam* copy = converted.GetParam(item.GetMnem());
        ASSERT_NE(copy, nullptr) << item.GetMnem();
        EXPECT_EQ(copy->GetValue(), item.GetValue()) << item.GetMnem();
    }
}

// One row of the table below: a file to convert and the name to write, whose ending chooses the
// format. Rows that leave out depths compare the wells on HeaderGrid; the two rows of core plugs
// ask for FromData.
struct Direction {
    const char* example;
    const char* output;
    Depths depths = Depths::HeaderGrid;  // how both wells are loaded to compare them
};

TEST(Convert, EveryDirectionKeepsTheValues) {
    // The ending out.LAS is there to show that capitals in the output's name are accepted.
    const Direction directions[] = {
        {"ashgrove-4-17.las", "out.lbs"},       {"ashgrove-4-17.las", "out.las"},
        {"bracken-2-9-wrapped.las", "out.lbs"}, {"bracken-2-9-wrapped.las", "out.LAS"},
        {"corrie-11-v12.las", "out.las"},       {"corrie-11-v12.las", "out.lbs"},
        {"ashgrove-4-17-core.csv", "out.las"},  {"ashgrove-4-17-core.csv", "out.lbs"},
        // Core plugs at uneven depths: an irregular well, each plug at its own depth.
        {"ashgrove-4-17-plugs.las", "out.las", Depths::FromData},
        {"ashgrove-4-17-plugs.las", "out.lbs", Depths::FromData},
    };
    for (const Direction& direction : directions) {
        SCOPED_TRACE(std::string(direction.example) + " -> " + direction.output);
        // A new folder per direction, so an output of the same name from an earlier row is not
        // there to be overwritten or compared by mistake.
        TempDir dir;
        const std::string output = dir.File(direction.output);
        const ToolRun run = RunTool({"convert", Example(direction.example), output});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find(" -> " + output), std::string::npos);
        const auto source = LoadWithLibrary(Example(direction.example), direction.depths);
        // Two wells without samples would compare equal, so the source must have some for the
        // comparison to mean anything.
        ASSERT_GT(source->GetNumSamples(), 0);
        // The converted well is loaded with the same depths setting as the source; otherwise the
        // two could differ by the way they were loaded and not by the conversion.
        ExpectSameWell(*source, *LoadWithLibrary(output, direction.depths));
    }
}

TEST(Convert, LbsBackToLasKeepsTheValues) {
    TempDir dir;
    ASSERT_EQ(RunTool({"convert", Example("bracken-2-9-wrapped.las"), dir.File("a.lbs")}).exitCode, 0);
    const ToolRun run = RunTool({"convert", dir.File("a.lbs"), dir.File("b.las")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The first comparison checks the step from LBS to LAS alone, the second the whole way from
    // the example, so a loss shows in which step it arose.
    ExpectSameWell(*LoadWithLibrary(dir.File("a.lbs")), *LoadWithLibrary(dir.File("b.las")));
    ExpectSameWell(*LoadWithLibrary(Example("bracken-2-9-wrapped.las")), *LoadWithLibrary(dir.File("b.las")));
}

TEST(Convert, MalformedHeaderWritesNothing) {
    TempDir dir;
    const std::string input = dir.Write("nomarker.las", kNoMarkerLas);
    const ToolRun run = RunTool({"convert", input, dir.File("out.lbs")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Couldn't find a newline after '~A'"), std::string::npos);
    EXPECT_NE(run.err.find("wellport: " + input + ": the header is malformed"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir.File("out.lbs")));
    // The one entry left in the folder is the input, so a partly written output or a temporary
    // file left behind would fail here, whatever its name.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Convert, BatchGoesOnPastABadFileAndFailsAtTheEnd) {
    TempDir dir;
    const std::string bad = dir.Write("nomarker.las", kNoMarkerLas);
    const std::string outDir = dir.File("out");
    // The bad file stands between two good ones, so the result for the last one shows that the
    // batch went on. The test does not create outDir; the tool has to.
    const ToolRun run = RunTool({"convert", "--to", "lbs", "--out-dir", outDir, Example("ashgrove-4-17.las"), bad,
                                 Example("ashgrove-4-17-core.csv")});
    EXPECT_EQ(run.exitCode, 1);
    // The reason for the failure is a line of the report on standard output, which points to the
    // message above; that message is looked for on standard error below.
    EXPECT_EQ(run.out, Example("ashgrove-4-17.las") + " -> " + outDir + "/ashgrove-4-17.lbs (6 curves, 41 samples)\n" +
                           bad + ": failed: the header is malformed (see the message above); nothing was written\n" +
                           Example("ashgrove-4-17-core.csv") + " -> " + outDir +
                           "/ashgrove-4-17-core.lbs (4 curves, 11 samples)\n" + "3 files: 2 converted, 1 failed\n");
    EXPECT_NE(run.err.find("wellport: " + bad + ": Couldn't find a newline after '~A'"), std::string::npos);
    EXPECT_FALSE(fs::exists(outDir + "/nomarker.lbs"));
    // Files converted around a failure must be whole, so they are loaded and compared and not just
    // counted.
    ExpectSameWell(*LoadWithLibrary(Example("ashgrove-4-17.las")), *LoadWithLibrary(outDir + "/ashgrove-4-17.lbs"));
    ExpectSameWell(*LoadWithLibrary(Example("ashgrove-4-17-core.csv")),
                   *LoadWithLibrary(outDir + "/ashgrove-4-17-core.lbs"));
}

TEST(Convert, BatchOfCleanFilesSucceeds) {
    TempDir dir;
    const ToolRun run = RunTool({"convert", "--to", "las", "--out-dir", dir.File("out"), Example("corrie-11-v12.las"),
                                 Example("bracken-2-9-wrapped.las")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("2 files: 2 converted, 0 failed\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir.File("out/corrie-11-v12.las")));
    EXPECT_TRUE(fs::exists(dir.File("out/bracken-2-9-wrapped.las")));
}

TEST(Convert, BatchRefusesToWriteOneOutputForTwoInputs) {
    TempDir dir;
    fs::create_directory(dir.File("a"));
    fs::create_directory(dir.File("b"));
    // Both inputs share the stem well, and the output name comes from the stem without the folder,
    // so both would become out/well.lbs.
    const std::string first = dir.Write("a/well.las", kSmallLas);
    const std::string second = dir.Write("b/well.las", kSmallLas);
    // --force is given to show that it does not lift this refusal: it must not let one input of a
    // batch replace the output of another.
    const ToolRun run = RunTool({"convert", "--force", "--to", "lbs", "--out-dir", dir.File("out"), first, second});
    EXPECT_EQ(run.exitCode, 1);
    // The first file keeps the output and the second is refused, which gives the 1 converted and 1
    // failed below.
    EXPECT_NE(run.out.find(second + ": failed: " + dir.File("out") + "/well.lbs: is the output of an earlier file"),
              std::string::npos);
    EXPECT_NE(run.out.find("2 files: 1 converted, 1 failed\n"), std::string::npos);
}

// A load that kept no samples or no curves writes nothing and fails, also
// in a batch, unless --allow-empty accepts it.
TEST(Convert, ALoadThatKeptNothingIsAFailure) {
    // The header promises a range from 10 to 11 in steps of 0.5, but no line follows ~A, so the
    // load has one curve and no samples. The other text has nothing between ~C and ~A, so no
    // curves.
    const std::string noSamples =
        "~V\n VERS. 2.0 :\n~W\n STRT.M 10 :\n STOP.M 11 :\n STEP.M 0.5 :\n~C\n DEPT.M :\n~A\n";
    const std::string noCurves = "~V\n VERS. 2.0 :\n~W\n STRT.M 10 :\n STOP.M 11 :\n STEP.M 0.5 :\n~C\n~A\n";
    for (const auto& [file, bytes, missing] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"nosamples.las", noSamples, "samples"}, {"nocurves.las", noCurves, "curves"}}) {
        SCOPED_TRACE(file);
        TempDir dir;
        dir.Write(file, bytes);
        const std::string message = "loaded no " + missing + "; nothing was written";
        const ToolRun single = RunTool({"convert", file, "out.lbs"}, dir.path().string());
        EXPECT_EQ(single.exitCode, 1);
        // A single conversion reports the failure on standard error; the batch below puts the same
        // message in its report on standard output.
        EXPECT_NE(single.err.find("wellport: " + file + ": " + message), std::string::npos) << single.err;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.lbs"));

        const ToolRun batch = RunTool({"convert", "--to", "las", "--out-dir", "out", file}, dir.path().string());
        EXPECT_EQ(batch.exitCode, 1);
        EXPECT_NE(batch.out.find(file + ": failed: " + message), std::string::npos) << batch.out;
        EXPECT_NE(batch.out.find("1 file: 0 converted, 1 failed"), std::string::npos) << batch.out;

        // The same file and output name as the first run, so the one thing that changes the
        // outcome is --allow-empty.
        const ToolRun allowed = RunTool({"convert", "--allow-empty", file, "out.lbs"}, dir.path().string());
        EXPECT_EQ(allowed.exitCode, 0) << allowed.err;
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "out.lbs"));
    }
}

}  // namespace
}  // namespace wptest

namespace wptest {
namespace {

// Builds a LAS text with one line per depth, however many curves there are. Curve c holds the same
// value at all three depths, for example 7.1234 for C7. The three depths match the header's range
// of 1000 to 1001 in steps of 0.5.
std::string WideUnwrappedLas(int curves) {
    std::string text = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\nSTRT.M 1000 :\nSTOP.M 1001 :\nSTEP.M 0.5 :\nNULL. -999.25 :\n~C\n"
                       "DEPT.M : depth\n";
    for (int c = 0; c < curves; ++c) text += "C" + std::to_string(c) + ".U : curve\n";
    text += "~A\n";
    for (const char* depth : {"1000", "1000.5", "1001"}) {
        text += depth;
        for (int c = 0; c < curves; ++c) text += " " + std::to_string(c) + ".1234";
        text += "\n";
    }
    return text;
}

}  // namespace

// A conversion keeps the layout of a LAS input unless --wrap chooses one.
TEST(Convert, LayoutIsKeptOrChosen) {
    TempDir dir;
    // With 40 curves a data line has over 300 characters: 4 for the depth 1000, 10 values of 7 and
    // 30 of 8, blanks included, make 314.
    const std::string wide = dir.Write("wide.las", WideUnwrappedLas(40));
    // The wide file appears twice: without an option its long lines stay unwrapped, while auto
    // wraps them. The examples then show a wrapped input staying wrapped, and yes and no each
    // overruling the input's layout.
    const struct {
        std::string input;
        std::vector<std::string> options;
        const char* wrapLine;
    } cases[] = {
        {wide, {}, "WRAP. NO:"},
        {wide, {"--wrap", "auto"}, "WRAP. YES:"},
        {Example("bracken-2-9-wrapped.las"), {}, "WRAP. YES:"},
        {Example("bracken-2-9-wrapped.las"), {"--wrap", "no"}, "WRAP. NO:"},
        {Example("ashgrove-4-17.las"), {"--wrap", "yes"}, "WRAP. YES:"},
    };
    for (const auto& c : cases) {
        // The trace takes the second word of options, so a case needs either no options or an
        // option with its value.
        SCOPED_TRACE(c.input + (c.options.empty() ? "" : " " + c.options[1]));
        // The cases share one folder and write the same out.las, so from the second on the output
        // already exists, hence --force.
        std::vector<std::string> arguments = {"convert", "--force"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(c.input);
        arguments.push_back(dir.File("out.las"));
        const ToolRun run = RunTool(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The line end in front ties the match to the start of a line, so the same words inside
        // another line do not count.
        EXPECT_NE(ReadAll(dir.File("out.las")).find(std::string("\n") + c.wrapLine), std::string::npos);
        ExpectSameWell(*LoadWithLibrary(c.input), *LoadWithLibrary(dir.File("out.las")));
    }
}

}  // namespace wptest

namespace wptest {
namespace {

using nlohmann::json;

// Every header line comes back from LAS -> LAS and LAS -> LBS -> LAS with the
// tool's defaults as it was read (mnemonic, unit, value, description, in its
// section and order), with nothing added; the fixture holds the lines that
// were misread: times, colons in units and descriptions, lines without a
// colon, a separator of dashes among the curves, ~V items, comment lines in
// the data.
TEST(Convert, EveryHeaderLineComesBackAsWritten) {
    TempDir dir;
    const std::string source = std::string(WELLPORT_TOOL_HEADER_FILES) + "/every-header-line-as-written.las";
    // Reads a file's header through info --json, whose output is an array with one object per
    // file, hence the [0]. The tuple holds version items, info, parameters and curves, at indexes
    // 0 to 3. EXPECT is used as ASSERT cannot stand in a lambda that returns a value.
    const auto header = [&](const std::string& path) {
        const ToolRun run = RunTool({"info", "--json", path}, dir.path().string());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const json document = json::parse(run.out)[0];
        return std::make_tuple(document["version_items"], document["info"], document["parameters"],
                               document["curves"]);
    };
    const auto original = header(source);
    const json items = std::get<1>(original);
    ASSERT_EQ(items.size(), 5u);
    // The values read from the source are pinned before any conversion: a line misread the same
    // way each time would otherwise compare equal to itself further down.
    EXPECT_EQ(items[0]["value"], "13/12/1986 11:37:00");
    EXPECT_EQ(items[1]["unit"], "hh:mm");
    EXPECT_EQ(items[1]["value"], "21:30 23-JAN-2001");
    EXPECT_EQ(items[2]["description"], "Sub-sea TVD: True vertical depth");
    EXPECT_EQ(items[3]["value"], "1:200");
    EXPECT_EQ(std::get<3>(original).size(), 3u);
    EXPECT_EQ(std::get<3>(original)[1]["unit"], "gAPI");

    ASSERT_EQ(RunTool({"convert", source, "copy.las"}, dir.path().string()).exitCode, 0);
    ASSERT_EQ(RunTool({"convert", source, "copy.lbs"}, dir.path().string()).exitCode, 0);
    // back.las is made from copy.lbs, so it shows what the LBS form keeps of the header, while
    // copy.las shows the direct way.
    ASSERT_EQ(RunTool({"convert", "copy.lbs", "back.las"}, dir.path().string()).exitCode, 0);
    for (const char* converted : {"copy.las", "back.las"}) {
        SCOPED_TRACE(converted);
        const auto again = header((dir.path() / converted).string());
        // These three compare whole JSON arrays, so an added, lost or moved item fails as well as
        // a changed one.
        EXPECT_EQ(std::get<0>(again), std::get<0>(original));
        EXPECT_EQ(std::get<1>(again), std::get<1>(original));
        EXPECT_EQ(std::get<2>(again), std::get<2>(original));
        // Curves are compared by the three named fields, so anything else that info gives for a
        // curve has no say here.
        for (std::size_t k = 0; k < std::get<3>(original).size(); ++k) {
            EXPECT_EQ(std::get<3>(again)[k]["mnemonic"], std::get<3>(original)[k]["mnemonic"]);
            EXPECT_EQ(std::get<3>(again)[k]["unit"], std::get<3>(original)[k]["unit"]);
            EXPECT_EQ(std::get<3>(again)[k]["description"], std::get<3>(original)[k]["description"]);
        }
    }
}

}  // namespace
}  // namespace wptest
