// DataLineSplitter: words are the runs of characters other than the space.
// The line is turned into a mask of one bit per character, set where the
// character is not a space, eight characters at a time; a word begins and
// ends where the mask changes, found one after the other by counting zeros,
// so a line costs a few steps per character block and per word rather than
// a test per character.
#include "las/DataLineSplitter.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t kSpaces = 0x2020202020202020ull;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
// Multiplying the low bits of eight bytes by this gathers them, the first
// byte's lowest, into the top byte.
constexpr std::uint64_t kGather = 0x0102040810204080ull;
constexpr std::size_t kBlock = 64;

// One bit for each of the eight characters, the first character lowest,
// set where the character is not a space.
std::uint64_t NonSpaceByte(const char* p) {
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, p, sizeof chunk);
    if constexpr (std::endian::native == std::endian::big) chunk = __builtin_bswap64(chunk);
    const std::uint64_t x = chunk ^ kSpaces;
    // The high bit of every byte that is not zero, that is not a space.
    const std::uint64_t high = (((x & kLow7) + kLow7) | x) & ~kLow7;
    return ((high >> 7) * kGather) >> 56;
}

// The mask of count (at most 64) characters; bits past count are clear.
std::uint64_t NonSpaceMask(const char* p, std::size_t count) {
    std::uint64_t mask = 0;
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) mask |= NonSpaceByte(p + i) << i;
    if (i == count) return mask;
    if (count >= 8) {
        // The last eight characters, of which the tail is the top part.
        return mask | (NonSpaceByte(p + count - 8) >> (8 - (count - i))) << i;
    }
    for (; i < count; ++i) {
        if (p[i] != ' ') mask |= std::uint64_t{1} << i;
    }
    return mask;
}

}  // namespace

void DataLineSplitter::TokenizeText(std::string_view line) {
    m_tokens.clear();
    const char* const text = line.data();
    const std::size_t length = line.size();
    const char* wordStart = nullptr;
    std::uint64_t carry = 0;  // 1 when the previous block ended inside a word
    for (std::size_t base = 0; base < length; base += kBlock) {
        const std::uint64_t mask = NonSpaceMask(text + base, std::min(kBlock, length - base));
        // Every change of the mask is a word's start or its end, in turn.
        std::uint64_t edges = mask ^ ((mask << 1) | carry);
        for (; edges != 0; edges &= edges - 1) {
            const char* at = text + base + static_cast<std::size_t>(std::countr_zero(edges));
            if (wordStart == nullptr) {
                wordStart = at;
            } else {
                m_tokens.emplace_back(wordStart, static_cast<std::size_t>(at - wordStart));
                wordStart = nullptr;
            }
        }
        carry = mask >> 63;
    }
    if (wordStart != nullptr) m_tokens.emplace_back(wordStart, static_cast<std::size_t>(text + length - wordStart));
}
