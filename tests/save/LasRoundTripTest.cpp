// LAS round trips: a saved well loads back with every value, once, in both
// layouts, and saved files save again to the same bytes.
#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/RoundTrip.h"
#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks LAS saving by closing the loop: a well goes to a file, the file is loaded into a fresh
// well, and that well can be saved again. One test starts from a well built in memory and compares
// both wells and bytes. Two start from LAS text written by hand and compare successive saves,
// since the first save may change the form of what was read. The last follows values too large for
// the unwrapped layout. Files go to the fixture's temporary directory, and its recorders let a
// test assert at its end that no message box or log entry turned up.
class LasRoundTrip : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_dir.File(name); }

    // Loads a file, then saves and loads it as often as asked; returns every save's bytes.
    std::vector<std::string> SaveRepeatedly(const std::string& path, int saves) {
        // texts[0] is the save of the well read from path, and texts[n] the save of the well read
        // back from save n - 1. The well loaded from the last save is dropped without being saved.
        std::vector<std::string> texts;
        auto well = std::make_unique<TavPetrix>();
        wptest::LoadFrom<TavReaderLAS>(path, *well);
        for (int n = 0; n < saves; ++n) {
            // Each load gets a new well, so nothing of the previous one can carry over into the
            // next save. The old well must live until SaveAndLoad has written it; only then does
            // next take its place.
            auto next = std::make_unique<TavPetrix>();
            texts.push_back(wptest::SaveAndLoad<TavReaderLAS>(Path("save" + std::to_string(n) + ".las"), *well, *next));
            well = std::move(next);
        }
        return texts;
    }

    wptest::TempDir m_dir;
    wptest::MessageBoxRecorder m_boxes{IDNO};
    wptest::ErrLogRecorder m_log;
};

}  // namespace

