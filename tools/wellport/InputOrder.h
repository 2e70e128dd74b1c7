// RunInInputOrder: the files of a batch worked on by several threads at once,
// their results handed on one by one in the order of the inputs.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Runs work(i) for every i below count on up to jobs threads, and calls
// emit(i, result) on the calling thread for i = 0, 1, ... as soon as the
// result of i is there, so that what emit prints is in input order whatever
// the order in which the files finish. The results that are there together
// are emitted as one run, first to end - 1, before which settle(first, end)
// is called. One job runs everything on the calling thread, each result a run
// of its own. An exception from work ends the batch at that input and is
// raised again here, after the other threads have stopped.
template <typename Work, typename Emit, typename Settle>
void RunInInputOrder(std::size_t count, unsigned jobs, Work work, Emit emit, Settle settle) {
    using Result = decltype(work(std::size_t{}));
    if (jobs <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            Result result = work(i);
            settle(i, i + 1);
            emit(i, result);
        }
        return;
    }
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::optional<Result>> results(count);
    std::vector<std::exception_ptr> failures(count);
    std::size_t next = 0;
    // The input whose result the calling thread waits for: only its result
    // (or a failure) wakes it.
    std::size_t wanted = 0;
    bool stopping = false;
    const auto worker = [&] {
        for (;;) {
            std::size_t i = 0;
            {
                const std::lock_guard<std::mutex> lock(mutex);
                if (stopping || next == count) return;
                i = next++;
            }
            std::optional<Result> result;
            std::exception_ptr failure;
            try {
                result.emplace(work(i));
            } catch (...) {
                failure = std::current_exception();
            }
            const std::lock_guard<std::mutex> lock(mutex);
            results[i] = std::move(result);
            failures[i] = failure;
            if (failure) stopping = true;
            if (failure || i == wanted) done.notify_one();
        }
    };
    std::vector<std::jthread> threads;
    const std::size_t threadCount = std::min<std::size_t>(jobs, count);
    for (std::size_t t = 0; t < threadCount; ++t) threads.emplace_back(worker);

    std::exception_ptr failure;
    std::vector<Result> run;
    for (std::size_t i = 0; i < count;) {
        run.clear();
        {
            std::unique_lock<std::mutex> lock(mutex);
            wanted = i;
            done.wait(lock, [&] { return results[i].has_value() || failures[i]; });
            for (std::size_t ready = i; ready < count && results[ready].has_value(); ++ready) {
                run.push_back(std::move(*results[ready]));
                results[ready].reset();
            }
            if (run.empty()) failure = failures[i];
        }
        if (failure) break;
        settle(i, i + run.size());
        for (Result& result : run) emit(i++, result);
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    threads.clear();
    if (failure) std::rethrow_exception(failure);
}

// RunInInputOrder with nothing to settle before a run.
template <typename Work, typename Emit>
void RunInInputOrder(std::size_t count, unsigned jobs, Work work, Emit emit) {
    RunInInputOrder(count, jobs, work, emit, [](std::size_t, std::size_t) {});
}
