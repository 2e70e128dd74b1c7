// ImportThreads: the threads of one import that parses its file in pieces.
// Each run starts its threads afresh and joins them before it returns, so
// that no thread outlives the call that needs it.
#pragma once

#include <cstddef>
#include <functional>

class ImportThreads {
public:
    // setting: the number of threads, the caller's included; 0 for every core.
    explicit ImportThreads(int setting);

    int Count() const { return m_count; }

    // Runs task(i) for every i below tasks, spread over the threads, the
    // caller's included, and returns once all have run. The first exception
    // that a task raises is raised again here, after every task has ended.
    void Run(std::size_t tasks, const std::function<void(std::size_t)>& task) const;

private:
    int m_count;
};
