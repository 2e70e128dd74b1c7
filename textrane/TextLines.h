// Where the lines of a column-text window end: at LF, CR LF or a lone CR.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The end of the line at p: its first LF or CR, or the text's end.
inline const char* LineEnd(const char* p, const char* end) {
    const auto* feed = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* stop = feed ? feed : end;
    const auto* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(stop - p)));
    return cr ? cr : stop;
}

// After the line end at p (a CR LF pair as one), or the text's end.
inline const char* AfterLineEnd(const char* p, const char* end) {
    if (p == end) return end;
    return *p == '\r' && p + 1 < end && p[1] == '\n' ? p + 2 : p + 1;
}

// The position after the first line end at or after from, or the text's end.
inline std::size_t NextLineStart(std::string_view text, std::size_t from) {
    const char* end = text.data() + text.size();
    return static_cast<std::size_t>(AfterLineEnd(LineEnd(text.data() + from, end), end) - text.data());
}
