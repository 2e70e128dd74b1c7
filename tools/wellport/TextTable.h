// TextTable: rows of text printed as aligned columns.
#pragma once

#include <string>
#include <vector>

class TextTable {
public:
    explicit TextTable(std::vector<std::string> headings);

    // Control characters of the cells are shown as escapes (TerminalText.h).
    void AddRow(std::vector<std::string> cells);
    bool IsEmpty() const { return m_rows.size() == 1; }

    // One line per row, headings first, each line indented; columns are as
    // wide as their widest cell and two spaces apart; the last is not padded.
    std::string Render(const std::string& indent) const;

private:
    std::vector<std::vector<std::string>> m_rows;
};
