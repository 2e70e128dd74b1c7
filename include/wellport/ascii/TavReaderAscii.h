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

    // The threads that a load parses the file on: 1 by default, the calling
    // thread alone; 0 for every core. With more than one the sample lines are
    // cut into pieces at line ends and parsed at once: the well and the error
    // log's entries are those of the load on one thread, and the entries are
    // still written on the calling thread.
    void SetLoadThreads(int threads) { m_loadThreads = threads < 0 ? 1 : threads; }
    int GetLoadThreads() const { return m_loadThreads; }

protected:
    CString m_path;

private:
    int m_loadThreads = 1;
};
