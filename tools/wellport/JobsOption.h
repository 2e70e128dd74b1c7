// How many files a batch works on at once (-j N, --jobs N), shared by the
// commands that take many files.
#pragma once

namespace CLI {
class App;
}

// The number of cores, at least 1.
unsigned DefaultJobs();

// Adds -j/--jobs to a command, storing its number (at least 1) in jobs.
void AddJobsOption(CLI::App& command, unsigned& jobs);
