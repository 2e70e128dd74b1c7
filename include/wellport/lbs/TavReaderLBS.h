// TavReaderLBS: the LBS member of the reader family; its data block after the
// ~B line holds every curve as a column of little-endian 32-bit floats.
#pragma once

#include <wellport/Export.h>
#include <wellport/readers/TavReaderLXS.h>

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

private:
    unsigned long SeekToCurveDataAt(int index, int numSamples);
};
