// ImportThreads: the threads of one import that parses its file in pieces.
// The calling thread is one of them; the others are started by the first run
// that has work for them and live as long as the object.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class ImportThreads {
public:
    // setting: the number of threads, the caller's included; 0 for every core.
    explicit ImportThreads(int setting);
    ImportThreads(const ImportThreads&) = delete;
    ImportThreads& operator=(const ImportThreads&) = delete;
    ~ImportThreads();

    int Count() const { return m_count; }

    // Runs task(i) for every i below tasks, spread over the threads, the
    // caller's included, and returns once all have run. The first exception
    // that a task raises is raised again here, after every task has ended.
    void Run(std::size_t tasks, const std::function<void(std::size_t)>& task);

private:
    // A thread's loop: it takes part in every run after the one it has seen.
    void Work(std::size_t seen);
    // Takes tasks of the current run until none is left; the lock is held
    // between tasks.
    void TakeTasks(std::unique_lock<std::mutex>& lock);

    int m_count;
    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_finished;
    const std::function<void(std::size_t)>* m_task = nullptr;
    std::size_t m_numTasks = 0;
    std::size_t m_nextTask = 0;
    std::size_t m_running = 0;
    std::size_t m_run = 0;  // counts the runs, so that a thread takes part in each once
    bool m_stopping = false;
    std::exception_ptr m_failure;
    std::vector<std::thread> m_threads;
};
