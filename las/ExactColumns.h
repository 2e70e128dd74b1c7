// The numbers of a LAS data block with exact numbers: every depth and value
// formatted once, as the shortest fixed-point text that reads back as itself
// (a depth as a double, a value as a 32-bit float), kept back to back sample
// by sample, with the widest text of each column, so that the columns can be
// aligned and the layout chosen before a line is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class WrittenValues;

class ExactColumns {
public:
    // Column 0 holds the depths, column k + 1 the values of curve k.
    ExactColumns(const std::vector<double>& depths, const WrittenValues& values);

    int NumSamples() const { return m_numSamples; }
    int NumColumns() const { return m_numColumns; }
    int Widest(int column) const { return m_widest[static_cast<std::size_t>(column)]; }

    // Reads the texts in order: sample 0 column 0, sample 0 column 1, ...
    class Cursor {
    public:
        explicit Cursor(const ExactColumns& columns) : m_columns(columns) {}
        std::string_view Next() {
            const std::size_t length = m_columns.m_lengths[m_item++];
            const std::string_view text(m_columns.m_text.data() + m_offset, length);
            m_offset += length;
            return text;
        }

    private:
        const ExactColumns& m_columns;
        std::size_t m_item = 0;
        std::size_t m_offset = 0;
    };

private:
    int m_numSamples;
    int m_numColumns;
    std::vector<char> m_text;
    std::vector<std::uint16_t> m_lengths;
    std::vector<int> m_widest;
};
