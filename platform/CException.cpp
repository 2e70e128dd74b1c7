// The platform's exceptions and the mapping from errno to a file-failure cause.
#include <wellport/platform/CException.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Returns 1 once text is written, even when it was cut to fit, and 0 for a null or zero-length
// buffer, which stays untouched. With maxLength 5, "end of file" is stored as its first four
// characters and the terminator.
int CopyMessage(const CString& text, char* buffer, unsigned int maxLength) {
    if (buffer == nullptr || maxLength == 0) return 0;
    // The zero check above must come first: maxLength is unsigned, so 0 - 1 would wrap to a huge
    // limit.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), maxLength - 1);
    std::memcpy(buffer, text.GetString(), n);
    buffer[n] = '\0';
    return 1;
}

// strerror_r keeps no state between calls, unlike strerror, which may share
// one buffer among threads. It comes in two forms: the GNU one returns the
// text, the POSIX one fills the buffer and returns 0.
[[maybe_unused]] const char* ErrorText(const char* text, const char*) { return text; }
// The return type of strerror_r picks the overload at compile time, which leaves the other one
// unused on that platform. A nonzero result means the call failed, so the buffer is not read.
[[maybe_unused]] const char* ErrorText(int result, const char* buffer) { return result == 0 ? buffer : "unknown error"; }

}  // namespace

CException::~CException() = default;

// The base class has no text of its own: it empties the buffer and returns 0, which what() takes
// as the sign to use its fallback.
int CException::GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (buffer && maxLength > 0) buffer[0] = '\0';
    return 0;
}

// The virtual GetErrorMessage supplies the derived class's text, cut to 1023 characters. It is
// kept in m_what because the returned pointer must outlive the local array; another call on the
// same object replaces it.
const char* CException::what() const noexcept {
    char text[1024];
    if (GetErrorMessage(text, sizeof text)) {
        m_what = text;
    } else {
        m_what = "platform exception";
    }
    return m_what.GetString();
}

CFileException::CFileException(int cause, long osError, const char* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

CFileException::~CFileException() = default;

const char* CFileException::CauseText(int cause) {
    switch (cause) {
        case none: return "no error";
        case genericException: return "unspecified error";
        case fileNotFound: return "file not found";
        case badPath: return "bad path";
        case tooManyOpenFiles: return "too many open files";
        case accessDenied: return "access denied";
        case invalidFile: return "invalid file";
        case removeCurrentDir: return "cannot remove the current folder";
        case directoryFull: return "folder full";
        case badSeek: return "bad seek";
        case hardIO: return "hardware input/output error";
        case sharingViolation: return "sharing violation";
        case lockViolation: return "lock violation";
        case diskFull: return "disk full";
        case endOfFile: return "end of file";
        default: return "unknown error";
    }
}

// Many errno values fold into one cause, so EACCES and EROFS both give accessDenied. A value
// without a case becomes genericException.
int CFileException::OsErrorToCause(long osError) {
    switch (osError) {
        case 0: return none;
        case ENOENT: return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return badPath;
        case EMFILE:
        case ENFILE: return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return accessDenied;
        case EBADF: return invalidFile;
        case EBUSY:
        case ETXTBSY: return sharingViolation;
        case EDEADLK:
        case ENOLCK: return lockViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return diskFull;
        case ESPIPE:
        case EINVAL: return badSeek;
        case EIO: return hardIO;
        default: return genericException;
    }
}

int CFileException::GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext) const {
    if (helpContext) *helpContext = 0;
    CString text = CauseText(m_cause);
    // Only a positive system error adds its text in brackets. With osError 0, cause endOfFile and
    // file name "a.las" the message is "a.las: end of file".
    if (m_lOsError > 0) {
        text += " (";
        char osText[256];
        // The returned pointer has to be used, since the GNU form may return a fixed string and
        // leave osText unwritten.
        text += ErrorText(strerror_r(static_cast<int>(m_lOsError), osText, sizeof osText), osText);
        text += ")";
    }
    if (!m_strFileName.IsEmpty()) text = m_strFileName + ": " + text;
    return CopyMessage(text, buffer, maxLength);
}

// A null reason is stored as empty text, for which GetErrorMessage gives its general sentence.
CUserException::CUserException(const char* reason) : m_reason(reason ? reason : "") {}

CUserException::~CUserException() = default;

int CUserException::GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (!m_reason.IsEmpty()) return CopyMessage(m_reason, buffer, maxLength);
    return CopyMessage("operation ended by the user or after a reported error", buffer, maxLength);
}

CNotSupportedException::~CNotSupportedException() = default;

int CNotSupportedException::GetErrorMessage(char* buffer, unsigned int maxLength, unsigned int* helpContext) const {
    if (helpContext) *helpContext = 0;
    return CopyMessage("operation not supported", buffer, maxLength);
}

// These helpers throw by value, so a handler catches by reference and has nothing to delete.
void AfxThrowUserException(const char* reason) { throw CUserException(reason); }

void AfxThrowNotSupportedException() { throw CNotSupportedException(); }

void AfxThrowFileException(int cause, long osError, const char* fileName) {
    throw CFileException(cause, osError, fileName);
}
