// Fuzz entry point for the column-text import: the input is the file, read
// through the column-text reader with a project that has default curves, and
// imported on one thread and on several.
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

#include <wellport/ascii/TavReaderAscii.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>
#include <wellport/quillan/TavProject.h>

#include "textrane/ColumnTextImport.h"

#include <charconv>
#include <string>
#include <vector>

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

template <typename Number>
std::string Shortest(Number value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// What one import shows the host: its result, every log entry in order, the
// well's depths and every curve with its values.
std::vector<std::string> ImportTrace(const char* path, const ImportSettings& settings) {
    std::vector<std::string> trace;
    const ErrLogHandler previousLog = TavSSetErrLogHandler([&](const char* source, const char* message) {
        trace.push_back(std::string("log ") + source + ": " + message);
    });
    CStringArray names;
    CStringArray units;
    CStringArray unitNames;
    for (const char* name : {"DEPT", "GR", "NPHI", "RHOB"}) names.Add(name);
    for (const char* unit : {"M", "GAPI", "V/V", "G/C3"}) units.Add(unit);
    for (const char* unit : {"M", "F", "GAPI"}) unitNames.Add(unit);
    TavPetrix well;
    const int imported = ImportColumnText(path, well, ProjectUnits{names, units, unitNames}, settings);
    TavSSetErrLogHandler(previousLog);
    trace.push_back(imported ? "imported" : "failed");
    std::string depths = "depths";
    for (const double depth : well.GetDepths()) depths += " " + Shortest(depth);
    trace.push_back(depths + " step " + Shortest(well.GetStep()));
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve& curve = *well.GetCurveAt(i);
        std::string values = std::string(curve.GetMnem()) + " " + curve.GetUnit() + ":";
        for (int k = 0; k < curve.GetNumSamples(); ++k) values += " " + Shortest(curve.GetDataPointer()[k]);
        trace.push_back(values);
    }
    return trace;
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
    // An import on several threads, in pieces of a few bytes, shows the host
    // what the import on one shows.
    Require(ImportTrace(file.Path(), {1, 0}) == ImportTrace(file.Path(), {3, 16}),
            "a column-text import on several threads differs from the import on one");
    return 0;
}

}  // namespace wpfuzz
