// Runs the built wellport tool as a child process and captures what it did.
#pragma once

#include <string>
#include <vector>

namespace wptest {

struct ToolRun {
    int exitCode = -1;  // the exit status, or 128 + the signal that ended the tool
    std::string out;
    std::string err;
};

// Runs the tool in folder (empty: the test's own) with input as its standard
// input (never a terminal); a file-size limit of 0 or more bytes applies to
// every file the tool writes.
ToolRun RunTool(const std::vector<std::string>& arguments, const std::string& folder = "",
                const std::string& input = "", long fileSizeLimit = -1);

// The bundled example of that name.
std::string Example(const std::string& name);

}  // namespace wptest
