/*
 * Imports small column-text logs written to a temporary directory and checks the well that comes
 * out, or the message that goes to the error log. Most tests run in the same order: an
 * ErrLogRecorder is set up before the import so that it sees the entries, Import reads the file
 * into a new TavPetrix and returns 1 for success or 0 for failure, and the well and the recorded
 * entries are then compared with expected values. The larger tests are tables of cases, so a new
 * layout or error is covered by adding a row. Two of the tables run twice with different
 * ImportSettings, because the result must not depend on how the work is split.
 */
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "textrane/ImportSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <unistd.h>

namespace {

// -999.25 has an exact binary form, so the float here and a double null compare equal without a
// tolerance.
constexpr float kNull = -999.25f;

// One accepted layout and the well it must give. The names, units and columns run in parallel, one
// entry per curve, with the depth column first; the length of columns[0] is also the expected
// sample count.
struct FormatCase {
    const char* what;
    const char* text;
    std::vector<std::string> names;
    std::vector<std::string> units;
    double start;
    double stop;
    double step;
    const char* depthUnit;
    std::vector<std::vector<float>> columns;
};

}  // namespace

// Each file holds the same small log in another layout; every one must give
// the same well.
TEST(ColumnTextImport, FormatsThatLoad) {
    // An empty field and a written -999.25 both come out as null. Where the depth has no unit, the
    // step decides it: 1.25 - 1 = 0.25 gives M, while 0.49 and 0.5 give F. Rows that differ only
    // in line ends, quotes or comments expect the same depths and values, so a difference there
    // points at the line or field splitting.
    const FormatCase cases[] = {
        {"comma with units", "DEPT,GR,RHOB\nM,GAPI,G/C3\n100,50,2.5\n100.5,,2.45\n101,-999.25,2.4\n",
         {"DEPT", "GR", "RHOB"}, {"M", "GAPI", "G/C3"}, 100, 101, 0.5, "M",
         {{100, 100.5, 101}, {50, kNull, kNull}, {2.5f, 2.45f, 2.4f}}},
        {"semicolon, no units: feet by step", "DEPT;GR\n1000;10\n1000.5;11\n1001;12\n",
         {"DEPT", "GR"}, {"F", ""}, 1000, 1001, 0.5, "F", {{1000, 1000.5, 1001}, {10, 11, 12}}},
        {"tab with bracketed units", "DEPT\tGR\n[FT]\t(GAPI)\n10\t1\n11\t\n12\t3\n",
         {"DEPT", "GR"}, {"FT", "GAPI"}, 10, 12, 1, "FT", {{10, 11, 12}, {1, kNull, 3}}},
        {"runs of blanks", "   DEPT     GR  \n  M    GAPI\n 0.0   5\n  0.1524  6\n0.3048      7   \n",
         {"DEPT", "GR"}, {"M", "GAPI"}, 0, 0.3048, 0.1524, "M", {{0, 0.1524f, 0.3048f}, {5, 6, 7}}},
        {"no units and a small step: metres", "DEPT GR\n1 5\n1.25 6\n",
         {"DEPT", "GR"}, {"M", ""}, 1, 1.25, 0.25, "M", {{1, 1.25}, {5, 6}}},
        {"a step of exactly 0.49 is feet", "DEPT GR\n1 5\n1.49 6\n",
         {"DEPT", "GR"}, {"F", ""}, 1, 1.49, 0.49, "F", {{1, 1.49f}, {5, 6}}},
        {"decreasing depths are reversed", "DEPT,GR\nM,GAPI\n102,3\n101.5,2\n101,1\n",
         {"DEPT", "GR"}, {"M", "GAPI"}, 101, 102, 0.5, "M", {{101, 101.5, 102}, {1, 2, 3}}},
        {"comments, blank lines and CR LF", "# exported log\r\n\r\nDEPT,GR\r\n# units follow\r\n  \r\nM,GAPI\r\n1,2\r\n\r\n2,3\r\n# end\r\n",
         {"DEPT", "GR"}, {"M", "GAPI"}, 1, 2, 1, "M", {{1, 2}, {2, 3}}},
        {"lone CR line ends, no last line end", "DEPT,GR\rM,GAPI\r1,2\r2,3",
         {"DEPT", "GR"}, {"M", "GAPI"}, 1, 2, 1, "M", {{1, 2}, {2, 3}}},
        {"byte-order mark and quoted fields", "\xEF\xBB\xBF\"DEPT\",\"GR\"\n\"M\",\"GAPI\"\n1,2\n2,\"3\"\n",
         {"DEPT", "GR"}, {"M", "GAPI"}, 1, 2, 1, "M", {{1, 2}, {2, 3}}},
        {"signs, points and exponents", "DEPT,A,B,C,D\n1.0E2,+1.5e2,-2.5E-1,.5,5.\n1.01e+2,-0,1e-3,-.5,+7\n",
         {"DEPT", "A", "B", "C", "D"}, {"F", "", "", "", ""}, 100, 101, 1, "F",
         {{100, 101}, {150, -0.0f}, {-0.25f, 0.001f}, {0.5f, -0.5f}, {5, 7}}},
        {"a units line with empty units", "DEPT,GR,RHOB\n,,G/C3\n0,1,2\n0.5,3,4\n",
         {"DEPT", "GR", "RHOB"}, {"F", "", "G/C3"}, 0, 0.5, 0.5, "F", {{0, 0.5}, {1, 3}, {2, 4}}},
        {"tabs with blanks around the fields", "  DEPT \t GR \t RHOB\n 1 \t\t 2 \n2\t3\t\n",
         {"DEPT", "GR", "RHOB"}, {"F", "", ""}, 1, 2, 1, "F", {{1, 2}, {kNull, 3}, {2, kNull}}},
        {"a depth column alone", "DEPTH\n5\n6\n7\n8\n", {"DEPTH"}, {"F"}, 5, 8, 1, "F", {{5, 6, 7, 8}}},
    };
    wptest::TempDir dir;
    // On one thread, and on three in pieces of a few bytes.
    for (const ImportSettings settings : {ImportSettings{1, 0}, ImportSettings{3, 5}}) {
        // Each case overwrites log.csv and starts with a new recorder and well, so nothing carries
        // over from the case before.
        for (const FormatCase& c : cases) {
            wptest::ErrLogRecorder log;
            TavPetrix well;
            // A failed import ends the whole test here, since the checks below would only repeat
            // the failure on an empty well.
            ASSERT_EQ(Import(dir.Write("log.csv", c.text), well, {}, settings), 1) << c.what;
            EXPECT_TRUE(log.entries.empty()) << c.what << ": " << (log.entries.empty() ? "" : log.entries[0].message);
            EXPECT_DOUBLE_EQ(well.GetStart(), c.start) << c.what;
            EXPECT_DOUBLE_EQ(well.GetStop(), c.stop) << c.what;
            // The step is a difference of decimals that have no exact binary form, such as 1.49 -
            // 1, so its last bits may differ from the literal 0.49.
            EXPECT_NEAR(well.GetStep(), c.step, 1e-12) << c.what;
            EXPECT_STREQ(well.GetDepthUnit(), c.depthUnit) << c.what;
            EXPECT_EQ(well.GetNull(), kNull) << c.what;
            // The count must hold before the loop below uses the curve number as an index into
            // names, units and columns.
            ASSERT_EQ(well.GetNumCurves(), static_cast<int>(c.names.size())) << c.what;
            ASSERT_NE(well.GetIndexCurve(), nullptr) << c.what;
            // Compares pointers: the index curve has to be the first curve itself, not a second
            // curve with equal values.
            EXPECT_EQ(well.GetIndexCurve(), well.GetCurveAt(0)) << c.what << ": the depth column is the index";
            const int samples = static_cast<int>(c.columns[0].size());
            EXPECT_EQ(well.GetNumSamples(), samples) << c.what;
            for (int i = 0; i < well.GetNumCurves(); ++i) {
                const TavLXSCurve& curve = *well.GetCurveAt(i);
                EXPECT_STREQ(curve.GetMnem(), c.names[static_cast<std::size_t>(i)].c_str()) << c.what;
                EXPECT_STREQ(curve.GetUnit(), c.units[static_cast<std::size_t>(i)].c_str())
                    << c.what << " column " << i;
                // Curve indexes count from 1 while positions count from 0.
                EXPECT_EQ(curve.GetIndex(), i + 1) << c.what;
                // The floats are compared exactly, because a parsed decimal must round to the same
                // float as the literal in the table. Zero is the exception to bitwise equality:
                // -0.0f equals 0.0f, so the sign of the "-0" field is not proved here.
                EXPECT_EQ(Samples(curve), c.columns[static_cast<std::size_t>(i)]) << c.what << " column " << i;
            }
        }
    }
}

