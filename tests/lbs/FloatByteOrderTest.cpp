// The float block's byte order: the swap itself, and the little-endian bytes
// that a save writes and a load expects on this host.
#include "lbs/FloatByteOrder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

struct SwapCase {
    float value;
    std::array<unsigned char, 4> littleEndian;  // its IEEE 754 bytes, least significant first
};

class FloatByteOrder : public testing::TestWithParam<SwapCase> {};

TEST_P(FloatByteOrder, SwapReversesTheFourBytesAndTwoSwapsRestoreTheValue) {
    const SwapCase& c = GetParam();
    float values[2] = {c.value, c.value};
    SwapFloatBytes(values, 1);
    std::uint32_t swappedBits = 0;
    std::memcpy(&swappedBits, &values[0], 4);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &c.value, 4);
    EXPECT_EQ(swappedBits, SwapBytes(bits));
    EXPECT_EQ(SwapBytes(SwapBytes(bits)), bits);
    // Only the given count is swapped.
    EXPECT_EQ(std::memcmp(&values[1], &c.value, 4), 0);
    SwapFloatBytes(values, 1);
    EXPECT_EQ(std::memcmp(&values[0], &c.value, 4), 0);
}

TEST_P(FloatByteOrder, TheBlockOrderIsLittleEndianWhateverTheHost) {
    const SwapCase& c = GetParam();
    float value = c.value;
    ConvertFloatBlockOrder(&value, 1);
    std::array<unsigned char, 4> bytes{};
    std::memcpy(bytes.data(), &value, 4);
    EXPECT_EQ(bytes, c.littleEndian);
}

INSTANTIATE_TEST_SUITE_P(Values, FloatByteOrder,
                         testing::Values(SwapCase{-999.25f, {0x00, 0xD0, 0x79, 0xC4}},
                                         SwapCase{1.0f, {0x00, 0x00, 0x80, 0x3F}},
                                         SwapCase{1500.5f, {0x00, 0x90, 0xBB, 0x44}},
                                         SwapCase{-0.0f, {0x00, 0x00, 0x00, 0x80}},
                                         SwapCase{1.0e-45f, {0x01, 0x00, 0x00, 0x00}}));

TEST(FloatByteOrderSwap, SwapsAWholeGroupOfKnownBits) {
    EXPECT_EQ(SwapBytes(0x11223344u), 0x44332211u);
    EXPECT_EQ(SwapBytes(0xFF000000u), 0x000000FFu);
    static_assert(SwapBytes(0x0000FF00u) == 0x00FF0000u);
}

}  // namespace
