// The written ~A section: the layout test, both layouts to the letter, the
// depth progression, and the samples a curve does not have.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using wptest::AddCurve;
using wptest::SetRange;

namespace {

// Holds what the layout tests look at after a save: the WRAP line from the header and the data
// lines, both with their line ends already split off.
struct Saved {
    std::string wrapLine;
    std::vector<std::string> data;  // the lines after the ~A line
};

class LasWriter : public ::testing::Test {
protected:
    // Saves the well under one fixed name in the test's own folder and picks the result apart in
    // memory, so a test may call it for several wells in turn. The WRAP line is taken by position,
    // as the third line of the file; at() throws if the text has fewer lines.
    Saved Save(TavPetrix& well) {
        const std::string text = wptest::SaveAs<TavReaderLAS>(m_dir.File("well.las"), well);
        const std::vector<std::string> lines = wptest::SplitLines(text);
        return {lines.at(2), wptest::SplitLines(wptest::DataBlock(text))};
    }

    wptest::TempDir m_dir;
};

// A well of one sample at the given start whose curves' first values are given.
void BuildFirstSample(TavPetrix& well, double start, const std::vector<float>& firstValues) {
    // Start and stop are equal because a single sample spans no depth. With one sample, the first
    // data line is the whole data section, so the layout test sees exactly the given values.
    SetRange(well, start, start, 0.5, "M", 1);
    for (std::size_t k = 0; k < firstValues.size(); ++k) {
        AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", {firstValues[k]});
    }
}

std::vector<float> Repeat(float value, int count) { return std::vector<float>(static_cast<std::size_t>(count), value); }

std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(LasWriter, WritesTheUnwrappedExample) {
    TavPetrix well;
    SetRange(well, 1000, 1001, 0.5, "M", 3);
    // 123456.789f is stored as 123456.7890625 and so prints as 123456.7891, eleven characters that
    // overflow the ten-wide column instead of being cut. -0.00004 rounds to zero but keeps its
    // sign.
    AddCurve(well, "GR", "", "", {45.6f, -1.0f, 123456.789f});
    AddCurve(well, "RHOB", "", "", {2.35f, 0.0f, -0.00004f});
    const Saved saved = Save(well);
    EXPECT_EQ(saved.wrapLine, "WRAP. NO:");
    EXPECT_THAT(saved.data, ElementsAre(" 1000.0000    45.6000     2.3500 ", " 1000.5000    -1.0000     0.0000 ",
                                        " 1001.0000 123456.7891    -0.0000 "));
    // Three columns, the depth and two curves, of ten characters and a space each: 3 * 11 = 33.
    EXPECT_EQ(saved.data[0].size(), 33u);
}

// The counts in the case names fit 12 characters for a start of 1000 plus, for each curve, the
// width of its value and one. So 18 values of nine characters give 12 + 18 * 10 = 192, and 19 give
// 202. Ten of nine and eight of ten give 12 + 100 + 88 = 200, which still stays on one line.
TEST_F(LasWriter, LayoutTestWrapsOnlyWhenTheFirstSampleLineExceeds200Characters) {
    const float nine = 1.5f;          // "   1.5000"
    const float ten = 12345.6789f;    // "12345.6787"
    const float wide = 123456789.0f;  // "123456792.0000"
    // dataLines counts the depth line as well when the well is wrapped. Nineteen values of nine
    // characters go seven to a line, as 7, 7 and 5, which makes 1 + 3 = 4. Thirteen wide ones go
    // 5, 5 and 3, again 4.
    const struct {
        const char* name;
        double start;
        std::vector<float> firstValues;
        bool wrapped;
        std::size_t dataLines;
    } cases[] = {
        {"18 curves of 9 characters: 192", 1000, Repeat(nine, 18), false, 1},
        {"19 curves of 9 characters: 202", 1000, Repeat(nine, 19), true, 4},
        {"exactly 200 stays unwrapped", 1000, Join(Repeat(nine, 10), Repeat(ten, 8)), false, 1},
        {"201 wraps", 1000, Join(Repeat(nine, 9), Repeat(ten, 9)), true, 4},
        {"a wide start counts", 123456789012345.0, Repeat(nine, 18), true, 4},
        {"12 wide first values: 192", 1000, Repeat(wide, 12), false, 1},
        {"13 wide first values: 207, five a line", 1000, Repeat(wide, 13), true, 4},
        {"no curves", 1000, {}, false, 1},
    };
    for (const auto& c : cases) {
        TavPetrix well;
        // The start of 123456789012345 prints with 20 characters, at least ten more than 1000.0000
        // takes, which lifts the 18 curves from 192 to above 200.
        BuildFirstSample(well, c.start, c.firstValues);
        const Saved saved = Save(well);
        EXPECT_EQ(saved.wrapLine, c.wrapped ? "WRAP. YES:" : "WRAP. NO:") << c.name;
        EXPECT_EQ(saved.data.size(), c.dataLines) << c.name;
    }
}

TEST_F(LasWriter, LayoutIsDecidedByTheFirstSampleAlone) {
    TavPetrix well;
    SetRange(well, 0, 1, 1, "M", 2);
    // The first sample measures 192 characters and chooses the unwrapped layout. The second has
    // values of 13 characters, and by itself would be far over the limit.
    for (int k = 0; k < 18; ++k) AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", {1.5f, 12345678.0f});
    const Saved saved = Save(well);
    EXPECT_EQ(saved.wrapLine, "WRAP. NO:");
    ASSERT_EQ(saved.data.size(), 2u);
    // The depth column takes 11 characters and the 18 values 14 each with their space, 263 in all.
    EXPECT_EQ(saved.data[1].size(), 11u + 18 * 14);  // "12345678.0000 ", longer than any test line
}

TEST_F(LasWriter, DepthCurvesAreNeitherColumnsNorCountedByTheLayoutTest) {
    TavPetrix well;
    SetRange(well, 10, 11, 1, "M", 2);
    // The two depth curves differ in name and place, DEPT first and Depth in the middle, so
    // leaving out just the first curve or one spelling would show up here. Counted with the others
    // they would make 20 curves and 212 characters, and the file would be wrapped.
    AddCurve(well, "DEPT", "M", "", {10.0f, 11.0f});
    for (int k = 0; k < 17; ++k) AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", {1.5f, 2.5f});
    AddCurve(well, "Depth", "M", "", {10.0f, 11.0f});
    AddCurve(well, "GR", "", "", {7.0f, 8.0f});
    const Saved saved = Save(well);
    EXPECT_EQ(saved.wrapLine, "WRAP. NO:");  // 18 curves once the depth curves are left out
    ASSERT_EQ(saved.data.size(), 2u);
    std::string expected = "   10.0000 ";
    for (int k = 0; k < 17; ++k) expected += "    1.5000 ";
    expected += "    7.0000 ";
    EXPECT_EQ(saved.data[0], expected);
}

TEST_F(LasWriter, ValuesBeyond1e20BecomeNullOnlyInTheUnwrappedLayout) {
    // The float nearest to 1e20 is 100000002004087734272, slightly above the limit, so 1e20f
    // itself counts as beyond it. The next float towards zero is the largest that is still written
    // as a number.
    const float below = std::nextafter(1e20f, 0.0f);
    const std::vector<float> extremes = {3e20f, -3e20f, 1e20f, -1e20f, below, -below};

    TavPetrix unwrapped;
    SetRange(unwrapped, 0, 1, 1, "M", 2);
    // The 1.5 of the first sample keeps the layout unwrapped; the extreme values stand in the
    // second, where their width no longer matters to the choice.
    for (float value : extremes) AddCurve(unwrapped, "X", "", "", {1.5f, value});
    const Saved flat = Save(unwrapped);
    EXPECT_EQ(flat.wrapLine, "WRAP. NO:");
    ASSERT_EQ(flat.data.size(), 2u);
    EXPECT_EQ(flat.data[1],
              "    1.0000  -999.2500  -999.2500  -999.2500  -999.2500 99999993207994712064.0000 "
              "-99999993207994712064.0000 ");

    TavPetrix wrapped;
    SetRange(wrapped, 0, 0, 1, "M", 1);
    // Here the extremes are in the first sample and are measured as they are, before any null
    // takes their place. They come to 163 characters with their spaces; the start adds 12 and the
    // three values of 1.5 add 30, 205 in all. Measured as nulls they would need about half of that
    // and the file would not be wrapped.
    for (float value : Join(extremes, Repeat(1.5f, 3))) AddCurve(wrapped, "X", "", "", {value});
    const Saved full = Save(wrapped);
    EXPECT_EQ(full.wrapLine, "WRAP. YES:");
    EXPECT_THAT(full.data,
                ElementsAre("   0.0000", "300000006012263202816.0000 -300000006012263202816.0000",
                            "100000002004087734272.0000 -100000002004087734272.0000",
                            "99999993207994712064.0000 -99999993207994712064.0000    1.5000    1.5000", "   1.5000"));
}

TEST_F(LasWriter, ValuesWrittenAsNullAreLoggedOnceNamingTheirCurves) {
    TavPetrix well;
    SetRange(well, 100, 102, 1, "M", 3);
    AddCurve(well, "GR", "", "", {1.5f, 2.5f, 3.5f});
    // COUNT has two values beyond the limit and must still be named once. Its first one, in the
    // second sample, gives the depth 101 in the message; the one of FLUX comes later, at 102.
    AddCurve(well, "COUNT", "", "", {1.5f, 3e20f, 4e20f});
    AddCurve(well, "FLUX", "", "", {1.5f, 2.5f, -3e20f});
    wptest::ErrLogRecorder log;
    Save(well);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message,
              "Values beyond +-1e20 of the curves COUNT, FLUX are written as the null value, the first at depth 101; "
              "exact numbers write them as they are.");
}