// Depths that are not evenly spaced give an irregular well of the depths as
// written, as a LAS file's do: core plugs, a missing row, repeats, a single
// sample, and nearly even depths that stay where they are.
TEST(ColumnTextImport, UnevenDepthsGiveAnIrregularWell) {
    const struct {
        const char* what;
        const char* text;
        std::vector<double> depths;
        std::vector<float> values;
        const char* logged;  // or null for no entry
    } cases[] = {
        {"core plugs", "DEPTH,CPOR\n812.15,0.155\n812.6,0.171\n813.05,0.149\n814.2,0.162\n",
         {812.15, 812.6, 813.05, 814.2}, {0.155f, 0.171f, 0.149f, 0.162f}, nullptr},
        {"nearly even depths stay as written", "DEPT,GR\n812.0,1\n812.2,2\n812.401,3\n812.6,4\n",
         {812.0, 812.2, 812.401, 812.6}, {1, 2, 3, 4}, nullptr},
        {"a missing row", "DEPT,GR\n0,1\n1,2\n3,4\n4,5\n", {0, 1, 3, 4}, {1, 2, 4, 5}, nullptr},
        {"a grid of thirds rounded to four decimals", "DEPT,X\n0,1\n0.3333,2\n0.6667,3\n1.0000,4\n",
         {0, 0.3333, 0.6667, 1}, {1, 2, 3, 4}, nullptr},
        {"equal depths", "DEPT,GR\n5,1\n5,2\n5,3\n", {5, 5, 5}, {1, 2, 3}, nullptr},
        {"one sample", "DEPT,GR\n# c\n1,2\n", {1}, {2}, nullptr},
        {"depths out of order", "DEPT,GR\n0,1\n2.5,2\n1,3\n3,4\n", {0, 1, 2.5, 3}, {1, 3, 2, 4},
         "Line 4: the depths do not rise or fall line by line (1 after 2.5); every line is kept as a sample, in "
         "order of depth."},
    };
    wptest::TempDir dir;
    for (const auto& c : cases) {
        wptest::ErrLogRecorder log;
        TavPetrix well;
        ASSERT_EQ(Import(dir.Write("plugs.csv", c.text), well), 1) << c.what;
        EXPECT_TRUE(well.IsIrregular()) << c.what;
        // Exact equality of doubles: 812.401 must not be pulled to 812.4, although it lies only
        // 0.001 off an even grid.
        EXPECT_EQ(well.GetDepths(), c.depths) << c.what;
        ASSERT_EQ(well.GetNumCurves(), 2) << c.what;
        EXPECT_EQ(Samples(*well.GetCurveAt(1)), c.values) << c.what;
        if (c.logged) {
            // Comparing the whole list also fails on a second entry, not just on a wrong text.
            EXPECT_EQ(log.Messages(), std::vector<std::string>{c.logged}) << c.what;
        } else {
            EXPECT_TRUE(log.entries.empty()) << c.what;
        }
    }
}

