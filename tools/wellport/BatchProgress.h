// The progress line of a batch on a terminal: "[3/120] FILE", shown once the
// batch has run for a second, cut to the terminal's width so that it never
// wraps onto a second line, and written over by the next one.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

class BatchProgress {
public:
    explicit BatchProgress(std::size_t total);

    // Shows that file i (from 0) of the batch is next; nothing off a
    // terminal, in the batch's first second, or after the last file.
    void Show(std::size_t i, const std::string& file);
    // Clears the line before a result line or a message is written.
    void Clear();

private:
    std::size_t m_total;
    bool m_terminal;
    bool m_shown = false;
    std::chrono::steady_clock::time_point m_start;
};

// The line "[i/total] file" cut to at most width columns (one for each byte
// that is no UTF-8 continuation), control characters shown escaped
// (VisibleText).
std::string ProgressText(std::size_t i, std::size_t total, const std::string& file, std::size_t width);
