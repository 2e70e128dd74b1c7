// The text scanning that the reference readers share: where the data of a LAS
// file or of a comma-separated file begin, and the values of their data
// lines, with memchr per line and std::from_chars per value.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstring>

// The first byte after the line that starts with "~A", or the end.
inline const char* FindReferenceData(const char* text, const char* end) {
    for (const char* line = text; line < end;) {
        const char* next = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        if (next == nullptr) return end;
        if (end - line >= 2 && line[0] == '~' && line[1] == 'A') return next + 1;
        line = next + 1;
    }
    return end;
}

// The first byte after the line of column names and the line of units.
inline const char* FindCsvReferenceData(const char* text, const char* end) {
    const char* p = text;
    for (int line = 0; line < 2 && p < end; ++line) {
        const char* next = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        p = next == nullptr ? end : next + 1;
    }
    return p;
}

// The two kinds of text the reference readers read.
enum class ReferenceText { Las, Csv };

inline const char* FindReferenceDataOf(ReferenceText kind, const char* text, const char* end) {
    return kind == ReferenceText::Las ? FindReferenceData(text, end) : FindCsvReferenceData(text, end);
}

// Hands take every value of the lines from p to end, in order; a line ends
// at its first word that is no number. Words are separated by blanks, and in
// comma-separated text by commas too.
template <typename Take>
void ReadReferenceValues(const char* p, const char* end, Take take, ReferenceText kind = ReferenceText::Las) {
    const char separator = kind == ReferenceText::Csv ? ',' : ' ';
    const auto isBlank = [separator](char c) { return c == ' ' || c == '\t' || c == '\r' || c == separator; };
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (lineEnd == nullptr) lineEnd = end;
        while (true) {
            while (p < lineEnd && isBlank(*p)) ++p;
            if (p == lineEnd) break;
            float value = 0;
            const auto result = std::from_chars(p, lineEnd, value);
            if (result.ec != std::errc()) break;
            take(value);
            p = result.ptr;
        }
        p = lineEnd + 1;
    }
}
