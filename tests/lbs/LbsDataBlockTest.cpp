// The LBS float block: columns by curve index, reversed for a decreasing
// range, slices, short blocks and bad requests, and the written block.
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cmath>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using wptest::AddCurve;
using wptest::SetRange;

namespace {

// The gap value that Header names in its NULL line; samples the block cannot supply are expected
// to hold it.
constexpr float kNull = -999.25f;

// Copies the floats' memory as it is, so a block built here has the byte order of the machine that
// runs the test.
std::string Bytes(const std::vector<float>& values) {
    std::string bytes(values.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// The division drops a trailing partial float without notice, so a test that cares about the exact
// size has to check it on the bytes.
std::vector<float> FloatsOf(const std::string& bytes) {
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

std::vector<float> Values(const TavLXSCurve& curve) {
    return {curve.GetDataPointer(), curve.GetDataPointer() + curve.GetNumSamples()};
}

// A header of 5 samples and the curve lines DEPT, GR and RHOB; the range
// decreases when flipped.
std::string Header(bool flipped) {
    // The range gives (1002 - 1000) / 0.5 + 1 = 5 samples. STEP stays positive when flipped, so
    // only STRT being greater than STOP tells that the range decreases.
    return std::string("~V\r\nVERS. 2.0:\r\n~W\r\n") +
           (flipped ? "STRT.M 1002:\r\nSTOP.M 1000:\r\n" : "STRT.M 1000:\r\nSTOP.M 1002:\r\n") +
           "STEP.M 0.5:\r\nNULL. -999.25:\r\n~C\r\nDEPT.M :\r\nGR.GAPI :\r\nRHOB.G/C3 :\r\n~P\r\n~B\r\n";
}

// The three columns of that header, each in the file's order.
const std::vector<float> kDepthColumn = {1000, 1000.5, 1001, 1001.5, 1002};
// No value occurs twice in the three columns, so a wrong column, offset or order shows up in a
// comparison.
const std::vector<float> kGrColumn = {10, 11, 12, 13, 14};
const std::vector<float> kRhobColumn = {20, 21, 22, 23, 24};

// Column after column, not sample by sample: 3 x 5 floats, 60 bytes. The bytes are the same for
// both headers, so the flipped tests check that positions are reversed, not that the depths agree
// with STRT and STOP.
std::string Block() {
    std::vector<float> block = kDepthColumn;
    block.insert(block.end(), kGrColumn.begin(), kGrColumn.end());
    block.insert(block.end(), kRhobColumn.begin(), kRhobColumn.end());
    return Bytes(block);
}

// Takes a copy, so the shared column constants keep the file's order.
std::vector<float> Reversed(std::vector<float> values) {
    std::reverse(values.begin(), values.end());
    return values;
}

class LbsBlock : public ::testing::Test {
protected:
    // Opens and loads a file of the given bytes; the reader stays open for
    // further reads.
    void Load(const std::string& bytes, const std::string& name = "well.lbs") {
        // The path's c_str() has to last only until Open returns. Load needs the reader already
        // open.
        m_reader.Open(m_dir.Write(name, bytes).c_str(), CFile::modeRead);
        m_reader.Load(m_well);
    }

    // A curve of 5 samples that is not in the well, filled with a marker value.
    static std::unique_ptr<TavLXSCurve> LooseCurve(int index, float fill = 7.0f) {
        // Only the index ties this curve to a column; the name X matches no curve line. The
        // default marker 7 is in none of the columns, so a sample still holding 7 was not written.
        auto curve = std::make_unique<TavLXSCurve>(nullptr, 5, index, "X", "", "", "");
        std::fill_n(curve->GetDataPointer(), 5, fill);
        return curve;
    }

    // Members are destroyed in reverse order, so the reader goes before the directory that holds
    // its file.
    wptest::TempDir m_dir;
    wptest::ErrLogRecorder m_log;
    TavReaderLBS m_reader;
    TavPetrix m_well;
};

}  // namespace

TEST_F(LbsBlock, EachCurveReadsTheColumnOfItsIndex) {
    Load(Header(false) + Block());
    ASSERT_EQ(m_well.GetNumCurves(), 3);
    EXPECT_EQ(Values(*m_well.GetCurve("DEPT")), kDepthColumn);
    EXPECT_EQ(Values(*m_well.GetCurve("GR")), kGrColumn);      // block bytes 20 to 39
    EXPECT_EQ(Values(*m_well.GetCurve("RHOB")), kRhobColumn);  // block bytes 40 to 59
    EXPECT_TRUE(m_log.entries.empty());

    auto slice = LooseCurve(3);
    // Column 3 from sample 2 begins at float (3 - 1) x 5 + 2 = 12 of the block. The values land at
    // samples 2 to 4 of the curve, not at its start, and the two before them keep the marker.
    EXPECT_EQ(m_reader.ReadCurveValues(*slice, 2, 3), 3);
    EXPECT_THAT(Values(*slice), ElementsAre(7, 7, 22, 23, 24));
}

TEST_F(LbsBlock, DecreasingRangeLoadsEveryColumnBackwards) {
    Load(Header(true) + Block());
    EXPECT_EQ(Values(*m_well.GetCurve("DEPT")), Reversed(kDepthColumn));
    EXPECT_EQ(Values(*m_well.GetCurve("GR")), Reversed(kGrColumn));
    EXPECT_EQ(Values(*m_well.GetCurve("RHOB")), Reversed(kRhobColumn));

    auto slice = LooseCurve(2);
    // Sample i of the curve comes from file sample 4 - i, so samples 1 and 2 take file samples 3
    // and 2, which hold 13 and 12. A slice must be mirrored within the whole column, not just
    // within itself.
    EXPECT_EQ(m_reader.ReadCurveValues(*slice, 1, 2), 2);
    EXPECT_THAT(Values(*slice), ElementsAre(7, 13, 12, 7, 7));  // file samples 2 and 3, reversed
}

TEST_F(LbsBlock, RequestsOutsideTheCurveReadNothing) {
    Load(Header(false) + Block());
    // Column indexes start at 1, so 0 and -3 name none. {2, 4, 2} runs one sample past the end,
    // and the INT_MAX rows would overflow an int if first and count were simply added.
    const struct {
        int index;
        int first;
        int count;
    } cases[] = {
        {2, 0, 0}, {2, 5, 0},       {2, -1, 2},      {2, 0, -1}, {2, 4, 2},  {2, 6, 0},
        {2, 0, 6}, {2, INT_MAX, 1}, {2, 1, INT_MAX}, {0, 0, 5},  {-3, 0, 5},
    };
    for (const auto& c : cases) {
        auto curve = LooseCurve(c.index);
        EXPECT_EQ(m_reader.ReadCurveValues(*curve, c.first, c.count), 0) << c.index << " " << c.first << " " << c.count;
        // An empty request and a refused one both return 0, so the marker values are what prove
        // that nothing was written.
        EXPECT_THAT(Values(*curve), ElementsAre(7, 7, 7, 7, 7)) << c.index << " " << c.first << " " << c.count;
    }
    // The same reader still reads a full column after all the refused requests, so none of them
    // may leave it in a failed state.
    auto whole = LooseCurve(2);
    EXPECT_EQ(m_reader.ReadIntoCRawCurve(*whole), 5);
    EXPECT_EQ(Values(*whole), kGrColumn);
}

TEST_F(LbsBlock, ShortBlockLeavesTheRestNullAndSaysSoOnce) {
    // 30 bytes: the depth column, two GR values and half of a third.
    for (const bool flipped : {false, true}) {
        // Each pass has its own reader, well and log, so the single message expected below is
        // counted per file and the earlier reader is gone before cut.lbs is written again.
        TavReaderLBS reader;
        TavPetrix well;
        wptest::ErrLogRecorder log;
        const std::string path = m_dir.Write("cut.lbs", Header(flipped) + Block().substr(0, 30));
        reader.Open(path.c_str(), CFile::modeRead);
        reader.Load(well);

        // The two GR values present are file samples 0 and 1. Reversed, they land at samples 4 and
        // 3, so the nulls come first instead of last.
        const std::vector<float> gr =
            flipped ? std::vector<float>{kNull, kNull, kNull, 11, 10} : std::vector<float>{10, 11, kNull, kNull, kNull};
        EXPECT_EQ(Values(*well.GetCurve("DEPT")), flipped ? Reversed(kDepthColumn) : kDepthColumn);
        EXPECT_EQ(Values(*well.GetCurve("GR")), gr) << flipped;
        EXPECT_THAT(Values(*well.GetCurve("RHOB")), ElementsAre(kNull, kNull, kNull, kNull, kNull));
        // One message covers the whole block although two columns are short: 15 values less the 7
        // whole ones leaves 8, three of GR and five of RHOB.
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].source, "cut.lbs");
        EXPECT_THAT(log.entries[0].message, HasSubstr("8 of 15 values are missing"));

        auto again = LooseCurve(2);
        // The return value counts the values found in the file, not the samples set: the other
        // three are overwritten with nulls, as the marker is gone from them.
        EXPECT_EQ(reader.ReadIntoCRawCurve(*again), 2);
        EXPECT_EQ(Values(*again), gr);
    }
}

TEST_F(LbsBlock, NothingIsReadWithoutALocatedHeaderOrARange) {
    wptest::MessageBoxRecorder boxes;
    // The first file has a valid range but no ~B line to locate the block by; the second has the
    // line, but a step of 0 gives no sample count.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no marker", "~V\r\n~W\r\nSTRT.M 1000:\r\nSTOP.M 1002:\r\nSTEP.M 0.5:\r\n~C\r\nGR.GAPI :\r\n" + Block()},
        {"step 0", "~W\r\nSTRT.M 1000:\r\nSTOP.M 1002:\r\nSTEP.M 0:\r\n~C\r\nGR.GAPI :\r\n~B\r\n" + Block()},
    };
    for (const auto& c : cases) {
        TavReaderLBS reader;
        TavPetrix well;
        wptest::ErrLogRecorder log;
        reader.Open(m_dir.Write("bad.lbs", c.bytes).c_str(), CFile::modeRead);
        reader.Load(well);
        // Other messages may be logged, but none may speak of a ~B block, since none could be read
        // here.
        for (const auto& entry : log.entries) EXPECT_THAT(entry.message, ::testing::Not(HasSubstr("~B"))) << c.name;
        auto curve = LooseCurve(2);
        EXPECT_EQ(reader.ReadCurveValues(*curve, 0, 5), 0) << c.name;
        EXPECT_THAT(Values(*curve), ElementsAre(7, 7, 7, 7, 7)) << c.name;
    }
}

