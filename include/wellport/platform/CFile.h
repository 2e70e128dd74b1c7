// CFile: the platform's file over a POSIX file descriptor.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/Types.h>

class PLATFORM_API CFile : public CObject {
public:
    enum OpenFlags : unsigned int {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };

    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };

    CFile();
    // Opens at once; raises CFileException on failure.
    CFile(const char* path, unsigned int flags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() override;

    // Nonzero on success. On failure fills error (when given) with the cause,
    // the errno and the path, and leaves the object closed.
    virtual BOOL Open(const char* path, unsigned int flags, CFileException* error = nullptr);
    // Closes the file; an uncommitted replacement is removed.
    virtual void Close();
    // Closes the file as Close does, but ignores every error.
    virtual void Abort() noexcept;
    bool IsOpen() const { return m_fd >= 0; }

    // A replacement of the file at path: a new, empty file in the same folder,
    // open for reading and writing, that takes path's place only when
    // CommitReplacement is called, so that the file at path (if any) stays as
    // it is until the new content is complete. The file names give path
    // meanwhile. A symbolic link keeps pointing where it did: the file it
    // leads to is replaced. What cannot be replaced is written in place, as
    // Open with modeCreate would: a path that names no regular file (a
    // device, a pipe), and an existing file in a folder that takes no new
    // file. Nonzero on success; on failure fills error (when given) like Open.
    BOOL OpenReplacement(const char* path, CFileException* error = nullptr);
    // True from OpenReplacement until CommitReplacement or Close.
    bool IsReplacing() const { return !m_temporaryPath.IsEmpty(); }
    // Makes the content durable and renames it over path, with the
    // permissions of the file it replaces; from then on this is the file at
    // path, still open. Raises CFileException on failure, the replacement
    // still pending.
    void CommitReplacement();

    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG Seek(LONGLONG offset, unsigned int from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

    // Reads up to count bytes; returns how many were read (0 at the end).
    virtual UINT Read(void* buffer, UINT count);
    // Writes all count bytes or raises CFileException.
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();

    // The last path component, without folders.
    CString GetFileName() const;
    CString GetFilePath() const { return m_path; }

private:
    [[noreturn]] void ThrowLastError(int osError) const;

    int m_fd;
    CString m_path;
    // While replacing: the new file's own path, which m_path replaces on commit.
    CString m_temporaryPath;
};
