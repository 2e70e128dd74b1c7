// WorkerThreads: a run hands out task numbers under one lock; a task is a
// large piece of work (a piece of a data section), so the lock is taken a few
// times per piece, not per sample.
#include "readers/WorkerThreads.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace wellport::detail {

WorkerThreads::WorkerThreads(int count) {
    // A process that may start no more threads gets the work done on those
    // it has, the caller's at least.
    try {
        for (int i = 1; i < count; ++i) m_threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
    }
}

WorkerThreads::~WorkerThreads() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_started.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void WorkerThreads::Run(std::size_t tasks, const std::function<void(std::size_t)>& task) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_task = &task;
    m_numTasks = tasks;
    m_nextTask = 0;
    m_failure = nullptr;
    ++m_run;
    m_started.notify_all();
    TakeTasks(lock);
    m_finished.wait(lock, [this] { return m_running == 0 && m_nextTask >= m_numTasks; });
    m_task = nullptr;
    if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
}

void WorkerThreads::RunBeside(const std::function<void()>& onCaller, const std::function<void(std::size_t)>& onWorker) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_task = &onWorker;
        m_numTasks = m_threads.size();
        m_nextTask = 0;
        m_failure = nullptr;
        ++m_run;
    }
    m_started.notify_all();
    std::exception_ptr failure;
    try {
        onCaller();
    } catch (...) {
        failure = std::current_exception();
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_finished.wait(lock, [this] { return m_running == 0 && m_nextTask >= m_numTasks; });
    m_task = nullptr;
    if (!failure) failure = m_failure;
    m_failure = nullptr;
    if (failure) std::rethrow_exception(failure);
}

void WorkerThreads::Work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    std::size_t seenRun = 0;
    for (;;) {
        m_started.wait(lock, [&] { return m_stopping || (m_run != seenRun && m_task != nullptr); });
        if (m_stopping) return;
        seenRun = m_run;
        TakeTasks(lock);
    }
}

void WorkerThreads::TakeTasks(std::unique_lock<std::mutex>& lock) {
    while (m_nextTask < m_numTasks) {
        const std::size_t index = m_nextTask++;
        const std::function<void(std::size_t)>& task = *m_task;
        ++m_running;
        lock.unlock();
        std::exception_ptr failure;
        try {
            task(index);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        --m_running;
        if (failure && !m_failure) m_failure = failure;
    }
    if (m_running == 0) m_finished.notify_all();
}

int ThreadsOfSetting(int setting) {
    if (setting > 0) return setting;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace wellport::detail
