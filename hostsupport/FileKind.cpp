// File kinds by extension, compared ignoring case.
#include "FileKind.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

// Sorts a path by its last extension alone, never opening the file, and supplies the texts that
// name a kind or refuse one.
FileKind FileKindOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower needs a value in unsigned char range, so a negative char must not reach it directly.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".las") return FileKind::Las;
    if (extension == ".lbs") return FileKind::Lbs;
    for (const char* text : {".txt", ".csv", ".tsv", ".asc", ".dat"}) {
        if (extension == text) return FileKind::ColumnText;
    }
    // "logs" and ".las" both end here, since a leading dot starts a file name, not an extension.
    return FileKind::Unknown;
}

const char* FileKindName(FileKind kind) {
    switch (kind) {
        case FileKind::Las: return "LAS";
        case FileKind::Lbs: return "LBS";
        case FileKind::ColumnText: return "column text";
        case FileKind::Unknown: break;
    }
    return "unknown";
}

std::string UnknownKindMessage() {
    return "unknown file kind: expected .las or .lbs, or column text (.txt, .csv, .tsv, .asc, .dat)";
}
