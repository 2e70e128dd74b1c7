// What a file's lines say about its kind before any of it is loaded: whether
// it has the sections of this header family at all, and whether it is a LAS
// 3.0 file, whose header this library does not read.
#pragma once

#include <wellport/platform/CFile.h>

#include <string_view>

inline constexpr const char* kVersion3NotSupported = "LAS 3.0 files are not supported";

class HeaderKind {
public:
    // Takes the next line, trimmed, as the header load sees it.
    void TakeLine(std::string_view line);

    // A ~V, ~W or ~C section line was seen, in either case.
    bool HasHeaderSection() const { return m_headerSection; }
    // The version section gives VERS 1.x.
    bool IsVersion1() const { return m_version1; }
    // The version section gives VERS 3 or 3.x.
    bool IsVersion3() const { return m_version3; }

private:
    char m_section = ' ';
    bool m_headerSection = false;
    bool m_version1 = false;
    bool m_version3 = false;
};

// The kind of a header text, from its lines up to its NUL.
HeaderKind KindOfHeaderText(const char* header);

// The kind of a whole file, read in pieces from its start up to its length;
// each line ends at a line feed or a carriage return.
HeaderKind KindOfFile(CFile& file);
