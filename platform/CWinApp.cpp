// CWinApp: default start-up succeeds, default shut-down returns 0.
#include <wellport/platform/CWinApp.h>

CWinApp::CWinApp(const char* appName) : m_pszAppName(nullptr), m_appName(appName) {
    if (appName) m_pszAppName = m_appName.GetString();
}

CWinApp::~CWinApp() = default;

int CWinApp::InitInstance() { return 1; }

int CWinApp::ExitInstance() { return 0; }
