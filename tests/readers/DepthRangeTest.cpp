/*
 * Pins down the tolerant comparisons, rounding, snapping and sample counting used on depths, then
 * checks how a reader turns raw start, stop and step into a well's depth range. The range tests
 * set the reader's fields directly, let it resolve them into the well, and compare the well's
 * values with the STRT, STOP and STEP items added to it. The expected ranges follow from the
 * helper rules: depths move to multiples of the step, and the count includes both ends.
 */
#include <wellport/readers/NumericHelpers.h>

#include "readers/ReaderProbe.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using wellport::kTolerance;

TEST(NumericHelpers, ToleranceBoundaries) {
    const double t = kTolerance;
    EXPECT_EQ(t, 1.1920928955078125e-7);
    // A difference of exactly one tolerance still counts as equal, so the strict comparisons only
    // hold beyond it.
    EXPECT_EQ(ApproxEqual(0, t), 1);
    EXPECT_EQ(ApproxEqual(0, 2 * t), 0);
    EXPECT_EQ(ApproxGreater(t, 0), 0);
    EXPECT_EQ(ApproxGreater(2 * t, 0), 1);
    EXPECT_EQ(ApproxLess(-t, 0), 0);
    EXPECT_EQ(ApproxLess(-2 * t, 0), 1);
    EXPECT_EQ(ApproxGreaterEqual(-t, 0), 1);
    EXPECT_EQ(ApproxLessEqual(t, 0), 1);
    EXPECT_EQ(IsNullValue(-999.25), 1);
    // Tighter than ApproxEqual: a value one whole tolerance away is no longer null.
    EXPECT_EQ(IsNullValue(-999.25 - t), 0);
    EXPECT_EQ(IsNullValue(-999.25 + t), 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The sum is zero only if NaN fails each test, including equality with itself.
    EXPECT_EQ(ApproxEqual(nan, nan) + ApproxGreater(nan, 0) + ApproxLess(nan, 0) + IsNullValue(nan), 0);
}

TEST(NumericHelpers, RoundingSnappingCounting) {
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_EQ(RoundHalfAway(2.4999), 2);
    EXPECT_EQ(RoundHalfAway(kTolerance), 0);
    // Results outside the int range saturate, and NaN gives 0, so no undefined conversion takes
    // place.
    EXPECT_EQ(RoundHalfAway(1e300), INT_MAX);
    EXPECT_EQ(RoundHalfAway(-1e300), INT_MIN);
    EXPECT_EQ(RoundHalfAway(std::nan("")), 0);

    EXPECT_EQ(SnapToStep(1000.26, 0.5), 1000.5);
    // 1000.25 / 0.5 is 2000.5, a tie that rounds away from zero to 2001, hence 1000.5.
    EXPECT_EQ(SnapToStep(1000.25, 0.5), 1000.5);
    EXPECT_EQ(SnapToStep(1000.24, 0.5), 1000.0);
    EXPECT_EQ(SnapToStep(-10.25, 0.5), -10.5);
    // A null or zero step leaves the depth as it is.
    EXPECT_EQ(SnapToStep(7.3, -999.25), 7.3);
    EXPECT_EQ(SnapToStep(7.3, 0), 7.3);
    EXPECT_EQ(SnapToStep(1e12, 0.5), 1e12);  // quotient beyond the int range: as read

    EXPECT_EQ(CountSamples(0, 10, 3), 4);
    // The interval count is rounded: 10.5 / 3 is 3.5, so 4 intervals and 5 samples, while 10 / 3
    // gives 3 and 4.
    EXPECT_EQ(CountSamples(0, 10.5, 3), 5);
    // Equal ends, even if only within the tolerance, mean no samples, not one.
    EXPECT_EQ(CountSamples(5, 5, 1), 0);
    EXPECT_EQ(CountSamples(5, 5 + kTolerance, 1), 0);
    EXPECT_EQ(CountSamples(0, 10, 0), 0);
    EXPECT_EQ(CountSamples(0, 1e12, 0.5), INT_MAX);
}

namespace {

struct Range {
    double start, stop, step;
    const char* unitIn;
    double wantStart, wantStop, wantStep;
    const char* wantUnit;
    int wantFlipped;
    int wantSamples;
};

}  // namespace

TEST(DepthRange, ResolveNormalisesAndAddsTheItems) {
    // With step 0.1524, 100 snaps to 656 steps and 200 to 1312, which gives 657 samples. The two
    // rows from 0 to 1 differ only in their step yet want M and F, so the unit there follows the
    // step. In the last row the null step is negated like a negative one; both depths then snap to
    // 0 and no samples remain.
    const Range cases[] = {
        {1000, 5000, 0.5, "F", 1000, 5000, 0.5, "F", 0, 8001},
        {1000, 5000, -0.5, "", 1000, 5000, 0.5, "F", 1, 8001},
        {5000, 1000, 0.5, "", 1000, 5000, 0.5, "F", 1, 8001},
        {5000, 1000, -0.5, "", 1000, 5000, 0.5, "F", 1, 8001},
        {100, 200, 0.1524, "", 99.9744, 199.9488, 0.1524, "M", 0, 657},
        {1000.25, 1002, 0.5, "", 1000.5, 1002, 0.5, "F", 0, 4},
        {0, 1, 0.25, "", 0, 1, 0.25, "M", 0, 5},
        {0, 1, 0.49, "", 0, 0.98, 0.49, "F", 0, 3},
        {0, 2, 1, "ft", 0, 2, 1, "ft", 0, 3},
        {10, 20, -999.25, "", 0, 0, 999.25, "F", 1, 0},
    };
    for (const auto& c : cases) {
        ProbeReader reader;
        TavPetrix well;
        reader.m_start = c.start;
        reader.m_stop = c.stop;
        reader.m_step = c.step;
        reader.m_depthUnit = c.unitIn;
        reader.ResolveWellParams(well);
        reader.SetupStepValues();
        const std::string label = std::to_string(c.start) + " " + std::to_string(c.stop) + " " + std::to_string(c.step);
        // Snapped depths are products that may carry a rounding error; the step changes at most
        // its sign and is compared exactly.
        EXPECT_NEAR(well.GetStart(), c.wantStart, 1e-9) << label;
        EXPECT_NEAR(well.GetStop(), c.wantStop, 1e-9) << label;
        EXPECT_EQ(well.GetStep(), c.wantStep) << label;
        EXPECT_STREQ(well.GetDepthUnit(), c.wantUnit) << label;
        EXPECT_EQ(reader.IsFlipped(), c.wantFlipped) << label;
        EXPECT_EQ(reader.GetNumSamples(), c.wantSamples) << label;
        // Stops here on a wrong count, because the loop below dereferences three items.
        ASSERT_EQ(well.GetNumParams(), 3) << label;
        const char* names[] = {"STRT", "STOP", "STEP"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_STREQ(well.GetParamAt(i)->GetMnem(), names[i]);
            EXPECT_STREQ(well.GetParamAt(i)->GetUnit(), c.wantUnit);
            EXPECT_STREQ(well.GetParamAt(i)->GetDesc(), "");
        }
    }
}

TEST(DepthRange, ItemsCarryFourDecimalsWhileTheWellKeepsFullPrecision) {
    ProbeReader reader;
    TavPetrix well;
    reader.m_start = 1000.123456;
    reader.m_stop = 2000;
    // Both depths are whole multiples of this step, so snapping leaves them in place. The STEP
    // item rounds to 0, so the range cannot be rebuilt from the items.
    reader.m_step = 1e-6;
    reader.ResolveWellParams(well);
    EXPECT_NEAR(well.GetStart(), 1000.123456, 1e-9);
    EXPECT_EQ(well.GetParam("STRT")->GetValue(), 1000.1235);
    EXPECT_EQ(well.GetParam("STEP")->GetValue(), 0.0);
}
