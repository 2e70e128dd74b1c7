// Pieces shared by the fuzz entry points: a file held in memory that the
// readers open by path, message boxes answered from the input's own bytes, a
// quiet error log, and the checks that end a run when a property fails.
#pragma once

#include <wellport/platform/MessageBox.h>
#include <wellport/quillan/ErrLog.h>

#include <cstddef>
#include <cstdint>
#include <string>

class TavPetrix;

namespace wpfuzz {

// Prints what failed and aborts, so that libFuzzer (or the replay test)
// reports the input that broke the property.
[[noreturn]] void Fail(const char* what);
inline void Require(bool condition, const char* what) {
    if (!condition) Fail(what);
}

// A file that lives in memory (memfd) and is reached through its
// /proc/self/fd path: rewriting it costs no disk I/O, and nothing is left
// behind, not even when a run crashes.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the whole content.
    void Assign(const std::uint8_t* data, std::size_t size);
    std::string Contents() const;
    bool Holds(const std::uint8_t* data, std::size_t size) const;
    const char* Path() const { return m_path.c_str(); }

private:
    int m_fd;
    std::string m_path;
};

// Answers every Yes/No box with the next bit of the input, taken from its
// last byte backwards, so that the fuzzer steers both answers; OK boxes get
// OK. The error log is silenced. Both handlers are restored on destruction.
class InputAnswers {
public:
    InputAnswers(const std::uint8_t* data, std::size_t size);
    ~InputAnswers();
    InputAnswers(const InputAnswers&) = delete;
    InputAnswers& operator=(const InputAnswers&) = delete;

    int Questions() const { return m_questions; }
    int Messages() const { return m_messages; }
    int LogEntries() const { return m_logEntries; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    int m_questions = 0;
    int m_messages = 0;
    int m_logEntries = 0;
    MessageBoxHandler m_previousBox;
    ErrLogHandler m_previousLog;
};

// The float data that a load may create for a file of fileSize bytes: what
// the header reader lets a depth range ask for.
std::size_t FloatBytesAllowed(std::size_t fileSize);

// Checks a well after any load of a file of fileSize bytes: a finite range,
// curves with sane indexes and counts, and float data in proportion to the file.
void CheckWellAfterLoad(const TavPetrix& well, std::size_t fileSize);

}  // namespace wpfuzz
