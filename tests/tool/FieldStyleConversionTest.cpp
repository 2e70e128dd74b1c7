// Field-style files of our own, each showing a value or a depth that a
// conversion used to change: they convert LAS -> LAS, LAS -> LBS -> LAS and
// column text -> LAS with the tool's defaults and read back with every depth
// and value as written; through LBS, whose block holds 32-bit floats, the
// digits a float cannot hold are lost and the conversion says so.
#include "LoadedFile.h"
#include "ToolRunner.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wptest {
namespace {

std::string LasHeader(const std::string& range, const std::vector<std::string>& curves) {
    std::string text = "~V\nVERS. 2.0 :\nWRAP. NO :\n~W\n" + range + "NULL. -999.25 :\nWELL. FIELD STYLE :\n~C\n";
    for (const std::string& curve : curves) text += curve + " :\n";
    return text + "~A\n";
}

std::string DatesAsNumbers() {
    return LasHeader("STRT.M 1500 :\nSTOP.M 1501 :\nSTEP.M 0.5 :\n", {"DEPT.M", "DATE_1.", "NORTH.M", "GR.GAPI"}) +
           "1500 20080725 6543210.12 45.6\n1500.5 20080726 6543211.5 -999.25\n1501 20080727 6543212.87 47.25\n";
}

std::string EpochTimeIndex() {
    std::string text = LasHeader("STRT.S 1577836800 :\nSTOP.S 1577836809 :\nSTEP.S 1 :\n", {"TIME.S", "PRES.KPA"});
    for (int i = 0; i < 10; ++i) text += std::to_string(1577836800 + i) + " " + std::to_string(101.25 + i) + "\n";
    return text;
}

std::string MillimetreRoundedDepths() {
    return LasHeader("STRT.M 1000.000 :\nSTOP.M 1000.610 :\nSTEP.M 0.1524 :\n", {"DEPT.M", "GR.GAPI"}) +
           "1000.000 1\n1000.152 2\n1000.305 3\n1000.457 4\n1000.610 5\n";
}

std::string Unwrapped300Curves() {
    std::vector<std::string> curves = {"DEPT.M"};
    for (int c = 0; c < 300; ++c) curves.push_back("C" + std::to_string(c) + ".U");
    std::string text = LasHeader("STRT.M 2000 :\nSTOP.M 2001 :\nSTEP.M 0.5 :\n", curves);
    for (const char* depth : {"2000", "2000.5", "2001"}) {
        text += depth;
        for (int c = 0; c < 300; ++c) text += " " + std::to_string(c) + ".0625";
        text += "\n";
    }
    return text;
}

std::string RepeatedDepths() {
    // Two passes of one log in one file.
    return LasHeader("STRT.M 812 :\nSTOP.M 813 :\nSTEP.M 0.5 :\n", {"DEPT.M", "GR.GAPI"}) +
           "812 10\n812.5 11\n813 12\n812 20\n812.5 21\n813 22\n";
}

const char* const kCorePlugsCsv = "DEPTH,CPOR,CPERM\nM,V/V,MD\n812.15,0.155,12.5\n812.6,0.171,40.25\n813.05,0.149,"
                                  "8.125\n814.2,0.162,22\n";

struct FieldFile {
    const char* name;
    std::string text;
    bool losesDigitsInLbs;
    // An LBS header holds the grid, not the decimals the depths were written
    // with: depths rounded from a finer grid come back as that grid.
    bool lbsKeepsDepths = true;
};

void ExpectSameAsWritten(const TavPetrix& source, const TavPetrix& converted, bool floatsOnly, bool depths = true) {
    ASSERT_EQ(converted.GetNumSamples(), source.GetNumSamples());
    EXPECT_EQ(converted.IsIrregular(), source.IsIrregular());
    if (depths) {
        EXPECT_EQ(converted.GetDepths(), source.GetDepths());
    }
    ASSERT_EQ(converted.GetNumCurves(), source.GetNumCurves());
    for (int c = 0; c < source.GetNumCurves(); ++c) {
        const TavLXSCurve& expected = *source.GetCurveAt(c);
        const TavLXSCurve& actual = *converted.GetCurveAt(c);
        SCOPED_TRACE(expected.GetMnem());
        EXPECT_STREQ(actual.GetMnem(), expected.GetMnem());
        if (!depths && &expected == source.GetIndexCurve()) continue;
        for (int i = 0; i < expected.GetNumSamples(); ++i) {
            if (floatsOnly || &expected == source.GetIndexCurve()) {
                ASSERT_EQ(actual.GetValueAt(i), expected.GetValueAt(i)) << "sample " << i;
            } else {
                ASSERT_EQ(actual.GetDoubleValueAt(i), expected.GetDoubleValueAt(i)) << "sample " << i;
            }
        }
    }
}

}  // namespace

TEST(FieldStyleConversion, EveryDepthAndValueComesBackAsWritten) {
    const FieldFile files[] = {
        {"dates-as-numbers.las", DatesAsNumbers(), true},
        {"epoch-time-index.las", EpochTimeIndex(), false},
        {"millimetre-rounded-depths.las", MillimetreRoundedDepths(), false, false},
        {"unwrapped-300-curves.las", Unwrapped300Curves(), false},
        {"repeated-depths.las", RepeatedDepths(), false},
        {"core-plugs.csv", kCorePlugsCsv, false},
    };
    TempDir dir;
    for (const FieldFile& file : files) {
        SCOPED_TRACE(file.name);
        const std::string input = dir.Write(file.name, file.text);
        const auto source = LoadWithLibrary(input, Depths::FromData);
        ASSERT_GT(source->GetNumSamples(), 0);

        const ToolRun toLas = RunTool({"convert", "--force", input, dir.File("out.las")});
        ASSERT_EQ(toLas.exitCode, 0) << toLas.err;
        ExpectSameAsWritten(*source, *LoadWithLibrary(dir.File("out.las"), Depths::FromData), false);
        // A LAS input keeps its layout, however wide.
        if (std::string(file.name).ends_with(".las")) {
            EXPECT_NE(ReadAll(dir.File("out.las")).find("\nWRAP. NO:"), std::string::npos);
        }

        const ToolRun toLbs = RunTool({"convert", "--force", input, dir.File("out.lbs")});
        ASSERT_EQ(toLbs.exitCode, 0) << toLbs.err;
        EXPECT_EQ(toLbs.err.find("do not keep every digit") != std::string::npos, file.losesDigitsInLbs) << toLbs.err;
        const ToolRun back = RunTool({"convert", "--force", dir.File("out.lbs"), dir.File("back.las")});
        ASSERT_EQ(back.exitCode, 0) << back.err;
        const auto throughLbs = LoadWithLibrary(dir.File("back.las"), Depths::FromData);
        ExpectSameAsWritten(*source, *throughLbs, file.losesDigitsInLbs, file.lbsKeepsDepths);
    }
}

}  // namespace wptest
