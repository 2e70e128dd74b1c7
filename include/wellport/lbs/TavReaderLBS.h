// TavReaderLBS: the LBS member of the reader family; its data block after the
// ~B line holds every curve as a column of little-endian 32-bit floats. An
// irregular well (STEP 0) adds the exact depth of every sample after the last
// column, as little-endian 64-bit doubles in rising order; with the
// data-defined index a load takes the samples from them.
#pragma once

#include <wellport/Export.h>
#include <wellport/readers/TavReaderLXS.h>

#include <vector>

class TavLXSCurve;
class TavPetrix;

class WELLPORT_API TavReaderLBS : public TavReaderLXS {
public:
    TavReaderLBS();
    ~TavReaderLBS() override;

    void Open(const char* path, unsigned int flags) override;
    int ReadCurveValues(TavLXSCurve& curve, int first, int count) override;
    int ReadIntoCRawCurve(TavLXSCurve& curve) override;

protected:
    void CheckSizeOfFile(int numCurves) override;
    int WriteDataBlock(TavPetrix& well) override;
    // 1 for a header STEP of 0: the block then ends with every sample's depth.
    int DataGivesDepths() const override;
    void TakeIndexFromData(TavPetrix& well, int firstNewCurve) override;

private:
    unsigned long SeekToCurveDataAt(int index, int numSamples);
    // Reads the depths that end an irregular block of numCurves columns.
    void ReadIrregularDepths(int numCurves);

    // The depths the latest irregular load read, and whether it read them.
    std::vector<double> m_irregularDepths;
    int m_irregularRead = 0;
};
