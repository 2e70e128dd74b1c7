// TavReaderAscii: the reader of plain column-text files, which it hands to the
// column-text import library with the active project's default curves.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>
#include <wellport/readers/TavFileReader.h>

class TavPetrix;

class WELLPORT_API TavReaderAscii : public TavFileReader {
public:
    TavReaderAscii();
    TavReaderAscii(const TavReaderAscii& other);
    TavReaderAscii& operator=(const TavReaderAscii& other);
    ~TavReaderAscii() override;

    // Checks that the file opens for reading and records its path; flags are not used.
    void Open(const char* path, unsigned int flags) override;
    // Imports the file; raises CUserException when the import fails.
    void Load(TavPetrix& well) override;
    // Column-text files are never written: raises CNotSupportedException and
    // leaves the file as it is. A host writes the well through TavReaderLAS or
    // TavReaderLBS instead.
    void Save(TavPetrix& well) override;

protected:
    CString m_path;
};
