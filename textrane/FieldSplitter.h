// FieldSplitter: cuts a line of column text into fields on the delimiter that
// the line naming the columns uses.
#pragma once

#include <string_view>
#include <vector>

class FieldSplitter {
public:
    // The delimiter of a file, found from its name line: a tab, a comma or a
    // semicolon, the first of these that the line contains; otherwise runs of
    // blanks.
    static FieldSplitter ForNameLine(std::string_view nameLine);

    // Replaces fields with the fields of line, each trimmed of blanks and of
    // one pair of enclosing double quotes, and returns how many the line has.
    // Only the first maxStored are kept, so that an overlong line costs no
    // memory. With a tab, comma or semicolon every delimiter separates, so a
    // field may be empty; runs of blanks separate like one and give no empty
    // field.
    std::size_t Split(std::string_view line, std::vector<std::string_view>& fields, std::size_t maxStored) const;

    // The tab, comma or semicolon between fields, or ' ' for runs of blanks.
    char GetDelimiter() const { return m_delimiter; }

private:
    explicit FieldSplitter(char delimiter) : m_delimiter(delimiter) {}

    char m_delimiter;  // ' ' for runs of blanks
};

// Blanks are spaces, tabs and the other white-space characters.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);
