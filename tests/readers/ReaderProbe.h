// A LAS reader whose protected members the reader tests can reach, and a
// reader that records the data-slot calls that Load makes.
#pragma once

#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include <string>
#include <vector>

// The using declarations only change access: calls still run the real LAS reader code, and a test
// sees the same state that Load would use. Tests can therefore run single stages, such as
// SetupHeader followed by SeekToData, and inspect the fields in between.
class ProbeReader : public TavReaderLAS {
public:
    using TavReaderLXS::AddCurve;
    using TavReaderLXS::AddFloatParameter;
    using TavReaderLXS::CheckMode;
    using TavReaderLXS::GetNumSamples;
    using TavReaderLXS::GetStart;
    using TavReaderLXS::GetStep;
    using TavReaderLXS::GetStop;
    using TavReaderLXS::IsFlipped;
    using TavReaderLXS::IsWrapped;
    using TavReaderLXS::ParseLine;
    using TavReaderLXS::ReadLine;
    using TavReaderLXS::ResolveWellParams;
    using TavReaderLXS::SeekToData;
    using TavReaderLXS::SetupHeader;
    using TavReaderLXS::SetupStepValues;
    using TavReaderLXS::m_dataStart;
    using TavReaderLXS::m_depthUnit;
    using TavReaderLXS::m_endOfHeader;
    using TavReaderLXS::m_header;
    using TavReaderLXS::m_start;
    using TavReaderLXS::m_step;
    using TavReaderLXS::m_stop;
    using TavReaderLXS::m_version1;
    using TavReaderLXS::DataAvailable;
    using TavReaderLXS::GetFile;
};

// Records the calls of the data slots instead of reading data.
class SlotRecorder : public TavReaderLXS {
public:
    // The marker is set before the base class opens the file, so it is in place for any header
    // search that follows.
    void Open(const char* path, unsigned int flags) override {
        SetEndOfHeader("~A");
        TavReaderLXS::Open(path, flags);
    }
    int ReadCurveValues(TavLXSCurve&, int, int) override { return 0; }
    // Notes the curve's name and returns 0 without touching its samples. The entry goes into the
    // same list as the size check, so a test can compare the order of both.
    int ReadIntoCRawCurve(TavLXSCurve& curve) override {
        calls.push_back(std::string("ReadIntoCRawCurve ") + curve.GetMnem());
        return 0;
    }
    int NumSamples() const { return GetNumSamples(); }
    int Flipped() const { return IsFlipped(); }
    int Wrapped() const { return IsWrapped(); }

    std::vector<std::string> calls;

protected:
    // Records the curve count with the call, so three curves give "CheckSizeOfFile 3".
    void CheckSizeOfFile(int numCurves) override { calls.push_back("CheckSizeOfFile " + std::to_string(numCurves)); }
    int WriteDataBlock(TavPetrix&) override { return 0; }
};