TEST_F(LbsBlock, HeaderWithoutCurvesLoadsAndSaysSo) {
    Load("~W\r\nSTRT.M 1000:\r\nSTOP.M 1002:\r\nSTEP.M 0.5:\r\n~P\r\n~B\r\n");
    EXPECT_EQ(m_well.GetNumCurves(), 0);
    // The sample count comes from the range alone, 2 / 0.5 + 1 = 5, so it is set even when no
    // curve exists to hold samples.
    EXPECT_EQ(m_well.GetNumSamples(), 5);
    EXPECT_THAT(m_log.Messages(),
                ElementsAre("The header has no curve lines (no ~C section); the ~B data block is not read."));
}

// What a block holds beyond its header, or in place of depths, is reported.
TEST_F(LbsBlock, ExtraSamplesAndDepthsThatAreNoNumbersAreReported) {
    const std::string header = "~W\r\nSTRT.M 1000:\r\nSTOP.M 1001:\r\nSTEP.M 0.5:\r\n~C\r\nDEPT.M:\r\nGR.GAPI:\r\n~B\r\n";
    // Three samples of two columns use the first 6 floats, up to the value 3; the floats 4 to 9
    // are left over, 6 x 4 = 24 bytes.
    Load(header + Bytes({1000, 1000.5, 1001, 1, 2, 3, 4, 5, 6, 7, 8, 9}), "long.lbs");
    EXPECT_THAT(m_log.Messages(), ElementsAre("The ~B data block is longer than the header describes: 24 bytes "
                                              "after its 6 values (3 samples of 2 columns) are not loaded."));
    // Without this the message about long.lbs would still be in the list that the second file is
    // checked against.
    m_log.entries.clear();
    TavPetrix well;
    TavReaderLBS reader;
    // NAN and INFINITY are the second and third depths. The message counts samples from 1, so the
    // first bad one is sample 2.
    reader.Open(m_dir.Write("nan.lbs", header + Bytes({1000, NAN, INFINITY, 1, 2, 3})).c_str(), CFile::modeRead);
    reader.Load(well);
    EXPECT_THAT(m_log.Messages(), ElementsAre("The depth column of the ~B data block holds 2 depths that are not "
                                              "finite numbers, the first at sample 2."));
}

