// The data text read piece by piece: whatever the pieces, the same text as
// preparing the whole data at once gives.
#include "las/DataText.h"
#include "readers/WorkerThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using wellport::detail::DataText;
using wellport::detail::ReadDataTextAtOnce;
using wellport::detail::ReadDataTextInPieces;
using wellport::detail::WorkerThreads;

namespace {

using namespace std::string_literals;

// The source hands over at most piece bytes a call, however many are asked for, and next carries
// the position from one call to the following one. Once the available bytes are used up, each call
// returns 0. The available count must not exceed the data's size, or the copy would read past the
// string.
DataText ReadInPieces(const std::string& data, std::size_t piece, std::size_t available) {
    std::size_t next = 0;
    return ReadDataTextInPieces(data.size(), [&](char* buffer, std::size_t count) {
        // The subtraction cannot wrap, since next grows only by what this minimum allowed and so
        // never passes available.
        const std::size_t got = std::min({count, piece, available - next});
        std::memcpy(buffer, data.data() + next, got);
        next += got;
        return got;
    });
}

// The same data read at once on three threads, in pieces of that size, from
// a source that holds the first available bytes.
DataText ReadAtOnce(const std::string& data, std::size_t piece, std::size_t available) {
    WorkerThreads workers(3);
    return ReadDataTextAtOnce(
        data.size(),
        [&](char* buffer, std::size_t count, std::size_t offset) {
            // An offset can lie past the available bytes, where the unsigned subtraction would
            // wrap to a huge count: with 5 available, a read at 4 gets one byte and a read at 6
            // gets none. Each read depends on its own offset alone, so reads on different threads
            // share no position.
            const std::size_t got = offset < available ? std::min(count, available - offset) : 0;
            std::memcpy(buffer, data.data() + offset, got);
            return got;
        },
        workers, piece);
}

}  // namespace

TEST(DataText, PiecesOfAnySizeGiveTheSameText) {
    const struct {
        const char* what;
        std::string data;
        std::string text;  // without the closing NUL
        // Counted in the data as read, before any change: the NUL after "1\t2\r\n3 4\r" is at 9.
        // Empty when the data hold no NUL.
        std::optional<std::size_t> nulAt;
    } cases[] = {
        {"LF", "1 2\n3 4\n", "1 2\n3 4\n", {}},
        {"CR LF pairs stay", "1 2\r\n3 4\r\n", "1 2\r\n3 4\r\n", {}},
        {"lone CRs end lines", "1 2\r3 4\r", "1 2\n3 4\n", {}},
        {"mixed, a CR before a CR LF pair", "1\r\r\n2\n3\r", "1\n\r\n2\n3\n", {}},
        {"tabs are blanks", "1\t2\t\t3\n", "1 2  3\n", {}},
        {"a last line without its end gets one", "1 2\r\n3\t4", "1 2\r\n3 4\n", {}},
        {"a lone CR last", "1 2\r", "1 2\n", {}},
        {"the text ends at a NUL", "1\t2\r\n3 4\r\0" "5\t6\r"s, "1 2\r\n3 4\n", 9},
        {"a NUL first", "\0" "1 2\n"s, "", 0},
        {"no data", "", "", {}},
    };
    for (const auto& c : cases) {
        // Pieces of one byte part every CR from the LF after it, so a pair must be recognised
        // across a boundary; the last size takes the whole data in one piece.
        for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, c.data.size() + 1}) {
            for (const bool atOnce : {false, true}) {
                const DataText data = atOnce ? ReadAtOnce(c.data, piece, c.data.size())
                                             : ReadInPieces(c.data, piece, c.data.size());
                const char* how = atOnce ? ", read at once" : ", read in turn";
                ASSERT_TRUE(data.complete) << c.what << how;
                EXPECT_EQ(std::string(data.bytes.get(), data.length), c.text) << c.what << ", pieces of " << piece << how;
                // The closing NUL lies just past the text and is not counted in length.
                EXPECT_EQ(data.bytes[data.length], '\0') << c.what << how;
                EXPECT_EQ(data.nulAt, c.nulAt) << c.what << ", pieces of " << piece << how;
            }
        }
    }
}

TEST(DataText, ASourceThatEndsEarlyGivesAnIncompleteText) {
    const std::string data = "1 2\n3 4\n";
    for (std::size_t available : {std::size_t{0}, std::size_t{5}, data.size() - 1}) {
        EXPECT_FALSE(ReadInPieces(data, 2, available).complete) << available;
        EXPECT_FALSE(ReadAtOnce(data, 2, available).complete) << available;
    }
    // With the same piece size and all bytes there, the text is complete, so short pieces alone do
    // not make it incomplete.
    EXPECT_TRUE(ReadInPieces(data, 2, data.size()).complete);
    EXPECT_TRUE(ReadAtOnce(data, 2, data.size()).complete);
}
