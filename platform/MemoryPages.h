// Giving the pages of a large block of memory back to the system before the
// block is freed: several threads can each give back a part of one block at
// once, where the free of the whole block unmaps it on one thread, which for
// a block of a gigabyte takes longer than filling it did.
#pragma once

#include <wellport/Export.h>

#include <cstddef>

// Gives back the whole pages of the length bytes at block, memory of the
// process's own that nothing reads again before it is freed: what it held is
// gone (a later read finds zeros). A system that cannot give pages back
// keeps them until the free.
PLATFORM_API void ReleasePages(void* block, std::size_t length);
