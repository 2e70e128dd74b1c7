// The encodings a text file may come in, told from its first bytes, and the
// decoding of UTF-16 into UTF-8. Any other bytes (UTF-8, Latin-1) are text as
// they stand.
#pragma once

#include <wellport/Export.h>

#include <cstddef>
#include <string>

enum class TextEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

struct TextStart {
    TextEncoding encoding;
    // The bytes of a byte-order mark to skip: the UTF-8 mark for bytes, or
    // the UTF-16 mark.
    std::size_t markLength;
};

// Tells the encoding from the first bytes of a file (four are enough): a
// UTF-16 byte-order mark, or, without one, zero bytes in every other place of
// the first two characters, as UTF-16 writes the characters of a LAS header
// or a line of column names; any other start is bytes, with or without the
// UTF-8 mark.
PLATFORM_API TextStart DetectTextEncoding(const char* bytes, std::size_t count);

// Decodes UTF-16 of one byte order into UTF-8, piece by piece: a character
// cut between two pieces is finished with the next one. A surrogate without
// its partner, or an odd byte at the end, becomes U+FFFD.
class PLATFORM_API Utf16Decoder {
public:
    explicit Utf16Decoder(TextEncoding encoding);

    // Appends the UTF-8 text of count more bytes to out.
    void Decode(const char* bytes, std::size_t count, std::string& out);
    // Appends what is left of a cut character at the end of the text.
    void Finish(std::string& out);

private:
    void Put(char32_t unit, std::string& out);

    bool m_bigEndian;
    bool m_haveByte;
    unsigned char m_byte;
    char32_t m_highSurrogate;  // 0 when none is waiting for its partner
};
