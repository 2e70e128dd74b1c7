// SafeOutput: an output file written in full before it appears. The content
// goes to a temporary file in the target's folder, which is renamed over the
// target only when complete; until then, and after any failure, the target is
// untouched and the temporary file is removed.
#pragma once

#include <string>

// Raises ToolError when the target must not be written: it is the same file
// as the input, or it exists and replace is false.
void CheckOutputTarget(const std::string& input, const std::string& target, bool replace);

class SafeOutput {
public:
    // Creates the temporary file; raises ToolError when the folder refuses it.
    SafeOutput(std::string target, bool replace);
    ~SafeOutput();
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    const std::string& Target() const { return m_target; }
    const std::string& TemporaryPath() const { return m_temporary; }

    // Appends bytes to the temporary file.
    void Write(const std::string& bytes);
    // Makes the content durable and renames it over the target, with the
    // target's permissions when it existed, else the usual ones for a new file.
    void Commit();

private:
    [[noreturn]] void Fail(const std::string& what, int osError) const;

    std::string m_target;
    std::string m_temporary;
    bool m_replace;
    int m_fd;
    bool m_committed;
};
