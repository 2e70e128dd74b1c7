// LBS round trips: a saved well loads back with every value, once, and a
// saved file saves again to the same bytes.
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/RoundTrip.h"
#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

class LbsRoundTrip : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return m_dir.File(name); }

    wptest::TempDir m_dir;
    wptest::ErrLogRecorder m_log;
};

}  // namespace

TEST_F(LbsRoundTrip, LoadsBackEveryValueOnce) {
    TavPetrix well;
    wptest::BuildRichWell(well, 25);
    // Raw floats keep what no text keeps: the extremes of the float range.
    float* extremes = well.GetCurveAt(2)->GetDataPointer();
    extremes[3] = 3e38f;
    extremes[4] = -1e-38f;
    extremes[5] = std::nextafter(1e20f, 0.0f);

    TavPetrix loaded;
    wptest::SaveAndLoad<TavReaderLBS>(Path("one.lbs"), well, loaded);
    wptest::ExpectSameWell(well, loaded);
    EXPECT_EQ(loaded.GetCurve("DEPT_1"), nullptr);
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(LbsRoundTrip, SavedFilesSaveAgainToTheSameBytes) {
    TavPetrix well;
    wptest::BuildRichWell(well, 3);
    // A negative value that rounds to zero is written -0.0000 and must read back so.
    well.AddParameter(new TavLXSParam("TINY", "", -0.00004, "A NEGATIVE VALUE THAT ROUNDS TO ZERO"));
    TavPetrix first;
    const std::string once = wptest::SaveAndLoad<TavReaderLBS>(Path("one.lbs"), well, first);
    TavPetrix second;
    const std::string twice = wptest::SaveAndLoad<TavReaderLBS>(Path("two.lbs"), first, second);
    EXPECT_EQ(twice, once);
    const std::string thrice = wptest::SaveAs<TavReaderLBS>(Path("three.lbs"), second);
    EXPECT_EQ(thrice, once);
}

TEST_F(LbsRoundTrip, AFileWithADecreasingRangeSavesRisingAndThenStays) {
    // Written by hand: 1002 down to 1000, a ~W number item and a ~P text item.
    const std::string header =
        "~V\r\nVERS. 2.0: Version\r\n~W\r\nSTRT.M 1002:\r\nSTOP.M 1000:\r\nSTEP.M -0.5:\r\nNULL. -999.25:\r\n"
        "ELEV.M 12.5:ELEVATION\r\nWELL. ANY WELL:NAME\r\n~C\r\nDEPT.M :\r\nGR.GAPI 45 310 01 00:GAMMA\r\n"
        "~P\r\nMUD. GEL CHEM:MUD TYPE\r\n~B\r\n";
    const std::vector<float> block = {1002, 1001.5, 1001, 1000.5, 1000, 14, 13, 12, 11, 10};
    std::string bytes = header;
    bytes.append(reinterpret_cast<const char*>(block.data()), block.size() * sizeof(float));
    const std::string path = m_dir.Write("hand.lbs", bytes);

    TavPetrix original;
    wptest::LoadFrom<TavReaderLBS>(path, original);
    TavPetrix first;
    const std::string once = wptest::SaveAndLoad<TavReaderLBS>(Path("one.lbs"), original, first);
    wptest::ExpectSameWell(original, first);
    const TavLXSCurve* gr = first.GetCurve("GR");
    ASSERT_NE(gr, nullptr);
    EXPECT_EQ(std::vector<float>(gr->GetDataPointer(), gr->GetDataPointer() + 5),
              (std::vector<float>{10, 11, 12, 13, 14}));

    TavPetrix second;
    EXPECT_EQ(wptest::SaveAndLoad<TavReaderLBS>(Path("two.lbs"), first, second), once);
}
