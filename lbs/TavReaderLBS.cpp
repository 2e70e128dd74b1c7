// TavReaderLBS: construction and opening with the "~B" marker.
#include <wellport/lbs/TavReaderLBS.h>

TavReaderLBS::TavReaderLBS() = default;

TavReaderLBS::~TavReaderLBS() = default;

void TavReaderLBS::Open(const char* path, unsigned int flags) {
    SetEndOfHeader("~B");
    SetBinaryDataBlock();
    TavReaderLXS::Open(path, flags);
}
