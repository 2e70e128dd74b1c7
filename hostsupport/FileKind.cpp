// File kinds by content, or by extension compared ignoring case.
#include "FileKind.h"

#include <algorithm>
#include <cctype>

namespace {

// The extension of the path's last component, from its last dot on, as
// std::filesystem::path::extension gives it: none for a name without a dot,
// for a name whose only dot leads it (.profile), and for "." and "..".
std::string_view ExtensionOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name == "." || name == "..") return {};
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return name.substr(dot);
}

}  // namespace

FileKind FileKindOf(const std::string& path) {
    std::string extension(ExtensionOf(path));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".las") return FileKind::Las;
    if (extension == ".lbs") return FileKind::Lbs;
    for (const char* text : {".txt", ".csv", ".tsv", ".asc", ".dat"}) {
        if (extension == text) return FileKind::ColumnText;
    }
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

namespace {

// The text of the first bytes without the zero bytes of UTF-16, so that a
// UTF-16 file shows its kind as well.
std::string Narrowed(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        if (c != '\0') text += c;
    }
    return text;
}

// Whether only blanks and line ends, one line end at least, come between an
// earlier byte of text and the one at at.
bool FollowsLineEnd(std::string_view text, std::size_t at) {
    while (at > 0) {
        const char c = text[--at];
        if (c == '\n' || c == '\r') return true;
        if (c != ' ' && c != '\t') return false;
    }
    return false;
}

}  // namespace

ContentKind KindOfContent(std::string_view firstBytes) {
    const std::string narrowed = firstBytes.find('\0') == std::string_view::npos ? std::string() : Narrowed(firstBytes);
    const std::string_view text = narrowed.empty() ? firstBytes : std::string_view(narrowed);
    std::size_t at = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
    if (text.compare(0, 2, "\xFF\xFE") == 0 || text.compare(0, 2, "\xFE\xFF") == 0) at = 2;
    // Blank lines and comment lines may come first.
    while (at < text.size()) {
        const std::size_t first = text.find_first_not_of(" \t\r\n", at);
        if (first == std::string_view::npos || text[first] != '#') {
            at = first;
            break;
        }
        at = text.find('\n', first);
    }
    if (at == std::string_view::npos || at >= text.size() || text[at] != '~') return {FileKind::ColumnText, false};
    // The first ~B or ~A that begins a line (after blanks) after a line end.
    for (std::size_t tilde = text.find('~'); tilde != std::string_view::npos; tilde = text.find('~', tilde + 1)) {
        const char letter = tilde + 1 < text.size() ? text[tilde + 1] : '\0';
        if ((letter == 'B' || letter == 'A') && FollowsLineEnd(text, tilde)) {
            return {letter == 'B' ? FileKind::Lbs : FileKind::Las, true};
        }
    }
    return {FileKind::Las, false};
}

FileKind KindOfFile(const std::string& firstBytes, const std::string& path) {
    const ContentKind content = KindOfContent(firstBytes);
    if (content.decided) return content.kind;
    const FileKind byName = FileKindOf(path);
    if (content.kind == FileKind::Las) return byName == FileKind::Lbs ? FileKind::Lbs : FileKind::Las;
    return byName;
}
