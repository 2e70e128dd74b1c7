// --help on a terminal: descriptions wrapped at word boundaries to the
// terminal's width, each line indented under its option. Off a terminal the
// help is left as CLI11 writes it.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

class HelpFormatter : public CLI::Formatter {
public:
    // width: the terminal's columns, or 0 for no wrapping.
    explicit HelpFormatter(std::size_t width);

    std::string make_option_desc(const CLI::Option* option) const override;
    std::string make_subcommand(const CLI::App* sub) const override;
    std::string make_description(const CLI::App* app) const override;
    std::string make_footer(const CLI::App* app) const override;

private:
    std::string Wrapped(const std::string& text, std::size_t indent) const;

    std::size_t m_width;
};

// The text's words in lines of at most width columns (a word longer than
// that on a line of its own), joined by line feeds; the line feeds of the
// text are kept.
std::string WrapWords(const std::string& text, std::size_t width);

// The columns of the terminal on standard output, or 0 when it is none.
std::size_t HelpWidth();
