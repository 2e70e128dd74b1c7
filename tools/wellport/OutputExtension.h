// The extension of an output's path, which names the format it is written in.
#pragma once

#include <string>

// The path's extension, lowered and without its dot; empty for standard
// output ("-") and for a name without one (such as /dev/null).
std::string OutputExtension(const std::string& output);

// Raises UsageError when output's extension names a format other than the
// one written, whose extension is given: "COMMAND: the output OUT ends in .EXT
// but is written as NAME", then hint. Outputs without an extension, or with
// one that names no format of the tool's, pass.
void RequireExtensionOf(const char* command, const std::string& output, const std::string& extension,
                        const std::string& name, const std::string& hint = "");
