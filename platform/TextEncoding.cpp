/*
 * Tells a text's encoding from its opening bytes and turns UTF-16 into UTF-8. A caller skips the
 * mark that DetectTextEncoding reports, then passes the bytes to Decode in order and ends with
 * Finish. Decode pairs bytes into 16-bit units, and Put joins surrogates into characters. Half a
 * unit or a waiting high surrogate stays in the decoder between calls, so texts must not be
 * interleaved in one decoder.
 */
#include "TextEncoding.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Writes one to four bytes by the size of the code: U+00E9 takes the second branch and becomes C3
// A9.
void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

TextStart DetectTextEncoding(const char* bytes, std::size_t count) {
    const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (count >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) return {TextEncoding::Utf16LittleEndian, 2};
    if (count >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) return {TextEncoding::Utf16BigEndian, 2};
    // Without a mark, two ASCII characters show the order: "AB" is 41 00 42 00 in little-endian.
    if (count >= 4 && byte(0) != 0 && byte(1) == 0 && byte(2) != 0 && byte(3) == 0) {
        return {TextEncoding::Utf16LittleEndian, 0};
    }
    if (count >= 4 && byte(0) == 0 && byte(1) != 0 && byte(2) == 0 && byte(3) != 0) {
        return {TextEncoding::Utf16BigEndian, 0};
    }
    if (count >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return {TextEncoding::Bytes, 3};
    return {TextEncoding::Bytes, 0};
}

Utf16Decoder::Utf16Decoder(TextEncoding encoding)
    : m_bigEndian(encoding == TextEncoding::Utf16BigEndian), m_haveByte(false), m_byte(0), m_highSurrogate(0) {}

void Utf16Decoder::Decode(const char* bytes, std::size_t count, std::string& out) {
    // Enough for ASCII, which needs one byte per unit; other text may make the string grow
    // further.
    out.reserve(out.size() + count / 2 + 1);
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!m_haveByte) {
            m_byte = byte;
            m_haveByte = true;
            continue;
        }
        m_haveByte = false;
        // m_byte is the earlier byte. In little-endian, 41 then 00 gives first 00 and second 41,
        // hence 0041.
        const unsigned int first = m_bigEndian ? m_byte : byte;
        const unsigned int second = m_bigEndian ? byte : m_byte;
        Put(static_cast<char32_t>(first << 8 | second), out);
    }
}

void Utf16Decoder::Put(char32_t unit, std::string& out) {
    if (m_highSurrogate != 0) {
        const char32_t high = m_highSurrogate;
        m_highSurrogate = 0;
        if (IsLowSurrogate(unit)) {
            // Each surrogate carries ten bits: D83D and DE00 give 10000 + F400 + 200 = 1F600, all
            // in hex.
            AppendUtf8(0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00), out);
            return;
        }
        // The lone high surrogate is replaced, and the current unit is then handled below as
        // usual, so it is not lost.
        AppendUtf8(kReplacement, out);
    }
    if (IsHighSurrogate(unit)) {
        m_highSurrogate = unit;
    } else {
        AppendUtf8(IsLowSurrogate(unit) ? kReplacement : unit, out);
    }
}

void Utf16Decoder::Finish(std::string& out) {
    // Writes a single U+FFFD even if both a surrogate and an odd byte are left. The reset below
    // makes the decoder ready for another text.
    if (m_highSurrogate != 0 || m_haveByte) AppendUtf8(kReplacement, out);
    m_highSurrogate = 0;
    m_haveByte = false;
}
