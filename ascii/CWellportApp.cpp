// The library's application object and every static object of the library,
// with the start and stop of the column-text import library.
#include "ascii/CWellportApp.h"
#include "ascii/LibraryLifetime.h"
#include "external/AsciiImport.h"

#include <wellport/dbload/DBLoader.h>

#include "dbload/NumericFieldString.h"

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

// The static objects are defined here, in this order, because C++ orders the
// construction of statics only within one file (and destroys them in the
// reverse order): the field loader's list of loaded names and its shared
// empty string exist before the application object starts and outlive its
// shut-down, whatever order the linker gives the library's files.
CStringList DBLoader::s_loadedFields;
CString g_numericFieldString;

namespace {

CWellportApp theApp;
LibraryLifetime theLifetime(theApp);

}  // namespace
