// CurveStorage: how the library's loaders make curves and hand them their
// samples without a pass that fills an array with nulls first or copies a
// filled buffer into it. Hosts make curves with the public constructor,
// whose array starts as the null value; nothing here is part of the well
// model's interface.
#pragma once

#include <wellport/petrix/TavLXSCurve.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

class TavPetrix;

namespace wellport::detail {

class CurveStorage {
public:
    // An array of count floats, not written: a loader fills it.
    static std::shared_ptr<float[]> MakeArray(std::size_t count) { return TavLXSCurve::MakeArray(count); }

    // A curve of numSamples samples whose array is not made yet: the load
    // that makes it gives it an array to write (MakeUnfilledArray) or, should it not, the
    // curve makes its array of nulls when it is first asked for it
    // (MakeNullsIfAwaiting).
    static TavLXSCurve* MakeAwaitingSamples(TavPetrix* well, int numSamples, int index, const char* mnemonic,
                                            const char* unit, const char* valueText, const char* description) {
        auto* curve = new TavLXSCurve(well, 0, index, mnemonic, unit, valueText, description);
        curve->m_values.reset();
        curve->m_numSamples = std::max(numSamples, 0);
        return curve;
    }

    // A curve of numSamples samples whose array is made and not written:
    // the caller writes every sample before anything reads the curve, and
    // its pages are first touched where it does.
    static std::unique_ptr<TavLXSCurve> MakeForOverwrite(TavPetrix* well, int numSamples, int index,
                                                         const char* mnemonic, const char* unit,
                                                         const char* valueText, const char* description) {
        std::unique_ptr<TavLXSCurve> curve(
            MakeAwaitingSamples(well, numSamples, index, mnemonic, unit, valueText, description));
        curve->m_values = MakeArray(static_cast<std::size_t>(curve->m_numSamples));
        return curve;
    }

    static bool AwaitsSamples(const TavLXSCurve& curve) { return !curve.m_values; }

    // Gives a curve that awaits its samples an array of its own that is not
    // written: the caller writes every one of its GetNumSamples() samples
    // before anything reads the curve.
    static void MakeUnfilledArray(TavLXSCurve& curve) {
        curve.m_values = MakeArray(static_cast<std::size_t>(curve.m_numSamples));
    }

    // Gives a curve that awaits its samples the array values of
    // GetNumSamples() floats, on the same terms as MakeUnfilledArray.
    static void GiveArray(TavLXSCurve& curve, std::shared_ptr<float[]> values) { curve.m_values = std::move(values); }

    // Gives a curve that still awaits its samples its array of nulls.
    static void MakeNullsIfAwaiting(TavLXSCurve& curve) {
        if (!curve.m_values) curve.MakeNullValues();
    }
};

}  // namespace wellport::detail
