// The replaced global operator new and delete: every block carries its size
// in front of it, so that the bytes held, and their peak, are known exactly.
#include "hostile/HeapPeak.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// Room in front of each block for its size, keeping the block aligned.
constexpr std::size_t kPrefix = alignof(std::max_align_t);

std::size_t g_held = 0;
std::size_t g_peak = 0;

void* Allocate(std::size_t size) {
    void* block = std::malloc(size + kPrefix);
    if (block == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    g_held += size;
    g_peak = std::max(g_peak, g_held);
    return static_cast<char*>(block) + kPrefix;
}

void Release(void* pointer) noexcept {
    if (pointer == nullptr) return;
    char* block = static_cast<char*>(pointer) - kPrefix;
    g_held -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

void* AllocateOrNull(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }

namespace wptest {

HeapPeak::HeapPeak() : m_baseline(g_held) { g_peak = g_held; }

std::size_t HeapPeak::Bytes() const { return g_peak - m_baseline; }

}  // namespace wptest
