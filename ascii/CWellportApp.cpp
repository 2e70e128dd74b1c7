// The library's application object, which starts and stops the column-text
// import library, and the static object that ties both to the library's load
// and unload.
#include "ascii/CWellportApp.h"


#include "ascii/LibraryLifetime.h"
#include "external/AsciiImport.h"

CWellportApp::CWellportApp() : CWinApp(nullptr) {}

CWellportApp::~CWellportApp() = default;

int CWellportApp::InitInstance() {
    InitTextrane();
    return CWinApp::InitInstance();
}

int CWellportApp::ExitInstance() {
    TermTextrane();
    return CWinApp::ExitInstance();
}

// Unmarked, these are created after the field loader's statics (marked in
// dbload/, see StaticOrder.h) and destroyed before them.
namespace {

CWellportApp theApp;
LibraryLifetime theLifetime(theApp);

}  // namespace
