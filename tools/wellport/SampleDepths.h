// SampleDepths: the depth (or time) of each sample of a well, increasing with
// the sample's position, and the samples that lie in a window of depths.
#pragma once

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

    int Count() const { return m_count; }
    double At(int sample) const;
    // The samples whose depths lie from top to base, both included.
    SampleRange Within(double top, double base) const;
    SampleRange All() const { return {0, m_count - 1}; }

private:
    double m_start;
    double m_step;
    int m_count;
};
