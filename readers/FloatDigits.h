// Whether a data value's 32-bit float holds the number as it was written, and
// the number a float stands for: the shortest text that reads back as the
// float, which is what an exact save writes for it.
#pragma once

#include <cmath>
#include <string_view>

namespace wellport::detail {

// True when the value narrowed to a float comes back with the digits it was
// written with: the float lies within half a unit of the text's last decimal
// (20080725 narrows to 20080724, 1577836800.5 to 1577836800, and neither
// does; 45.6 narrows to 45.59999847 and does). value is the double the text
// was read as, and finite within a float's range; a curve whose values all
// pass loses nothing in its floats.
bool FloatKeepsNumber(double value, std::string_view text);

// The same rule for a value whose text had decimals digits after its point
// (0 to kMostKeptDecimals, an exponent's power of ten counted in), as the
// number parser tells them: FloatKeepsNumber without a look at the text.
inline constexpr int kMostKeptDecimals = 22;
bool FloatKeepsDecimals(double value, int decimals);

// The double that the shortest fixed-point text of value reads as: 45.6f gives 45.6, not
// 45.59999847412109375.
double DoubleOfShortestFloat(float value);

namespace float_digits {

// Half a unit of the nth decimal.
inline constexpr double kHalfUnits[kMostKeptDecimals + 1] = {
    5e-1,  5e-2,  5e-3,  5e-4,  5e-5,  5e-6,  5e-7,  5e-8,  5e-9,  5e-10, 5e-11, 5e-12,
    5e-13, 5e-14, 5e-15, 5e-16, 5e-17, 5e-18, 5e-19, 5e-20, 5e-21, 5e-22, 5e-23};
// How near half a unit a float counts as a tie, relative to the half unit.
inline constexpr double kTieBand = 1e-9;
// A few units of the last bit of a double, relative to its value.
inline constexpr double kDoubleError = 1e-15;

// A float about half a unit from the value: printed with those decimals it
// rounds to the even neighbour, which is the number as written or not.
bool TieKeepsNumber(double back, double value, int decimals);

}  // namespace float_digits

// Inline: the load decides this for every value of a data block, and nearly
// every value is clearly within half a unit or clearly not.
[[gnu::always_inline]] inline bool FloatKeepsDecimals(double value, int decimals) {
    using namespace float_digits;
    const double back = static_cast<float>(value);
    // The double of the text is itself rounded, by up to a few units of its
    // last bit, so the band of a tie grows with the value.
    const double half = kHalfUnits[decimals];
    const double distance = std::fabs(back - value);
    const double band = half * kTieBand + std::fabs(value) * kDoubleError;
    if (distance < half - band || back == value) return true;
    if (distance > half + band) return false;
    return TieKeepsNumber(back, value, decimals);
}

}  // namespace wellport::detail
