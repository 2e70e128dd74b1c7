// TavReaderLAS: construction, opening with the "~A" marker, and the load.
#include <wellport/las/TavReaderLAS.h>

#include "las/DataLineNumbers.h"
#include "las/DataLineSplitter.h"
#include "las/ExactWidths.h"
#include "las/KeptDoubles.h"
#include "las/RowBlock.h"
#include "las/SpareText.h"
#include "las/TavLXSSample.h"
#include "readers/WorkerThreads.h"

// Wraps the base reader's open and load: the marker that ends the header is set before the base
// class opens the file, and the cleanup after a load is tied to scope.
TavReaderLAS::TavReaderLAS()
    : m_numCurveBuffers(0),
      m_splitter(std::make_unique<DataLineSplitter>()),
      m_loadThreads(1),
      m_loadPieceBytes(0),
      m_numDropped(0),
      m_numFilled(0),
      m_numRepeated(0),
      m_numBufferSamples(0),
      m_dataIndexRead(0),
      m_dataIrregular(0),
      m_dataStep(0),
      m_headerDisagrees(0) {
    SetCurvesTakeDataBuffers();
}

TavReaderLAS::~TavReaderLAS() { ReleaseCurveBlock(); }

void TavReaderLAS::Open(const char* path, unsigned int flags) {
    SetEndOfHeader("~A");
    TavReaderLXS::Open(path, flags);
}

void TavReaderLAS::Load(TavPetrix& well) {
    // Being a local's destructor, the cleanup runs on a normal return and also when an exception
    // unwinds out of the base load.
    struct JoinLoadThreads {
        TavReaderLAS& reader;
        ~JoinLoadThreads() {
            // Must come before the reset: SpareText::ReleaseRest can give pages back on worker
            // threads, which must still exist then.
            reader.ReleaseSpareText();
            reader.m_loadWorkers.reset();
        }
    } join{*this};
    TavReaderLXS::Load(well);
}
