// The -j/--jobs option.
#include "JobsOption.h"
#include "LoadByKind.h"
#include "ParseErrors.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <thread>

// hardware_concurrency may return 0 when the number is not known, which would leave a batch
// without a thread.
unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

void AddJobsOption(CLI::App& command, unsigned& jobs) {
    // 0 stands for "not given", which BatchJobs and LoadThreadsOf test for.
    jobs = 0;
    command
        .add_option("-j,--jobs", jobs,
                    "Work on N files at once, or load a lone file on N threads (default: the number of cores; a "
                    "lone file takes as many as its size pays for)")
        ->check(CountCheck())
        ->option_text("N");
}

unsigned BatchJobs(unsigned jobs) { return jobs > 0 ? jobs : DefaultJobs(); }

int LoadThreadsOf(unsigned jobs, std::size_t files) {
    // Keeps the two uses of -j from multiplying: with -j 4, ten files run as four loads of one
    // thread each, while a lone file gets all four threads.
    if (files > 1) return 1;
    return jobs > 0 ? static_cast<int>(jobs) : kThreadsBySize;
}
