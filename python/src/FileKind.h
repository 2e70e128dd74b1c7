// The kinds of file the package reads and writes, told by the extension.
#pragma once

#include <optional>
#include <string>

enum class FileKind { Las, Lbs, ColumnText };

// By the extension, in any case: .las, .lbs, and column text .txt, .csv,
// .tsv, .asc, .dat; no value for any other.
std::optional<FileKind> FileKindOf(const std::string& path);

// The text of an UnsupportedError for a path of no known kind.
std::string UnknownKindMessage(const std::string& path);
