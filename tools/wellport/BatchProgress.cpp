// The progress line, on standard error.
#include "BatchProgress.h"
#include "TerminalText.h"

#include <iostream>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds kQuietStart{1};
constexpr std::size_t kDefaultWidth = 80;

std::size_t TerminalWidth() {
    winsize size {};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return kDefaultWidth;
}

}  // namespace

std::string ProgressText(std::size_t i, std::size_t total, const std::string& file, std::size_t width) {
    const std::string text = "[" + std::to_string(i + 1) + "/" + std::to_string(total) + "] " + VisibleText(file);
    // The last column stays free: a line that fills it wraps on some terminals.
    std::size_t columns = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u) continue;
        if (++columns >= width) return text.substr(0, at);
    }
    return text;
}

BatchProgress::BatchProgress(std::size_t total)
    : m_total(total), m_terminal(::isatty(STDERR_FILENO) != 0), m_start(std::chrono::steady_clock::now()) {}

void BatchProgress::Show(std::size_t i, const std::string& file) {
    if (!m_terminal || i >= m_total || std::chrono::steady_clock::now() - m_start < kQuietStart) return;
    // The cursor is left at the line's start, so that a message of a load
    // writes over it.
    std::cerr << "\r" << ProgressText(i, m_total, file, TerminalWidth()) << "\033[K\r" << std::flush;
    m_shown = true;
}

void BatchProgress::Clear() {
    if (!m_shown) return;
    std::cerr << "\033[K" << std::flush;
    m_shown = false;
}
