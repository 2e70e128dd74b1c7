#include "las/PagesAtOnce.h"

#include "platform/MemoryPages.h"
#include "readers/WorkerThreads.h"

#include <algorithm>

namespace wellport::detail {

namespace {

// A block this long or longer is given back in parts, each this long at least.
constexpr std::size_t kReleasedInParts = std::size_t{64} << 20;
constexpr std::size_t kReleasePart = std::size_t{16} << 20;

}  // namespace

bool ReleasedInParts(std::size_t length) { return length >= kReleasedInParts; }

void ReleasePagesAtOnce(void* block, std::size_t length, WorkerThreads* workers) {
    char* const bytes = static_cast<char*>(block);
    if (!workers || !ReleasedInParts(length)) {
        ReleasePages(bytes, length);
        return;
    }
    const std::size_t parts = std::min(static_cast<std::size_t>(workers->Count()), length / kReleasePart);
    const std::size_t share = length / parts;
    workers->Run(parts, [&](std::size_t p) {
        const std::size_t first = p * share;
        ReleasePages(bytes + first, p + 1 == parts ? length - first : share);
    });
}

}  // namespace wellport::detail
