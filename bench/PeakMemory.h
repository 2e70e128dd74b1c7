// Peak memory of one operation, measured in a fresh process so that nothing
// the benchmark did before it counts.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// In the measuring process: resets the resident-set high-water mark to the
// current size and remembers that size, so that PeakSince gives what the
// process added at its peak after Start.
class PeakProbe {
public:
    void Start();
    std::size_t PeakSince() const;

private:
    std::size_t m_baseline = 0;
};

// Runs this program again with the arguments and reads the number of bytes
// that it prints on its standard output; nothing if it fails.
std::optional<std::size_t> RunPeakChild(const std::vector<std::string>& arguments);
