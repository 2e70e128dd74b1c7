// SampleDepths: the depth (or time) of each sample of a well, increasing with
// the sample's position: a regular well's grid, or an irregular well's own
// depths, and the samples that lie in a window of depths.
#pragma once

#include <vector>

class TavPetrix;

// Samples first to last; empty when last < first.
struct SampleRange {
    int first = 0;
    int last = -1;
    int Count() const { return last - first + 1; }
};

class SampleDepths {
public:
    explicit SampleDepths(const TavPetrix& well);

    int Count() const { return static_cast<int>(m_depths.size()); }
    double At(int sample) const { return m_depths[static_cast<std::size_t>(sample)]; }
    // The samples whose depths lie from top to base, both included.
    SampleRange Within(double top, double base) const;
    SampleRange All() const { return {0, Count() - 1}; }

private:
    std::vector<double> m_depths;
};