TEST_F(LasWriter, WrappedLinesHoldAtMost77CharactersAndNoTrailingSpace) {
    TavPetrix well;
    SetRange(well, 1000, 1000.5, 0.5, "M", 2);
    std::vector<float> mixed;
    for (int k = 0; k < 25; ++k) {
        // The first sample is made of values that fit nine characters, so its 25 values fill lines
        // of 7, 7, 7 and 4. With the depth line that is five lines, and the second sample begins
        // at index 5.
        const float first = k == 0 ? 45.6f : k == 1 ? 2.35f : 1.5f;
        // Powers of ten from 1 to 1e8, negative for odd k, give fields from 9 to 15 characters, so
        // that lines break at varying places.
        const float second = static_cast<float>(std::pow(10.0, k % 9)) * (k % 2 ? -1.0f : 1.0f);
        AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", {first, second});
        mixed.push_back(second);
    }
    const Saved saved = Save(well);
    EXPECT_EQ(saved.wrapLine, "WRAP. YES:");
    ASSERT_GT(saved.data.size(), 6u);
    EXPECT_EQ(saved.data[0], "1000.0000");
    EXPECT_EQ(saved.data[1], "  45.6000    2.3500    1.5000    1.5000    1.5000    1.5000    1.5000");
    EXPECT_EQ(saved.data[4], "   1.5000    1.5000    1.5000    1.5000");
    EXPECT_EQ(saved.data[5], "1000.5000");

    std::string values;
    for (std::size_t i = 1; i < saved.data.size(); ++i) {
        const std::string& line = saved.data[i];
        EXPECT_LE(line.size(), 77u) << line;
        EXPECT_NE(line.back(), ' ') << line;
        // Index 5 is the depth line of the second sample, so its values start at 6. The space put
        // back after each line is the one the writer leaves off at a line end; padding in front of
        // a number stays, and the joined text equals the fields written one after another.
        if (i > 5) values += line + " ";
    }
    std::string expected;
    for (float value : mixed) {
        char field[64];
        std::snprintf(field, sizeof field, "%9.4f ", static_cast<double>(value));
        expected += field;
    }
    EXPECT_EQ(values, expected);  // every value of the second sample, in order
}

