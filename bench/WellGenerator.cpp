// Seeded random-walk curves: each curve wanders inside its own band, in
// steps of a fraction of the band, rounded to four decimals, with now and
// then a run of null values.
#include "bench/WellGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// splitmix64: small, fast and the same on every platform.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }

private:
    std::uint64_t m_state;
};

// Bands stay inside -999.9999 .. 9999.9999, so every value takes at most nine
// characters with four decimals, as real log values mostly do.
constexpr double kLowest = -999.0;
constexpr double kHighest = 9999.0;
constexpr double kNullRunChance = 1.0 / 2000.0;
constexpr int kLongestNullRun = 200;

void FillCurve(std::uint64_t seed, int curve, float* values, int numSamples) {
    SeededRandom random(seed ^ (0xD1B54A32D192ED03ull * static_cast<std::uint64_t>(curve + 1)));
    const double centre = random.Between(-200.0, 3000.0);
    const double halfWidth = random.Between(0.5, 1500.0);
    const double low = std::max(kLowest, centre - halfWidth);
    const double high = std::min(kHighest, centre + halfWidth);
    const double stride = (high - low) * 0.01;
    double value = random.Between(low, high);
    int nullsLeft = 0;
    for (int i = 0; i < numSamples; ++i) {
        if (nullsLeft == 0 && random.Unit() < kNullRunChance) {
            nullsLeft = 1 + static_cast<int>(random.Next() % kLongestNullRun);
        }
        value += random.Between(-stride, stride);
        if (value < low) value = 2 * low - value;
        if (value > high) value = 2 * high - value;
        if (nullsLeft > 0) {
            --nullsLeft;
            values[i] = TavPetrix::kNullValue;
        } else {
            values[i] = static_cast<float>(std::round(value * 1e4) / 1e4);
        }
    }
}

const char* const kUnits[] = {"GAPI", "G/C3", "OHMM", "V/V", "US/F", "MV", "IN"};
// Held as a string rather than a literal: copying a literal of known length
// into the well trips a false -Wrestrict warning of GCC 12 at -O3.
const CString kDepthUnit("M");

}  // namespace

std::unique_ptr<TavPetrix> GenerateWell(const WellShape& shape) {
    auto well = std::make_unique<TavPetrix>();
    well->SetStart(kBenchStart);
    well->SetStop(kBenchStart + (shape.numSamples - 1) * kBenchStep);
    well->SetStep(kBenchStep);
    well->SetDepthUnit(kDepthUnit);
    well->SetNull(TavPetrix::kNullValue);
    well->SetNumSamples(shape.numSamples);
    for (int c = 0; c < shape.numCurves; ++c) {
        char mnemonic[16];
        char description[32];
        std::snprintf(mnemonic, sizeof mnemonic, "C%03d", c + 1);
        std::snprintf(description, sizeof description, "CURVE %d", c + 1);
        // Index 1 is the depth line of a file, so the curves follow from 2.
        auto* curve = new TavLXSCurve(well.get(), shape.numSamples, c + 2, mnemonic,
                                      kUnits[c % std::size(kUnits)], "", description);
        well->AddCurve(curve);
        FillCurve(shape.seed, c, curve->GetDataPointer(), shape.numSamples);
    }
    return well;
}
