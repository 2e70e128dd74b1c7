// HandlerSlot: a replaceable handler that any thread may call while another
// thread replaces it, with an override of its own for each thread.
//
// A call takes a shared reference to the handler it finds and runs it outside
// the lock, so a handler that is replaced while it runs (by another thread, or
// by itself) lives until its last running call returns, and a handler may set
// handlers without deadlock. Each Handler type has one slot per process.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

template <typename Handler>
class HandlerSlot {
public:
    using Running = std::shared_ptr<const Handler>;

    explicit HandlerSlot(Handler fallback)
        : m_fallback(std::move(fallback)), m_shared(std::make_shared<const Handler>(m_fallback)) {}

    // Installs the process-wide handler and returns the previous one; an
    // empty handler restores the fallback.
    Handler SetShared(Handler handler) {
        Running next = std::make_shared<const Handler>(handler ? std::move(handler) : m_fallback);
        Running previous;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            previous = std::exchange(m_shared, std::move(next));
        }
        return *previous;
    }

    // Installs the calling thread's own handler and returns the thread's
    // previous one (empty when it had none); an empty handler removes it, so
    // that the thread uses the process-wide handler again.
    Handler SetThread(Handler handler) {
        Running next = handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
        const Running previous = std::exchange(ThreadHandler(), std::move(next));
        return previous ? *previous : Handler();
    }

    // The handler a call on this thread runs: the thread's own, else the
    // process-wide one.
    Running Current() const {
        if (const Running& own = ThreadHandler()) return own;
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_shared;
    }

private:
    static Running& ThreadHandler() {
        thread_local Running own;
        return own;
    }

    const Handler m_fallback;
    mutable std::mutex m_mutex;
    Running m_shared;
};
