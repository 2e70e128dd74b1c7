// The depths of a regularly sampled well: start + i * step for sample i,
// taken as the decimal numbers that the shortest texts of start and step
// spell. 1000 + 2 * 0.1524 is then the double nearest 1000.3048, not the
// 1000.3048000000001 that double arithmetic gives, and no depth depends on
// the ones before it. A well whose file wrote its depths with fewer decimals
// than the grid has (STEP 0.1524, depths to three decimals) gives each depth
// rounded to those decimals, as the file wrote it.
#pragma once

#include <cstdint>

namespace wellport::detail {

class RegularDepths {
public:
    // decimals: the decimals the depths are written with, or -1 for the grid's own.
    RegularDepths(double start, double step, int decimals = -1);

    // The grid of another start, step or decimals. A start or step that stays
    // as it was keeps its decimal form: a header sets the start, the step and
    // the decimals one after the other, and the shortest text of a double
    // is the costly part.
    void Reset(double start, double step, int decimals = -1);

    double At(std::int64_t i) const;

private:
    // A value and its decimal form, when it has one.
    struct Converted {
        double value;
        bool decimal;
        std::int64_t units;  // the value times 10^decimals
        int decimals;
    };
    static Converted Convert(double value);
    static bool Same(double a, double b);
    // Works out the grid from the two converted values.
    void Build(int decimals);

    Converted m_first;
    Converted m_increment;
    // start and step as whole numbers of 10^-decimals, when both are short
    // enough decimals for exact integer arithmetic.
    bool m_decimal;
    std::int64_t m_startUnits;
    std::int64_t m_stepUnits;
    double m_unitsPerOne;
    // Rounding to the written decimals: the grid's units per written unit
    // (1 when the grid has no more decimals), or, beyond exact decimals,
    // the written units per one (0 for none).
    std::int64_t m_unitsPerWritten;
    double m_writtenPerOne;
};

}  // namespace wellport::detail
