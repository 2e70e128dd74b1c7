// The depths of a regularly sampled well: start + i * step for sample i,
// taken as the decimal numbers that the shortest texts of start and step
// spell. 1000 + 2 * 0.1524 is then the double nearest 1000.3048, not the
// 1000.3048000000001 that double arithmetic gives, and no depth depends on
// the ones before it.
#pragma once

#include <cstdint>

namespace wellport::detail {

class RegularDepths {
public:
    RegularDepths(double start, double step);

    double At(std::int64_t i) const;

private:
    double m_start;
    double m_step;
    // start and step as whole numbers of 10^-decimals, when both are short
    // enough decimals for exact integer arithmetic.
    bool m_decimal;
    std::int64_t m_startUnits;
    std::int64_t m_stepUnits;
    double m_unitsPerOne;
};

}  // namespace wellport::detail
