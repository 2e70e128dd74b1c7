// Escaping and trimming of names.
#include "DisplayName.h"

#include <cstdio>
#include <filesystem>

std::string DisplayName(const std::string& name) {
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        } else {
            if (c == '\\') shown += '\\';
            shown += c;
        }
    }
    return shown;
}

std::string WithoutLeadingName(const std::string& message, const std::string& file) {
    for (const std::string& name : {file, std::filesystem::path(file).filename().string()}) {
        if (!name.empty() && message.size() > name.size() + 1 && message.compare(0, name.size(), name) == 0 &&
            message[name.size()] == ' ') {
            return message.substr(name.size() + 1);
        }
    }
    return message;
}
