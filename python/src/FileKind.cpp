// File kinds by extension, compared ignoring case.
#include "FileKind.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

// Sorts a path into a file kind by its last extension, folded to lower case, so "A.LAS" is Las and
// "a.las.txt" is ColumnText.
std::optional<FileKind> FileKindOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char may hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".las") return FileKind::Las;
    if (extension == ".lbs") return FileKind::Lbs;
    for (const char* text : {".txt", ".csv", ".tsv", ".asc", ".dat"}) {
        if (extension == text) return FileKind::ColumnText;
    }
    return std::nullopt;
}

std::string UnknownKindMessage(const std::string& path) {
    return path + ": unknown file kind: expected .las or .lbs, or column text (.txt, .csv, .tsv, .asc, .dat)";
}
