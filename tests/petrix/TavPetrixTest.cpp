#include <wellport/petrix/TavCurveNames.h>
#include <wellport/petrix/TavPetrix.h>

#include "petrix/CurveStorage.h"
#include "petrix/RegularDepths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts the curves destroyed, to show that the well deletes what it owns.
int g_destroyed = 0;

// Takes over the constructors of TavLXSCurve, so the well receives it like an ordinary curve and
// knows it only by its base type.
class CountedCurve : public TavLXSCurve {
public:
    using TavLXSCurve::TavLXSCurve;
    // The override compiles only with a virtual base destructor, which is what lets a delete
    // through a TavLXSCurve pointer reach this count.
    ~CountedCurve() override { ++g_destroyed; }
};

}  // namespace

// The type of the constructor's third argument decides the list: text goes to the info items, a
// number to the parameters. Each list counts from 0 on its own, so COMP is info item 1 although it
// was added third.
TEST(TavPetrix, FilesTextItemsAsInfoAndNumbersAsParametersInOrder) {
    TavPetrix well;
    well.AddParameter(new TavLXSParam("WELL", "", "ANY WELL", "WELL NAME"));
    well.AddParameter(new TavLXSParam("NULL", "", -999.25, "NULL VALUE"));
    well.AddParameter(new TavLXSParam("COMP", "", "ANY OIL", ""));
    well.AddParameter(new TavLXSParam("BHT", "DEGC", 35.5, ""));
    well.AddParameter(new TavLXSParam("BHT", "DEGF", 95.9, ""));
    ASSERT_EQ(well.GetNumInfo(), 2);
    ASSERT_EQ(well.GetNumParams(), 3);
    EXPECT_STREQ(well.GetInfoAt(0)->GetMnem(), "WELL");
    EXPECT_STREQ(well.GetInfoAt(1)->GetMnem(), "COMP");
    EXPECT_STREQ(well.GetParamAt(0)->GetMnem(), "NULL");
    EXPECT_STREQ(well.GetParam("BHT")->GetUnit(), "DEGC");  // the first of that mnemonic
    EXPECT_EQ(well.GetParam("bht"), nullptr);                // case-sensitive
    EXPECT_EQ(well.GetInfo("BHT"), nullptr);
    EXPECT_EQ(well.GetParam("WELL"), nullptr);
}

// Lookup by mnemonic across many growths of the index: every curve is found
// under its name, the first of a repeated name, names long and empty alike,
// and a name no curve has finds none.
TEST(TavPetrix, FindsTheFirstCurveOfEachOfThousandsOfNames) {
    TavPetrix well;
    std::vector<std::string> names = {"", "DEPT", "A_MNEMONIC_LONGER_THAN_FIFTEEN"};
    for (int i = 0; i < 3000; ++i) names.push_back("C" + std::to_string(i));
    std::vector<TavLXSCurve*> first;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto* curve = new TavLXSCurve(&well, 0, static_cast<int>(i), names[i].c_str(), "", "", "");
            well.AddCurve(curve);
            if (pass == 0) first.push_back(curve);
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(well.GetCurve(names[i].c_str()), first[i]) << names[i];
    for (const char* missing : {"C3000", "c1", "DEPTH", " DEPT"}) EXPECT_EQ(well.GetCurve(missing), nullptr) << missing;
    EXPECT_EQ(well.GetCurve(nullptr), nullptr);
}

// The text is the shortest that still gives the same double, so 123456789.1 keeps all ten digits
// and 1000 gets no decimal point.
TEST(TavLXSParam, NumbersKeepTheShortestTextAndTextsHaveTheNullValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1000, "1000"}, {0.1524, "0.1524"}, {-999.25, "-999.25"}, {1e-10, "1e-10"}, {123456789.1, "123456789.1"}};
    for (const auto& c : cases) {
        TavLXSParam item("X", "", c.value, "");
        CString text;
        item.GetValue(text);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(item.GetValue(), c.value);
        EXPECT_EQ(item.GetType(), TavLXSParam::NumericParam);
    }
    TavLXSParam text("WELL", "", "ANY WELL", "");
    EXPECT_EQ(text.GetType(), TavLXSParam::TextParam);
    // A number item may hold -999.25 as well, as NULL does above, so GetType is what tells a text
    // from a number.
    EXPECT_EQ(text.GetValue(), -999.25);
}

