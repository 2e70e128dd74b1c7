// FieldSplitter: delimiter detection and the splitting of one line.
#include "textrane/FieldSplitter.h"

#include <wellport/platform/CString.h>

namespace {

// Takes one delimiter from the name line and cuts every line given to it the same way. No text is
// copied: the fields are views into the caller's line and hold only until that line's storage
// changes.
constexpr char kBlankRuns = ' ';

std::string_view CleanField(std::string_view field) {
    field = TrimBlanks(field);
    // The size test keeps a lone quote from serving as both ends. Blanks inside the quotes stay,
    // since trimming comes first.
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    return field;
}

}  // namespace

bool IsBlank(char c) { return CString::IsWhiteSpace(c); }

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

FieldSplitter FieldSplitter::ForNameLine(std::string_view nameLine) {
    // The order here decides, not the position in the line: "DEPT;GR,API" splits at the comma into
    // "DEPT;GR" and "API".
    for (const char delimiter : {'\t', ',', ';'}) {
        if (nameLine.find(delimiter) != std::string_view::npos) return FieldSplitter(delimiter);
    }
    return FieldSplitter(kBlankRuns);
}

std::size_t FieldSplitter::Split(std::string_view line, std::vector<std::string_view>& fields,
                                 std::size_t maxStored) const {
    fields.clear();
    std::size_t count = 0;
    const auto add = [&](std::string_view field) {
        // The count goes on past the limit, so callers can detect surplus fields: five fields with
        // a limit of three return 5 and store 3.
        if (count++ < maxStored) fields.push_back(CleanField(field));
    };
    if (m_delimiter == kBlankRuns) {
        std::size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && IsBlank(line[at])) ++at;
            // Trailing blanks end here; going on would add an empty field.
            if (at == line.size()) break;
            const std::size_t begin = at;
            while (at < line.size() && !IsBlank(line[at])) ++at;
            add(line.substr(begin, at - begin));
        }
        return count;
    }
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = line.find(m_delimiter, begin);
        if (end == std::string_view::npos) {
            // The rest is a field even when empty, so "a," gives "a" and "".
            add(line.substr(begin));
            return count;
        }
        add(line.substr(begin, end - begin));
        begin = end + 1;
    }
}
