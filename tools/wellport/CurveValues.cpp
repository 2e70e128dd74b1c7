// Null samples, curve ranges and the index curve.
#include "CurveValues.h"

#include <wellport/petrix/TavLXSCurve.h>
#include <wellport/petrix/TavPetrix.h>

#include <algorithm>
#include <cmath>

// Tells absent samples from values, reduces a curve to the count and range of its values, and
// picks out the index curve. RangeOf skips what IsNullSample rejects, NaN included, which equals
// nothing and so needs its own test.
bool IsNullSample(float value, float wellNull) {
    return std::isnan(value) || value == wellNull || value == TavPetrix::kNullValue;
}

CurveRange RangeOf(const TavLXSCurve& curve, float wellNull) {
    CurveRange range;
    const float* values = curve.GetDataPointer();
    for (int i = 0; i < curve.GetNumSamples(); ++i) {
        const float value = values[i];
        if (IsNullSample(value, wellNull)) continue;
        // The first value sets both ends, so the zeros that CurveRange starts with never widen a
        // range such as 5 to 9.
        if (range.count == 0) {
            range.minimum = range.maximum = value;
        } else {
            range.minimum = std::min(range.minimum, value);
            range.maximum = std::max(range.maximum, value);
        }
        ++range.count;
    }
    return range;
}

bool IsIndexCurve(const TavPetrix& well, const TavLXSCurve& curve) {
    if (const TavLXSCurve* index = well.GetIndexCurve()) return &curve == index;
    const CString name = curve.GetMnem();
    return curve.GetIndex() == 1 || name.CompareNoCase("DEPT") == 0 || name.CompareNoCase("DEPTH") == 0;
}