TEST(TavLXSCurve, StartsNullAndIsBoundsChecked) {
    TavPetrix well;
    auto* curve = new TavLXSCurve(&well, 3, 2, "GR", "GAPI", "", "GAMMA RAY");
    well.AddCurve(curve);
    EXPECT_EQ(curve->GetIndex(), 2);
    EXPECT_EQ(curve->GetNumSamples(), 3);
    // Runs from one before the first sample to one past the last: -1 and 3 are out of bounds, 0 to
    // 2 are samples not yet written, and both kinds read as null.
    for (int i = -1; i <= 3; ++i) EXPECT_EQ(curve->GetValueAt(i), -999.25f) << i;
    curve->GetDataPointer()[1] = 42.5f;
    EXPECT_EQ(curve->GetValueAt(1), 42.5f);
    EXPECT_EQ(well.GetCurve("GR"), curve);
    EXPECT_EQ(TavLXSCurve::nSizeofValue, 4);
}

// Curves without samples (a header read alone makes many) may share their
// empty array; given samples, each has an array of its own.
TEST(TavLXSCurve, CurvesWithoutSamplesGetArraysOfTheirOwnWhenGivenSamples) {
    TavPetrix well;
    TavLXSCurve first(&well, 0, 1, "A", "", "", "");
    TavLXSCurve second(&well, 0, 2, "B", "", "", "");
    ASSERT_NE(first.GetDataPointer(), nullptr);
    EXPECT_EQ(first.GetValueAt(0), -999.25f);
    first.SetNumSamples(2);
    second.SetNumSamples(2);
    first.GetDataPointer()[0] = 1;
    second.GetDataPointer()[1] = 2;
    EXPECT_EQ(first.GetValueAt(0), 1);
    EXPECT_EQ(first.GetValueAt(1), -999.25f);
    EXPECT_EQ(second.GetValueAt(0), -999.25f);
    EXPECT_EQ(second.GetValueAt(1), 2);
}

// A curve that a load made awaits its samples: until the load hands it an
// array it reads as nulls, keeps awaiting when resized, and makes its array
// of nulls when asked for it.
TEST(CurveStorage, CurveAwaitingItsSamplesIsNullUntilHandedAnArray) {
    using wellport::detail::CurveStorage;
    TavPetrix well;
    std::unique_ptr<TavLXSCurve> curve(CurveStorage::MakeAwaitingSamples(&well, 4, 2, "GR", "GAPI", "", ""));
    EXPECT_TRUE(CurveStorage::AwaitsSamples(*curve));
    EXPECT_EQ(curve->GetNumSamples(), 4);
    EXPECT_EQ(curve->GetValueAt(3), -999.25f);
    EXPECT_EQ(curve->GetDoubleValueAt(3), -999.25);
    curve->SetNumSamples(6);
    EXPECT_TRUE(CurveStorage::AwaitsSamples(*curve));
    const TavLXSCurve& asConst = *curve;
    EXPECT_EQ(std::vector<float>(asConst.GetDataPointer(), asConst.GetDataPointer() + 6), std::vector<float>(6, -999.25f));
    EXPECT_FALSE(CurveStorage::AwaitsSamples(*curve));

    std::unique_ptr<TavLXSCurve> resized(CurveStorage::MakeAwaitingSamples(&well, 2, 3, "DT", "", "", ""));
    CurveStorage::MakeNullsIfAwaiting(*resized);
    EXPECT_EQ(std::vector<float>(resized->GetDataPointer(), resized->GetDataPointer() + 2), std::vector<float>(2, -999.25f));
}

