// The LAS data writer (to be completed): writes nothing yet.
#include <wellport/las/TavReaderLAS.h>

int TavReaderLAS::WriteDataBlock(TavPetrix&) { return 0; }