// Covers the other side of the irregular cases: a grid that is even as written stays regular, yet
// its depths must equal the decimals in the file and not the sums of start and step.
TEST(ColumnTextImport, DepthsOfAGridComeBackAsWritten) {
    // 812.6 is not 812 + 3 * 0.2 in doubles; depths rounded from a finer grid
    // than they are written with stay as written.
    wptest::TempDir dir;
    TavPetrix even;
    ASSERT_EQ(Import(dir.Write("even.csv", "DEPT,GR\n812,1\n812.2,2\n812.4,3\n812.6,4\n"), even), 1);
    EXPECT_FALSE(even.IsIrregular());
    EXPECT_EQ(even.GetDepths(), (std::vector<double>{812, 812.2, 812.4, 812.6}));
    TavPetrix rounded;
    // A step of 0.1524 rounded to three decimals gives spacings of 0.152, 0.153 and 0.152. Only
    // the depths are checked, not whether the well counts as irregular.
    ASSERT_EQ(Import(dir.Write("mm.csv", "DEPT,GR\n1000.000,1\n1000.152,2\n1000.305,3\n1000.457,4\n"), rounded),
              1);
    EXPECT_EQ(rounded.GetDepths(), (std::vector<double>{1000, 1000.152, 1000.305, 1000.457}));
}

