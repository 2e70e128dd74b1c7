// CWinApp: the application object of a library, with start-up and shut-down.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>

class PLATFORM_API CWinApp : public CObject {
public:
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Returns nonzero when start-up succeeded.
    virtual int InitInstance();
    // Returns the exit code of the shut-down.
    virtual int ExitInstance();

    const char* m_pszAppName;

private:
    CString m_appName;
};
