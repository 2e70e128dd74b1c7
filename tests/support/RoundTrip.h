// Round-trip helpers: a well with every kind of item, and the comparison of a
// saved well with the well loaded back from its file.
#pragma once

#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CString.h>

#include "support/WellFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace wptest {

// Feet from 1000 to 1010 by 0.5 (21 samples), text and number items, and
// numCurves curves whose values have at most three decimals, some negative,
// some null. A depth curve is added as a loaded well would hold it.
inline void BuildRichWell(TavPetrix& well, int numCurves) {
    SetRange(well, 1000, 1010, 0.5, "F", 21);
    well.AddParameter(new TavLXSParam("WELL", "", "ANY WELL", "WELL NAME"));
    well.AddParameter(new TavLXSParam("COMP", "", "ANY OIL COMPANY", "COMPANY"));
    well.AddParameter(new TavLXSParam("BHT", "DEGF", 35.5, "BOTTOM HOLE TEMPERATURE"));
    well.AddParameter(new TavLXSParam("ELEV", "F", -12.25, "ELEVATION"));
    std::vector<float> depths;
    for (int i = 0; i < 21; ++i) depths.push_back(1000.0f + 0.5f * static_cast<float>(i));
    AddCurve(well, "DEPT", "F", "DEPTH", depths);
    for (int k = 0; k < numCurves; ++k) {
        std::vector<float> values;
        for (int i = 0; i < 21; ++i) {
            const int code = (k * 37 + i * 13) % 2000 - 1000;
            values.push_back(i == k % 21 ? -999.25f : static_cast<float>(code) / 8.0f);
        }
        AddCurve(well, ("C" + std::to_string(k)).c_str(), k == 0 ? "GAPI" : "V/V",
                 ("CURVE " + std::to_string(k)).c_str(), values);
    }
}

inline int CountItems(const TavPetrix& well, const char* mnemonic) {
    int count = 0;
    for (int i = 0; i < well.GetNumParams(); ++i) count += std::strcmp(well.GetParamAt(i)->GetMnem(), mnemonic) == 0;
    for (int i = 0; i < well.GetNumInfo(); ++i) count += std::strcmp(well.GetInfoAt(i)->GetMnem(), mnemonic) == 0;
    return count;
}

inline bool IsRangeItem(const char* mnemonic) {
    for (const char* name : {"STRT", "STOP", "STEP", "NULL"}) {
        if (std::strcmp(mnemonic, name) == 0) return true;
    }
    return false;
}

// The info items or the parameters of a well, without the range items.
inline std::vector<const TavLXSParam*> ItemsBesidesRange(const TavPetrix& well, int (TavPetrix::*count)() const,
                                                         TavLXSParam* (TavPetrix::*at)(int) const) {
    std::vector<const TavLXSParam*> items;
    for (int i = 0; i < (well.*count)(); ++i) {
        if (!IsRangeItem((well.*at)(i)->GetMnem())) items.push_back((well.*at)(i));
    }
    return items;
}