TEST_F(LasWriter, EveryUnwrappedLineEndsWithASpace) {
    TavPetrix well;
    SetRange(well, 0, 2, 1, "M", 3);
    AddCurve(well, "GR", "", "", {1, 2, 3});
    for (const std::string& line : Save(well).data) EXPECT_EQ(line.back(), ' ') << line;
}

TEST_F(LasWriter, WellWithoutSamplesWritesNoDataAndIsUnwrapped) {
    TavPetrix well;
    SetRange(well, 1000, 1000, 0.5, "M", 0);
    // Nineteen curves would wrap if there were a sample to measure. Without one there is no first
    // line, and the layout stays unwrapped.
    for (int k = 0; k < 19; ++k) AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", {});
    const Saved saved = Save(well);
    EXPECT_EQ(saved.wrapLine, "WRAP. NO:");
    EXPECT_TRUE(saved.data.empty());
}

TEST_F(LasWriter, DepthsComeFromRepeatedAddition) {
    // 1000 + 5 * 0.00005 prints as 1000.0003, the fifth sum as 1000.0002; and
    // ten thousand additions of 0.1 to 1000 give 1999.9999999991178.
    for (const int curves : {1, 19}) {
        TavPetrix well;
        SetRange(well, 1000, 1000.0003, 0.00005, "M", 6);
        for (int k = 0; k < curves; ++k) AddCurve(well, "X", "", "", Repeat(1.5f, 6));
        const Saved saved = Save(well);
        const std::vector<std::string>& data = saved.data;
        if (curves == 1) {
            EXPECT_EQ(data.at(5).substr(0, 10), " 1000.0002");
        } else {
            // Nineteen curves take three value lines after the depth line, so a sample fills four
            // lines and the sixth begins at index 20. A wrapped depth is padded to nine
            // characters, not ten, hence no space in front.
            EXPECT_EQ(data.at(5 * 4), "1000.0002");
        }
    }
    TavPetrix well;
    SetRange(well, 1000, 2000, 0.1, "M", 10001);
    AddCurve(well, "GR", "", "", Repeat(1.5f, 10001));
    const Saved saved = Save(well);
    // The sum falls short of 2000 by less than 1e-9, which four decimals round away.
    EXPECT_EQ(saved.data.at(10000), " 2000.0000     1.5000 ");
}

