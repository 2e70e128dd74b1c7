// HeapPeak: the most heap memory held at once since it was made, counted by
// the replaced global operator new and delete of the test program that
// links HeapPeak.cpp.
#pragma once

#include <cstddef>

namespace wptest {

class HeapPeak {
public:
    HeapPeak();
    HeapPeak(const HeapPeak&) = delete;
    HeapPeak& operator=(const HeapPeak&) = delete;

    // Peak bytes held by operator new beyond what was held when this was made.
    std::size_t Bytes() const;

private:
    std::size_t m_baseline;
};

}  // namespace wptest