// A curve given an unfilled array has its samples' room and keeps what is
// written there; resized, it keeps them and fills the new room with nulls.
TEST(CurveStorage, CurveGivenAnUnfilledArrayKeepsWhatIsWritten) {
    using wellport::detail::CurveStorage;
    TavPetrix well;
    {
        std::unique_ptr<TavLXSCurve> curve(CurveStorage::MakeAwaitingSamples(&well, 3, 2, "GR", "", "", ""));
        CurveStorage::MakeUnfilledArray(*curve);
        EXPECT_FALSE(CurveStorage::AwaitsSamples(*curve));
        for (int i = 0; i < 3; ++i) curve->GetDataPointer()[i] = static_cast<float>(4 + i);
        EXPECT_EQ(curve->GetValueAt(2), 6.0f);
        curve->SetNumSamples(4);
        EXPECT_EQ(std::vector<float>(curve->GetDataPointer(), curve->GetDataPointer() + 4),
                  (std::vector<float>{4, 5, 6, -999.25f}));
    }

    std::unique_ptr<TavLXSCurve> written = CurveStorage::MakeForOverwrite(&well, 2, 1, "DEPT", "M", "", "");
    EXPECT_FALSE(CurveStorage::AwaitsSamples(*written));
    EXPECT_EQ(written->GetNumSamples(), 2);
}

TEST(TavPetrix, DestructorDeletesEveryCurve) {
    // The counter is shared by the whole process, so it starts again here in case the test is
    // repeated.
    g_destroyed = 0;
    {
        TavPetrix well;
        well.AddCurve(new CountedCurve(&well, 1, 1, "DEPT", "M", "", ""));
        well.AddCurve(new CountedCurve(&well, 1, 2, "GR", "", "", ""));
    }
    // The inner block has ended, so the well's destructor has already run.
    EXPECT_EQ(g_destroyed, 2);
}

TEST(TavPetrix, RangeStartsNull) {
    TavPetrix well;
    EXPECT_EQ(well.GetStart(), -999.25);
    // The float and the double null compare equal to the same literal because 999.25 is a whole
    // number of quarters and so exact in both.
    EXPECT_EQ(well.GetNull(), -999.25f);
    EXPECT_EQ(well.GetNumSamples(), 0);
    EXPECT_STREQ(well.GetDepthUnit(), "");
}

// A regular depth is start + index * step worked out in decimal and rounded once to a double. For
// 1000, 0.1524 and index 2 that is 1000 + 0.3048 = 1000.3048.
TEST(TavPetrix, RegularDepthsAreTheDecimalGridWithoutBuiltUpError) {
    const struct {
        double start;
        double step;
        int index;
        double depth;
    } cases[] = {
        {1000, 0.1524, 2, 1000.3048},          // double arithmetic gives 1000.3048000000001
        {1000, 0.1, 10000, 2000},              // repeated additions give 1999.9999999991178
        {16389.9616, 0.1524, 0, 16389.9616},   // no float narrowing
        {16389.9616, 0.1524, 1, 16390.114},    // double arithmetic gives 16390.113999999998
        {0.1, 0.2, 1, 0.3},                    // 0.1 + 0.2 is 0.30000000000000004
        {1002.5, -0.5, 5, 1000},               // a decreasing grid
        {-999.25, 0.25, 3, -998.5},
        {1000, 0, 7, 1000},
        {1e300, 1e290, 1, 1e300 + 1e290},      // beyond exact decimals: one rounding
        {1000, 0.1524, -1, 999.8476},          // any index, not only the samples
    };
    for (const auto& c : cases) {
        TavPetrix well;
        well.SetStart(c.start);
        well.SetStep(c.step);
        // The comparison is exact on purpose: a tolerance would hide the last-digit errors that
        // these cases are about.
        EXPECT_EQ(well.GetDepth(c.index), c.depth) << c.start << " + " << c.index << " * " << c.step;
    }
}

