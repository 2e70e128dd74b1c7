#include "las/SpareText.h"

#include "las/PagesAtOnce.h"
#include "platform/MemoryPages.h"

#include <cstdint>

namespace wellport::detail {

namespace {

// Each array starts on a cache line of its own.
constexpr std::size_t kArrayAlignment = 64;

// An array in the text's memory: when it is dropped its pages go back to the
// system, and the text's block is freed with the last such array.
struct GiveBackPages {
    std::shared_ptr<char[]> block;
    std::size_t bytes;
    void operator()(float* values) const { ReleasePages(values, bytes); }
};

}  // namespace

SpareText::SpareText(std::shared_ptr<char[]> block, std::size_t length) : m_block(std::move(block)), m_length(length) {}

std::shared_ptr<float[]> SpareText::TakeFloats(std::size_t count) {
    if (!m_block || count == 0) return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(m_block.get());
    const std::uintptr_t at = (base + m_used + kArrayAlignment - 1) / kArrayAlignment * kArrayAlignment;
    const std::size_t offset = static_cast<std::size_t>(at - base);
    if (offset > m_length || count > (m_length - offset) / sizeof(float)) return nullptr;
    const std::size_t bytes = count * sizeof(float);
    m_used = offset + bytes;
    // The text's bytes are only ever read as chars; the array's floats are
    // written before they are read, which starts their lifetime.
    float* const values = reinterpret_cast<float*>(m_block.get() + offset);
    return {values, GiveBackPages{m_block, bytes}};
}

void SpareText::ReleaseRest(WorkerThreads* workers) {
    if (!m_block) return;
    if (m_used < m_length) ReleasePagesAtOnce(m_block.get() + m_used, m_length - m_used, workers);
    m_block.reset();
}

}  // namespace wellport::detail
