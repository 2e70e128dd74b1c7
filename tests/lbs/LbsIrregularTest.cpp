// Irregular wells in LBS files: the exact depths after the last column
// reload exactly with the data-defined index; a grid load, or a block whose
// depths are missing or do not match its depth column, loads no data and says
// why, never a well with wrong depths.
#include <wellport/lbs/TavReaderLBS.h>
#include <wellport/petrix/TavPetrix.h>

#include "support/TestSupport.h"
#include "support/WellFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using ::testing::HasSubstr;

namespace {

// Unevenly spaced, so no start and step can reproduce them. 1000.3048 and 1001.123456789 have no
// exact float, so a depth taken from the float column would not compare equal.
const std::vector<double> kDepths = {1000.3048, 1000.5, 1001.123456789, 1003.25};

class LbsIrregular : public ::testing::Test {
protected:
    // Returns the bytes of the saved file. The curve values are exact binary fractions, and the
    // well has no depth curve, so the float depth column in the file is the writer's own.
    std::string SaveIrregular(const std::string& name) {
        TavPetrix well;
        well.SetDepthUnit("M");
        // This also sets the sample count and range, and makes the step 0, which is what a load on
        // the header's grid later stumbles on.
        well.SetIrregularDepths(kDepths);
        wptest::AddCurve(well, "CORE", "V/V", "POROSITY", {0.25f, 0.5f, 0.125f, 1.0f});
        return wptest::SaveAs<TavReaderLBS>(m_dir.File(name), well);
    }

    void Load(const std::string& name, TavPetrix& well, bool fromData) {
        TavReaderLBS reader;
        // Has to be set before Load, which takes the depths from the data with 1 and from the
        // header's range with 0.
        reader.SetDataDefinedIndex(fromData ? 1 : 0);
        reader.Open(m_dir.File(name).c_str(), CFile::modeRead);
        reader.Load(well);
    }

    wptest::TempDir m_dir;
    wptest::ErrLogRecorder m_log;
};

}  // namespace

TEST_F(LbsIrregular, TheDepthsFollowTheColumnsAndReloadExactly) {
    const std::string bytes = SaveIrregular("core.lbs");
    const std::string block = wptest::DataBlock(bytes, "~B");
    // Each sample takes a float depth, a float CORE value and a double depth: 4 x (2 x 4 + 8) = 64
    // bytes.
    ASSERT_EQ(block.size(), kDepths.size() * (2 * 4 + 8));
    std::vector<double> stored(kDepths.size());
    // The doubles start after both float columns, at byte 2 x 4 x 4 = 32. Copying them avoids
    // reading doubles through a pointer that may not be aligned for them.
    std::memcpy(stored.data(), block.data() + 2 * 4 * kDepths.size(), stored.size() * sizeof(double));
    EXPECT_EQ(stored, kDepths);

    TavPetrix loaded;
    Load("core.lbs", loaded, true);
    EXPECT_TRUE(loaded.IsIrregular());
    EXPECT_EQ(loaded.GetDepths(), kDepths);
    const TavLXSCurve* core = loaded.GetCurve("CORE");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(std::vector<float>(core->GetDataPointer(), core->GetDataPointer() + core->GetNumSamples()),
              (std::vector<float>{0.25f, 0.5f, 0.125f, 1.0f}));
    // Saving the loaded well again must give the same file, header included, so nothing may be
    // lost or added on the way.
    EXPECT_EQ(wptest::SaveAs<TavReaderLBS>(m_dir.File("again.lbs"), loaded), bytes);
    EXPECT_TRUE(m_log.entries.empty());
}