TEST_F(LasWriter, SamplesACurveDoesNotHaveAreWrittenAsNull) {
    TavPetrix flat;
    SetRange(flat, 0, 2, 1, "M", 3);
    AddCurve(flat, "FULL", "", "", {1, 2, 3});
    AddCurve(flat, "SHORT", "", "", {4});
    AddCurve(flat, "EMPTY", "", "", {});
    EXPECT_THAT(Save(flat).data, ElementsAre("    0.0000     1.0000     4.0000  -999.2500 ",
                                             "    1.0000     2.0000  -999.2500  -999.2500 ",
                                             "    2.0000     3.0000  -999.2500  -999.2500 "));

    TavPetrix wrapped;
    SetRange(wrapped, 0, 1, 1, "M", 2);
    for (int k = 0; k < 18; ++k) AddCurve(wrapped, "X", "", "", {1.5f, 2.5f});
    // The nineteenth curve brings the first sample to 202 characters. It also stands last on the
    // third value line, after 7 + 7 + 4 others, so indexes 3 and 7 show its one real value and
    // then the null for the sample it lacks.
    AddCurve(wrapped, "SHORT", "", "", {4});
    const Saved saved = Save(wrapped);
    EXPECT_EQ(saved.wrapLine, "WRAP. YES:");
    ASSERT_EQ(saved.data.size(), 8u);
    EXPECT_EQ(saved.data[3], "   1.5000    1.5000    1.5000    1.5000    4.0000");
    EXPECT_EQ(saved.data[7], "   2.5000    2.5000    2.5000    2.5000 -999.2500");
}

