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
// the order in which the files finish. One job runs everything on the calling
// thread. An exception from work ends the batch at that input and is raised
// again here, after the other threads have stopped.
template <typename Work, typename Emit>
void RunInInputOrder(std::size_t count, unsigned jobs, Work work, Emit emit) {
    using Result = decltype(work(std::size_t{}));
    if (jobs <= 1 || count <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            Result result = work(i);
            emit(i, result);
        }
        return;
    }
    std::mutex mutex;
    std::condition_variable done;
    std::vector<std::optional<Result>> results(count);
    std::vector<std::exception_ptr> failures(count);
    std::size_t next = 0;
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
            done.notify_all();
        }
    };
    std::vector<std::jthread> threads;
    const std::size_t threadCount = std::min<std::size_t>(jobs, count);
    for (std::size_t t = 0; t < threadCount; ++t) threads.emplace_back(worker);

    std::exception_ptr failure;
    for (std::size_t i = 0; i < count && !failure; ++i) {
        std::optional<Result> result;
        {
            std::unique_lock<std::mutex> lock(mutex);
            done.wait(lock, [&] { return results[i].has_value() || failures[i]; });
            failure = failures[i];
            result = std::move(results[i]);
            results[i].reset();
        }
        if (!failure) emit(i, *result);
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    threads.clear();
    if (failure) std::rethrow_exception(failure);
}
