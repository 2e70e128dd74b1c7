// The reference reader: one read, memchr per line, from_chars per value.
#include "bench/ReferenceReader.h"

#include "bench/FileBytes.h"

#include <charconv>
#include <cstring>

namespace {

// The first byte after the line that starts with "~A", or the end.
const char* FindData(const char* text, const char* end) {
    for (const char* line = text; line < end;) {
        const char* next = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        if (next == nullptr) return end;
        // Two characters decide, so "~ASCII" or "~A DEPTH" also opens the data.
        if (end - line >= 2 && line[0] == '~' && line[1] == 'A') return next + 1;
        line = next + 1;
    }
    return end;
}

// The carriage return counts as blank, so lines ending in CRLF need no special case.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::vector<std::vector<float>> ReadLasReference(const std::string& path, int numColumns, int numSamples) {
    const FileBytes file = ReadWholeFile(path);
    std::vector<std::vector<float>> columns(static_cast<std::size_t>(numColumns));
    for (auto& column : columns) column.reserve(static_cast<std::size_t>(numSamples));
    const char* const end = file.data.get() + file.size;
    // Kept across lines: with 3 columns, a line "100.0" followed by "1.5 2.5" fills columns 0, 1
    // and 2, and the next value starts again at 0.
    std::size_t column = 0;
    for (const char* p = FindData(file.data.get(), end); p < end;) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (lineEnd == nullptr) lineEnd = end;
        while (true) {
            while (p < lineEnd && IsBlank(*p)) ++p;
            if (p == lineEnd) break;
            float value = 0;
            const auto result = std::from_chars(p, lineEnd, value);
            // Text that does not convert to a float drops the rest of its line; column stays where
            // it was.
            if (result.ec != std::errc()) break;
            columns[column].push_back(value);
            if (++column == columns.size()) column = 0;
            p = result.ptr;
        }
        // After a last line without a newline this is end + 1, still a valid pointer because
        // ReadWholeFile allocates one byte more than size.
        p = lineEnd + 1;
    }
    return columns;
}
