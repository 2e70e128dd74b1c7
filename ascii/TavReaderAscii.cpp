// TavReaderAscii: checks that the file can be read, then hands its path, the
// well and the active project's default curves to the column-text importer.
#include <wellport/ascii/TavReaderAscii.h>

#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>
#include <wellport/platform/CStringArray.h>

#include "ascii/CurveNameSort.h"
#include "external/AsciiImport.h"
#include "external/ProjectServices.h"
#include "external/WellModel.h"

using wellport::detail::SortCurveNames;

TavReaderAscii::TavReaderAscii() = default;

TavReaderAscii::TavReaderAscii(const TavReaderAscii& other)
    : TavFileReader(other), m_path(other.m_path), m_loadThreads(other.m_loadThreads) {}

TavReaderAscii& TavReaderAscii::operator=(const TavReaderAscii& other) {
    TavFileReader::operator=(other);
    m_path = other.m_path;
    m_loadThreads = other.m_loadThreads;
    return *this;
}

TavReaderAscii::~TavReaderAscii() = default;

void TavReaderAscii::Open(const char* path, unsigned int) {
    // Raises CFileException when the file cannot be read; it is closed again
    // at once, and the importer opens it afresh.
    CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
    m_path = path;
}

void TavReaderAscii::Load(TavPetrix& well) {
    const TavProject* project = GetActiveProject();
    CStringArray curveNames;
    project->GetDefaultCurveNames(curveNames);
    SortCurveNames(curveNames);
    CStringArray curveUnits;
    curveUnits.SetSize(curveNames.GetSize());
    for (int i = 0; i < curveNames.GetSize(); ++i) {
        curveUnits.SetAt(i, project->GetDefaultCurve(curveNames[i])->GetUnit());
    }
    CStringArray unitNames;
    project->GetUnitNames(unitNames);
    // One thread takes the importer's own entry point; more take the one
    // that parses on several.
    const int imported = m_loadThreads == 1
                             ? AsciiImportFileLoad(m_path, well, curveNames, curveUnits, unitNames)
                             : AsciiImportFileLoadOnThreads(m_path, well, curveNames, curveUnits, unitNames, m_loadThreads);
    if (!imported) {
        AfxThrowUserException("the column-text import failed");
    }
}

void TavReaderAscii::Save(TavPetrix&) { AfxThrowNotSupportedException(); }
