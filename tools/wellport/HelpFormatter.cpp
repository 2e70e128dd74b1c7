// Word wrapping of the help.
#include "HelpFormatter.h"

#include <sstream>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The fewest columns left for a description; narrower terminals get the
// description on its own lines after the option.
constexpr std::size_t kLeastDescriptionWidth = 20;

// Counts the characters of UTF-8 text by leaving out continuation bytes (10xxxxxx): "µs" is three
// bytes but two columns.
std::size_t Columns(const std::string& word) {
    std::size_t columns = 0;
    for (const char c : word) columns += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return columns;
}

}  // namespace

std::string WrapWords(const std::string& text, std::size_t width) {
    std::string wrapped;
    std::istringstream lines(text);
    bool firstLine = true;
    for (std::string line; std::getline(lines, line);) {
        if (!firstLine) wrapped += '\n';
        firstLine = false;
        // Reading by words drops leading blanks and turns runs of blanks into one space; an empty
        // line yields no words and stays empty.
        std::istringstream words(line);
        std::size_t used = 0;
        for (std::string word; words >> word;) {
            const std::size_t columns = Columns(word);
            // The 1 is the space before the word. At width 10 with 6 columns used, a word of 3
            // fits exactly and one of 4 starts a new line. A word at the start of a line is placed
            // whatever its length, so a long one never leaves an empty line before it.
            if (used > 0 && used + 1 + columns > width) {
                wrapped += '\n';
                used = 0;
            } else if (used > 0) {
                wrapped += ' ';
                ++used;
            }
            wrapped += word;
            used += columns;
        }
    }
    return wrapped;
}

std::size_t HelpWidth() {
    winsize size {};
    // 0 also means "do not wrap" to HelpFormatter, so redirected output, a failed query and a
    // terminal that reports no columns all leave the help unwrapped.
    if (!::isatty(STDOUT_FILENO) || ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
    return size.ws_col;
}

HelpFormatter::HelpFormatter(std::size_t width) : m_width(width) {}

std::string HelpFormatter::Wrapped(const std::string& text, std::size_t indent) const {
    if (m_width == 0) return text;
    // Compared as a sum because the unsigned difference would wrap around on a narrow terminal.
    // With an indent of 30, a width of 80 leaves 49 columns, while a width of 45 falls back to 20.
    const std::size_t room = m_width > indent + kLeastDescriptionWidth ? m_width - indent - 1 : kLeastDescriptionWidth;
    return WrapWords(text, room);
}

std::string HelpFormatter::make_option_desc(const CLI::Option* option) const {
    return Wrapped(CLI::Formatter::make_option_desc(option), get_column_width());
}

std::string HelpFormatter::make_subcommand(const CLI::App* sub) const {
    std::stringstream out;
    // The wrapping has to come before format_help, which pads each line after the first to the
    // column width.
    CLI::detail::format_help(out, sub->get_display_name(true), Wrapped(sub->get_description(), get_column_width()),
                             get_column_width());
    return out.str();
}

std::string HelpFormatter::make_description(const CLI::App* app) const {
    const std::string description = CLI::Formatter::make_description(app);
    // The check for 0 must come first, since m_width - 1 would otherwise become a huge width.
    // WrapWords drops a final line feed, so one is added back below.
    if (m_width == 0 || description.empty()) return description;
    return WrapWords(description, m_width - 1) + "\n";
}

std::string HelpFormatter::make_footer(const CLI::App* app) const {
    const std::string footer = CLI::Formatter::make_footer(app);
    // An empty footer is returned as it is, so that no stray line feed ends the help.
    if (m_width == 0 || footer.empty()) return footer;
    return WrapWords(footer, m_width - 1) + "\n";
}