namespace {

// The width is a minimum: a longer number takes the room it needs. Even the largest double, with
// 309 digits before the point, fits the buffer.
std::string Fixed(double value, int width) {
    char text[400];
    std::snprintf(text, sizeof text, "%*.4f", width, value);
    return text;
}

// The data block as the layouts are defined, one snprintf per number.
std::string ComposedData(const TavPetrix& well, bool wrapped) {
    // A second, plain form of the writer to compare against. It writes the null as -999.25 and
    // does not leave out depth curves, so it suits wells that keep the default null and have no
    // curve named as a depth.
    std::string text;
    double depth = well.GetStart();
    for (int i = 0; i < well.GetNumSamples(); ++i) {
        if (!wrapped) {
            text += Fixed(depth, 10) + ' ';
            for (int c = 0; c < well.GetNumCurves(); ++c) {
                double value = well.GetCurveAt(c)->GetValueAt(i);
                // The comparison is made in double, so 1e20f, which is a little more than 1e20,
                // becomes null too. The wrapped branch has no such limit and replaces just what is
                // not a number.
                if (value > 1e20 || value < -1e20 || std::isnan(value)) value = -999.25;
                text += Fixed(value, 10) + ' ';
            }
            text += "\r\n";
        } else {
            text += Fixed(depth, 9) + "\r\n";
            std::string line;
            for (int c = 0; c < well.GetNumCurves(); ++c) {
                const float stored = well.GetCurveAt(c)->GetValueAt(i);
                const std::string value = Fixed(std::isnan(stored) ? -999.25 : stored, 9);
                // The line already ends in a space, so its size plus the new value is the length
                // it would have with the trailing space left off. Seven values of nine characters
                // make 70; an eighth would give 79 and starts a new line. A float prints with at
                // most 45 characters, so no empty line is ever broken off here.
                if (line.size() + value.size() >= 78) {
                    text += line.substr(0, line.find_last_not_of(' ') + 1) + "\r\n";
                    line.clear();
                }
                line += value + ' ';
            }
            if (!line.empty()) text += line.substr(0, line.size() - 1) + "\r\n";
        }
        // The step is added up sample by sample. Computing start + i * step would round
        // differently and print other depths for some wells.
        depth += well.GetStep();
    }
    return text;
}

// Values of every width the layouts meet: small, wide, beyond 1e20, not a
// number, negative zero, and ties at the fifth decimal.
std::vector<float> MixedValues(int count, int seed) {
    const float special[] = {0.03125f, -0.0f, 3e20f, -3e20f, 1e20f, std::nanf(""), 12345.6789f, -98765.4321f,
                             123456792.0f, 2.35f};
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // 7919 shares no factor with 1000, so any 1000 samples in a row meet each k once, and with
        // it each of the ten special values. The seed shifts the order from curve to curve. The
        // largest product, 69999 * 7919, is about 554 million and fits an int.
        const int k = (i * 7919 + seed * 104729) % 1000;
        values[static_cast<std::size_t>(i)] = k < 10 ? special[k] : static_cast<float>((k - 500) * 1.37 + i * 1e-3);
    }
    return values;
}

}  // namespace

// Data sections of several megabytes leave the writer in several blocks; the
// text must be the same as composed number by number.
TEST_F(LasWriter, LongDataSectionsAreWrittenWholeInBothLayouts) {
    for (const bool wrapped : {false, true}) {
        SCOPED_TRACE(wrapped ? "wrapped" : "unwrapped");
        const int numSamples = wrapped ? 12000 : 70000;
        // Twenty values of at least nine characters make 212 or more and wrap whatever the first
        // sample holds; three curves stay far below 200.
        const int numCurves = wrapped ? 20 : 3;
        TavPetrix well;
        SetRange(well, 1000, 1000 + (numSamples - 1) * 0.1, 0.1, "M", numSamples);
        for (int c = 0; c < numCurves; ++c) {
            AddCurve(well, ("C" + std::to_string(c)).c_str(), "U", "D", MixedValues(numSamples, c));
        }
        const std::string text = wptest::SaveAs<TavReaderLAS>(m_dir.File("long.las"), well);
        const std::string data = wptest::DataBlock(text);
        EXPECT_GT(data.size(), std::size_t{2} << 20);
        // Compared as a bool, because EXPECT_EQ would print megabytes of text on a mismatch.
        EXPECT_TRUE(data == ComposedData(well, wrapped));
    }
}

