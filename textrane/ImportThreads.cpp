// ImportThreads: tasks taken in turn from a shared counter by the caller and
// the threads it starts for the run.
#include "textrane/ImportThreads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

ImportThreads::ImportThreads(int setting)
    : m_count(setting > 0 ? setting : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

void ImportThreads::Run(std::size_t tasks, const std::function<void(std::size_t)>& task) const {
    std::atomic<std::size_t> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < tasks; i = next++) {
            try {
                task(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    const std::size_t helpers = std::min(tasks, static_cast<std::size_t>(m_count)) - (tasks > 0 ? 1 : 0);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    try {
        for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    } catch (...) {
        // A thread that cannot be started leaves its share to the others.
    }
    work();
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}
