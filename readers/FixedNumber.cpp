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

// The shortest text of a float of magnitude from 2^-14 up to 2^14 whose
// shortest text has at most four decimals, the common case of log values,
// found with integer arithmetic; nullptr where this does not apply. The
// shortest text is the one of fewest digits that reads back as the float,
// and the nearest to it of those. A text reads back as the float when it
// lies strictly within half the gap to each neighbouring float. Of the
// multiples of 10^-4 only the nearest can be the shortest text: when it lies
// within, fewer decimals are those of its trailing zeros, and, where the
// gap is wider than 10^-4 (from 2^10 up), those of a nearest multiple of
// 10^-3, 10^-2 ... that lies within too. A multiple on the edge, or a float
// midway between two multiples, is left to the standard library.
class ShortFloat {
public:
    explicit ShortFloat(float value) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        m_negative = (bits >> 31) != 0;
        const int biased = static_cast<int>((bits >> kMantissaBits) & 0xFF);
        const std::uint32_t fraction = bits & ((std::uint32_t{1} << kMantissaBits) - 1);
        m_zero = biased == 0 && fraction == 0;
        // |value| = mantissa * 2^-shift.
        m_shift = kShift - biased;
        m_mantissa = fraction | (std::uint64_t{1} << kMantissaBits);
        m_powerOfTwo = fraction == 0;
    }

    // The text, or nullptr.
    char* Put(char* out) const {
        std::uint64_t nearest = 0;
        int decimals = 0;
        if (!Find(nearest, decimals)) return nullptr;
        if (m_negative) *out++ = '-';
        std::uint64_t decimalDigits = 0;
        out = PutInteger(out, IntegerPart(nearest, decimals, decimalDigits));
        if (decimals == 0) return out;
        *out++ = '.';
        for (int k = decimals - 1; k >= 0; --k) {
            out[k] = static_cast<char>('0' + decimalDigits % 10);
            decimalDigits /= 10;
        }
        return out + decimals;
    }

    // The length of the text, or 0.
    int Length() const {
        std::uint64_t nearest = 0;
        int decimals = 0;
        if (!Find(nearest, decimals)) return 0;
        std::uint64_t decimalDigits = 0;
        return (m_negative ? 1 : 0) + IntegerLength(IntegerPart(nearest, decimals, decimalDigits)) +
               (decimals > 0 ? decimals + 1 : 0);
    }

