// Telling a file's encoding from its first bytes, and decoding UTF-16 into
// UTF-8 piece by piece, as the readers get a file in buffers.
#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using namespace std::string_literals;

// Hands the decoder the bytes in pieces and collects the UTF-8 in one string. The decoder itself
// must carry half a character from one call to the next. The piece size must be above 0, or the
// loop would not advance.
std::string Decoded(TextEncoding encoding, const std::string& bytes, std::size_t piece) {
    Utf16Decoder decoder(encoding);
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        // The last piece may be shorter: 4 bytes in pieces of 3 are passed on as 3 and 1.
        decoder.Decode(bytes.data() + at, std::min(piece, bytes.size() - at), out);
    }
    // Only now can the decoder know that nothing follows, so a leftover odd byte or high surrogate
    // comes out here as U+FFFD.
    decoder.Finish(out);
    return out;
}

}  // namespace

// A mark decides first, and its length tells the reader how many bytes to skip. Without one,
// UTF-16 is recognised by zeros in every second place of the first four bytes: the odd places for
// little-endian, the even ones for big-endian. Anything else counts as plain bytes. The s suffix
// keeps the zeros, which would otherwise end the literals.
TEST(TextEncoding, TheFirstBytesTellTheEncoding) {
    const struct {
        const char* what;
        std::string bytes;
        TextEncoding encoding;
        std::size_t markLength;
    } cases[] = {
        {"little-endian mark", "\xFF\xFE~\0V\0"s, TextEncoding::Utf16LittleEndian, 2},
        {"big-endian mark", "\xFE\xFF\0~\0V"s, TextEncoding::Utf16BigEndian, 2},
        {"little-endian zero bytes", "~\0V\0"s, TextEncoding::Utf16LittleEndian, 0},
        {"big-endian zero bytes", "\0~\0V"s, TextEncoding::Utf16BigEndian, 0},
        {"UTF-8 mark", "\xEF\xBB\xBF~V"s, TextEncoding::Bytes, 3},
        {"plain text", "~VERSION"s, TextEncoding::Bytes, 0},
        {"Latin-1 text", "\xDC\xDCLLER"s, TextEncoding::Bytes, 0},
        {"a lone zero byte is no pattern", "~\0VE"s, TextEncoding::Bytes, 0},
        {"too short to tell", "~\0"s, TextEncoding::Bytes, 0},
        {"empty", ""s, TextEncoding::Bytes, 0},
        {"binary zeros", "\0\0\0\0"s, TextEncoding::Bytes, 0},
    };
    for (const auto& c : cases) {
        const TextStart start = DetectTextEncoding(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(start.encoding, c.encoding) << c.what;
        EXPECT_EQ(start.markLength, c.markLength) << c.what;
    }
}

// Surrogates without a partner become U+FFFD and the character after them is kept. A proper pair
// gives one four-byte character: D834 and DD1E make U+1D11E.
TEST(TextEncoding, Utf16DecodesToUtf8InPiecesOfAnySize) {
    const struct {
        const char* what;
        std::string littleEndian;  // the big-endian bytes are these, each pair swapped
        std::string utf8;
    } cases[] = {
        {"ASCII", "G\0R\0\n\0"s, "GR\n"},
        {"two-byte character", "\xDC\0"s, "\xC3\x9C"},
        {"three-byte character", "\xAC\x20"s, "\xE2\x82\xAC"},
        {"surrogate pair", "\x34\xD8\x1E\xDD"s, "\xF0\x9D\x84\x9E"},
        {"high surrogate without its partner", "\x34\xD8" "A\0"s, "\xEF\xBF\xBD" "A"},
        {"low surrogate alone", "\x1E\xDD" "A\0"s, "\xEF\xBF\xBD" "A"},
        {"high surrogate at the end", "A\0\x34\xD8"s, "A\xEF\xBF\xBD"},
        {"odd byte at the end", "A\0B"s, "A\xEF\xBF\xBD"},
        {"zero character", "A\0\0\0B\0"s, "A\0B"s},
    };
    for (const auto& c : cases) {
        std::string bigEndian = c.littleEndian;
        // Stops before a single last byte, so the odd-byte case ends with the same lone byte in
        // both orders.
        for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2) std::swap(bigEndian[i], bigEndian[i + 1]);
        // Pieces of 1 split every unit, pieces of 3 split a unit and also cut a surrogate pair
        // between its halves, and the full size decodes in one call.
        for (std::size_t piece : {std::size_t{1}, std::size_t{3}, c.littleEndian.size()}) {
            EXPECT_EQ(Decoded(TextEncoding::Utf16LittleEndian, c.littleEndian, piece), c.utf8)
                << c.what << ", pieces of " << piece;
            EXPECT_EQ(Decoded(TextEncoding::Utf16BigEndian, bigEndian, piece), c.utf8)
                << c.what << " (big-endian), pieces of " << piece;
        }
    }
}
