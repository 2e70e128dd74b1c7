// How many files a batch works on at once (-j N, --jobs N), shared by the
// commands that take many files.
#pragma once

#include <cstddef>

namespace CLI {
class App;
}

// The number of cores, at least 1.
unsigned DefaultJobs();

// Adds -j/--jobs to a command, storing its number (at least 1) in jobs, or
// 0 when it is not given.
void AddJobsOption(CLI::App& command, unsigned& jobs);

// The files a batch works on at once: the -j number, every core without one.
unsigned BatchJobs(unsigned jobs);

// The thread setting of the LAS loads of a command over files: a lone file
// takes the -j number as its threads, or without one as many as its size
// pays for; in a batch of several files each load runs on one thread and the
// files spread over the jobs.
int LoadThreadsOf(unsigned jobs, std::size_t files);