private:
    static constexpr int kMantissaBits = 23;
    static constexpr int kShift = 127 + kMantissaBits;  // bias plus mantissa bits
    static constexpr int kNearestShift = 10;            // below 2^14
    static constexpr int kNarrowGapShift = 14;          // below 2^10
    static constexpr int kFarthestShift = 37;           // from 2^-14
    static constexpr int kMostDecimals = 4;
    static constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};

    // The text as nearest * 10^-decimals, when this way finds it.
    bool Find(std::uint64_t& nearest, int& decimals) const {
        if (m_zero) {
            nearest = 0;
            decimals = 0;
            return true;
        }
        if (m_shift < kNearestShift || m_shift > kFarthestShift) return false;
        if (Within(kMostDecimals, nearest) != kInside) return false;
        decimals = kMostDecimals;
        while (decimals > 0 && nearest % 10 == 0) {
            nearest /= 10;
            --decimals;
        }
        // Below 2^10 the gap is narrower than 10^-4: no other multiple lies within.
        for (std::uint64_t fewer = 0; m_shift < kNarrowGapShift && decimals > 0;) {
            const Place place = Within(decimals - 1, fewer);
            if (place == kOnEdge) return false;
            if (place == kOutside) break;
            nearest = fewer;
            --decimals;
        }
        return true;
    }

    enum Place { kInside, kOnEdge, kOutside };

    // number over 10^decimals, and the decimals it drops, by divisions the
    // compiler makes multiplications.
    static std::uint64_t IntegerPart(std::uint64_t number, int decimals, std::uint64_t& dropped) {
        switch (decimals) {
            case 1: dropped = number % 10; return number / 10;
            case 2: dropped = number % 100; return number / 100;
            case 3: dropped = number % 1000; return number / 1000;
            case 4: dropped = number % 10000; return number / 10000;
            default: dropped = 0; return number;
        }
    }

    // Where the multiple of 10^-decimals nearest to |value| lies; nearest
    // becomes that multiple over 10^-decimals.
    Place Within(int decimals, std::uint64_t& nearest) const {
        const std::uint64_t scale = kPowersOfTen[decimals];
        const std::uint64_t scaled = m_mantissa * scale;
        const std::uint64_t rest = scaled & ((std::uint64_t{1} << m_shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (m_shift - 1);
        if (rest == half) return kOnEdge;
        nearest = (scaled >> m_shift) + (rest > half ? 1 : 0);
        // The distance of the multiple from |value| and half the gaps to the
        // neighbours, in units of 2^-(shift + 2) * 10^-decimals; the gap
        // below a power of two is half the one above it.
        const __int128 distance = (static_cast<__int128>(nearest) << (m_shift + 2)) - 4 * static_cast<__int128>(scaled);
        const __int128 above = 2 * static_cast<__int128>(scale);
        const __int128 below = m_powerOfTwo ? above / 2 : above;
        if (distance == above || distance == -below) return kOnEdge;
        return distance < above && distance > -below ? kInside : kOutside;
    }

    bool m_negative;
    bool m_zero;
    bool m_powerOfTwo;
    int m_shift;
    std::uint64_t m_mantissa;
};

template <typename Number>
char* ShortestDigits(char* digits, std::size_t room, Number value) {
    if constexpr (sizeof(Number) == sizeof(float)) {
        if (char* end = ShortFloat(value).Put(digits)) return end;
    }
    return std::to_chars(digits, digits + room, value, std::chars_format::fixed).ptr;
}

int DecimalsOf(const char* begin, const char* end) {
    const char* point = static_cast<const char*>(std::memchr(begin, '.', static_cast<std::size_t>(end - begin)));
    return point == nullptr ? 0 : static_cast<int>(end - point - 1);
}

// A field this wide or narrower is copied in one fixed-size move; out has
// room for more (kFloatShortestMaxChars at least), and what the move puts
// beyond the field is overwritten by what follows it.
constexpr int kShortField = 32;

template <typename Number>
char* PutShortest(char* out, Number value, int width) {
    constexpr std::size_t kRoom = sizeof(Number) == sizeof(float) ? kFloatShortestMaxChars : kShortestMaxChars;
    static_assert(kRoom > kShortField);
    // Without a width the text goes straight to its place.
    if (width <= 0) return ShortestDigits(out, kRoom, value);
    // The text follows kShortField blanks, so that the field ending with it
    // starts within the buffer.
    char padded[kShortField + kShortestMaxChars + kShortField];
    std::memset(padded, ' ', kShortField);
    char* const digits = padded + kShortField;
    const char* end = ShortestDigits(digits, kShortestMaxChars, value);
    const int length = static_cast<int>(end - digits);
    if (width > kShortField || length > kShortField) return PutAligned(out, digits, end, width);
    const int field = std::max(width, length);
    std::memcpy(out, end - field, kShortField);
    return out + field;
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

int ShortestFixedLength(float value) {
    if (const int length = ShortFloat(value).Length(); length > 0) return length;
    char digits[kFloatShortestMaxChars];
    return static_cast<int>(std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr - digits);
}

int ShortestFixedLength(double value) {
    char digits[kShortestMaxChars];
    return static_cast<int>(std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr - digits);
}

char* PutShortestFixed(char* out, double value, int width) { return PutShortest(out, value, width); }
char* PutShortestFixed(char* out, float value, int width) { return PutShortest(out, value, width); }
char* PutFixedAtLeast4(char* out, double value, int width) { return PutAtLeast4(out, value, width); }
char* PutFixedAtLeast4(char* out, float value, int width) { return PutAtLeast4(out, value, width); }

}  // namespace wellport::detail
