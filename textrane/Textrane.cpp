// The column-text importer's entry points: start, stop and the import of one
// file, whose every failure goes to the error log with the file's name.
#include <wellport/textrane/Textrane.h>

#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>
#include <wellport/quillan/ErrLog.h>

#include "textrane/ColumnTextError.h"
#include "textrane/ColumnTextImport.h"
#include "textrane/DepthSpacing.h"
#include "textrane/ImportThreads.h"
#include "textrane/WellFiller.h"

#include <atomic>
#include <new>

namespace {

// Set by the library's start and stop, read by every import on any thread.
std::atomic<bool> g_started{false};

// The log's source: the file's name without its folders, as the other
// readers give it.
CString FileNameOf(const CString& path) {
    // The last slash of "/data/a.txt" is at 5, so the text from 6 on, "a.txt", is the name; a path
    // without a slash is returned whole, and one that ends in a slash gives an empty name.
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

CString FileExceptionText(const CFileException& error) {
    char text[512];
    error.GetErrorMessage(text, sizeof text);
    return text;
}

}  // namespace

// The start is a flag and not a count: one TermTextrane undoes several starts.
int InitTextrane() {
    g_started = true;
    return 1;
}

// Returns 0 when nothing was started, so also for a second stop in a row. An import looks at the
// flag once, as it begins, so a stop does not end one that is already running.
int TermTextrane() {
    if (!g_started) return 0;
    g_started = false;
    return 1;
}

int AsciiImportFileLoad(CString path, TavPetrix& well, CStringArray& curveNames, CStringArray& curveUnits,
                        CStringArray& unitNames) {
    // ProjectUnits holds only references, so the three arrays must stay alive and unchanged until
    // the import returns.
    return ImportColumnText(path, well, ProjectUnits{curveNames, curveUnits, unitNames}, ImportSettings{});
}

int AsciiImportFileLoadOnThreads(CString path, TavPetrix& well, CStringArray& curveNames, CStringArray& curveUnits,
                                 CStringArray& unitNames, int threads) {
    return ImportColumnText(path, well, ProjectUnits{curveNames, curveUnits, unitNames}, ImportSettings{threads, 0});
}

int ImportColumnText(const CString& path, TavPetrix& well, const ProjectUnits& project,
                     const ImportSettings& settings) {
    const CString source = FileNameOf(path);
    if (!g_started) {
        TavSErrLogEx(source, "The column-text importer is not started (InitTextrane was not called, or "
                             "TermTextrane was); the file is not imported.");
        return 0;
    }
    try {
        CFile file;
        CFileException error;
        // A failed open is told through the return value and error; a failure while reading
        // arrives as an exception and is logged below.
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
            TavSErrLogEx(source, "The file cannot be opened for reading: %s.", FileExceptionText(error).GetString());
            return 0;
        }
        ImportThreads threads(settings.threads);
        // The whole file is read and its depths are examined before FillWell, so text that raises
        // an error in either step leaves the well untouched.
        ColumnTable table = ReadColumnText(file, threads, settings.pieceBytes);
        DepthSpacing spacing = FindDepthSpacing(table, source);
        // With a single thread FillWell gets null and copies the pieces in a plain loop. It
        // empties table and spacing, so neither can be used afterwards.
        FillWell(well, table, spacing, project, threads.Count() > 1 ? &threads : nullptr);
        return 1;
    } catch (const ColumnTextError& error) {
        if (error.GetLine() > 0) {
            TavSErrLogEx(source, "Line %d: %s", error.GetLine(), error.GetReason().GetString());
        } else {
            // The reason is passed as an argument, so a percent sign quoted from the file is not
            // taken as a format.
            TavSErrLogEx(source, "%s", error.GetReason().GetString());
        }
    } catch (const CFileException& error) {
        TavSErrLogEx(source, "The file cannot be read: %s.", FileExceptionText(error).GetString());
    } catch (const std::bad_alloc&) {
        TavSErrLogEx(source, "There is not enough memory to import the file.");
    }
    // Each failure caught above ends here; an exception of another type goes on to the caller.
    return 0;
}
