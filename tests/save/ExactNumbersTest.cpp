// Exact numbers, the writing option: the shortest text that reads back as each
// value and header number, in aligned columns whose real widths decide the
// layout, and a second save equal to the first.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using wptest::AddCurve;
using wptest::SetRange;

namespace {

class ExactNumbers : public ::testing::Test {
protected:
    // The option is set before Save, and the result is the file's bytes as they lie on disk. A
    // test that compares two saves gives them different names.
    std::string SaveExact(TavPetrix& well, const std::string& name = "well.las") {
        TavReaderLAS reader;
        reader.SetExactNumbers(1);
        reader.Open(m_dir.File(name).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        reader.Save(well);
        return wptest::ReadAll(m_dir.File(name));
    }

    wptest::TempDir m_dir;
    // Catches the log entries of the saves and loads of a test, which can then require that there
    // were none.
    wptest::ErrLogRecorder m_log;
};

std::vector<std::string> DataLines(const std::string& text) {
    return wptest::SplitLines(wptest::DataBlock(text));
}

}  // namespace

TEST_F(ExactNumbers, WritesTheShortestTextsInColumnsOfTheirWidestText) {
    TavPetrix well;
    // 0.1524 has no exact binary form, so depths summed from it may carry noise in their last
    // digits; the expected texts are 1000.1524 and 1000.3048.
    SetRange(well, 1000, 1000.3048, 0.1524, "M", 3);
    well.AddParameter(new TavLXSParam("RMF", "OHMM", 0.000012345, "MUD FILTRATE"));
    well.AddParameter(new TavLXSParam("BHT", "DEGC", 35.0, "TEMPERATURE"));
    AddCurve(well, "GR", "GAPI", "", {0.6261507f, 45.0f, -999.25f});
    // These values test the notation: 0.00004 and not 4e-05, and -0 with its sign kept. 1234567.9
    // has nine characters and is filled to ten.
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

// Without the blanks between them, the curve fields of a line take 18 x 10 = 180 or 12 x 14 = 168
// characters where it stays whole, and 19 x 10 = 190 or 13 x 14 = 182 where it wraps.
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
        EXPECT_EQ(wptest::SplitLines(text).at(2), c.wrapped ? "WRAP. YES:" : "WRAP. NO:");
        const std::vector<std::string> lines = DataLines(text);
        ASSERT_EQ(lines.size() % 2, 0u);
        // The well has two samples, so half of the lines belong to each, and line l of the second
        // must be as long as line l of the first.
        const std::size_t perSample = lines.size() / 2;
        EXPECT_EQ(perSample == 1, !c.wrapped);
        for (std::size_t l = 0; l < perSample; ++l) {
            EXPECT_EQ(lines[perSample + l].size(), lines[l].size()) << "line " << l << " of a sample";
            EXPECT_LE(lines[l].size(), c.wrapped ? 77u : 300u);
        }
    }
}

TEST_F(ExactNumbers, ALoadedSaveSavesAgainToTheSameBytesAndValues) {
    const std::vector<float> values = {0.6261507f, 1e-7f, -3e20f, 16777216.0f, 0.1f, -123.456f, 7.0f};
    // Two curves fit on one line and 25 wrap, so both layouts are read back.
    for (const int curves : {2, 25}) {
        // The start 16390.0104 is 107546 steps of 0.1524, and six more steps reach the stop
        // 16390.9248, which makes seven samples.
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
            // Compares the floats exactly, without a tolerance: the shortest text of a float must
            // read back as the same float.
            EXPECT_EQ(std::vector<float>(curve->GetDataPointer(), curve->GetDataPointer() + curve->GetNumSamples()),
                      values);
        }
        EXPECT_EQ(loaded.GetStart(), 16390.0104);
        EXPECT_EQ(SaveExact(loaded, "second.las"), first) << curves << " curves";
    }
    EXPECT_TRUE(m_log.entries.empty());
}

