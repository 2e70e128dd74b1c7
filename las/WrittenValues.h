// The curve values that a LAS save writes, curve by curve in the order of the
// saved curves: a curve's own samples, the null value beyond them. A gap (the
// -999.25 that marks a sample no file filled), a NaN and an infinity are
// written as the well's own null value, so that every written value reads
// back and every gap reads back as the file's null. A curve that keeps its
// values as doubles is written from them.
#pragma once


#include <cmath>
#include <vector>

#include "external/WellModel.h"
#include "readers/FloatDigits.h"

class WrittenValues {
public:
    explicit WrittenValues(const TavPetrix& well);

    int NumCurves() const { return static_cast<int>(m_curves.size()); }
    float Null() const { return m_null; }
    float At(int curve, int i) const {
        const Curve& from = m_curves[static_cast<std::size_t>(curve)];
        const float value = i < from.count ? from.data[i] : kGap;
        return std::isfinite(value) && value != kGap ? value : m_null;
    }
    // Whether curve keeps doubles, and its value at i as a double: the kept
    // double where it still narrows to the float (a host may have changed
    // the float since), otherwise the number the float of At stands for.
    bool HasDoubles(int curve) const { return m_curves[static_cast<std::size_t>(curve)].doubles != nullptr; }
    double DoubleAt(int curve, int i) const {
        const Curve& from = m_curves[static_cast<std::size_t>(curve)];
        const float value = At(curve, i);
        if (from.doubles && i < from.count && value == from.data[i] &&
            static_cast<float>(from.doubles[i]) == value) {
            return from.doubles[i];
        }
        return from.doubles ? wellport::detail::DoubleOfShortestFloat(value) : value;
    }

private:
    // What a sample holds that no file filled.
    static constexpr float kGap = TavPetrix::kNullValue;

    struct Curve {
        const float* data;
        const double* doubles;
        int count;
    };
    std::vector<Curve> m_curves;
    float m_null;
};
