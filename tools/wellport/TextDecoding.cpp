// Decoding of file text into UTF-8: the Windows-1252 fallback, and any code
// page through iconv.
#include "TextDecoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

std::string& ChosenEncoding() {
    static std::string name;
    return name;
}

bool IsAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// Whether the bytes are well-formed UTF-8: no stray continuation byte, no
// overlong form, no surrogate, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Windows-1252 from 0x80 to 0x9F; the five bytes it leaves unassigned keep
// their C1 code points. Above 0x9F it is Latin-1.
constexpr unsigned kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string FromWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(out, byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : byte);
    }
    return out;
}

// A converter from the code page into UTF-8, or (iconv_t)-1. A name that
// iconv does not know as written is tried without its dashes and
// underscores, so that "latin-1" finds LATIN1.
iconv_t OpenConverter(const std::string& name) {
    iconv_t converter = iconv_open("UTF-8", name.c_str());
    if (converter != reinterpret_cast<iconv_t>(-1)) return converter;
    std::string plain;
    for (const char c : name) {
        if (c != '-' && c != '_') plain += c;
    }
    return iconv_open("UTF-8", plain.c_str());
}

// Every byte that the code page cannot decode becomes U+FFFD.
std::string FromCodePage(std::string_view bytes, const std::string& name) {
    iconv_t converter = OpenConverter(name);
    if (converter == reinterpret_cast<iconv_t>(-1)) return FromWindows1252(bytes);
    std::string out;
    std::vector<char> buffer(bytes.size() * 4 + 16);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer.data();
        std::size_t toLeft = buffer.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &to, &toLeft);
        out.append(buffer.data(), static_cast<std::size_t>(to - buffer.data()));
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

}  // namespace

bool SetTextEncoding(const std::string& name) {
    if (!name.empty()) {
        iconv_t converter = OpenConverter(name);
        if (converter == reinterpret_cast<iconv_t>(-1)) return false;
        iconv_close(converter);
    }
    ChosenEncoding() = name;
    return true;
}

std::string DisplayText(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    const std::string& chosen = ChosenEncoding();
    if (!chosen.empty()) return FromCodePage(bytes, chosen);
    if (IsUtf8(bytes)) return std::string(bytes);
    return FromWindows1252(bytes);
}
