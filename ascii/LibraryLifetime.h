// LibraryLifetime: runs an application object's start-up when it is
// constructed and its shut-down when it is destroyed. As a static object of
// the shared library, it ties the two to the library's load and unload.
#pragma once

#include <wellport/platform/CWinApp.h>

class LibraryLifetime {
public:
    // A failed start-up is shut down at once, as the platform does before it
    // refuses a library; the destructor then has nothing left to stop.
    explicit LibraryLifetime(CWinApp& app) : m_app(app), m_started(app.InitInstance() != 0) {
        if (!m_started) m_app.ExitInstance();
    }
    ~LibraryLifetime() {
        if (m_started) m_app.ExitInstance();
    }
    LibraryLifetime(const LibraryLifetime&) = delete;
    LibraryLifetime& operator=(const LibraryLifetime&) = delete;

    bool Started() const { return m_started; }

private:
    CWinApp& m_app;
    bool m_started;
};
