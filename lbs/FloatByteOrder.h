// The byte order of the LBS data block: little-endian on every host, for its
// floats and for the doubles of an irregular well's depths. A little-endian
// host moves the values as memory holds them; a big-endian host reverses the
// bytes of each on the way in and out.
#pragma once

#include "readers/FileBlocks.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "the float block is converted for little- and big-endian hosts only");

constexpr bool kHostIsLittleEndian = std::endian::native == std::endian::little;

constexpr std::uint32_t SwapBytes(std::uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

constexpr std::uint64_t SwapBytes64(std::uint64_t value) {
    return (static_cast<std::uint64_t>(SwapBytes(static_cast<std::uint32_t>(value))) << 32) |
           SwapBytes(static_cast<std::uint32_t>(value >> 32));
}

// Reverses the byte order of each of count floats in place.
inline void SwapFloatBytes(float* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = std::bit_cast<float>(SwapBytes(std::bit_cast<std::uint32_t>(values[i])));
    }
}

// Converts count floats in place between the host's order and the block's;
// the same reversal serves both ways.
inline void ConvertFloatBlockOrder(float* values, std::size_t count) {
    if constexpr (!kHostIsLittleEndian) SwapFloatBytes(values, count);
}

// Reverses the byte order of each of count doubles in place.
inline void SwapDoubleBytes(double* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = std::bit_cast<double>(SwapBytes64(std::bit_cast<std::uint64_t>(values[i])));
    }
}

// Converts count doubles in place between the host's order and the block's.
inline void ConvertDoubleBlockOrder(double* values, std::size_t count) {
    if constexpr (!kHostIsLittleEndian) SwapDoubleBytes(values, count);
}

// Writes count floats or doubles in the block's byte order. A little-endian
// host writes them as memory holds them; a host of the other order converts
// them in pieces through a buffer of its own, so that the values stay as they are.
template <typename Value>
void WriteInBlockOrder(CFile& file, const Value* values, std::size_t count) {
    static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, double>);
    if constexpr (kHostIsLittleEndian) {
        WriteBlock(file, values, count * sizeof(Value));
    } else {
        constexpr std::size_t kPiece = 16384;
        std::vector<Value> piece(std::min(count, kPiece));
        for (std::size_t done = 0; done < count; done += piece.size()) {
            const std::size_t n = std::min(piece.size(), count - done);
            std::copy(values + done, values + done + n, piece.begin());
            if constexpr (std::is_same_v<Value, float>) {
                ConvertFloatBlockOrder(piece.data(), n);
            } else {
                ConvertDoubleBlockOrder(piece.data(), n);
            }
            WriteBlock(file, piece.data(), n * sizeof(Value));
        }
    }
}