// The order of the items matters as well as their content: NULL, STRT, STOP, STEP, all numeric,
// with the depth unit on all but NULL. The rounding shows in the start, where 2000.123456 stays in
// the well while the STRT item holds 2000.1235.
TEST(ColumnTextImport, TheWellGetsTheNullAndRangeItemsOfALasLoad) {
    wptest::TempDir dir;
    TavPetrix well;
    ASSERT_EQ(Import(dir.Write("deep.txt", "DEPT GR\nm gAPI\n2000.123456 1\n2000.276056 2\n2000.428656 3\n"), well), 1);
    // The well's range keeps full precision; the items hold four decimals.
    EXPECT_DOUBLE_EQ(well.GetStart(), 2000.123456);
    EXPECT_DOUBLE_EQ(well.GetStop(), 2000.428656);
    // 2000.276056 - 2000.123456 is 0.1526 only up to rounding, hence the tolerance.
    EXPECT_NEAR(well.GetStep(), 0.1526, 1e-12);
    ASSERT_EQ(well.GetNumParams(), 4);
    const struct {
        const char* mnemonic;
        const char* unit;
        double value;
    } items[] = {{"NULL", "", -999.25}, {"STRT", "m", 2000.1235}, {"STOP", "m", 2000.4287}, {"STEP", "m", 0.1526}};
    for (int i = 0; i < 4; ++i) {
        const TavLXSParam& item = *well.GetParamAt(i);
        EXPECT_STREQ(item.GetMnem(), items[i].mnemonic);
        EXPECT_STREQ(item.GetUnit(), items[i].unit) << items[i].mnemonic;
        EXPECT_EQ(item.GetType(), TavLXSParam::NumericParam);
        EXPECT_DOUBLE_EQ(item.GetValue(), items[i].value) << items[i].mnemonic;
    }
    // Looking up by name must reach the very item at position 1, so no second STRT exists ahead of
    // it.
    EXPECT_EQ(well.GetParam("STRT"), well.GetParamAt(1));
    // The depth curve holds the depths as 32-bit floats.
    EXPECT_EQ(well.GetCurveAt(0)->GetValueAt(2), 2000.428656f);
}

