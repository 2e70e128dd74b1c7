// The -j/--jobs option.
#include "JobsOption.h"
#include "ParseErrors.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <thread>

// Supplies the thread count for batches: hardware_concurrency may return 0 when the number is
// unknown, hence the floor of 1, and --jobs overrides it.
unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

void AddJobsOption(CLI::App& command, unsigned& jobs) {
    jobs = DefaultJobs();
    command.add_option("-j,--jobs", jobs, "Work on N files at once (default: the number of cores)")
        ->check(CountCheck())
        ->option_text("N");
}
