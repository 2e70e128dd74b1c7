// Reads and writes of blocks of any size, in calls the platform file takes.
#include "readers/FileBlocks.h"

#include <algorithm>

namespace {

// The largest piece moved in one call: a whole number of 32-bit values.
constexpr std::uint64_t kPiece = std::uint64_t{1} << 30;

}  // namespace

void WriteBlock(CFile& file, const void* data, std::uint64_t bytes) {
    const char* from = static_cast<const char*>(data);
    while (bytes > 0) {
        const std::uint64_t piece = std::min(bytes, kPiece);
        file.Write(from, static_cast<UINT>(piece));
        from += piece;
        bytes -= piece;
    }
}

std::uint64_t ReadBlock(CFile& file, void* data, std::uint64_t bytes) {
    char* into = static_cast<char*>(data);
    std::uint64_t done = 0;
    while (done < bytes) {
        const std::uint64_t piece = std::min(bytes - done, kPiece);
        const UINT got = file.Read(into + done, static_cast<UINT>(piece));
        done += got;
        if (got < piece) break;
    }
    return done;
}
