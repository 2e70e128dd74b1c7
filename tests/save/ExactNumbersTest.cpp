// Exact numbers, the writing option: the shortest text that reads back as each
// value and header number, in aligned columns whose real widths decide the
// layout, and a second save equal to the first.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using wptest::AddCurve;
using wptest::SetRange;

namespace {

class ExactNumbers : public ::testing::Test {
protected:
    // Exact numbers are set on the reader, not on the well, so each save needs the option set
    // again before Save. Creating the file replaces an earlier one of the same name.
    std::string SaveExact(TavPetrix& well, const std::string& name = "well.las") {
        TavReaderLAS reader;
        reader.SetExactNumbers(1);
        reader.Open(m_dir.File(name).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        reader.Save(well);
        return wptest::ReadAll(m_dir.File(name));
    }

    wptest::TempDir m_dir;
    wptest::ErrLogRecorder m_log;
};

std::vector<std::string> DataLines(const std::string& text) {
    return wptest::SplitLines(wptest::DataBlock(text));
}

}  // namespace

// The longest texts here, such as 1000.3048 and 1234567.9, have nine characters, so the minimum of
// ten sets each width, and one blank follows each column. Small values are written out without an
// exponent, and negative zero keeps its sign.
TEST_F(ExactNumbers, WritesTheShortestTextsInColumnsOfTheirWidestText) {
    TavPetrix well;
    SetRange(well, 1000, 1000.3048, 0.1524, "M", 3);
    well.AddParameter(new TavLXSParam("RMF", "OHMM", 0.000012345, "MUD FILTRATE"));
    well.AddParameter(new TavLXSParam("BHT", "DEGC", 35.0, "TEMPERATURE"));
    AddCurve(well, "GR", "GAPI", "", {0.6261507f, 45.0f, -999.25f});
    AddCurve(well, "RHOB", "G/C3", "", {0.00004f, -0.0f, 1234567.9f});
    const std::string text = SaveExact(well);
    EXPECT_THAT(wptest::HeaderLines(text),
                IsSupersetOf({"STRT.M 1000:START DEPTH", "STOP.M 1000.3048:STOP DEPTH", "STEP.M 0.1524:STEP",
                              "NULL. -999.25:NULL VALUE", "RMF.OHMM 0.000012345:MUD FILTRATE",
                              "BHT.DEGC 35:TEMPERATURE"}));
    // Depths without noise; every column right-aligned in at least ten.
    EXPECT_THAT(DataLines(text), ElementsAre("      1000  0.6261507    0.00004 ",  //
                                             " 1000.1524         45         -0 ",  //
                                             " 1000.3048    -999.25  1234567.9 "));
}

// Two pairs of cases sit on either side of the wrapping limit. Short values wrap from 19 curves
// on, but values of 14 characters already do from 13, so the choice must come from the text widths
// and not from the number of curves alone.
TEST_F(ExactNumbers, TheRealWidthsDecideTheLayoutAndKeepWrappedColumnsAligned) {
    const struct {
        const char* name;
        int curves;
        float value;
        bool wrapped;
    } cases[] = {
        {"18 curves of short values stay on one line", 18, 1.5f, false},
        {"19 curves of short values wrap", 19, 1.5f, true},
        // Four decimals would be nine characters and stay unwrapped.
        {"13 curves of 14-character values wrap", 13, -0.00012345678f, true},
        {"12 of them stay on one line", 12, -0.00012345678f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TavPetrix well;
        SetRange(well, 1000, 1000.5, 0.5, "M", 2);
        for (int k = 0; k < c.curves; ++k) {
            // The second sample holds the shorter text: its field keeps the width.
            AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", {c.value, 2.0f});
        }
        const std::string text = SaveExact(well);
        // The WRAP item is expected on the third line of the file, and at() throws if the file is
        // shorter than that.
        EXPECT_EQ(wptest::SplitLines(text).at(2), c.wrapped ? "WRAP. YES:" : "WRAP. NO:");
        const std::vector<std::string> lines = DataLines(text);
        ASSERT_EQ(lines.size() % 2, 0u);
        // The well has two samples, so the first half of the data lines belongs to the first and
        // the second half to the other.
        const std::size_t perSample = lines.size() / 2;
        EXPECT_EQ(perSample == 1, !c.wrapped);
        for (std::size_t l = 0; l < perSample; ++l) {
            // Compares the same line of both samples. The second holds "2" in each curve, so
            // without padding to the column width its lines would be shorter.
            EXPECT_EQ(lines[perSample + l].size(), lines[l].size()) << "line " << l << " of a sample";
            EXPECT_LE(lines[l].size(), c.wrapped ? 77u : 300u);
        }
    }
}

// The values cover both ends of the scale: a tiny and a huge number, 16777216, which is 2^24, and
// 0.1, which has no exact binary form. Each must come back as the identical float, not merely a
// close one.
TEST_F(ExactNumbers, ALoadedSaveSavesAgainToTheSameBytesAndValues) {
    const std::vector<float> values = {0.6261507f, 1e-7f, -3e20f, 16777216.0f, 0.1f, -123.456f, 7.0f};
    // Two curves fit on one line, while 25 exceed the count at which even short values wrap, so
    // the round trip runs through both layouts.
    for (const int curves : {2, 25}) {
        TavPetrix well;
        // A start on the step's grid, which a load keeps as it is.
        SetRange(well, 16390.0104, 16390.9248, 0.1524, "FT", static_cast<int>(values.size()));
        for (int k = 0; k < curves; ++k) AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", values);
        const std::string first = SaveExact(well, "first.las");
        TavPetrix loaded;
        wptest::LoadFrom<TavReaderLAS>(m_dir.File("first.las"), loaded);
        for (int k = 0; k < curves; ++k) {
            const TavLXSCurve* curve = loaded.GetCurve(("C" + std::to_string(k)).c_str());
            ASSERT_NE(curve, nullptr);
            EXPECT_EQ(std::vector<float>(curve->GetDataPointer(), curve->GetDataPointer() + curve->GetNumSamples()),
                      values);
        }
        // The start is 107546 steps of 0.1524, and the comparison is exact: a start recomputed
        // with a rounding error would fail here and could change the second file.
        EXPECT_EQ(loaded.GetStart(), 16390.0104);
        EXPECT_EQ(SaveExact(loaded, "second.las"), first) << curves << " curves";
    }
    // The recorder belongs to the fixture, so this covers the saves and loads of both layouts.
    EXPECT_TRUE(m_log.entries.empty());
}