TEST(ColumnTextImport, UnitsFallBackToTheProjectsDefaultCurvesAndSpelling) {
    // The first list gives units by curve name, the second the preferred spelling of units. Both
    // are matched without regard to case, and the first match wins: the column "gr" takes GAPI
    // from "GR", although a later entry is spelled exactly "gr" and says API.
    const ProjectDefaults project{
        {{"GR", "GAPI"}, {"Rhob", "G/C3"}, {"gr", "API"}, {"NPHI", "V/V"}},
        {"GAPI", "g/cm3", "ft", "Ohmm"},
    };
    wptest::TempDir dir;
    TavPetrix well;
    ASSERT_EQ(Import(dir.Write("units.csv",
                               "Depth,gr,RHOB,ILD,NPHI,SP\n"
                               "FT,,,OHMM,,mV\n"
                               "1,2,3,4,5,6\n2,3,4,5,6,7\n"),
                     well, project),
              1);
    // Column by column: FT is respelled ft; the empty units of gr, RHOB and NPHI come from the
    // default curves; OHMM is respelled Ohmm; mV is in neither list and stays as written. G/C3
    // also stays, since g/cm3 is a different text and not another spelling by case.
    const char* expected[] = {"ft", "GAPI", "G/C3", "Ohmm", "V/V", "mV"};
    ASSERT_EQ(well.GetNumCurves(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(well.GetCurveAt(i)->GetUnit(), expected[i]) << i;
    // The depth unit and the range items must follow the respelled unit too, or the well would
    // carry both FT and ft.
    EXPECT_STREQ(well.GetDepthUnit(), "ft");
    EXPECT_STREQ(well.GetParam("STEP")->GetUnit(), "ft");

    // Without a units line the depth unit comes from the step, in the
    // project's spelling when it has one.
    TavPetrix byStep;
    // No default curves and only two spellings: the step of 1 selects feet, which the list turns
    // into f, and GR is left without a unit.
    const ProjectDefaults lower{{}, {"f", "m"}};
    ASSERT_EQ(Import(dir.Write("step.csv", "DEPT,GR\n1,2\n2,3\n"), byStep, lower), 1);
    EXPECT_STREQ(byStep.GetDepthUnit(), "f");
    EXPECT_STREQ(byStep.GetCurveAt(0)->GetUnit(), "f");
    EXPECT_STREQ(byStep.GetCurveAt(1)->GetUnit(), "");
}

// Names are settled from left to right against those already taken. The second GR becomes GR_1, so
// the column really called GR_1 has to give way and becomes GR_1_1, and the last GR finds GR_1
// taken and becomes GR_2.
TEST(ColumnTextImport, RepeatedColumnNamesAreNumbered) {
    wptest::TempDir dir;
    TavPetrix well;
    ASSERT_EQ(Import(dir.Write("dup.csv", "DEPT,GR,GR,GR_1,GR\n1,1,2,3,4\n2,5,6,7,8\n"), well), 1);
    const char* names[] = {"DEPT", "GR", "GR_1", "GR_1_1", "GR_2"};
    ASSERT_EQ(well.GetNumCurves(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_STREQ(well.GetCurveAt(i)->GetMnem(), names[i]) << i;
    // The value 8 is in the last column of the second row, which shows that the new name belongs
    // to the right data.
    EXPECT_EQ(well.GetCurve("GR_2")->GetValueAt(1), 8.0f);
}

// Names already in the well count as taken, so the imported GR becomes GR_1 beside the empty GR
// curve. The text item WELL is counted by GetNumInfo, the four numeric range items by
// GetNumParams.
TEST(ColumnTextImport, AnImportAddsToAWellThatAlreadyHoldsItems) {
    wptest::TempDir dir;
    TavPetrix well;
    well.AddParameter(new TavLXSParam("WELL", "", "ANY WELL", ""));
    well.AddCurve(new TavLXSCurve(&well, 0, 1, "GR", "", "", ""));
    ASSERT_EQ(Import(dir.Write("a.csv", "DEPT,GR\n1,2\n2,3\n"), well), 1);
    EXPECT_EQ(well.GetNumInfo(), 1);
    EXPECT_EQ(well.GetNumParams(), 4);
    ASSERT_EQ(well.GetNumCurves(), 3);
    EXPECT_STREQ(well.GetCurveAt(2)->GetMnem(), "GR_1");
    EXPECT_EQ(well.GetCurve("GR_1")->GetValueAt(1), 3.0f);
}

namespace {

// The text is a std::string, unlike in FormatCase, because the UTF-16 cases contain zero bytes
// that would cut a C string short. The message is the complete expected entry, line prefix
// included.
struct FailureCase {
    const char* what;
    std::string text;
    const char* message;
};

// ASCII text as UTF-16, each character as two bytes in the byte order asked for.
std::string Utf16(const std::string& text, bool bigEndian) {
    // The braces build a string of two characters, so 'D' becomes 00 44 in big-endian order and 44
    // 00 otherwise. Parentheses would select the constructor taking a count and a character
    // instead.
    std::string out;
    for (char c : text) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return out;
}

}  // namespace

// Every failure names the line and leaves the well exactly as it was.
TEST(ColumnTextImport, FailuresAreLoggedWithTheLineAndLeaveTheWellAlone) {
    // Line numbers count comments and blank lines, and an empty file has no line to name. A second
    // line holding any number is read as samples, not units, which is why "M,5" fails on its M. A
    // value too small for a double is refused like one too large, not turned into 0. In the last
    // case 100000 commas make 100001 columns, and the limit is reported ahead of the missing
    // names. The UTF-8 mark stands in a literal of its own because \xBF would otherwise take in
    // the D and E that follow as hexadecimal digits.
    const FailureCase cases[] = {
        {"empty file", "", "The file ends without a line naming the columns."},
        {"only comments and blanks", "# nothing\n\n   \n", "Line 3: The file ends without a line naming the columns."},
        {"names only", "DEPT,GR\n", "Line 1: The file ends without a sample line."},
        {"names and units only", "DEPT,GR\nM,GAPI\n\n", "Line 3: The file ends without a sample line."},
        {"too few fields", "DEPT,GR,RHOB\n1,2,3\n2,3\n", "Line 3: The line has 2 fields where the column names give 3."},
        {"too many fields", "DEPT GR\n1 2\n2 3 4\n", "Line 3: The line has 3 fields where the column names give 2."},
        {"units line of the wrong width", "DEPT,GR\nM,GAPI,G/C3\n1,2\n",
         "Line 2: The line has 3 fields where the column names give 2."},
        {"text in a sample", "DEPT,GR\n1,2\n2,abc\n", "Line 3: Field 2 (GR), \"abc\", is not a number."},
        {"a number and a text on the second line", "DEPT,GR\nM,5\n",
         "Line 2: Field 1 (DEPT), \"M\", is not a number."},
        {"a UTF-8 mark is no part of the first name", "\xEF\xBB\xBF" "DEPT,GR\nM,5\n",
         "Line 2: Field 1 (DEPT), \"M\", is not a number."},
        {"UTF-16 with its mark is quoted as text", "\xFF\xFE" + Utf16("DEPT,GR\nM,5\n", false),
         "Line 2: Field 1 (DEPT), \"M\", is not a number."},
        {"UTF-16 without a mark is quoted as text", Utf16("DEPT,GR\nM,5\n", true),
         "Line 2: Field 1 (DEPT), \"M\", is not a number."},
        {"two points", "DEPT;GR\n1;2\n2;1.2.3\n", "Line 3: Field 2 (GR), \"1.2.3\", is not a number."},
        {"decimal comma", "DEPT;GR\n1;2,5\n2;3\n", "Line 2: Field 2 (GR), \"2,5\", is not a number."},
        {"bare exponent", "DEPT,GR\n1,2\n2,1e\n", "Line 3: Field 2 (GR), \"1e\", is not a number."},
        {"hexadecimal", "DEPT,GR\n1,0x10\n2,1\n", "Line 2: Field 2 (GR), \"0x10\", is not a number."},
        {"infinity", "DEPT,GR\n1,inf\n2,1\n", "Line 2: Field 2 (GR), \"inf\", is not a number."},
        {"not a number", "DEPT,GR\n1,nan\n2,1\n", "Line 2: Field 2 (GR), \"nan\", is not a number."},
        {"sign alone", "DEPT,GR\n1,-\n2,1\n", "Line 2: Field 2 (GR), \"-\", is not a number."},
        {"beyond a float", "DEPT,GR\n1,3.5e38\n2,1\n",
         "Line 2: Field 2 (GR), \"3.5e38\", is outside the range of a 32-bit float."},
        {"beyond a double", "DEPT,GR\n1,1e999\n2,1\n",
         "Line 2: Field 2 (GR), \"1e999\", is outside the range of a 32-bit float."},
        {"below a double", "DEPT,GR\n1,-1e-999\n2,1\n",
         "Line 2: Field 2 (GR), \"-1e-999\", is outside the range of a 32-bit float."},
        {"a long field is quoted short", "DEPT,GR\n1," + std::string(100, 'x') + "\n",
         "Line 2: Field 2 (GR), \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\", is not a number."},
        {"empty depth", "DEPT,GR\n1,2\n,3\n3,4\n", "Line 3: The depth is missing (the field is empty or -999.25)."},
        {"null depth", "DEPT GR\n1 2\n-999.25 3\n", "Line 3: The depth is missing (the field is empty or -999.25)."},
        {"no name line", "100,50\n100.5,51\n101,52\n",
         "Line 1: The line that should name the columns holds only numbers; the name line is missing."},
        {"a column without a name", "DEPT,,GR\n1,2,3\n2,3,4\n", "Line 1: Column 2 has no name."},
        {"too many columns", "D" + std::string(100000, ',') + "\n",
         "Line 1: The line names 100001 columns, more than the 100000 that can be imported."},
    };
    wptest::TempDir dir;
    // On one thread, and on three in pieces of a few bytes.
    for (const ImportSettings settings : {ImportSettings{1, 0}, ImportSettings{3, 5}}) {
        for (const FailureCase& c : cases) {
            wptest::ErrLogRecorder log;
            TavPetrix well;
            // Gives the well something to lose, so the checks below can tell an untouched well
            // from an emptied one.
            well.AddParameter(new TavLXSParam("WELL", "", "KEPT", ""));
            EXPECT_EQ(Import(dir.Write("bad.csv", c.text), well, {}, settings), 0) << c.what;
            // Exactly one entry is expected, filed under the file name without its directory.
            EXPECT_EQ(log.entries, (std::vector<wptest::LogEntry>{{"bad.csv", c.message}})) << c.what;
            EXPECT_EQ(well.GetNumCurves(), 0) << c.what;
            // Stays 0 although WELL was added, since a text item is counted by GetNumInfo; a range
            // item left behind by a failed import would show here.
            EXPECT_EQ(well.GetNumParams(), 0) << c.what;
            EXPECT_EQ(well.GetNumInfo(), 1) << c.what;
            // -999.25 is the start of a well that was never given a range.
            EXPECT_EQ(well.GetStart(), -999.25) << c.what;
            EXPECT_EQ(well.GetNumSamples(), 0) << c.what;
        }
    }
}

// The entry's source is the last part of the path, while the message quotes the path in full; with
// an empty path both are left out. The words in brackets are the system's own error texts, so the
// expected messages hold for a POSIX platform.
TEST(ColumnTextImport, AFileThatCannotBeOpenedIsLogged) {
    wptest::TempDir dir;
    const std::string missing = dir.File("missing.csv");
    const struct {
        std::string path;
        std::string source;
        std::string message;
    } cases[] = {
        {missing, "missing.csv",
         "The file cannot be opened for reading: " + missing + ": file not found (No such file or directory)."},
        {dir.path().string(), dir.path().filename().string(),
         "The file cannot be opened for reading: " + dir.path().string() + ": access denied (Is a directory)."},
        {"", "", "The file cannot be opened for reading: file not found (No such file or directory)."},
    };
    for (const auto& c : cases) {
        wptest::ErrLogRecorder log;
        TavPetrix well;
        EXPECT_EQ(Import(c.path, well), 0) << c.path;
        EXPECT_EQ(log.entries, (std::vector<wptest::LogEntry>{{c.source, c.message}})) << c.path;
    }
}

TEST(ColumnTextImport, ALongLogLoadsCompletely) {
    // Many lines cross the reader's buffer boundaries, CR LF pairs included.
    std::string text = "DEPT,GR\r\n";
    // std::to_string writes six decimals, so a line looks like "1000.500000,1" and the file passes
    // 300 KB. The line length changes with the number of digits, which moves the CR LF pairs to
    // varying places relative to any fixed block size.
    const int rows = 20000;
    for (int i = 0; i < rows; ++i) text += std::to_string(1000 + i * 0.5) + "," + std::to_string(i % 150) + "\r\n";
    wptest::TempDir dir;
    TavPetrix well;
    ASSERT_EQ(Import(dir.Write("long.csv", text), well), 1);
    EXPECT_EQ(well.GetNumSamples(), rows);
    EXPECT_DOUBLE_EQ(well.GetStop(), 1000 + (rows - 1) * 0.5);
    const TavLXSCurve& gr = *well.GetCurve("GR");
    // Stops at the first wrong sample; a single lost line would otherwise report thousands of
    // mismatches. The values 0 to 149 are exact as floats.
    for (int i = 0; i < rows; ++i) ASSERT_EQ(gr.GetValueAt(i), static_cast<float>(i % 150)) << i;
}

// The device reports a length of 0, so the import must end at once with the same message as for an
// empty file. If the reader went on until end of file, this test would not return.
TEST(ColumnTextImport, ADeviceWithoutEndIsReadOnlyToItsLength) {
    // A link to an endless device would otherwise grow one line for ever.
    wptest::TempDir dir;
    const std::string path = dir.File("zero.csv");
    // Without the link the import would fail with the message for a missing file, so the test
    // stops here if it cannot be made.
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    wptest::ErrLogRecorder log;
    TavPetrix well;
    EXPECT_EQ(Import(path, well), 0);
    ASSERT_EQ(log.entries.size(), 1u);
    // The source is the name of the link, not of the device it points to.
    EXPECT_EQ(log.entries[0], (wptest::LogEntry{"zero.csv", "The file ends without a line naming the columns."}));
    EXPECT_EQ(well.GetNumCurves(), 0);
}
