// The platform's exceptions: thrown by value, caught by reference.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CObject.h>
#include <wellport/platform/CString.h>

#include <exception>

class PLATFORM_API CException : public CObject, public std::exception {
public:
    CException() = default;
    ~CException() override;

    // Copies a description of the failure into buffer (at most maxLength bytes,
    // NUL included); returns nonzero when there was one to give.
    virtual int GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext = nullptr) const;
    const char* what() const noexcept override;

protected:
    mutable CString m_what;
};

class PLATFORM_API CFileException : public CException {
public:
    enum {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, long osError = -1, const char* fileName = nullptr);
    ~CFileException() override;

    int GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext = nullptr) const override;

    // The cause as a short English phrase ("file not found", "disk full", ...).
    static const char* CauseText(int cause);
    // The cause that best describes an errno value.
    static int OsErrorToCause(long osError);

    int m_cause;
    long m_lOsError;
    CString m_strFileName;
};

// Ends an operation that the user declined or that was already reported.
// The reason, when the thrower gives one, says which in a few words; the
// report itself went to the message box, the error log and the load events.
class PLATFORM_API CUserException : public CException {
public:
    explicit CUserException(const char* reason = nullptr);
    ~CUserException() override;
    // The reason, or the general one when none was given.
    int GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext = nullptr) const override;
    // The reason as given; "" for none.
    const char* GetReason() const { return m_reason; }

private:
    CString m_reason;
};

// An operation that the object does not offer, such as saving into a kind of
// file that is only ever read.
class PLATFORM_API CNotSupportedException : public CException {
public:
    ~CNotSupportedException() override;
    int GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext = nullptr) const override;
};

[[noreturn]] PLATFORM_API void AfxThrowUserException(const char* reason = nullptr);
[[noreturn]] PLATFORM_API void AfxThrowNotSupportedException();
[[noreturn]] PLATFORM_API void AfxThrowFileException(int cause, long osError = -1, const char* fileName = nullptr);
