// Reading the data text in pieces: each piece is searched for a NUL and gets
// its line ends and tabs right after its read, while it is in the cache.
#include "las/DataText.h"

#include "readers/LineEnds.h"

#include <algorithm>
#include <cstring>

namespace wellport::detail {

namespace {

// A piece small enough to stay in the cache between its read and its
// preparation.
constexpr std::size_t kPieceBytes = 256 * 1024;

// Data words are separated by tabs as by spaces.
void SpacesForTabs(char* text, std::size_t length) {
    char* const end = text + length;
    for (char* tab = text; (tab = static_cast<char*>(std::memchr(tab, '\t', static_cast<std::size_t>(end - tab))));) {
        *tab++ = ' ';
    }
}

}  // namespace

DataText ReadDataTextInPieces(std::size_t dataLength,
                              const std::function<std::size_t(char*, std::size_t)>& read) {
    DataText data;
    // Room for a line feed after the data, so that a last line without one is
    // read like every other, and for the closing NUL.
    data.bytes = std::make_unique_for_overwrite<char[]>(dataLength + 2);
    char* const text = data.bytes.get();
    std::size_t done = 0;      // bytes read
    std::size_t scanned = 0;   // bytes searched for a NUL
    std::size_t prepared = 0;  // bytes whose line ends and tabs are final
    std::size_t end = dataLength;
    while (done < dataLength) {
        const std::size_t got = read(text + done, std::min(kPieceBytes, dataLength - done));
        if (got == 0) break;
        done += got;
        // Once the text has ended at a NUL, the rest is read but not used.
        if (data.nulAt) continue;
        if (const void* nul = std::memchr(text + scanned, '\0', done - scanned)) {
            end = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
            data.nulAt = end;
        }
        scanned = std::min(done, end);
        // A CR that ends what has been read waits for the next byte, which
        // may be the LF of its pair.
        std::size_t ready = scanned;
        if (ready < end && ready > prepared && text[ready - 1] == '\r') --ready;
        EndLinesWithLineFeeds(text + prepared, ready - prepared);
        SpacesForTabs(text + prepared, ready - prepared);
        prepared = ready;
    }
    if (done < dataLength) {
        data.complete = false;
        return data;
    }
    std::size_t length = std::min(done, end);
    if (length > 0 && text[length - 1] != '\n') text[length++] = '\n';
    text[length] = '\0';
    data.length = length;
    return data;
}

}  // namespace wellport::detail