namespace {

template <typename Number>
std::string Shortest(Number value) {
    // Fixed notation writes out every zero, so a double may need over 300 characters: 1e308 has
    // 309 digits.
    char text[400];
    return std::string(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr);
}

// The exact data block as the layouts define it, composed number by number
// from the texts of the whole well: each column right-aligned in its widest
// text, at least 10 unwrapped and 9 wrapped.
std::string ComposedExactData(const TavPetrix& well, bool wrapped) {
    // Column 0 holds the depths and column c + 1 the values of curve c.
    std::vector<std::vector<std::string>> columns(1);
    for (const double depth : well.GetDepths()) columns[0].push_back(Shortest(depth));
    for (int c = 0; c < well.GetNumCurves(); ++c) {
        const TavLXSCurve& curve = *well.GetCurveAt(c);
        columns.emplace_back();
        for (int i = 0; i < well.GetNumSamples(); ++i) {
            const float value = curve.GetValueAt(i);
            // The NaN test comes first and looks at the float, also for a curve that keeps
            // doubles. Other values are written from the double where there is one, else from the
            // float.
            columns.back().push_back(std::isnan(value)          ? Shortest(well.GetNull())
                                     : curve.HasDoubleValues() ? Shortest(curve.GetDoubleValueAt(i))
                                                               : Shortest(value));
        }
    }
    std::vector<std::size_t> widest;
    for (const auto& column : columns) {
        std::size_t width = 0;
        for (const std::string& text : column) width = std::max(width, text.size());
        widest.push_back(width);
    }
    // The subtraction cannot go below zero, as the widest text of a column is at least as long as
    // each text in it.
    const auto field = [&](std::size_t column, int i, std::size_t least) {
        const std::string& text = columns[column][static_cast<std::size_t>(i)];
        return std::string(std::max(least, widest[column]) - text.size(), ' ') + text;
    };
    std::string data;
    for (int i = 0; i < well.GetNumSamples(); ++i) {
        if (!wrapped) {
            // An unwrapped line keeps the blank after its last field; wrapped lines are trimmed.
            for (std::size_t column = 0; column < columns.size(); ++column) data += field(column, i, 10) + ' ';
            data += "\r\n";
            continue;
        }
        data += field(0, i, 9) + "\r\n";
        std::string line;
        for (std::size_t column = 1; column < columns.size(); ++column) {
            const std::string value = field(column, i, 9);
            // Keeps a line within 77 characters. Fields of 14 take 15 with their blank: the fifth
            // gives 60 + 14 = 74 and fits, the sixth would give 75 + 14 = 89 and starts a new
            // line.
            if (line.size() + value.size() >= 78) {
                data += line.substr(0, line.find_last_not_of(' ') + 1) + "\r\n";
                line.clear();
            }
            line += value + ' ';
        }
        // Writes the last, partly filled line. It is empty only for a well without curves, whose
        // samples are depth lines alone.
        if (!line.empty()) data += line.substr(0, line.find_last_not_of(' ') + 1) + "\r\n";
    }
    return data;
}

// Values of many widths; the widest text of each column lies in its last
// sample, so that the lines of the first pieces written already need it.
std::vector<float> PieceValues(int count, int curve) {
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // 7919 shares no factor with 1000, so any 1000 samples in a row take each k once: one NaN,
        // four values of -999.25 and 995 ordinary numbers. The curve only shifts where they fall.
        const int k = (i * 7919 + curve * 104729) % 1000;
        values[static_cast<std::size_t>(i)] = k == 0   ? std::nanf("")
                                              : k < 5 ? -999.25f
                                                      : static_cast<float>((k - 500) * 1.37 + i * 1e-3);
    }
    // Needs a count of at least one.
    values.back() = -0.00012345678f * static_cast<float>(curve + 1);
    return values;
}

}  // namespace

// The data block leaves the writer in pieces of about a megabyte, each
// formatted as it is written; the bytes must be those of the whole block
// composed at once, with every column as wide as its widest text anywhere.
TEST_F(ExactNumbers, ADataBlockOfManyPiecesIsTheBlockComposedWhole) {
    const struct {
        const char* name;
        int samples;
        int curves;
        bool wrapped;
        bool doubles;
        bool irregular;
    } cases[] = {
        {"unwrapped", 60000, 4, false, false, false},
        {"wrapped", 10000, 20, true, false, false},
        {"unwrapped, a curve keeping doubles", 40000, 4, false, true, false},
        {"wrapped, a curve keeping doubles", 10000, 20, true, true, false},
        {"unwrapped, irregular depths", 60000, 4, false, false, true},
        {"wrapped, irregular depths and doubles", 10000, 20, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TavPetrix well;
        SetRange(well, 1000, 1000 + (c.samples - 1) * 0.1524, 0.1524, "M", c.samples);
        if (c.irregular) {
            std::vector<double> depths;
            // The added part is a multiple of 1/512, so the depths are exact in a double. They
            // keep rising: where i % 7 falls from 6 to 0 the loss is about 0.012, far less than
            // the step of 0.25.
            for (int i = 0; i < c.samples; ++i) depths.push_back(1000 + i * 0.25 + (i % 7) * 0.001953125);
            well.SetIrregularDepths(depths);
        }
        for (int k = 0; k < c.curves; ++k) {
            TavLXSCurve* curve = AddCurve(well, ("C" + std::to_string(k)).c_str(), "", "", PieceValues(c.samples, k));
            if (c.doubles && k == 1) {
                auto doubles = std::make_unique<double[]>(static_cast<std::size_t>(c.samples));
                for (int i = 0; i < c.samples; ++i) {
                    // Floats of this size lie 128 apart, so neighbouring samples half a unit apart
                    // mostly share one float. Only text made from the doubles can match the
                    // expected block.
                    doubles[static_cast<std::size_t>(i)] = 1577836800.0 + i * 0.5;
                    // Replaces the floats as well, so the NaNs of PieceValues are gone from this
                    // curve and no sample of it is written as null.
                    curve->GetDataPointer()[i] = static_cast<float>(doubles[static_cast<std::size_t>(i)]);
                }
                curve->SetDoubleValues(std::move(doubles));
            }
        }
        const std::string text = SaveExact(well);
        EXPECT_EQ(wptest::SplitLines(text).at(2), c.wrapped ? "WRAP. YES:" : "WRAP. NO:");
        const std::string data = wptest::DataBlock(text);
        // Makes sure that the block spans several pieces. Even 40000 unwrapped samples of five
        // columns take at least 40000 x 57 = 2280000 bytes, above the 2097152 asked for here.
        EXPECT_GT(data.size(), std::size_t{2} << 20);
        // Compared as a bool, so that a failure does not print two texts of several megabytes.
        EXPECT_TRUE(data == ComposedExactData(well, c.wrapped));
    }
}
