// IndexOfDepths: the index that the depths of a LAS data section give a well,
// a regular one on a step or an irregular one of its own depths.
#pragma once

#include <vector>

struct DepthIndex {
    bool irregular = false;
    double step = 0;  // the step of a regular well; 0 for an irregular one
};

// From the depths of the samples in rising order (repeats allowed) and the
// header's STEP as the file gives it (the null value when it has none).
// Depths that each lie within the tolerance of their place first + i * step
// make a regular well: on the header's step when they fit it, otherwise on the
// shortest decimal step that they fit. Uneven depths, or a header STEP of 0,
// make an irregular well. A single sample is regular on the header's step when
// the header gives one, and irregular otherwise.
DepthIndex IndexOfDepths(const std::vector<double>& risingDepths, double headerStep);

// A header number that says something: finite and not the null value.
bool IsUsableHeaderNumber(double value);
