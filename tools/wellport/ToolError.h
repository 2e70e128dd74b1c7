// The tool's exit codes, its failures, and the one way they are reported.
#pragma once

#include <stdexcept>
#include <string>

class CFileException;

enum ExitCode { kExitSuccess = 0, kExitFileError = 1, kExitUsageError = 2 };

// A file that could not be read, loaded or written; what() is the cause,
// without the file's name.
class ToolError : public std::runtime_error {
public:
    ToolError(std::string file, const std::string& cause) : std::runtime_error(cause), m_file(std::move(file)) {}
    const std::string& File() const { return m_file; }

private:
    std::string m_file;
};

// A command line that cannot be carried out as written.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "wellport: FILE: message" and a line end.
std::string ProblemLine(const std::string& file, const std::string& message);
// Writes ProblemLine to standard error.
void ReportProblem(const std::string& file, const std::string& message);
void ReportProblem(const ToolError& error);

// The ending of a command's run: runs work and gives kExitSuccess when it
// returns, or reports the ToolError it raised and gives kExitFileError.
template <typename Work>
int RunReportingFileErrors(Work&& work) {
    try {
        work();
    } catch (const ToolError& error) {
        ReportProblem(error);
        return kExitFileError;
    }
    return kExitSuccess;
}

// A file exception's cause and the system's error text, without the file's
// name, which the report names already.
std::string FileErrorCause(const CFileException& error);
