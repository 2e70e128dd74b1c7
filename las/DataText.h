// The text of a LAS data section in memory, read piece by piece and made ready
// for the line reader while each piece is still in the processor's cache, so
// that no pass over the whole text is added to the read: the text ends at its
// first NUL, a lone CR ends a line as a LF does, and tabs separate words as
// blanks do.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace wellport::detail {

struct DataText {
    // The text, ended by a LF (added when the data do not end with one) and a NUL.
    std::unique_ptr<char[]> bytes;
    // The length of the text, the added LF included.
    std::size_t length = 0;
    // Where the data held a NUL, at which the text ends; none without one.
    std::optional<std::size_t> nulAt;
    // False when the source gave fewer bytes than the data's length.
    bool complete = true;
};

// Reads dataLength bytes through read(buffer, count), which stores at most
// count bytes and gives how many it stored, 0 at the end of the source.
DataText ReadDataTextInPieces(std::size_t dataLength,
                                           const std::function<std::size_t(char*, std::size_t)>& read);

class WorkerThreads;

// Large pieces, so that each read is one long request of the file system.
constexpr std::size_t kReadPieceBytes = std::size_t{4} << 20;

// The same text, read on the workers in pieces at once through
// readAt(buffer, count, offset), which stores at most count bytes from that
// offset of the data and gives how many, and which any thread may call.
DataText ReadDataTextAtOnce(std::size_t dataLength,
                            const std::function<std::size_t(char*, std::size_t, std::size_t)>& readAt,
                            WorkerThreads& workers, std::size_t pieceBytes = kReadPieceBytes);

}  // namespace wellport::detail
