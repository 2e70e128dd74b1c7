// The data block's byte order: the swaps themselves, and the little-endian
// bytes that a save writes and a load expects on this host.
#include "lbs/FloatByteOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// One float and the bytes the file must hold for it. Both parameterized tests below run once for
// each such case.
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
    // The bits are copied out because the swapped pattern has no useful meaning as a float. For
    // 1.0f, 0x3F800000 becomes 0x0000803F.
    std::memcpy(&swappedBits, &values[0], 4);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &c.value, 4);
    EXPECT_EQ(swappedBits, SwapBytes(bits));
    EXPECT_EQ(SwapBytes(SwapBytes(bits)), bits);
    // Only the given count is swapped.
    EXPECT_EQ(std::memcmp(&values[1], &c.value, 4), 0);
    SwapFloatBytes(values, 1);
    // Bytes are compared rather than values, as -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(std::memcmp(&values[0], &c.value, 4), 0);
}

TEST_P(FloatByteOrder, TheBlockOrderIsLittleEndianWhateverTheHost) {
    const SwapCase& c = GetParam();
    float value = c.value;
    // On a little-endian host this must leave the value alone, on a big-endian one it must swap.
    // The expected bytes are the same in both cases, so the test needs no branch on the host.
    ConvertFloatBlockOrder(&value, 1);
    std::array<unsigned char, 4> bytes{};
    std::memcpy(bytes.data(), &value, 4);
    EXPECT_EQ(bytes, c.littleEndian);
}

// The last two values are the fragile ones: -0.0f has only its sign bit set, and 1.0e-45f rounds
// to the smallest subnormal float, whose only set bit is the lowest, so any flush to zero shows.
INSTANTIATE_TEST_SUITE_P(Values, FloatByteOrder,
                         testing::Values(SwapCase{-999.25f, {0x00, 0xD0, 0x79, 0xC4}},
                                         SwapCase{1.0f, {0x00, 0x00, 0x80, 0x3F}},
                                         SwapCase{1500.5f, {0x00, 0x90, 0xBB, 0x44}},
                                         SwapCase{-0.0f, {0x00, 0x00, 0x00, 0x80}},
                                         SwapCase{1.0e-45f, {0x01, 0x00, 0x00, 0x00}}));

// The first pattern has a different value in every byte, so any misplaced byte shows. FF in the
// top byte shows a shift that drags the sign bit along.
TEST(FloatByteOrderSwap, SwapsAWholeGroupOfKnownBits) {
    EXPECT_EQ(SwapBytes(0x11223344u), 0x44332211u);
    EXPECT_EQ(SwapBytes(0xFF000000u), 0x000000FFu);
    // Evaluated while compiling, so SwapBytes has to stay constexpr; the same goes for SwapBytes64
    // below.
    static_assert(SwapBytes(0x0000FF00u) == 0x00FF0000u);
    EXPECT_EQ(SwapBytes64(0x1122334455667788ull), 0x8877665544332211ull);
    EXPECT_EQ(SwapBytes64(0xFF00000000000000ull), 0x00000000000000FFull);
    static_assert(SwapBytes64(0x00000000FF000000ull) == 0x000000FF00000000ull);
}

// The depths of an irregular well, stored as doubles after the floats.
struct DoubleSwapCase {
    double value;
    // Least significant byte first, as the block stores them.
    std::array<unsigned char, 8> littleEndian;
};

class DoubleByteOrder : public testing::TestWithParam<DoubleSwapCase> {};

TEST_P(DoubleByteOrder, SwapReversesTheEightBytesAndTwoSwapsRestoreTheValue) {
    const DoubleSwapCase& c = GetParam();
    double values[2] = {c.value, c.value};
    SwapDoubleBytes(values, 1);
    std::array<unsigned char, 8> swapped{};
    std::memcpy(swapped.data(), &values[0], 8);
    std::array<unsigned char, 8> original{};
    std::memcpy(original.data(), &c.value, 8);
    // Reading the original from its end gives the expected order directly, without going through
    // SwapBytes64.
    EXPECT_TRUE(std::equal(swapped.begin(), swapped.end(), original.rbegin()));
    // The second element lies beyond the count of 1 and must keep its bytes.
    EXPECT_EQ(std::memcmp(&values[1], &c.value, 8), 0);
    SwapDoubleBytes(values, 1);
    EXPECT_EQ(std::memcmp(&values[0], &c.value, 8), 0);
}

TEST_P(DoubleByteOrder, TheBlockOrderIsLittleEndianWhateverTheHost) {
    const DoubleSwapCase& c = GetParam();
    double value = c.value;
    // Changes the value in place, and only on a host that is not little-endian.
    ConvertDoubleBlockOrder(&value, 1);
    std::array<unsigned char, 8> bytes{};
    std::memcpy(bytes.data(), &value, 8);
    EXPECT_EQ(bytes, c.littleEndian);
}

// 1234.56789 has eight different bytes, so it shows a swap done in two halves of four that are not
// exchanged; -999.25 with its five zero bytes is less telling. 5e-324 is the smallest subnormal
// double, with just the lowest bit set.
INSTANTIATE_TEST_SUITE_P(
    Values, DoubleByteOrder,
    testing::Values(DoubleSwapCase{-999.25, {0x00, 0x00, 0x00, 0x00, 0x00, 0x3A, 0x8F, 0xC0}},
                    DoubleSwapCase{1500.5, {0x00, 0x00, 0x00, 0x00, 0x00, 0x72, 0x97, 0x40}},
                    DoubleSwapCase{1234.56789, {0xE7, 0xC6, 0xF4, 0x84, 0x45, 0x4A, 0x93, 0x40}},
                    DoubleSwapCase{-0.0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80}},
                    DoubleSwapCase{5e-324, {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}}));

}  // namespace
