// Test helpers for saving: a well built in memory, saved through a reader into
// a file, loaded back, and the written text cut into its CR LF lines.
#pragma once

#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CFile.h>

#include "support/TestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace wptest {

// Gives the well a range and a sample count.
inline void SetRange(TavPetrix& well, double start, double stop, double step, const char* unit, int numSamples) {
    well.SetStart(start);
    well.SetStop(stop);
    well.SetStep(step);
    well.SetDepthUnit(unit);
    well.SetNumSamples(numSamples);
}

// Adds a curve holding exactly the given values; its index is its position among the well's curves + 1.
inline TavLXSCurve* AddCurve(TavPetrix& well, const char* mnemonic, const char* unit, const char* description,
                             const std::vector<float>& values) {
    auto* curve = new TavLXSCurve(&well, static_cast<int>(values.size()), well.GetNumCurves() + 1, mnemonic, unit, "",
                                  description);
    std::copy(values.begin(), values.end(), curve->GetDataPointer());
    well.AddCurve(curve);
    return curve;
}

// Saves the well with a new reader of the given kind and returns the file's bytes.
template <typename Reader>
std::string SaveAs(const std::string& path, TavPetrix& well) {
    {
        Reader reader;
        reader.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        reader.Save(well);
    }
    return ReadAll(path);
}

template <typename Reader>
void LoadFrom(const std::string& path, TavPetrix& well) {
    Reader reader;
    reader.Open(path.c_str(), CFile::modeRead | CFile::typeBinary);
    reader.Load(well);
}

// The lines of a text whose every line ends with CR LF; a bare CR or LF, or a
// last line without its CR LF, shows as a line of its own marked "<unended>".
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (end == std::string::npos || line.find_first_of("\r\n") != std::string::npos) {
            lines.push_back("<unended>" + line);
            if (end == std::string::npos) break;
        } else {
            lines.push_back(line);
        }
        from = end + 2;
    }
    return lines;
}

// The header lines of a saved text: up to and including the marker line.
inline std::vector<std::string> HeaderLines(const std::string& text, const std::string& marker = "~A") {
    std::vector<std::string> lines = SplitLines(text);
    const auto at = std::find(lines.begin(), lines.end(), marker);
    if (at != lines.end()) lines.erase(at + 1, lines.end());
    return lines;
}

// The text after the marker line.
inline std::string DataBlock(const std::string& text, const std::string& marker = "~A") {
    const std::size_t at = text.find("\r\n" + marker + "\r\n");
    return at == std::string::npos ? std::string() : text.substr(at + marker.size() + 4);
}

}  // namespace wptest
