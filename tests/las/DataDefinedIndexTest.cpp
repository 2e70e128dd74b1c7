// The data-defined index of the LAS reader: the depths of the data section are
// the well's samples, regular or irregular, whatever the header's range says.
#include "las/LasFile.h"

#include <wellport/readers/NumericHelpers.h>

#include <string>
#include <vector>

using namespace lastest;

namespace {

// Fragments of two log messages, matched as substrings. They serve as expected texts in the table
// and, for a case that expects no entry, as the texts that must be absent.
constexpr const char* kDisagrees = "disagrees with the data section";
constexpr const char* kOutOfOrder = "do not rise line by line";

// One load and its expected well. The start, stop and step strings go into the header as written
// and data becomes the data section; irregular, depths, step_ and gr are what the well must hold
// afterwards, with depths in rising order even when the file's lines are not.
struct IndexCase {
    const char* name;
    const char* start;
    const char* stop;
    const char* step;
    std::string data;
    bool irregular;
    std::vector<double> depths;
    double step_;  // the well's step: 0 for an irregular well
    Floats gr;
    const char* logged;  // a text the error log holds, or null for no entry of this index
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of the struct's raw bytes.
void PrintTo(const IndexCase& c, std::ostream* out) { *out << c.name; }

// Two cases mark the line between regular and irregular. Depths written to three decimals stay
// regular: the header's grid gives 1000 + 2 * 0.1524 = 1000.3048, the file says 1000.305, and no
// depth is more than 0.0004 off. In the nearly even case 812.401 lies 0.001 from 812.4, more than
// rounding to three decimals can explain, so the well is irregular. At 16390 neighbouring floats
// are about 0.002 apart, so 16390.0001 survives only as a double.
const IndexCase kCases[] = {
    {"HalfFootMetricStepsKeepTheirUnsnappedStart", "1000.0", "1000.4572", "0.1524",
     "1000.0 1\n1000.1524 2\n1000.3048 3\n1000.4572 4\n", false, {1000, 1000.1524, 1000.3048, 1000.4572}, 0.1524,
     {1, 2, 3, 4}, nullptr},
    {"HeaderRangeLongerThanTheData", "1000", "1010", "0.5", "1000 1\n1000.5 2\n1001 3\n", false,
     {1000, 1000.5, 1001}, 0.5, {1, 2, 3}, "(STRT 1000, STOP 1010, STEP 0.5) disagrees with the data section (1000 to "
                                          "1001, step 0.5); the well takes its 3 samples from the data."},
    {"DataRunPastTheHeaderStop", "1000", "1000.5", "0.5", "1000 1\n1000.5 2\n1001 3\n1001.5 4\n", false,
     {1000, 1000.5, 1001, 1001.5}, 0.5, {1, 2, 3, 4}, kDisagrees},
    {"StepZeroIsIrregularEvenWhenEvenlySpaced", "1000", "1001", "0", "1000 1\n1000.5 2\n1001 3\n", true,
     {1000, 1000.5, 1001}, 0, {1, 2, 3}, nullptr},
    {"UnevenDepthsUnderAStepAreIrregular", "1000", "1001.7", "0.5", "1000 1\n1000.3 2\n1001.7 3\n", true,
     {1000, 1000.3, 1001.7}, 0, {1, 2, 3}, "(1000 to 1001.7, unevenly spaced)"},
    {"SingleSampleWithStartEqualToStop", "1000", "1000", "0.5", "1000 7\n", false, {1000}, 0.5, {7}, nullptr},
    {"SingleSampleWithoutAStepIsIrregular", "1000", "1000", "0", "1000 7\n", true, {1000}, 0, {7}, nullptr},
    {"NoUsableRangeTakesTheDataStep", "", "", "", "1000 1\n1000.25 2\n1000.5 3\n", false, {1000, 1000.25, 1000.5},
     0.25, {1, 2, 3}, nullptr},
    {"DecreasingFileIsTurned", "1001", "1000", "-0.5", "1001 3\n1000.5 2\n1000 1\n", false, {1000, 1000.5, 1001}, 0.5,
     {1, 2, 3}, nullptr},
    {"RepeatedDepthIsKeptAsASampleOfItsOwn", "1000", "1001", "0", "1000 1\n1000.5 2\n1000.5 3\n1001 4\n", true,
     {1000, 1000.5, 1000.5, 1001}, 0, {1, 2, 3, 4}, "1 lines repeat or go back on the depth before them, the first at "
                                                    "depth 1000.5"},
    {"LinesOutOfOrderAreSortedByDepth", "1000", "1001", "0.5", "1000.5 2\n1000 1\n1001 3\n", false,
     {1000, 1000.5, 1001}, 0.5, {1, 2, 3}, kOutOfOrder},
    {"DepthsKeepTheDigitsThatAFloatLoses", "16389.9616", "16390.5", "0", "16389.9616 1\n16390.0001 2\n16390.5 3\n",
     true, {16389.9616, 16390.0001, 16390.5}, 0, {1, 2, 3}, nullptr},
    {"ShortLineKeepsItsSampleWithNullValues", "1000", "1001", "0.5", "1000 1\n1000.5\n1001 3\n", false,
     {1000, 1000.5, 1001}, 0.5, {1, kNull, 3}, nullptr},
    {"DepthsRoundedFromTheHeadersGridStayRegular", "1000.000", "1000.610", "0.1524",
     "1000.000 1\n1000.152 2\n1000.305 3\n1000.457 4\n1000.610 5\n", false,
     {1000, 1000.152, 1000.305, 1000.457, 1000.61}, 0.1524, {1, 2, 3, 4, 5}, nullptr},
    {"NearlyEvenDepthsStayWhereTheyAre", "812", "812.6", "0.2", "812.0 1\n812.2 2\n812.401 3\n812.6 4\n", true,
     {812, 812.2, 812.401, 812.6}, 0, {1, 2, 3, 4}, "(812 to 812.6, unevenly spaced)"},
    {"EmptyDataSectionGivesNoSamples", "1000", "1001", "0.5", "", false, {}, 0.5, {},
     "(no samples); the well takes its 0 samples"},
};

// Adds a table row to the LasLoad fixture, whose reader, well and log the test body uses; the
// plain TEST_F cases below share that fixture without a row.
class DataDefinedIndex : public LasLoad, public ::testing::WithParamInterface<IndexCase> {};

// True if at least one entry contains the text, so a case can give only the part of a message that
// matters to it.
bool Logged(const wptest::ErrLogRecorder& log, const std::string& text) {
    for (const auto& entry : log.entries) {
        if (entry.message.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST_P(DataDefinedIndex, TheDepthsOfTheDataAreTheSamples) {
    const IndexCase& c = GetParam();
    LasFile file;
    file.curves = {"DEPT.M", "GR.GAPI"};
    file.start = c.start;
    file.stop = c.stop;
    file.step = c.step;
    file.data = c.data;
    Open(file);
    reader.SetDataDefinedIndex(1);
    reader.Load(well);

    EXPECT_EQ(well.IsIrregular(), c.irregular);
    EXPECT_EQ(well.GetNumSamples(), static_cast<int>(c.depths.size()));
    // Compared exactly, as doubles: a depth snapped to a computed grid or passed through a float
    // would fail here.
    EXPECT_EQ(well.GetDepths(), c.depths);
    EXPECT_EQ(Values(well, "GR"), c.gr);
    // The step is not always the spacing of the first two depths: the rounded case expects the
    // header's 0.1524, although its first two depths are 0.152 apart.
    EXPECT_EQ(well.GetStep(), c.step_);
    // front() and back() are undefined on an empty vector, which the empty data section gives.
    if (!c.depths.empty()) {
        EXPECT_EQ(well.GetStart(), c.depths.front());
        EXPECT_EQ(well.GetStop(), c.depths.back());
        // The header items must follow the data too: a file with STOP 1010 whose last line is at
        // 1001 ends with STOP at 1001.
        EXPECT_EQ(well.GetParam("STRT")->GetValue(), c.depths.front());
        EXPECT_EQ(well.GetParam("STOP")->GetValue(), c.depths.back());
    }
    // Curve samples are floats, so the expected depths are narrowed the same way before the
    // comparison.
    std::vector<float> depthFloats(c.depths.begin(), c.depths.end());
    EXPECT_EQ(Values(well, "DEPT"), depthFloats);
    if (c.logged) {
        EXPECT_TRUE(Logged(log, c.logged)) << (log.entries.empty() ? "no entry" : log.entries[0].message);
        // Exactly one entry, so the finding is reported once for the load and not once per line.
        EXPECT_EQ(log.entries.size(), 1u);
    } else {
        // Only these two texts are ruled out, so a case without an expected text may still log
        // something else.
        EXPECT_FALSE(Logged(log, kDisagrees));
        EXPECT_FALSE(Logged(log, kOutOfOrder));
    }
}

// The case names become part of the test names, so each must be unique and made of characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Files, DataDefinedIndex, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Each depth stands on a line of its own with its values on the next, so RHOB takes the third
// value of each group: 30, 31, 32.
TEST_F(LasLoad, DataDefinedIndexReadsWrappedSamplesInFileOrder) {
    LasFile file;
    file.wrapped = true;
    file.stop = "1001.1";
    file.step = "0";
    file.data = "1000\n10 20 30\n1000.3\n11 21 31\n1001.1\n12 22 32\n";
    Open(file);
    reader.SetDataDefinedIndex(1);
    reader.Load(well);
    EXPECT_TRUE(well.IsIrregular());
    EXPECT_EQ(well.GetDepths(), (std::vector<double>{1000, 1000.3, 1001.1}));
    EXPECT_EQ(Values(well, "RHOB"), (Floats{30, 31, 32}));
    EXPECT_TRUE(log.entries.empty());
}

// The header declares 100000000000 / 0.0001, about 10^15 samples, which neither an int count nor
// memory could hold; the two data lines alone must set the size.
TEST_F(LasLoad, DataDefinedIndexDoesNotSizeCurvesFromAHostileHeaderRange) {
    LasFile file;
    file.curves = {"DEPT.M", "GR.GAPI"};
    file.start = "0";
    file.stop = "100000000000";
    file.step = "0.0001";
    file.data = "5 1\n6 2\n";
    Open(file);
    reader.SetDataDefinedIndex(1);
    reader.Load(well);
    EXPECT_EQ(well.GetNumSamples(), 2);
    EXPECT_EQ(Values(well, "GR"), (Floats{1, 2}));
    // The impossible range raises no message box in this mode; it is only logged as a
    // disagreement.
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_TRUE(Logged(log, kDisagrees));
}

}  // namespace