// A well whose start, step and decimals are set again and again (one at a
// time, as a header and then the data set them) gives the depths of a grid
// made from the same values at once.
TEST(TavPetrix, RangeSetAgainGivesTheDepthsOfANewWell) {
    const struct {
        double start;
        double step;
        int decimals;
    } settings[] = {
        {1000, 0.1524, -1}, {1000, 0.1524, 3}, {1000.5, 0.1524, 3}, {1000.5, 0.5, -1}, {-0.0, 0.5, -1},
        {0.0, 0.5, -1},     {1e300, 0.5, -1},  {1e300, 1e290, 2},   {16389.9616, 0.1524, 2},
    };
    TavPetrix reused;
    for (const auto& s : settings) {
        reused.SetStart(s.start);
        reused.SetDepthDecimals(s.decimals);
        reused.SetStep(s.step);
        const wellport::detail::RegularDepths fresh(s.start, s.step, s.decimals);
        for (const int i : {0, 1, 2, 7, 1000}) {
            EXPECT_EQ(reused.GetDepth(i), fresh.At(i)) << s.start << " + " << i << " * " << s.step;
        }
    }
}

TEST(TavPetrix, RegularWellGivesEveryDepthAndIsNotIrregular) {
    TavPetrix well;
    well.SetStart(1000);
    well.SetStep(0.1524);
    well.SetNumSamples(3);
    EXPECT_FALSE(well.IsIrregular());
    EXPECT_EQ(well.GetDepths(), (std::vector<double>{1000, 1000.1524, 1000.3048}));
}

TEST(TavPetrix, IrregularWellKeepsEachDepthAndItsRange) {
    TavPetrix well;
    well.SetIrregularDepths({1000.1, 1000.35, 1002.0004});
    EXPECT_TRUE(well.IsIrregular());
    EXPECT_EQ(well.GetNumSamples(), 3);
    EXPECT_EQ(well.GetStart(), 1000.1);
    EXPECT_EQ(well.GetStop(), 1002.0004);
    // A step of 0 goes with irregular depths, so it cannot be used to compute them; GetDepth looks
    // them up, and an index outside the list gives null, unlike on a regular grid.
    EXPECT_EQ(well.GetStep(), 0);
    EXPECT_EQ(well.GetDepth(1), 1000.35);
    EXPECT_EQ(well.GetDepth(-1), -999.25);
    EXPECT_EQ(well.GetDepth(3), -999.25);
    EXPECT_EQ(well.GetDepths(), (std::vector<double>{1000.1, 1000.35, 1002.0004}));
    well.SetNumSamples(4);  // a count beyond the depths: the missing one is null
    EXPECT_EQ(well.GetDepths().back(), -999.25);
}

TEST(TavPetrix, NoIrregularDepthsLeaveTheWellRegularAndEmpty) {
    TavPetrix well;
    well.SetIrregularDepths({5, 6});
    // An empty list must also drop the two depths set before it, or the count would stay at 2.
    well.SetIrregularDepths({});
    EXPECT_FALSE(well.IsIrregular());
    EXPECT_EQ(well.GetNumSamples(), 0);
    EXPECT_TRUE(well.GetDepths().empty());
}

// Each name given is one of its own, whether its curve joins the well at once
// (as a header load adds them), later (as the column-text import does) or
// never, and whatever the well held before.
TEST(TavCurveNames, EachNameGivenIsOneOfItsOwn) {
    const struct {
        const char* name;
        bool addAtOnce;
        std::vector<std::string> names;
        std::vector<std::string> given;
    } cases[] = {
        {"added at once", true, {"GR", "GR", "DT", "GR_1", "GR", "", ""}, {"GR", "GR_1", "DT", "GR_1_1", "GR_2", "", "_1"}},
        {"added later", false, {"GR", "GR", "DT", "GR_1", "GR", "", ""}, {"GR", "GR_1", "DT", "GR_1_1", "GR_2", "", "_1"}},
        {"held before", true, {"SP", "SP", "SP_1"}, {"SP_1", "SP_2", "SP_1_1"}},
    };
    for (const auto& c : cases) {
        TavPetrix well;
        if (std::string(c.name) == "held before") well.AddCurve(new TavLXSCurve(&well, 0, 1, "SP", "", "", ""));
        TavCurveNames names(well);
        std::vector<std::string> given;
        for (const std::string& name : c.names) {
            given.push_back(names.Unique(name.c_str()).GetString());
            if (c.addAtOnce) {
                well.AddCurve(new TavLXSCurve(&well, 0, well.GetNumCurves() + 1, given.back().c_str(), "", "", ""));
            }
        }
        EXPECT_EQ(given, c.given) << c.name;
    }
}
