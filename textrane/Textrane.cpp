// The column-text importer's entry points.
#include <wellport/textrane/Textrane.h>
#include <wellport/quillan/ErrLog.h>

int InitTextrane() { return 1; }

int TermTextrane() { return 1; }

int AsciiImportFileLoad(CString path, TavPetrix&, CStringArray&, CStringArray&, CStringArray&) {
    TavSErrLogEx(path, "Column-text import is not available in this build.");
    return 0;
}
