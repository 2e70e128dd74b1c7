// Giving the pages of a large block back on several threads at once: the
// system gives back a few threads' parts of one block several times as fast
// as one thread unmaps the whole block at its free.
#pragma once

#include <cstddef>

namespace wellport::detail {

class WorkerThreads;

// Gives back the whole pages of the length bytes at block, which nothing
// reads again before the block is freed (ReleasePages), in parts on the
// workers when there are any and the block is large, on the calling thread
// otherwise.
void ReleasePagesAtOnce(void* block, std::size_t length, WorkerThreads* workers);

// Whether a block of length bytes is large enough to be given back in parts.
bool ReleasedInParts(std::size_t length);

}  // namespace wellport::detail
