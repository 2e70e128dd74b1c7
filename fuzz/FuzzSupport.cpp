// The in-memory input file, the answering message boxes and the checks shared
// by every fuzz entry point.
#include "fuzz/FuzzSupport.h"

#include <wellport/petrix/TavPetrix.h>

#include "petrix/CurveStorage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wpfuzz {

void Fail(const char* what) {
    std::fprintf(stderr, "wellport fuzz check failed: %s\n", what);
    std::abort();
}

// The descriptor stays open for the object's whole life, because the path built from it names the
// file only while this process holds that descriptor.
MemoryFile::MemoryFile() : m_fd(::memfd_create("wellport-fuzz", MFD_CLOEXEC)) {
    Require(m_fd >= 0, "memfd_create failed");
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
}

MemoryFile::~MemoryFile() { ::close(m_fd); }

void MemoryFile::Assign(const std::uint8_t* data, std::size_t size) {
    // Cutting the file to nothing first keeps the tail of a longer earlier input from surviving
    // behind a shorter new one.
    Require(::ftruncate(m_fd, 0) == 0, "truncating the input file failed");
    std::size_t done = 0;
    while (done < size) {
        // A write may take fewer bytes than asked, so the loop goes on from what is done; an empty
        // input never enters it.
        const ssize_t n = ::pwrite(m_fd, data + done, size - done, static_cast<off_t>(done));
        Require(n > 0, "writing the input file failed");
        done += static_cast<std::size_t>(n);
    }
}

std::string MemoryFile::Contents() const {
    struct stat info {};
    Require(::fstat(m_fd, &info) == 0, "fstat of the input file failed");
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(m_fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        // A result of 0 means the file ended before the size fstat gave, and it fails here rather
        // than looping forever.
        Require(n > 0, "reading the input file back failed");
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

bool MemoryFile::Holds(const std::uint8_t* data, std::size_t size) const {
    const std::string bytes = Contents();
    // The sizes are compared first, so memcmp stays within both buffers, and an empty input skips
    // it because its data pointer may be null.
    return bytes.size() == size && (size == 0 || std::memcmp(bytes.data(), data, size) == 0);
}

InputAnswers::InputAnswers(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {
    // Both handlers capture this object, so they must not stay installed after it is destroyed.
    m_previousBox = AfxSetMessageBoxHandler([this](const char* text, const char* caption, unsigned int type) {
        Require(text != nullptr && *text != '\0', "a message box without text");
        Require(caption != nullptr && *caption != '\0', "a message box without caption");
        if ((type & MB_TYPEMASK) != MB_YESNO) {
            ++m_messages;
            return IDOK;
        }
        const int question = m_questions++;
        if (m_size == 0) return IDNO;
        // Eight questions share a byte, lowest bit first. With 3 bytes, questions 0 to 7 read byte
        // 2, question 8 reads bit 0 of byte 1, and question 24 wraps round to byte 2.
        const std::size_t byte = m_size - 1 - (static_cast<std::size_t>(question) / 8) % m_size;
        return (m_data[byte] >> (question % 8)) & 1 ? IDYES : IDNO;
    });
    m_previousLog = TavSSetErrLogHandler([this](const char* source, const char* message) {
        Require(source != nullptr && message != nullptr && *message != '\0', "an empty error log entry");
        ++m_logEntries;
    });
}

InputAnswers::~InputAnswers() {
    AfxSetMessageBoxHandler(m_previousBox);
    TavSSetErrLogHandler(m_previousLog);
}

std::size_t FloatBytesAllowed(std::size_t fileSize) {
    // Twice the file, plus the room for a range longer than its data, which
    // starts at 4 MiB and grows by 1,024 bytes per byte of the file, to at
    // most 256 MiB.
    return 2 * fileSize + std::min<std::size_t>(std::size_t{256} << 20, (std::size_t{4} << 20) + 1024 * fileSize);
}

void CheckWellAfterLoad(const TavPetrix& well, std::size_t fileSize) {
    Require(well.GetNumSamples() >= 0, "a negative sample count");
    std::size_t floatBytes = 0;
    for (int i = 0; i < well.GetNumCurves(); ++i) {
        const TavLXSCurve& curve = *well.GetCurveAt(i);
        Require(curve.GetNumSamples() >= 0, "a curve with a negative sample count");
        Require(curve.GetIndex() >= 1, "a curve index below 1");
        // Every curve that a load made has its array when the load returns or raises.
        Require(!wellport::detail::CurveStorage::AwaitsSamples(curve), "a load left a curve without its array");
        Require(curve.GetNumSamples() == 0 || curve.GetDataPointer() != nullptr, "a curve without values");
        // The count was checked as not negative above, so the cast cannot turn it into a huge
        // size, and the product is formed in size_t rather than int.
        floatBytes += static_cast<std::size_t>(curve.GetNumSamples()) * sizeof(float);
    }
    Require(floatBytes <= FloatBytesAllowed(fileSize), "a load made more float data than its file allows");
}

}  // namespace wpfuzz
