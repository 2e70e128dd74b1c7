// Replays the seed and regression inputs of every fuzz target through its
// entry point, so that each input that once broke a target is checked in
// every build. An entry point aborts on a broken property; the name of the
// input being replayed is printed first.
#include "fuzz/FuzzEntries.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const std::uint8_t*, std::size_t);
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

class FuzzReplay : public testing::TestWithParam<Target> {};

TEST_P(FuzzReplay, SeedAndRegressionInputsKeepEveryProperty) {
    const Target& target = GetParam();
    int replayed = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        const fs::path inputs = fs::path(WELLPORT_FUZZ_DIR) / folder / target.name;
        if (!fs::is_directory(inputs)) continue;
        for (const auto& entry : fs::directory_iterator(inputs)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::fprintf(stderr, "replaying %s\n", entry.path().c_str());
            target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no seed inputs for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         testing::Values(Target{"las_load", wpfuzz::FuzzLasLoad}, Target{"lbs_load", wpfuzz::FuzzLbsLoad},
                                         Target{"header_lines", wpfuzz::FuzzHeaderLines},
                                         Target{"ascii_import", wpfuzz::FuzzAsciiImport},
                                         Target{"round_trip", wpfuzz::FuzzRoundTrip}),
                         [](const testing::TestParamInfo<Target>& row) { return std::string(row.param.name); });

}  // namespace
