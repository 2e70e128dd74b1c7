// wellport-format-sweep: compares PutFixed4 with snprintf for every one of
// the 2^32 floats, in the three forms the writers use ("%.4f", "%9.4f" and
// "%10.4f"), and PutShortestFixed and ShortestFixedLength with
// std::to_chars's shortest fixed-point text, on all cores. Opt-in: it takes minutes, not a test's seconds.
#include "readers/FixedNumber.h"

#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

using wellport::detail::PutFixed4;
using wellport::detail::PutShortestFixed;
using wellport::detail::ShortestFixedLength;
using wellport::detail::kFixed4MaxChars;
using wellport::detail::kFloatShortestMaxChars;

namespace {

// Needs 64 bits: 2^32 does not fit in the 32-bit patterns being counted.
constexpr std::uint64_t kAllFloats = std::uint64_t{1} << 32;
// The unit of work a thread claims at once. It divides 2^32 evenly into 4096 chunks, so the last
// chunk ends exactly at kAllFloats.
constexpr std::uint64_t kChunk = std::uint64_t{1} << 20;

// Keeps the mismatch and progress lines of different threads from mixing on standard error; the
// counts themselves are atomic and need no lock.
std::mutex g_reportLock;
std::atomic<std::uint64_t> g_mismatches{0};

// One form: the expected text is the "%10.4f" text with its padding adjusted,
// so that snprintf runs once per float.
bool SameForm(float f, const char* wide, int wideLength, int width) {
    // For 1.5 the wide text is four spaces and "1.5000". Dropping the spaces leaves six
    // characters, which width 9 pads with three spaces and width 0 leaves bare. Text already as
    // long as the width gets no padding, as with snprintf.
    int skip = 0;
    while (skip < wideLength && wide[skip] == ' ') ++skip;
    const std::string_view digits(wide + skip, static_cast<std::size_t>(wideLength - skip));
    char expected[kFixed4MaxChars + 1];
    const int padding = width > static_cast<int>(digits.size()) ? width - static_cast<int>(digits.size()) : 0;
    std::memset(expected, ' ', static_cast<std::size_t>(padding));
    std::memcpy(expected + padding, digits.data(), digits.size());
    const std::string_view want(expected, static_cast<std::size_t>(padding) + digits.size());
    char got[kFixed4MaxChars];
    // PutFixed4 returns the end of what it wrote, so the length comes from the pointer difference
    // and no terminator is needed.
    const std::string_view have(got, static_cast<std::size_t>(PutFixed4(got, f, width) - got));
    if (have == want) return true;
    // Every mismatch is counted, but only the first 20 across all threads and both checks are
    // printed, so a broken formatter does not flood the output.
    if (g_mismatches++ < 20) {
        std::lock_guard<std::mutex> lock(g_reportLock);
        std::fprintf(stderr, "mismatch for %a width %d: \"%.*s\" instead of \"%.*s\"\n", static_cast<double>(f), width,
                     static_cast<int>(have.size()), have.data(), static_cast<int>(want.size()), want.data());
    }
    return false;
}

// The shortest text, which the exact writers use for every float value,
// and its length, by which they find their column widths.
bool SameShortest(float f) {
    // Infinities and NaNs are left out of this check; SameForm still compares them.
    if (!std::isfinite(f)) return true;
    char want[kFloatShortestMaxChars];
    // std::to_chars writes no terminator, so the view is bounded by the returned pointer.
    const std::string_view expected(want, static_cast<std::size_t>(
                                              std::to_chars(want, want + sizeof want, f, std::chars_format::fixed).ptr - want));
    char got[kFloatShortestMaxChars];
    const std::string_view have(got, static_cast<std::size_t>(PutShortestFixed(got, f, 0) - got));
    // Text and length are tested together: a wrong ShortestFixedLength alone counts as a mismatch,
    // even though the message then shows two equal texts.
    if (have == expected && ShortestFixedLength(f) == static_cast<int>(expected.size())) return true;
    if (g_mismatches++ < 20) {
        std::lock_guard<std::mutex> lock(g_reportLock);
        std::fprintf(stderr, "mismatch for %a shortest: \"%.*s\" instead of \"%.*s\"\n", static_cast<double>(f),
                     static_cast<int>(have.size()), have.data(), static_cast<int>(expected.size()), expected.data());
    }
    return false;
}

// Run by every worker. Each fetch_add hands out a different chunk, so no float is tested twice and
// fast threads simply take more chunks; a start at or past the end means the work is used up.
void SweepFrom(std::atomic<std::uint64_t>& next, std::atomic<std::uint64_t>& done) {
    for (;;) {
        const std::uint64_t first = next.fetch_add(kChunk);
        if (first >= kAllFloats) return;
        // The counter stays 64-bit because a 32-bit one would wrap to 0 at the end of the last
        // chunk and never finish. Each value is reinterpreted as a bit pattern, which reaches
        // negative zero, subnormals and NaNs too.
        for (std::uint64_t bits = first; bits < first + kChunk; ++bits) {
            const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            char wide[kFixed4MaxChars + 1];
            const int length = std::snprintf(wide, sizeof wide, "%10.4f", static_cast<double>(f));
            // The results are ignored here, since failures are already counted in g_mismatches.
            for (int width : {10, 9, 0}) SameForm(f, wide, length, width);
            SameShortest(f);
        }
        const std::uint64_t finished = done.fetch_add(kChunk) + kChunk;
        // Fires once per 64 finished chunks. The sums returned by fetch_add are distinct multiples
        // of the chunk size, so exactly one thread sees each 1/64 step.
        if (finished % (kAllFloats / 64) == 0) {
            std::lock_guard<std::mutex> lock(g_reportLock);
            std::fprintf(stderr, "%3.0f%%\r", 100.0 * static_cast<double>(finished) / static_cast<double>(kAllFloats));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    unsigned threads = std::thread::hardware_concurrency();
    if (argc > 2 && std::strcmp(argv[1], "--threads") == 0) threads = static_cast<unsigned>(std::atoi(argv[2]));
    // hardware_concurrency may return 0 when it cannot tell, and atoi gives 0 for text that is not
    // a number; without a worker the sweep would test nothing and report success.
    if (threads == 0) threads = 1;
    std::atomic<std::uint64_t> next{0};
    std::atomic<std::uint64_t> done{0};
    std::vector<std::thread> workers;
    // std::thread copies its arguments, so std::ref is needed for the workers to share these two
    // counters, which must outlive the joins below.
    for (unsigned t = 0; t < threads; ++t) workers.emplace_back(SweepFrom, std::ref(next), std::ref(done));
    for (std::thread& worker : workers) worker.join();
    const std::uint64_t mismatches = g_mismatches.load();
    std::printf("%llu floats in four forms: %llu mismatches\n", static_cast<unsigned long long>(kAllFloats),
                static_cast<unsigned long long>(mismatches));
    // The exit status lets a script tell a clean sweep from one with mismatches. One float can add
    // up to four to the count, one per form.
    return mismatches == 0 ? 0 : 1;
}
