// Helpers for the column-text import tests: a project's default curves and
// unit names, and one import of a file into a well.
#pragma once

#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CStringArray.h>
#include <wellport/textrane/Textrane.h>

#include "textrane/ColumnTextImport.h"

#include <string>
#include <utility>
#include <vector>

struct ProjectDefaults {
    std::vector<std::pair<std::string, std::string>> curves;  // name and unit
    std::vector<std::string> unitNames;
};

// settings other than the defaults import through the importer's own
// function, on threads and in pieces of the size asked for.
inline int Import(const std::string& path, TavPetrix& well, const ProjectDefaults& project = {},
                  const ImportSettings& settings = {}) {
    CStringArray names;
    CStringArray units;
    CStringArray unitNames;
    for (const auto& [name, unit] : project.curves) {
        names.Add(name.c_str());
        units.Add(unit.c_str());
    }
    for (const auto& name : project.unitNames) unitNames.Add(name.c_str());
    if (settings.threads != 1 || settings.pieceBytes != 0) {
        return ImportColumnText(path.c_str(), well, ProjectUnits{names, units, unitNames}, settings);
    }
    return AsciiImportFileLoad(path.c_str(), well, names, units, unitNames);
}

inline std::vector<float> Samples(const TavLXSCurve& curve) {
    const float* data = curve.GetDataPointer();
    return std::vector<float>(data, data + curve.GetNumSamples());
}
