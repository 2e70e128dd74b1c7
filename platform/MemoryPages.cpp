#include "MemoryPages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void ReleasePages(void* block, std::size_t length) {
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0 || length == 0) return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t end = (start + length) / page * page;
    if (end <= first) return;
    // Anonymous private memory reads as zeros once its pages are dropped; a
    // failure leaves the pages to the free.
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}
