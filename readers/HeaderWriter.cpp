// The header writer (to be completed): writes nothing yet.
#include <wellport/readers/TavReaderLXS.h>

void TavReaderLXS::Save(TavPetrix&) {}
