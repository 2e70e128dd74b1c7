// PutFixed4: the value is m * 2^e exactly; value * 10^4 is then an integer
// times a power of two, which 128-bit arithmetic rounds exactly, ties to
// even as printf does. Values of 10^15 and more, and nan and inf, go to the
// standard library's fixed notation, which is printf's in the C locale
// whatever locale the host has set.
#include "readers/FixedNumber.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace wellport::detail {

namespace {

constexpr double kDirectLimit = 1e15;  // value * 10^4 stays below 2^64
constexpr int kMantissaBits = 52;
constexpr int kExponentMask = 0x7FF;
constexpr int kExponentBias = 1075;  // bias plus mantissa bits
constexpr std::uint64_t kDecimalScale = 10000;

// "00" to "99", two characters each.
constexpr char kDigitPairs[] =
    "0001020304050607080910111213141516171819"
    "2021222324252627282930313233343536373839"
    "4041424344454647484950515253545556575859"
    "6061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// |value| * 10^4 rounded to the nearest integer, ties to even.
std::uint64_t ScaledMagnitude(std::uint64_t bits) {
    const int biased = static_cast<int>((bits >> kMantissaBits) & kExponentMask);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << kMantissaBits) - 1);
    int exponent = 1 - kExponentBias;  // subnormal
    if (biased != 0) {
        mantissa |= std::uint64_t{1} << kMantissaBits;
        exponent = biased - kExponentBias;
    }
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * kDecimalScale;
    if (exponent >= 0) return static_cast<std::uint64_t>(scaled << exponent);
    const int shift = -exponent;
    // scaled < 2^67, so beyond this shift even the rounding cannot reach 1.
    if (shift >= 68) return 0;
    const unsigned __int128 one = 1;
    const std::uint64_t quotient = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 remainder = scaled & ((one << shift) - 1);
    const unsigned __int128 half = one << (shift - 1);
    return quotient + ((remainder > half || (remainder == half && (quotient & 1))) ? 1 : 0);
}

// Writes the digits of n without leading zeros ("0" for 0) and returns the end.
char* PutInteger(char* out, std::uint64_t n) {
    char digits[24];
    char* start = digits + sizeof digits;
    while (n >= 100) {
        start -= 2;
        std::memcpy(start, kDigitPairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (n >= 10) {
        start -= 2;
        std::memcpy(start, kDigitPairs + 2 * n, 2);
    } else {
        *--start = static_cast<char>('0' + n);
    }
    const std::size_t length = static_cast<std::size_t>(digits + sizeof digits - start);
    std::memcpy(out, start, length);
    return out + length;
}

int IntegerLength(std::uint64_t n) {
    int length = 1;
    while (n >= 10) {
        n /= 10;
        ++length;
    }
    return length;
}

// Right-aligns a text of the given length in width: writes the leading
// blanks and returns where the text goes.
char* PadLeft(char* out, int length, int width) {
    if (length >= width) return out;
    std::memset(out, ' ', static_cast<std::size_t>(width - length));
    return out + (width - length);
}

char* PutAligned(char* out, const char* text, const char* end, int width) {
    const int length = static_cast<int>(end - text);
    out = PadLeft(out, length, width);
    std::memcpy(out, text, static_cast<std::size_t>(length));
    return out + length;
}

}  // namespace

char* PutFixed4(char* out, double value, int width) {
    if (!(value < kDirectLimit && value > -kDirectLimit)) {
        char text[kFixed4MaxChars];
        return PutAligned(out, text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4).ptr, width);
    }
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t scaled = ScaledMagnitude(bits);
    const std::uint64_t integer = scaled / kDecimalScale;
    const unsigned fraction = static_cast<unsigned>(scaled % kDecimalScale);
    out = PadLeft(out, (negative ? 1 : 0) + IntegerLength(integer) + 5, width);
    if (negative) *out++ = '-';
    out = PutInteger(out, integer);
    *out++ = '.';
    std::memcpy(out, kDigitPairs + 2 * (fraction / 100), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (fraction % 100), 2);
    return out + 4;
}

namespace {

constexpr int kClassicDecimals = 4;

template <typename Number>
char* ShortestDigits(char* digits, std::size_t room, Number value) {
    return std::to_chars(digits, digits + room, value, std::chars_format::fixed).ptr;
}

int DecimalsOf(const char* begin, const char* end) {
    const char* point = static_cast<const char*>(std::memchr(begin, '.', static_cast<std::size_t>(end - begin)));
    return point == nullptr ? 0 : static_cast<int>(end - point - 1);
}

template <typename Number>
char* PutShortest(char* out, Number value, int width) {
    // Without a width the text goes straight to its place.
    if (width <= 0) return ShortestDigits(out, sizeof(Number) == sizeof(float) ? kFloatShortestMaxChars : kShortestMaxChars, value);
    char digits[kShortestMaxChars];
    return PutAligned(out, digits, ShortestDigits(digits, sizeof digits, value), width);
}

// A text of four decimals or fewer reads back as value exactly when the
// shortest one does: "%.4f" then lies within half a unit of the last place
// of value, and so reads back as value too.
template <typename Number>
char* PutAtLeast4(char* out, Number value, int width) {
    char digits[kShortestMaxChars];
    const char* end = ShortestDigits(digits, sizeof digits, value);
    if (DecimalsOf(digits, end) <= kClassicDecimals) return PutFixed4(out, static_cast<double>(value), width);
    return PutAligned(out, digits, end, width);
}

}  // namespace

char* PutShortestFixed(char* out, double value, int width) { return PutShortest(out, value, width); }
char* PutShortestFixed(char* out, float value, int width) { return PutShortest(out, value, width); }
char* PutFixedAtLeast4(char* out, double value, int width) { return PutAtLeast4(out, value, width); }
char* PutFixedAtLeast4(char* out, float value, int width) { return PutAtLeast4(out, value, width); }

}  // namespace wellport::detail
