// CFile: the platform's file over a POSIX file descriptor.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CException.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>
#include <wellport/platform/Types.h>

#include <memory>
#include <string>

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

    // How CommitReplacement ends a replacement (SetCommitOptions).
    enum CommitOptions : unsigned int {
        // The default: the new content and the rename are made durable
        // (flushed to the disk) before the commit returns.
        commitDurable = 0x0,
        // Neither is flushed; the system writes them back in its own time.
        commitWithoutSync = 0x1,
        // The commit fails with EEXIST, changing nothing, when a file has
        // appeared at path since the replacement was begun.
        commitKeepExisting = 0x2,
        // The new content is flushed (unless commitWithoutSync) but the
        // folder's new entry is not: the caller flushes the folder, once for
        // many commits, before it relies on the new name.
        commitWithoutFolderSync = 0x4,
    };

    // A replacement of the file at path: a new, empty file in the same folder,
    // open for reading and writing, that takes path's place only when
    // CommitReplacement is called, so that the file at path (if any) stays as
    // it is until the new content is complete. The file names give path
    // meanwhile. The new file is private from the start: readable and
    // writable by its owner only, or less when the file it replaces allows
    // less. A symbolic link keeps pointing where it did: the file it leads to
    // is replaced, or created when it does not exist. What cannot be replaced
    // is written in place, as Open with modeCreate would: a path that leads
    // to no regular file (a device, a pipe, a terminal, a descriptor of the
    // process such as /dev/stdout), and an existing file in a folder that
    // takes no new file. A file already open at path that is written in place
    // stays open as it is. Nonzero on success; on failure fills error (when
    // given) like Open.
    BOOL OpenReplacement(const char* path, CFileException* error = nullptr);
    // A replacement, as OpenReplacement makes, of a path at which the caller
    // has just found nothing, in a folder that exists; the path itself is not
    // looked up. Where the folder's file system allows, the new file has no
    // name until the commit gives it path, so that no other process sees it
    // and an ended process leaves nothing behind; it has the permissions of
    // a new file from the start. Should something have come to path since,
    // the commit fails with EEXIST under commitKeepExisting, and otherwise
    // replaces it as any replacement does. Elsewhere this is OpenReplacement.
    BOOL OpenReplacementOfFreePath(const char* path, CFileException* error = nullptr);
    // True from OpenReplacement until CommitReplacement or Close.
    bool IsReplacing() const { return m_unnamed || !m_temporaryPath.IsEmpty(); }
    // Makes the content durable and renames it over path, with the
    // permissions of the file it replaces, or those that the process's mask
    // gives a new file; from then on this is the file at path, still open.
    // Raises CFileException on failure, the replacement still pending. A file
    // written in place is flushed.
    void CommitReplacement();
    // The options of the next commits, a combination of CommitOptions.
    void SetCommitOptions(unsigned int options) { m_commitOptions = options; }
    // True when the open file can be positioned: not a pipe or a terminal.
    bool IsSeekable() const;

    // True when OpenReplacement(path) would write in place rather than
    // replace: path leads to something other than a regular file or a folder.
    static bool IsWrittenInPlace(const char* path);
    // True when name (a file name without folders) is one that
    // OpenReplacement gives its new files.
    static bool IsReplacementName(const char* name);
    // Removes the new files of every replacement of the process that is still
    // pending. Only async-signal-safe calls are made, so that a host's signal
    // handler may call it before the process ends; nothing else of the
    // pending replacements is changed, and their commits then fail.
    static void RemovePendingReplacements() noexcept;

    virtual ULONGLONG GetLength() const;
    // The file's length when Open opened it, from the look at the file that
    // Open takes anyway; GetLength for a file opened otherwise (a replacement).
    ULONGLONG GetLengthAtOpen() const;
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG Seek(LONGLONG offset, unsigned int from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }

    // Reads up to count bytes; returns how many were read (0 at the end).
    virtual UINT Read(void* buffer, UINT count);
    // Reads up to count bytes at offset without moving the position, so that
    // several threads may read one file at once; 0 at the end. Only a file
    // that IsRegularFile can be read so.
    UINT ReadAt(void* buffer, UINT count, ULONGLONG offset) const;
    bool IsRegularFile() const;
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
    // What Open found of the file it opened, when it could look: whether it
    // is a regular file, which an open file stays, and its length then.
    bool m_statusAtOpen = false;
    bool m_regularAtOpen = false;
    ULONGLONG m_lengthAtOpen = 0;
    // Forgets the new file of a replacement, removing it unless it was renamed.
    void EndReplacement(bool removeFile) noexcept;
    // Links an unnamed new file at m_path; false when something has come
    // there since the open and keepExisting does not forbid replacing it.
    bool NameUnnamedAtPath(bool keepExisting);

    // While replacing: the new file's own path, which m_path replaces on commit.
    CString m_temporaryPath;
    // While replacing: the process-wide record of the new file, or -1.
    int m_pendingSlot;
    unsigned int m_commitOptions;
    // While replacing: the new file has no name yet (OpenReplacementOfFreePath).
    bool m_unnamed;
    // The count of removals of pending replacements when the unnamed file was made.
    unsigned m_removalsAtOpen;
    // While replacing: bytes written but not yet passed to the new file, so
    // that the many small writes of a small file's save take one; they are
    // passed on before anything that the file's position, length or content
    // shows, and at the commit.
    mutable std::string m_pendingWrites;
    void WritePending() const;
    void WriteAll(const char* bytes, std::size_t count) const;
    // A small regular file opened for reading only is read whole, in one
    // read, at its first read, seek or measure, and then read, positioned and
    // measured in memory, so that a reader's many small reads and seeks of it
    // cost no system calls.
    struct WholeCopy;
    mutable std::unique_ptr<WholeCopy> m_whole;
    // The whole copy, read now if it is not yet; nullptr when the file is not
    // read so.
    WholeCopy* Whole() const;
};
