// Column widths and padding of a text table.
#include "TextTable.h"
#include "TerminalText.h"
#include "TextDecoding.h"

#include <algorithm>

// Holds the headings as row 0 beside the added rows, whose cells are decoded and escaped on entry,
// so that rendering measures the text as printed.
TextTable::TextTable(std::vector<std::string> headings) { m_rows.push_back(std::move(headings)); }

void TextTable::AddRow(std::vector<std::string> cells) {
    // Row 0 fixes the column count: short rows gain empty cells, long ones lose their surplus.
    cells.resize(m_rows.front().size());
    // The cells hold file text, shown on a terminal.
    for (std::string& cell : cells) cell = VisibleText(DisplayText(cell));
    m_rows.push_back(std::move(cells));
}

std::string TextTable::Render(const std::string& indent) const {
    std::vector<std::size_t> widths(m_rows.front().size(), 0);
    for (const auto& row : m_rows) {
        for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
    }
    std::string text;
    for (const auto& row : m_rows) {
        std::string line = indent;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) line.append(widths[c] - row[c].size() + 2, ' ');
        }
        // Empty last cells leave padding behind; on an all-blank line npos + 1 wraps to 0 and
        // everything goes, indent included.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}
