// The LBS data block (to be completed): reads and writes nothing yet.
#include <wellport/lbs/TavReaderLBS.h>

void TavReaderLBS::CheckSizeOfFile(int) {}

int TavReaderLBS::ReadCurveValues(TavLXSCurve&, int, int) { return 0; }

int TavReaderLBS::ReadIntoCRawCurve(TavLXSCurve&) { return 0; }

int TavReaderLBS::WriteDataBlock(TavPetrix&) { return 0; }