TEST_F(LbsIrregular, WhatCannotBeLoadedExactlyLoadsNoDataAndSaysWhy) {
    const std::string bytes = SaveIrregular("core.lbs");
    // One byte less leaves 63, no multiple of the 16 bytes per sample. With the depths cut off, 32
    // bytes remain and pass as 2 samples; only the comparison with the depth column finds that
    // CORE values stand where depths should. The last case keeps the right size but its final
    // depth disagrees with the column's 1003.25.
    const struct {
        const char* name;
        std::string file;
        bool fromData;
        const char* message;
    } cases[] = {
        {"on the header's grid", bytes, false, "STEP 0"},
        {"a byte short", bytes.substr(0, bytes.size() - 1), true, "whole samples"},
        // Columns alone that happen to divide as samples with depths.
        {"the depths cut off", bytes.substr(0, bytes.size() - kDepths.size() * 8), true, "do not match"},
        {"a depth that fits no column value", bytes.substr(0, bytes.size() - 8) + std::string(8, '\x01'), true,
         "do not match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.entries.clear();
        m_dir.Write("bad.lbs", c.file);
        TavPetrix loaded;
        Load("bad.lbs", loaded, c.fromData);
        // A refused block must leave no samples and no depths behind, so a caller cannot take a
        // partly filled well for a loaded one.
        EXPECT_EQ(loaded.GetNumSamples(), 0);
        EXPECT_FALSE(loaded.IsIrregular());
        ASSERT_EQ(m_log.entries.size(), 1u);
        EXPECT_THAT(m_log.entries[0].message, HasSubstr(c.message));
    }
}

TEST_F(LbsIrregular, GapsAreWrittenAsTheWellsOwnNull) {
    TavPetrix well;
    wptest::SetRange(well, 0, 2, 1, "M", 3);
    // The curve marks its gap with -999.25 whatever the well's null is. The writer has to turn
    // that into -9999, and fill the missing end of SHORT with the same value.
    well.SetNull(-9999.0f);
    wptest::AddCurve(well, "GR", "", "", {1.0f, -999.25f, 3.0f});
    wptest::AddCurve(well, "SHORT", "", "", {4.0f});
    const std::string block = wptest::DataBlock(wptest::SaveAs<TavReaderLBS>(m_dir.File("gaps.lbs"), well), "~B");
    std::vector<float> values(block.size() / sizeof(float));
    std::memcpy(values.data(), block.data(), block.size());
    EXPECT_EQ(values, (std::vector<float>{0, 1, 2, 1, -9999, 3, 4, -9999, -9999}));
}

TEST_F(LbsIrregular, RepeatedAndSingleDepthsReloadAsWritten) {
    // Two passes of one log in one file, a depth held still, and one sample.
    const std::vector<std::vector<double>> cases = {{1000, 1000.5, 1000.5, 1001}, {1000, 1000, 1000}, {1234.5}};
    for (const std::vector<double>& depths : cases) {
        TavPetrix well;
        well.SetDepthUnit("M");
        well.SetIrregularDepths(depths);
        std::vector<float> values(depths.size());
        // Values 1, 2, 3 and so on tell samples at one depth apart: in the first case both samples
        // at 1000.5 must survive, holding 2 and 3.
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i + 1);
        wptest::AddCurve(well, "GR", "GAPI", "", values);
        wptest::SaveAs<TavReaderLBS>(m_dir.File("repeats.lbs"), well);

        TavPetrix loaded;
        Load("repeats.lbs", loaded, true);
        // Depths that never change, or a single depth, must still load as irregular and not be
        // turned into a grid.
        EXPECT_TRUE(loaded.IsIrregular());
        EXPECT_EQ(loaded.GetDepths(), depths);
        ASSERT_NE(loaded.GetCurve("GR"), nullptr);
        EXPECT_EQ(std::vector<float>(loaded.GetCurve("GR")->GetDataPointer(),
                                     loaded.GetCurve("GR")->GetDataPointer() + loaded.GetNumSamples()),
                  values);
    }
    // The log gathers messages from all the cases. The streamed part is evaluated only when the
    // check fails, so entries[0] is not touched while the list is empty.
    EXPECT_TRUE(m_log.entries.empty()) << m_log.entries[0].message;
}
