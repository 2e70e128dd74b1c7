// RegularDepths: start + i * step in whole decimal units, divided once.
#include "RegularDepths.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace wellport::detail {

namespace {

// Integers up to 2^53 are exact doubles, and so are powers of ten up to 10^22:
// their quotient is then the double nearest the decimal number.
constexpr std::int64_t kLargestExactInteger = std::int64_t{1} << 53;
constexpr int kMostDecimals = 22;
constexpr double kPowersOfTen[kMostDecimals + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

struct Decimal {
    std::int64_t units = 0;  // the value times 10^decimals
    int decimals = 0;
};

// The shortest decimal text of value as units of 10^-decimals, or false when
// it is not finite or its units would not be exact.
bool ToDecimal(double value, Decimal& decimal) {
    if (!std::isfinite(value)) return false;
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    const char* c = text;
    const bool negative = *c == '-';
    if (negative) ++c;
    std::int64_t digits = 0;
    int count = 0;
    for (; c < written.ptr && *c != 'e'; ++c) {
        if (*c == '.') continue;
        digits = digits * 10 + (*c - '0');
        ++count;
    }
    // After the 'e': a sign and the digits of the exponent.
    const bool negativeExponent = c + 1 < written.ptr && c[1] == '-';
    int exponent = 0;
    std::from_chars(c + 2, written.ptr, exponent);
    if (negativeExponent) exponent = -exponent;
    int decimals = count - 1 - exponent;
    for (; decimals < 0; ++decimals) {
        if (digits > kLargestExactInteger / 10) return false;
        digits *= 10;
    }
    if (decimals > kMostDecimals || digits > kLargestExactInteger) return false;
    decimal.units = negative ? -digits : digits;
    decimal.decimals = decimals;
    return true;
}

// units * 10^places, or false when the result leaves the exact integers.
bool Scale(std::int64_t& units, int places) {
    for (; places > 0; --places) {
        if (std::llabs(units) > kLargestExactInteger / 10) return false;
        units *= 10;
    }
    return true;
}

}  // namespace

RegularDepths::Converted RegularDepths::Convert(double value) {
    Decimal decimal;
    const bool converted = ToDecimal(value, decimal);
    return {value, converted, decimal.units, decimal.decimals};
}

bool RegularDepths::Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

RegularDepths::RegularDepths(double start, double step, int decimals)
    : m_first(Convert(start)), m_increment(Convert(step)) {
    Build(decimals);
}

void RegularDepths::Reset(double start, double step, int decimals) {
    if (!Same(start, m_first.value)) m_first = Convert(start);
    if (!Same(step, m_increment.value)) m_increment = Convert(step);
    Build(decimals);
}

void RegularDepths::Build(int decimals) {
    m_decimal = false;
    m_startUnits = 0;
    m_stepUnits = 0;
    m_unitsPerOne = 1;
    m_unitsPerWritten = 1;
    m_writtenPerOne = decimals >= 0 && decimals <= kMostDecimals ? kPowersOfTen[decimals] : 0;
    if (!m_first.decimal || !m_increment.decimal) return;
    std::int64_t startUnits = m_first.units;
    std::int64_t stepUnits = m_increment.units;
    const int places = m_first.decimals > m_increment.decimals ? m_first.decimals : m_increment.decimals;
    if (!Scale(startUnits, places - m_first.decimals) || !Scale(stepUnits, places - m_increment.decimals)) return;
    m_startUnits = startUnits;
    m_stepUnits = stepUnits;
    m_unitsPerOne = kPowersOfTen[places];
    m_decimal = true;
    if (m_writtenPerOne > 0 && decimals < places) {
        m_unitsPerWritten = static_cast<std::int64_t>(kPowersOfTen[places - decimals]);
        m_unitsPerOne = m_writtenPerOne;
    }
}

double RegularDepths::At(std::int64_t i) const {
    if (m_decimal) {
        __int128 units = static_cast<__int128>(m_startUnits) + static_cast<__int128>(m_stepUnits) * i;
        if (m_unitsPerWritten > 1) {
            // Half a written unit rounds away from zero.
            const __int128 half = m_unitsPerWritten / 2;
            units = (units >= 0 ? units + half : units - half) / m_unitsPerWritten;
        }
        if (units <= kLargestExactInteger && units >= -kLargestExactInteger) {
            return static_cast<double>(static_cast<std::int64_t>(units)) / m_unitsPerOne;
        }
    }
    // Beyond exact decimals: one rounding of the exact product and sum, then
    // the written decimals.
    const double depth = std::fma(static_cast<double>(i), m_increment.value, m_first.value);
    if (m_writtenPerOne > 0 && std::fabs(depth * m_writtenPerOne) < static_cast<double>(kLargestExactInteger)) {
        return std::round(depth * m_writtenPerOne) / m_writtenPerOne;
    }
    return depth;
}

}  // namespace wellport::detail
