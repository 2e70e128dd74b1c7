// Escaping and trimming of names.
#include "DisplayName.h"
#include "TerminalText.h"

#include <filesystem>

// Escapes names for display, and strips a file's name, as the path given or its last part, from
// the start of a message.
std::string DisplayName(const std::string& name) { return VisibleText(name); }

std::string WithoutLeadingName(const std::string& message, const std::string& file) {
    for (const std::string& name : {file, std::filesystem::path(file).filename().string()}) {
        // The size test keeps at least one character after the space.
        if (!name.empty() && message.size() > name.size() + 1 && message.compare(0, name.size(), name) == 0 &&
            message[name.size()] == ' ') {
            return message.substr(name.size() + 1);
        }
    }
    return message;
}
