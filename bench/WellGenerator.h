// Seeded wells for the benchmark: random-walk curves with four decimals and
// runs of null values, the same on every run.
#pragma once

#include <wellport/petrix/TavPetrix.h>

#include <cstdint>
#include <memory>

struct WellShape {
    int numSamples = 0;
    int numCurves = 0;  // besides the depth
    std::uint64_t seed = 0;
};

constexpr double kBenchStart = 1000.0;
constexpr double kBenchStep = 0.1;

// A well of that shape: depth from kBenchStart in steps of kBenchStep, unit M,
// null -999.25, no header items. Curve c depends only on the seed and c, so a
// narrower well of the same seed holds the first curves of a wider one.
std::unique_ptr<TavPetrix> GenerateWell(const WellShape& shape);
