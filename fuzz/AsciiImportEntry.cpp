// Fuzz entry point for the column-text import: the input is the file, read
// through the column-text reader with a project that has default curves.
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>
#include <wellport/quillan/TavProject.h>

namespace wpfuzz {
namespace {

// A project whose default curves the importer may match column titles against.
TavProject& FuzzProject() {
    static TavProject project;
    static const bool filled = [] {
        project.AddDefaultCurve("DEPT", "M");
        project.AddDefaultCurve("GR", "GAPI");
        project.AddDefaultCurve("RHOB", "G/C3");
        project.AddDefaultCurve("NPHI", "V/V");
        project.AddUnitName("M");
        project.AddUnitName("F");
        project.AddUnitName("GAPI");
        return true;
    }();
    (void)filled;
    return project;
}

}  // namespace

int FuzzAsciiImport(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    file.Assign(data, size);
    InputAnswers answers(data, size);
    SetActiveProject(&FuzzProject());
    TavPetrix well;
    try {
        TavReaderAscii reader;
        reader.Open(file.Path(), CFile::modeRead);
        reader.Load(well);
    } catch (const CUserException&) {
        // The import failed and said why in the error log.
    } catch (const CFileException&) {
    }
    SetActiveProject(nullptr);
    CheckWellAfterLoad(well, size);
    Require(file.Holds(data, size), "an import changed its file");
    return 0;
}

}  // namespace wpfuzz
