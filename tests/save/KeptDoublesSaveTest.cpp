// A curve that keeps doubles is saved from them: exact LAS numbers write
// each as written, classic ones round the double, and the LBS block, which
// holds floats only, logs the curves whose digits it loses.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using wptest::AddCurve;
using wptest::SetRange;

namespace {

// Adds a curve with both forms of its values: the nearest floats, and the doubles they came from.
// The doubles are handed over to the curve and must number one for each float, in the same order.
TavLXSCurve* AddWideCurve(TavPetrix& well, const char* mnemonic, const std::vector<double>& values) {
    std::vector<float> floats;
    for (double value : values) floats.push_back(static_cast<float>(value));
    TavLXSCurve* curve = AddCurve(well, mnemonic, "", "", floats);
    auto doubles = std::make_unique<double[]>(values.size());
    std::copy(values.begin(), values.end(), doubles.get());
    curve->SetDoubleValues(std::move(doubles));
    return curve;
}

// GR has floats only, while DATE_1 and TIME keep doubles that floats cannot hold. Above 16777216
// floats are 2 apart, so 20080725 becomes 20080724; near 1577836800 they are 128 apart, so all
// three TIME values become the same float.
class KeptDoublesSave : public ::testing::Test {
protected:
    void SetUp() override {
        SetRange(well, 1000, 1002, 1, "M", 3);
        AddCurve(well, "GR", "GAPI", "", {45.6f, 2.35f, -999.25f});
        AddWideCurve(well, "DATE_1", {20080725, 20080726, 20080727});
        AddWideCurve(well, "TIME", {1577836800.5, 1577836801.0, 1577836801.5});
    }

    // Takes the reader from the test, so that options such as exact numbers can be set before the
    // file is opened.
    template <typename Reader>
    std::string Save(Reader& reader, const std::string& name) {
        reader.Open(m_dir.File(name).c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        reader.Save(well);
        return wptest::ReadAll(m_dir.File(name));
    }

    TavPetrix well;
    wptest::TempDir m_dir;
    wptest::ErrLogRecorder m_log;
};

}  // namespace

TEST_F(KeptDoublesSave, ExactNumbersWriteTheDoubles) {
    TavReaderLAS reader;
    reader.SetExactNumbers(1);
    // GR shows that a float is written with the digits it needs, 45.6 and not 45.599998. TIME
    // needs 12 characters, so its column is wider than the others and 1577836801 is padded to
    // match.
    EXPECT_THAT(wptest::SplitLines(wptest::DataBlock(Save(reader, "well.las"))),
                ElementsAre("      1000       45.6   20080725 1577836800.5 ",  //
                            "      1001       2.35   20080726   1577836801 ",  //
                            "      1002    -999.25   20080727 1577836801.5 "));
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(KeptDoublesSave, ClassicNumbersRoundTheDoubles) {
    TavReaderLAS reader;
    const std::vector<std::string> lines = wptest::SplitLines(wptest::DataBlock(Save(reader, "well.las")));
    ASSERT_EQ(lines.size(), 3u);
    // The floats alone would give 20080724.0000 and 1577836800.0000 here, so these digits can come
    // only from the doubles.
    EXPECT_EQ(lines[0], " 1000.0000    45.6000 20080725.0000 1577836800.5000 ");
}

TEST_F(KeptDoublesSave, FloatAHostChangedIsTheValue) {
    // Changes the float at depth 1001 and leaves the kept double at 20080726. The two no longer
    // agree, and the float is what gets saved; TIME in the same row is still written from its
    // double.
    well.GetCurve("DATE_1")->GetDataPointer()[1] = 7.5f;
    TavReaderLAS reader;
    reader.SetExactNumbers(1);
    const std::vector<std::string> lines = wptest::SplitLines(wptest::DataBlock(Save(reader, "well.las")));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "      1001       2.35        7.5   1577836801 ");
}

TEST_F(KeptDoublesSave, LbsLogsTheCurvesWhoseDigitsItsFloatsLose) {
    TavReaderLBS reader;
    Save(reader, "well.lbs");
    // One message names both curves. GR is not in it, having no doubles to lose digits from, and
    // the depth is 1000 because 20080725 in the first row already has no exact float.
    EXPECT_THAT(m_log.Messages(),
                ElementsAre("The LBS data block holds 32-bit floats, which do not keep every digit of the curves "
                            "DATE_1, TIME, the first at depth 1000; their values are written as the nearest floats."));
}

TEST(KeptDoublesSaveOfFloats, LbsOfAHostWellLogsNothing) {
    TavPetrix well;
    SetRange(well, 1000, 1001, 1, "M", 2);
    // These are dates that floats hold exactly, and the curve has no doubles, so the block loses
    // nothing.
    AddCurve(well, "DATE_1", "", "", {20080724.0f, 20080726.0f});
    wptest::TempDir dir;
    wptest::ErrLogRecorder log;
    TavReaderLBS reader;
    reader.Open(dir.File("well.lbs").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    reader.Save(well);
    EXPECT_TRUE(log.entries.empty());
}

TEST(LbsHeaderNumbers, ExactNumbersKeepTheDigitsOfTheRange) {
    TavPetrix well;
    SetRange(well, 2961.68446221064, 2962.18446221064, 0.25, "M", 3);
    AddCurve(well, "GR", "GAPI", "", {1, 2, 3});
    wptest::TempDir dir;
    TavReaderLBS reader;
    // Exact numbers reach the LBS header too, though its data stay floats. With the classic four
    // decimals STRT would read 2961.6845.
    reader.SetExactNumbers(1);
    reader.Open(dir.File("well.lbs").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    reader.Save(well);
    const std::string text = wptest::ReadAll(dir.File("well.lbs"));
    EXPECT_NE(text.find("STRT.M 2961.68446221064:"), std::string::npos);
    EXPECT_NE(text.find("STOP.M 2962.18446221064:"), std::string::npos);
}
