// TavFileReader holds no data: construction, copy and assignment only establish it.
#include <wellport/readers/TavFileReader.h>

TavFileReader::TavFileReader() = default;
TavFileReader::TavFileReader(const TavFileReader&) {}
TavFileReader& TavFileReader::operator=(const TavFileReader&) { return *this; }
TavFileReader::~TavFileReader() = default;
