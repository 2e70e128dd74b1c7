// The number parsers of the header and the LAS data. Both skip leading spaces
// and tabs and then take an optional sign and decimal digits with at most one
// point, at least one digit among them, and nothing after; a value beyond the
// range of a double is no number. Each stores the value and returns 1, or
// stores the null value -999.25 and returns 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wellport::detail {

// The plain decimal form only: whether a header item's value is a number,
// so that a well name such as 1E5 stays text.
int ParseNumber(double* value, const char* text);
// The decimal form, or a decimal followed by an exponent (1.5E-03, 2e5): a
// data word, and the STRT, STOP, STEP and NULL items.
int ParseNumberWithExponent(double* value, const char* text);
// ParseNumberWithExponent of a word that need not end the text it lies in,
// read in place.
int ParseWordWithExponent(double* value, std::string_view word);

// The usual data word, read at once: an optional sign, digits and at most one
// point, at least one digit, in at most kPlainWordBytes bytes. Its digits
// never fill a double's exact integers, so its value is their integer over
// an exact power of ten, correctly rounded: the value ParseWordWithExponent
// gives it. decimals is the count of digits after the point. Inline: it runs
// for every value of a data block.
inline constexpr std::size_t kPlainWordBytes = 15;
inline constexpr double kPlainPowersOfTen[kPlainWordBytes] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14};

// Reads the plain form from first on and gives where it stops, at end or at
// the first character that cannot go on with it. When that is the end of
// the word, the word is plain if it is at most kPlainWordBytes long and
// anyDigit is set, and value and decimals are then its value and its
// decimals; otherwise they mean nothing.
[[gnu::always_inline]] inline const char* ReadPlainForm(const char* first, const char* end, double& value,
                                                        int& decimals, bool& anyDigit) {
    const char* p = first;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) ++p;
    const char* const digits = p;
    // Unsigned, so that the digits of a long word wrap rather than overflow;
    // such a word is not plain.
    std::uint64_t accumulated = 0;
    for (unsigned digit; p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) {
        accumulated = accumulated * 10 + digit;
    }
    const char* const integerEnd = p;
    const char* fraction = p;
    if (p != end && *p == '.') {
        fraction = ++p;
        for (unsigned digit; p != end && (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9; ++p) {
            accumulated = accumulated * 10 + digit;
        }
    }
    anyDigit = integerEnd != digits || p != fraction;
    decimals = static_cast<int>(p - fraction);
    if (decimals >= static_cast<int>(kPlainWordBytes)) decimals = 0;  // not plain; keeps the table's bounds
    // The sign goes on the double, so that -0.0000 reads as a negative zero.
    const double magnitude = static_cast<double>(accumulated) / kPlainPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
}

// True, with the word's value and decimals, when the whole word is plain;
// false, the two meaning nothing, for any other word, which takes
// ParseWordWithExponent's whole rule.
[[gnu::always_inline]] inline bool ParsePlainWord(std::string_view word, double& value, int& decimals) {
    const char* const end = word.data() + word.size();
    bool anyDigit = false;
    return word.size() <= kPlainWordBytes && ReadPlainForm(word.data(), end, value, decimals, anyDigit) == end &&
           anyDigit;
}

}  // namespace wellport::detail
