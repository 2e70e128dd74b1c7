// Reading the data text in pieces: each piece is searched for a NUL and gets
// its line ends and tabs right after its read, while it is in the cache.
#include "las/DataText.h"

#include "readers/LineEnds.h"
#include "readers/WorkerThreads.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

// Closes the text after its length: a LF when the data do not end with one,
// then the NUL.
void CloseText(DataText& data, std::size_t length) {
    char* const text = data.bytes.get();
    if (length > 0 && text[length - 1] != '\n') text[length++] = '\n';
    text[length] = '\0';
    data.length = length;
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
    CloseText(data, std::min(done, end));
    return data;
}

DataText ReadDataTextAtOnce(std::size_t dataLength,
                            const std::function<std::size_t(char*, std::size_t, std::size_t)>& readAt,
                            WorkerThreads& workers, std::size_t pieceBytes) {
    DataText data;
    data.bytes = std::make_unique_for_overwrite<char[]>(dataLength + 2);
    char* const text = data.bytes.get();
    const std::size_t pieces = (dataLength + pieceBytes - 1) / pieceBytes;
    // What each piece read, where its first NUL lies (dataLength for none),
    // and its first byte, which tells the piece before whether a CR that
    // ends it is one of a CR LF pair.
    std::vector<std::size_t> got(pieces, 0);
    std::vector<std::size_t> nul(pieces, dataLength);
    std::vector<char> firstByte(pieces + 1, '\0');
    workers.Run(pieces, [&](std::size_t p) {
        const std::size_t first = p * pieceBytes;
        const std::size_t count = std::min(pieceBytes, dataLength - first);
        std::size_t done = 0;
        while (done < count) {
            const std::size_t n = readAt(text + first + done, count - done, first + done);
            if (n == 0) break;
            done += n;
        }
        got[p] = done;
        if (done > 0) firstByte[p] = text[first];
        if (const void* at = std::memchr(text + first, '\0', done)) {
            nul[p] = static_cast<std::size_t>(static_cast<const char*>(at) - text);
        }
    });
    for (std::size_t p = 0; p < pieces; ++p) {
        if (got[p] < std::min(pieceBytes, dataLength - p * pieceBytes)) {
            data.complete = false;
            return data;
        }
    }
    const std::size_t end = pieces > 0 ? *std::min_element(nul.begin(), nul.end()) : dataLength;
    if (end < dataLength) data.nulAt = end;
    workers.Run(pieces, [&](std::size_t p) {
        const std::size_t first = p * pieceBytes;
        if (first >= end) return;
        const std::size_t last = std::min(end, first + pieceBytes);
        // A CR that ends the piece and is followed by a LF stays a CR.
        const bool pairGoesOn = last < end && text[last - 1] == '\r' && firstByte[p + 1] == '\n';
        const std::size_t prepared = pairGoesOn ? last - first - 1 : last - first;
        EndLinesWithLineFeeds(text + first, prepared);
        SpacesForTabs(text + first, last - first);
    });
    CloseText(data, end);
    return data;
}

}  // namespace wellport::detail