TEST_F(LasRoundTrip, UnwrappedAndWrappedSavesLoadBackEveryValueOnce) {
    // Three curves stay unwrapped and 25 wrap, so one loop covers both layouts. The values of
    // BuildRichWell are whole eighths, such as -987 / 8 = -123.375 for the second sample of C0.
    // Four written decimals hold them exactly, which is why ExpectSameWell can compare curve
    // values with EXPECT_EQ.
    for (const int curves : {3, 25}) {
        TavPetrix well;
        wptest::BuildRichWell(well, curves);
        TavPetrix loaded;
        const std::string text = wptest::SaveAndLoad<TavReaderLAS>(Path("well.las"), well, loaded);
        EXPECT_EQ(wptest::SplitLines(text).at(2), curves > 18 ? "WRAP. YES:" : "WRAP. NO:");
        wptest::ExpectSameWell(well, loaded);
        // BuildRichWell adds a DEPT curve of its own. Written as a column beside the index, it
        // would come back as a second depth curve; this looks for such a duplicate.
        EXPECT_EQ(loaded.GetCurve("DEPT_1"), nullptr);

        // The loaded well saves to the same bytes.
        TavPetrix again;
        EXPECT_EQ(wptest::SaveAndLoad<TavReaderLAS>(Path("again.las"), loaded, again), text) << curves;
    }
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(LasRoundTrip, AVersion2FileSavesStablyFromTheFirstSave) {
    // Written by hand: comments, a number item in ~W, a text item in ~P, a
    // curve value field, a decreasing range, a wrapped data section and
    // values with more than four decimals.
    const std::string path = m_dir.Write("hand.las",
                                         "~Version information\n"
                                         "VERS. 2.0 : CWLS LOG ASCII STANDARD\n"
                                         "WRAP. YES : multiple lines per depth step\n"
                                         "~Well information\n"
                                         "# a comment\n"
                                         "STRT.FT 1001.0 : START\n"
                                         "STOP.FT 1000.0 : STOP\n"
                                         "STEP.FT -0.5 : STEP\n"
                                         "NULL. -999.25 : NULL\n"
                                         "COMP.  ANY OIL COMPANY : COMPANY\n"
                                         "ELEV.FT 123.456789 : ELEVATION\n"
                                         "~Curve information\n"
                                         "DEPT.FT : DEPTH\n"
                                         "GR.GAPI 45 310 01 00 : GAMMA RAY\n"
                                         "RHOB.G/C3 : DENSITY\n"
                                         "~Parameter information\n"
                                         "MUD. GEL CHEM : MUD TYPE\n"
                                         "BHT.DEGF 35.55555 : TEMPERATURE\n"
                                         "~A DEPTH GR RHOB\n"
                                         "1001.0\n"
                                         "12.345678 2.1\n"
                                         "1000.5\n"
                                         "-999.25 2.25\n"
                                         "1000.0\n"
                                         "14.0 -0.00004\n");
    // Rounding happens once: 12.345678 is written as 12.3457, which reads and prints as 12.3457
    // again, so the later saves have nothing left to change.
    const std::vector<std::string> texts = SaveRepeatedly(path, 3);
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(texts[2], texts[0]);
    // The file runs down from 1001 to 1000 and the save runs up, each value moving with its depth,
    // so 14.0 now comes first. Two curves fit on one line, so the wrapped input comes out
    // unwrapped. -0.00004 rounds to zero but keeps its sign.
    EXPECT_EQ(wptest::DataBlock(texts[0]),
              " 1000.0000    14.0000    -0.0000 \r\n"
              " 1000.5000  -999.2500     2.2500 \r\n"
              " 1001.0000    12.3457     2.1000 \r\n");
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(LasRoundTrip, AVersion1FileSavesStablyFromTheSecondSave) {
    // Version 1.2 writes a text item's description before the ':'; once
    // written in the 2.0 order, a text such as 100.5 reads as a number.
    const std::string path = m_dir.Write("old.las",
                                         "~V\r\n"
                                         "VERS. 1.20: CWLS log ASCII Standard -VERSION 1.20\r\n"
                                         "WRAP. NO: One line per depth step\r\n"
                                         "~W\r\n"
                                         "STRT.M 10.0: START DEPTH\r\n"
                                         "STOP.M 11.0: STOP DEPTH\r\n"
                                         "STEP.M 0.5: STEP\r\n"
                                         "NULL. -999.25: NULL VALUE\r\n"
                                         "COMP. COMPANY: ANY OIL COMPANY\r\n"
                                         "EKB.M KELLY BUSHING: 100.5\r\n"
                                         "~C\r\n"
                                         "DEPT.M: DEPTH\r\n"
                                         "GR.GAPI: GAMMA RAY\r\n"
                                         "~A\r\n"
                                         "10.0 1.5\r\n"
                                         "10.5 2.5\r\n"
                                         "11.0 3.5\r\n");
    const std::vector<std::string> texts = SaveRepeatedly(path, 3);
    // EKB makes the difference. Read from the 1.20 file it is text, and the first save repeats it
    // as 100.5. The next load takes it for a number, and the second save writes that with four
    // decimals, 100.5000, which the third repeats.
    EXPECT_NE(texts[1], texts[0]);
    EXPECT_EQ(texts[2], texts[1]);
    const std::vector<std::string> first = wptest::SplitLines(texts[0]);
    const std::vector<std::string> second = wptest::SplitLines(texts[1]);
    EXPECT_NE(std::find(first.begin(), first.end(), "COMP. ANY OIL COMPANY:COMPANY"), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), "EKB.M 100.5:KELLY BUSHING"), first.end());
    EXPECT_NE(std::find(second.begin(), second.end(), "EKB.M 100.5000:KELLY BUSHING"), second.end());
}

TEST_F(LasRoundTrip, ValuesBeyond1e20LoadBackAsNullFromAnUnwrappedSave) {
    TavPetrix well;
    wptest::SetRange(well, 0, 1, 1, "M", 2);
    // A single curve keeps the layout unwrapped, where both values are written as the null and
    // their size is lost. A float holds -999.25 exactly, so the checks below need no tolerance.
    wptest::AddCurve(well, "BIG", "", "", {3e20f, -3e20f});
    TavPetrix loaded;
    wptest::SaveAndLoad<TavReaderLAS>(Path("big.las"), well, loaded);
    const TavLXSCurve* big = loaded.GetCurve("BIG");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->GetValueAt(0), -999.25f);
    EXPECT_EQ(big->GetValueAt(1), -999.25f);
}