TEST_F(LasWriter, ValuesThatWouldNotReadBackAndGapsAreWrittenAsTheWellsNull) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    for (const int curves : {1, 19}) {
        SCOPED_TRACE(curves == 1 ? "unwrapped" : "wrapped");
        TavPetrix well;
        SetRange(well, 0, 3, 1, "M", 4);
        well.SetNull(-9999.0f);
        // A stored -999.25 is treated as a gap even though this well's null is -9999, and must
        // come out as the well's own null like the values that are not finite.
        for (int k = 0; k < curves; ++k) AddCurve(well, "X", "", "", {nan, inf, -inf, -999.25f});
        const Saved saved = Save(well);
        for (const std::string& line : saved.data) {
            // One decimal point means one number on the line. An unwrapped line has the depth and
            // a value, so none of those is skipped.
            if (line.find('.') == line.rfind('.')) continue;  // a depth line alone
            EXPECT_EQ(line.find("nan"), std::string::npos) << line;
            EXPECT_EQ(line.find("inf"), std::string::npos) << line;
            EXPECT_EQ(line.find("999.25"), std::string::npos) << line;
            EXPECT_NE(line.find("-9999.0000"), std::string::npos) << line;
        }
    }
}

TEST_F(LasWriter, AnIrregularWellGetsStepZeroAndEachSampleItsOwnDepth) {
    TavPetrix well;
    well.SetDepthUnit("M");
    // The last depth needs six decimals, more than the column's usual four. It is written with all
    // its digits and grows past the ten characters, as the third data line shows.
    well.SetIrregularDepths({1000.3048, 1001.25, 1003.123456});
    AddCurve(well, "CORE", "", "", {1.5f, 2.5f, 3.5f});
    const std::string text = wptest::SaveAs<TavReaderLAS>(m_dir.File("irregular.las"), well);
    const std::vector<std::string> header = wptest::HeaderLines(text);
    EXPECT_NE(std::find(header.begin(), header.end(), "STEP.M 0.0000:STEP"), header.end());
    EXPECT_NE(std::find(header.begin(), header.end(), "STOP.M 1003.123456:STOP DEPTH"), header.end());
    EXPECT_THAT(wptest::SplitLines(wptest::DataBlock(text)),
                ElementsAre(" 1000.3048     1.5000 ", " 1001.2500     2.5000 ", "1003.123456     3.5000 "));

    // Read by its data, the file gives back every depth.
    TavPetrix loaded;
    TavReaderLAS reader;
    // A step of zero gives no spacing to count depths from, so the reader is told to take them
    // from the data column. The depths are then compared exactly, which holds because the written
    // digits parse back to the same doubles.
    reader.SetDataDefinedIndex(1);
    reader.Open(m_dir.File("irregular.las").c_str(), CFile::modeRead);
    reader.Load(loaded);
    EXPECT_TRUE(loaded.IsIrregular());
    EXPECT_EQ(loaded.GetDepths(), well.GetDepths());
}

TEST_F(LasWriter, AWellWithoutAUsableRangeSavesTheSameBytesTwice) {
    wptest::ErrLogRecorder log;
    TavPetrix well;  // no range, no unit
    AddCurve(well, "GR", "", "", {});
    const std::string first = wptest::SaveAs<TavReaderLAS>(m_dir.File("first.las"), well);
    TavPetrix loaded;
    wptest::LoadFrom<TavReaderLAS>(m_dir.File("first.las"), loaded);
    // The well goes through a load between the two saves, so anything the reader made up for the
    // missing range or unit would change the second file.
    EXPECT_EQ(wptest::SaveAs<TavReaderLAS>(m_dir.File("second.las"), loaded), first);
}
