// SpareText: the memory of a data text that has been read, lent to the
// arrays of the curves its load fills. Those arrays would otherwise be new
// memory, each page of which the system must find, clear and map on first
// touch, while the text's pages, already in place, would be given back. A
// curve's array holds the text's block until the array is dropped, and gives
// its own pages back then; the pages that no curve takes are given back when
// the load ends.
#pragma once

#include <cstddef>
#include <memory>

namespace wellport::detail {

class WorkerThreads;

class SpareText {
public:
    // A text this long or longer lends its memory; a shorter one is freed.
    static constexpr std::size_t kLentFrom = std::size_t{1} << 20;

    SpareText(std::shared_ptr<char[]> block, std::size_t length);
    SpareText(const SpareText&) = delete;
    SpareText& operator=(const SpareText&) = delete;

    // An array of count floats in the text's memory, not written (it holds
    // text); null when the rest of the text has no room for it.
    std::shared_ptr<float[]> TakeFloats(std::size_t count);

    // Gives back the pages that no array took, on the workers when there are
    // any, and lets the block go: the arrays taken keep it until the last is
    // dropped.
    void ReleaseRest(WorkerThreads* workers);

private:
    std::shared_ptr<char[]> m_block;
    std::size_t m_length;
    std::size_t m_used = 0;
};

}  // namespace wellport::detail
