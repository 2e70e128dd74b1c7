// StandardInput: "-" as an input file names standard input. The readers need
// a file they can seek in, so the bytes are first copied to a temporary file,
// whose extension tells the kind that the bytes begin like: a tilde-sectioned
// header (LAS, or LBS when its header ends at a ~B line), else column text.
#pragma once

#include "FileKind.h"

#include <string>

// Whether path stands for standard input.
bool IsStandardInput(const std::string& path);

// The name of an input in messages: "standard input" for "-", else the path.
std::string InputName(const std::string& path);

class StandardInputCopy {
public:
    // Copies all of standard input; raises ToolError when it cannot be read
    // or the temporary file cannot be written.
    StandardInputCopy();
    ~StandardInputCopy();
    StandardInputCopy(const StandardInputCopy&) = delete;
    StandardInputCopy& operator=(const StandardInputCopy&) = delete;

    const std::string& Path() const { return m_path; }
    FileKind Kind() const { return m_kind; }

private:
    std::string m_path;
    FileKind m_kind = FileKind::ColumnText;
};
