// Test helpers for the LAS data tests: a small LAS file composed from its
// range, curves and data text, a reader that shows its buffers, and a fixture
// that writes, opens and loads such a file with recorded boxes and log entries.
#pragma once

#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CFile.h>

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lastest {

constexpr float kNull = -999.25f;

struct LasFile {
    std::string version = "2.0";
    bool wrapped = false;
    std::string start = "1000";
    std::string stop = "1002";
    std::string step = "0.5";
    std::string nullValue = "-999.25";
    std::vector<std::string> curves = {"DEPT.M", "GR.GAPI", "DT.US/M", "RHOB.G/C3"};
    std::string data;

    std::string Text() const {
        std::string text = "~VERSION INFORMATION\n";
        text += "VERS.   " + version + " : CWLS LOG ASCII STANDARD\n";
        text += std::string("WRAP.   ") + (wrapped ? "YES" : "NO") + " : LINES PER DEPTH STEP\n";
        text += "~WELL INFORMATION\n";
        text += "STRT.M " + start + " : START DEPTH\n";
        text += "STOP.M " + stop + " : STOP DEPTH\n";
        text += "STEP.M " + step + " : STEP\n";
        text += "NULL.   " + nullValue + " : NULL VALUE\n";
        text += "WELL.   ANY WELL : WELL\n";
        text += "~CURVE INFORMATION\n";
        for (const auto& curve : curves) text += curve + " : CURVE\n";
        text += "~A  DEPTH     VALUES\n";
        return text + data;
    }
};

// Shows the buffers and the sample count of a load.
class LasReader : public TavReaderLAS {
public:
    int NumBuffers() const { return m_numCurveBuffers; }
    int NumBufferEntries() const { return static_cast<int>(m_curveBuffers.size()); }
    float Slot(int buffer, int k) const { return m_curveBuffers[static_cast<std::size_t>(buffer)][static_cast<std::size_t>(k)]; }
    const float* Buffer(int buffer) const { return m_curveBuffers[static_cast<std::size_t>(buffer)]; }
    int NumSamples() const { return GetNumSamples(); }
};

inline std::vector<float> Values(const TavPetrix& well, const char* mnemonic) {
    const TavLXSCurve* curve = well.GetCurve(mnemonic);
    if (curve == nullptr) {
        ADD_FAILURE() << "no curve " << mnemonic;
        return {};
    }
    return std::vector<float>(curve->GetDataPointer(), curve->GetDataPointer() + curve->GetNumSamples());
}

using Floats = std::vector<float>;

class LasLoad : public ::testing::Test {
protected:
    // Writes the file and opens it with the reader.
    void Open(const std::string& text, const char* name = "well.las") {
        m_path = dir.Write(name, text);
        reader.Open(m_path.c_str(), CFile::modeRead);
    }
    void Open(const LasFile& file) { Open(file.Text()); }

    // Opens and loads the file; true when the load ended with the user exception.
    bool LoadEnds(const LasFile& file) {
        Open(file);
        try {
            reader.Load(well);
        } catch (const CUserException&) {
            return true;
        }
        return false;
    }

    wptest::TempDir dir;
    wptest::MessageBoxRecorder boxes;
    wptest::ErrLogRecorder log;
    LasReader reader;
    TavPetrix well;

private:
    std::string m_path;
};

}  // namespace lastest
