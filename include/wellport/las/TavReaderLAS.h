// TavReaderLAS: the LAS member of the reader family; its data block is text
// after the ~A line, one sample per line or wrapped over several.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>
#include <wellport/quillan/GTokenizer.h>
#include <wellport/readers/TavReaderLXS.h>

#include <istream>
#include <memory>
#include <vector>

class DataLineSplitter;
class ExactColumns;
class TavLXSCurve;
class TavLXSSample;
class TavPetrix;

class WELLPORT_API TavReaderLAS : public TavReaderLXS {
public:
    TavReaderLAS();
    ~TavReaderLAS() override;

    void Open(const char* path, unsigned int flags) override;
    int ReadCurveValues(TavLXSCurve& curve, int first, int count) override;
    int ReadIntoCRawCurve(TavLXSCurve& curve) override;

protected:
    void CheckSizeOfFile(int numCurves) override;
    int WriteDataBlock(TavPetrix& well) override;
    // The layout test: 1 when the line of the first sample would be longer
    // than 200 characters; a well without samples is written unwrapped.
    int WritesWrappedLayout(const TavPetrix& well) const override;

    // Curve buffer i holds the values of the curve with index i + 1, slot k
    // the depth m_start + k * m_step; the last slot takes a sample one step
    // beyond the stop depth and is never copied into a curve.
    int m_numCurveBuffers;
    std::vector<std::unique_ptr<float[]>> m_curveBuffers;
    std::unique_ptr<TavLXSSample> m_sample;

private:
    int SplitLine(GManyTokenSplitter& splitter, CString& line);
    int ParseSample(std::istream& dataStream, int sampleIndex, int numCurves);
    int ParseWrappedSample(std::istream& dataStream, int sampleIndex, int numCurves);
    int QueryForContinue(int kind, const char* nonNumber, const char* depth, int expected, int found);
    void ReadASCIIData(int numCurves);
    int ProcessSample(std::istream& dataStream, int sampleIndex, int numCurves);

    // The line being parsed and its splitter, kept for the reader's life so
    // that every sample reuses their storage instead of allocating its own.
    // The splitter is one made for data lines, which finds the words of a
    // line in one pass.
    CString m_line;
    std::unique_ptr<DataLineSplitter> m_splitter;
    // Samples of the latest data read that lay outside the buffers, and the
    // depth text of the first of them, reported once when the read ends.
    int m_numDropped;
    CString m_firstDroppedDepth;
    // The samples each curve buffer holds for the curves (its slots less the
    // spare one), fixed when the buffers are made: a save may change
    // m_numSamples afterwards, and a copy must stay inside the buffers.
    int m_numBufferSamples;
    // With exact numbers, the texts of the data block, made when Save asks for
    // the layout (which their widths decide) and written by WriteDataBlock,
    // so that every number is formatted once.
    const ExactColumns& PreparedExactColumns(const TavPetrix& well) const;
    mutable std::unique_ptr<ExactColumns> m_exactColumns;
    mutable const TavPetrix* m_exactColumnsWell = nullptr;
};
