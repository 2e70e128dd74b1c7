// Output extensions against the formats that the commands write.
#include "OutputExtension.h"
#include "ParseErrors.h"
#include "ToolError.h"

#include <filesystem>
#include <set>

namespace {

// The formats that one command or another writes, and the image formats that
// a plot is mistaken for.
const std::set<std::string> kFormatExtensions = {"las", "lbs", "csv", "json", "svg", "png", "jpg", "jpeg", "pdf"};

}  // namespace

std::string OutputExtension(const std::string& output) {
    if (output == "-") return "";
    const std::string extension = std::filesystem::path(output).extension().string();
    return extension.empty() ? "" : Lowered(extension.substr(1));
}

void RequireExtensionOf(const char* command, const std::string& output, const std::string& extension,
                        const std::string& name, const std::string& hint) {
    const std::string given = OutputExtension(output);
    if (given.empty() || given == extension || kFormatExtensions.count(given) == 0) return;
    throw UsageError(std::string(command) + ": the output " + output + " ends in ." + given + " but is written as " +
                     name + hint);
}
