// WorkerThreads: the threads of one load that parses its file in pieces. The
// calling thread is one of them; the others live as long as the object.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace wellport::detail {

class WorkerThreads {
public:
    // count threads in all, the caller included: count - 1 are started.
    explicit WorkerThreads(int count);
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;
    ~WorkerThreads();

    int Count() const { return static_cast<int>(m_threads.size()) + 1; }

    // Runs task(i) for every i below tasks, spread over the threads, the
    // caller's included, and returns once all have run. The first exception
    // that a task raises is raised again here, after every task has ended.
    void Run(std::size_t tasks, const std::function<void(std::size_t)>& task);
    // Runs onWorker(i) once on each thread but the caller's (i counting them
    // from 0) beside onCaller on the calling thread, and returns once all have
    // returned: onCaller must see to it that the workers' calls return. The
    // first exception raised, the caller's before any worker's, is raised
    // again here.
    void RunBeside(const std::function<void()>& onCaller, const std::function<void(std::size_t)>& onWorker);

private:
    void Work();
    // Takes tasks of the current run until none is left.
    void TakeTasks(std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_finished;
    const std::function<void(std::size_t)>* m_task = nullptr;
    std::size_t m_numTasks = 0;
    std::size_t m_nextTask = 0;
    std::size_t m_running = 0;
    std::size_t m_run = 0;  // counts the runs, so that a worker takes part in each once
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::vector<std::thread> m_threads;
};

// The number of threads a load setting asks for: 0 is every core, and any
// setting gives at least one.
int ThreadsOfSetting(int setting);

}  // namespace wellport::detail