TEST_F(LbsBlock, WritesTheDepthColumnThenEveryCurveAsStored) {
    TavPetrix well;
    SetRange(well, 100, 100.75, 0.25, "M", 4);
    AddCurve(well, "A", "", "", {1, 2, 3, 4});
    AddCurve(well, "B", "", "", {5e30f, -6, kNull, 8});
    AddCurve(well, "C", "", "", {9, 10, 11, 12});
    const std::string text = wptest::SaveAs<TavReaderLBS>(m_dir.File("out.lbs"), well);
    const std::string block = wptest::DataBlock(text, "~B");
    // Four samples of the depth column and three curves are 16 floats. The well has no depth
    // curve; the first column is worked out from its range.
    ASSERT_EQ(block.size(), 64u);
    EXPECT_THAT(FloatsOf(block),
                ElementsAreArray<float>({100, 100.25, 100.5, 100.75, 1, 2, 3, 4, 5e30f, -6, kNull, 8, 9, 10, 11, 12}));
}

// The range supplies the depth column, so DEPT and depth, matched in either case, are not written
// a second time. GR gets two nulls and EMPTY a full column of them, which makes 3 x 3 = 9 values.
TEST_F(LbsBlock, WrittenBlockLeavesOutDepthCurvesAndCompletesShortCurves) {
    TavPetrix well;
    SetRange(well, 0, 2, 1, "M", 3);
    AddCurve(well, "DEPT", "M", "", {0, 1, 2});
    AddCurve(well, "GR", "", "", {5});
    AddCurve(well, "depth", "M", "", {0, 1, 2});
    AddCurve(well, "EMPTY", "", "", {});
    const std::string text = wptest::SaveAs<TavReaderLBS>(m_dir.File("out.lbs"), well);
    EXPECT_THAT(FloatsOf(wptest::DataBlock(text, "~B")), ElementsAre(0, 1, 2, 5, kNull, kNull, kNull, kNull, kNull));
}

TEST_F(LbsBlock, AReusedWriterSizesEachBlockFromItsWell) {
    TavPetrix small;
    SetRange(small, 0, 2, 1, "M", 3);
    AddCurve(small, "GR", "", "", {1, 2, 3});
    TavPetrix longer;
    SetRange(longer, 0, 5, 1, "M", 6);
    AddCurve(longer, "GR", "", "", {1, 2, 3, 4, 5, 6});
    TavReaderLBS writer;
    for (TavPetrix* well : {&small, &longer}) {
        // modeCreate empties the file, so only the second block remains. A sample count kept from
        // the first well would write 3 samples per column instead of 6.
        writer.Open(m_dir.File("out.lbs").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        writer.Save(*well);
    }
    EXPECT_THAT(FloatsOf(wptest::DataBlock(wptest::ReadAll(m_dir.File("out.lbs")), "~B")),
                ElementsAreArray<float>({0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6}));
}
