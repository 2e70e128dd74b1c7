// CWellportApp: the library's application object, which starts the
// column-text import library with the library and stops it again.
#pragma once

#include <wellport/platform/CWinApp.h>

class CWellportApp : public CWinApp {
public:
    CWellportApp();
    CWellportApp(const CWellportApp&) = delete;
    CWellportApp& operator=(const CWellportApp&) = delete;
    ~CWellportApp() override;

    // Starts the import library, then the platform's default start-up,
    // whose result decides.
    int InitInstance() override;
    // Stops the import library, then the platform's default shut-down.
    int ExitInstance() override;
};
