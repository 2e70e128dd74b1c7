// SaveReplacement: the new file that a save writes beside the reader's file.
// It is begun before the first byte is written and takes the file's place on
// Commit; a save that ends any other way (an exception of the file, of the
// data writer, of memory) removes it, so that the file stays as it was.
#pragma once

#include <wellport/platform/CFile.h>

class SaveReplacement {
public:
    // Begins replacing the file when it was opened for writing and no
    // replacement is pending; a file opened only for reading is written as it
    // is and fails as such. Raises CFileException when no new file can be made.
    SaveReplacement(CFile& file, bool openedForWriting) : m_file(file) {
        if (!openedForWriting || m_file.IsReplacing()) return;
        CFileException error;
        if (!m_file.OpenReplacement(m_file.GetFilePath(), &error)) {
            error.m_strFileName.Empty();
            throw error;
        }
    }
    ~SaveReplacement() {
        if (m_file.IsReplacing()) m_file.Abort();
    }
    SaveReplacement(const SaveReplacement&) = delete;
    SaveReplacement& operator=(const SaveReplacement&) = delete;

    void Commit() { m_file.CommitReplacement(); }

private:
    CFile& m_file;
};
