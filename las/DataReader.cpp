// The LAS data reader (to be completed): reads nothing yet.
#include <wellport/las/TavReaderLAS.h>

void TavReaderLAS::CheckSizeOfFile(int) {}

int TavReaderLAS::ReadCurveValues(TavLXSCurve&, int, int) { return 0; }

int TavReaderLAS::ReadIntoCRawCurve(TavLXSCurve&) { return 0; }
