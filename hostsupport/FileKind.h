// The kinds of file the tool and the Python module read and write, told apart
// by their extension.
#pragma once

#include <string>

enum class FileKind { Las, Lbs, ColumnText, Unknown };

// .las and .lbs (any case) are LAS and LBS files; .txt, .csv, .tsv, .asc and
// .dat (any case) are column text; anything else is unknown.
FileKind FileKindOf(const std::string& path);

// "LAS", "LBS" or "column text".
const char* FileKindName(FileKind kind);

// The message for a file of unknown kind.
std::string UnknownKindMessage();
