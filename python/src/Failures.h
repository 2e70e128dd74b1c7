// The failures of a load or a save, raised in C++ while the interpreter's
// lock is released and turned into the package's Python exceptions by the
// module (wellport.Error and its kinds, or the OSError of the errno).
#pragma once

#include "LoadChannels.h"

#include <optional>
#include <stdexcept>
#include <string>

enum class FailureKind {
    General,      // wellport.Error
    Header,       // wellport.HeaderError: the header is malformed
    Data,         // wellport.DataError: the data could not be read, or a bad sample stopped the load
    Unsupported,  // wellport.UnsupportedError: a kind or a version that is not read or written
};

class WellportFailure : public std::runtime_error {
public:
    WellportFailure(FailureKind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}
    // A failure that a problem of the load caused: the exception gets its
    // kind, line and depth.
    WellportFailure(FailureKind kind, const std::string& message, const LoadEvent& problem)
        : std::runtime_error(message), m_kind(kind), m_problem(problem) {}
    FailureKind Kind() const { return m_kind; }
    const std::optional<LoadEvent>& Problem() const { return m_problem; }

private:
    FailureKind m_kind;
    std::optional<LoadEvent> m_problem;
};

// A file that could not be opened, read or written: errno and the path.
class OsFailure : public std::runtime_error {
public:
    OsFailure(int osError, std::string path, const std::string& message)
        : std::runtime_error(message), m_osError(osError), m_path(std::move(path)) {}
    int OsError() const { return m_osError; }
    const std::string& Path() const { return m_path; }

private:
    int m_osError;
    std::string m_path;
};
