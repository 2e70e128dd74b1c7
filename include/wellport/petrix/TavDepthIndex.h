// TavIndexOfDepths: the index that the depths of a file's samples give a well,
// a regular one on a step or an irregular one of its own depths. Every reader
// and writer that takes depths from data decides evenness here.
#pragma once

#include <wellport/Export.h>

#include <vector>

struct TavDepthIndex {
    bool irregular = false;
    double step = 0;     // the step of a regular well; 0 for an irregular one
    // The most decimals the depths are written with (their shortest texts),
    // for TavPetrix::SetDepthDecimals; -1 when they need more than a double
    // spells exactly.
    int decimals = -1;
};

// From the depths of the samples in rising order (repeats allowed) and the
// header's STEP as the file gives it (the null value -999.25 or a NaN when it
// has none). Depths are evenly spaced on a step when each is its place first
// + i * step rounded to the decimals the depths are written with (so within
// half a unit of their last decimal), or lies within 2^-23 of it: on the
// header's step when they fit it, otherwise on the shortest decimal step, of
// no more decimals than the depths, that they fit. Uneven or repeated depths, or a header STEP of 0, make an
// irregular well. A single sample is regular on the header's step when the
// header gives one, and irregular otherwise.
PETRIX_API TavDepthIndex TavIndexOfDepths(const std::vector<double>& risingDepths, double headerStep);
