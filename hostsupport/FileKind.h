// The kinds of file the tool and the Python module read and write, told apart
// by their first bytes or by their extension.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class FileKind { Las, Lbs, ColumnText, Unknown };

// .las and .lbs (any case) are LAS and LBS files; .txt, .csv, .tsv, .asc and
// .dat (any case) are column text; anything else is unknown.
FileKind FileKindOf(const std::string& path);

// "LAS", "LBS" or "column text".
const char* FileKindName(FileKind kind);

// The message for a file of unknown kind.
std::string UnknownKindMessage();

// How many first bytes of a file KindOfContent looks at.
inline constexpr std::size_t kKindSniffBytes = 1 << 16;

// What the first bytes of a file show of its kind. A tilde-sectioned header
// (after blank and comment lines, a byte-order mark or UTF-16's zero bytes)
// is LBS when one of its lines begins with ~B and LAS when one begins with
// ~A; such a header whose end is not among the bytes is LAS, undecided. Bytes
// that begin with no header are column text, undecided: a malformed LAS file
// begins like that too.
struct ContentKind {
    FileKind kind;
    bool decided;
};
ContentKind KindOfContent(std::string_view firstBytes);

// The kind of a file whose first bytes are firstBytes and whose name is path:
// the content's when it decides, else the extension's when that names a kind
// (a header whose end was not seen keeps to LAS or LBS), else the content's
// for a header and Unknown for anything else.
FileKind KindOfFile(const std::string& firstBytes, const std::string& path);
