// Pages given back read as zeros; the bytes of the pages that the range only
// partly covers, and everything outside it, stay as they were.
#include "platform/MemoryPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <unistd.h>

TEST(ReleasePages, GivesBackOnlyTheWholePagesOfTheRange) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t length = 64 * page;
    const auto block = std::make_unique<char[]>(length);
    std::fill_n(block.get(), length, 'x');
    // The range starts and ends inside pages, wherever the block lies.
    const std::size_t first = page / 2 + 3;
    const std::size_t last = length - page / 2 - 5;
    ReleasePages(block.get() + first, last - first);

    const auto start = reinterpret_cast<std::uintptr_t>(block.get());
    const std::size_t firstWhole = (start + first + page - 1) / page * page - start;
    const std::size_t endWhole = (start + last) / page * page - start;
    ASSERT_LT(firstWhole, endWhole);
    for (std::size_t i = 0; i < length; ++i) {
        const char expected = i >= firstWhole && i < endWhole ? '\0' : 'x';
        ASSERT_EQ(block[i], expected) << "byte " << i;
    }
}
