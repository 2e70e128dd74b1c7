// ExportPieces: an export's text handed on in pieces of about a megabyte as
// it is composed, so that an export of any size holds one piece in memory
// rather than its whole text.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class ExportPieces {
public:
    // Takes each piece in order: a file's replacement or standard output.
    using Sink = std::function<void(const std::string& piece)>;
    static constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

    explicit ExportPieces(Sink sink);

    // The text composed since the last piece; append to it.
    std::string& Text() { return m_text; }
    // Hands the text on once it has grown to a piece.
    void PieceMayEnd() {
        if (m_text.size() >= kPieceBytes) HandOn();
    }
    // Hands on what is left; the export is then complete.
    void Finish() { HandOn(); }

private:
    void HandOn();

    Sink m_sink;
    std::string m_text;
};
