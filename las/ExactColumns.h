// The numbers of a LAS data block with exact numbers: every depth and value
// formatted once, as the shortest fixed-point text that reads back as itself
// (a depth as a double, a value as a 32-bit float, or as a double for a
// curve that keeps doubles), kept back to back sample
// by sample, with the widest text of each column, so that the columns can be
// aligned and the layout chosen before a line is written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
        explicit Cursor(const ExactColumns& columns) : m_next(columns.m_text.get()), m_length(columns.m_lengths.get()) {}
        std::string_view Next() {
            const std::string_view text(m_next, *m_length++);
            m_next += text.size();
            return text;
        }

    private:
        const char* m_next;
        const std::uint16_t* m_length;
    };

private:
    int m_numSamples;
    int m_numColumns;
    std::unique_ptr<char[]> m_text;
    std::unique_ptr<std::uint16_t[]> m_lengths;
    std::vector<int> m_widest;
};