// The loaded well holds what was saved, once: the range and null, the range
// items and the depth curve once each, every other item and curve as saved.
inline void ExpectSameWell(const TavPetrix& saved, const TavPetrix& loaded) {
    EXPECT_EQ(loaded.GetStart(), saved.GetStart());
    EXPECT_EQ(loaded.GetStop(), saved.GetStop());
    EXPECT_EQ(loaded.GetStep(), saved.GetStep());
    EXPECT_STREQ(loaded.GetDepthUnit(), saved.GetDepthUnit());
    EXPECT_EQ(loaded.GetNull(), saved.GetNull());
    ASSERT_EQ(loaded.GetNumSamples(), saved.GetNumSamples());
    for (const char* name : {"STRT", "STOP", "STEP", "NULL"}) EXPECT_EQ(CountItems(loaded, name), 1) << name;
    EXPECT_EQ(loaded.GetParam("NULL")->GetValue(), saved.GetNull());

    // Text items keep their order; the LOC and DATE defaults of a save end
    // the well section, so a text item of the parameter section follows them.
    const std::vector<const TavLXSParam*> savedInfos =
        ItemsBesidesRange(saved, &TavPetrix::GetNumInfo, &TavPetrix::GetInfoAt);
    std::vector<const TavLXSParam*> infos = ItemsBesidesRange(loaded, &TavPetrix::GetNumInfo, &TavPetrix::GetInfoAt);
    for (const char* name : {"LOC", "DATE"}) {
        if (saved.GetInfo(name) != nullptr) continue;
        const auto isDefault = [&](const TavLXSParam* item) { return std::strcmp(item->GetMnem(), name) == 0; };
        infos.erase(std::remove_if(infos.begin(), infos.end(), isDefault), infos.end());
    }
    ASSERT_GE(infos.size(), savedInfos.size());
    for (std::size_t i = 0; i < savedInfos.size(); ++i) {
        CString want;
        CString got;
        savedInfos[i]->GetValue(want);
        infos[i]->GetValue(got);
        EXPECT_STREQ(infos[i]->GetMnem(), savedInfos[i]->GetMnem());
        EXPECT_STREQ(got, want);
        EXPECT_STREQ(infos[i]->GetDesc(), savedInfos[i]->GetDesc());
    }

    const std::vector<const TavLXSParam*> savedParams =
        ItemsBesidesRange(saved, &TavPetrix::GetNumParams, &TavPetrix::GetParamAt);
    const std::vector<const TavLXSParam*> params =
        ItemsBesidesRange(loaded, &TavPetrix::GetNumParams, &TavPetrix::GetParamAt);
    ASSERT_EQ(params.size(), savedParams.size());
    for (std::size_t i = 0; i < savedParams.size(); ++i) {
        EXPECT_STREQ(params[i]->GetMnem(), savedParams[i]->GetMnem());
        EXPECT_STREQ(params[i]->GetUnit(), savedParams[i]->GetUnit());
        EXPECT_EQ(params[i]->GetValue(), savedParams[i]->GetValue());
        EXPECT_STREQ(params[i]->GetDesc(), savedParams[i]->GetDesc());
    }

    // The depth curve comes first, once; then the saved curves in order.
    ASSERT_GE(loaded.GetNumCurves(), 1);
    const TavLXSCurve* depth = loaded.GetCurveAt(0);
    EXPECT_STREQ(depth->GetMnem(), "DEPT");
    EXPECT_EQ(depth->GetIndex(), 1);
    double expectedDepth = saved.GetStart();
    for (int i = 0; i < depth->GetNumSamples(); ++i) {
        EXPECT_FLOAT_EQ(depth->GetValueAt(i), static_cast<float>(expectedDepth)) << i;
        expectedDepth += saved.GetStep();
    }
    std::vector<const TavLXSCurve*> curves;
    for (int i = 0; i < saved.GetNumCurves(); ++i) {
        const CString name = saved.GetCurveAt(i)->GetMnem();
        if (name.CompareNoCase("DEPT") != 0 && name.CompareNoCase("DEPTH") != 0) curves.push_back(saved.GetCurveAt(i));
    }
    ASSERT_EQ(loaded.GetNumCurves(), static_cast<int>(curves.size()) + 1);
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const TavLXSCurve* got = loaded.GetCurveAt(static_cast<int>(k) + 1);
        const TavLXSCurve* want = curves[k];
        EXPECT_STREQ(got->GetMnem(), want->GetMnem());
        EXPECT_STREQ(got->GetUnit(), want->GetUnit());
        EXPECT_STREQ(got->GetDesc(), want->GetDesc());
        EXPECT_EQ(got->GetIndex(), static_cast<int>(k) + 2);
        ASSERT_EQ(got->GetNumSamples(), saved.GetNumSamples());
        for (int i = 0; i < got->GetNumSamples(); ++i) {
            EXPECT_EQ(got->GetValueAt(i), want->GetValueAt(i)) << want->GetMnem() << " sample " << i;
        }
    }
}

// Saves the well, loads the file back into loaded and returns the saved bytes.
template <typename Reader>
std::string SaveAndLoad(const std::string& path, TavPetrix& well, TavPetrix& loaded) {
    const std::string bytes = SaveAs<Reader>(path, well);
    LoadFrom<Reader>(path, loaded);
    return bytes;
}

}  // namespace wptest
