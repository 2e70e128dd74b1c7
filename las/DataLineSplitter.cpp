// DataLineSplitter: words are the runs of characters other than the space.
// Eight characters are tested at once as one 64-bit word: a byte is a space
// exactly when it is zero after an exclusive or with the space.
#include "las/DataLineSplitter.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kSpaces = 0x2020202020202020ull;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;

// The high bit of every byte of the eight at p that is not a space.
std::uint64_t NonSpaces(const char* p) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, p, sizeof chunk);
    const std::uint64_t x = chunk ^ kSpaces;
    return (((x & kLow7) + kLow7) | x) & ~kLow7;
}

// Byte order within the 64-bit word: the first character is the lowest byte.
int FirstMarked(std::uint64_t marks) {
    if constexpr (std::endian::native == std::endian::little) return std::countr_zero(marks) / 8;
    return std::countl_zero(marks) / 8;
}

const char* SkipSpaces(const char* p, const char* end) {
    for (; end - p >= 8; p += 8) {
        if (const std::uint64_t marks = NonSpaces(p)) return p + FirstMarked(marks);
    }
    while (p < end && *p == ' ') ++p;
    return p;
}

const char* FindSpace(const char* p, const char* end) {
    for (; end - p >= 8; p += 8) {
        if (const std::uint64_t marks = ~NonSpaces(p) & ~kLow7) return p + FirstMarked(marks);
    }
    while (p < end && *p != ' ') ++p;
    return p;
}

}  // namespace

void DataLineSplitter::Tokenize() {
    m_tokens.clear();
    const char* p = m_text.GetString();
    const char* const end = p + m_text.GetLength();
    for (p = SkipSpaces(p, end); p < end; p = SkipSpaces(p, end)) {
        const char* word = p;
        p = FindSpace(p, end);
        m_tokens.emplace_back(word, static_cast<std::size_t>(p - word));
    }
}
