// ImportThreads: each run hands its tasks out one at a time, under one lock,
// to whichever thread is free; the caller takes them too and then waits
// until the last running task has ended.
#include "textrane/ImportThreads.h"

#include <algorithm>
#include <system_error>
#include <utility>

ImportThreads::ImportThreads(int setting)
    : m_count(setting > 0 ? setting : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

ImportThreads::~ImportThreads() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_started.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void ImportThreads::Run(std::size_t tasks, const std::function<void(std::size_t)>& task) {
    if (tasks > 1 && m_threads.empty() && m_count > 1) {
        try {
            // Each thread takes part from the run about to start on.
            for (int t = 1; t < m_count; ++t) m_threads.emplace_back(&ImportThreads::Work, this, m_run);
        } catch (const std::system_error&) {
            // A thread that cannot be started leaves its share to the others.
        }
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_task = &task;
    m_numTasks = tasks;
    m_nextTask = 0;
    m_failure = nullptr;
    ++m_run;
    m_started.notify_all();
    TakeTasks(lock);
    m_finished.wait(lock, [this] { return m_running == 0; });
    m_task = nullptr;
    if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void ImportThreads::TakeTasks(std::unique_lock<std::mutex>& lock) {
    while (m_nextTask < m_numTasks) {
        const std::size_t i = m_nextTask++;
        ++m_running;
        lock.unlock();
        std::exception_ptr failure;
        try {
            (*m_task)(i);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !m_failure) m_failure = failure;
        if (--m_running == 0 && m_nextTask >= m_numTasks) m_finished.notify_all();
    }
}

void ImportThreads::Work(std::size_t seen) {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_started.wait(lock, [&] { return m_stopping || (m_run != seen && m_task != nullptr); });
        if (m_stopping) return;
        seen = m_run;
        TakeTasks(lock);
    }
}
