// CString: the platform's byte string, a thin layer over std::string.
#pragma once

#include <wellport/Export.h>

#include <cstdarg>
#include <string>
#include <string_view>

// Holds its bytes in one std::string and offers them through int lengths and indexes. It converts
// implicitly from C text, a single char and the standard string types, and back to const char*, so
// it can be passed where C text is expected. The operators below the class have overloads for
// const char* and char because these conversions in both directions would otherwise make mixed
// expressions ambiguous.
class PLATFORM_API CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    // Takes exactly length bytes, embedded NULs included. Unlike the constructor above it has no
    // null check, and a negative length would turn into a huge size.
    CString(const char* text, int length) : m_text(text, static_cast<std::size_t>(length)) {}
    CString(char c, int repeat = 1) : m_text(static_cast<std::size_t>(repeat), c) {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* text);
    CString& operator=(char c) { m_text.assign(1, c); return *this; }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const { return m_text[static_cast<std::size_t>(index)]; }
    char operator[](int index) const { return GetAt(index); }
    // The index must lie below GetLength(); nothing here checks it or grows the text.
    void SetAt(int index, char c) { m_text[static_cast<std::size_t>(index)] = c; }
    // The pointer is into m_text, so it holds only until the string is changed or destroyed.
    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }
    std::string& str() { return m_text; }

    CString& operator+=(const CString& other) { m_text += other.m_text; return *this; }
    // Null adds nothing, in line with the constructor, which takes null as empty text.
    CString& operator+=(const char* text) { if (text) m_text += text; return *this; }
    CString& operator+=(char c) { m_text += c; return *this; }

    // Case-sensitive byte comparison: negative, zero or positive.
    int Compare(const char* text) const;
    // Comparison that ignores ASCII case.
    int CompareNoCase(const char* text) const;

    // Index of the first match at or after start, or -1.
    int Find(char c, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char c) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    // White space is space, tab, line feed, vertical tab, form feed and carriage return.
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim(char c);
    CString& TrimRight(char c);

    CString& MakeUpper();
    CString& MakeLower();

    // The hidden this counts as argument 1, so the format is argument 2 and the values start at 3.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);

    static bool IsWhiteSpace(char c) {
        // A fixed list, unlike isspace, doesn't depend on the locale and is well defined for
        // negative char values.
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }

private:
    std::string m_text;
};

PLATFORM_API CString operator+(const CString& a, const CString& b);
PLATFORM_API CString operator+(const CString& a, const char* b);
PLATFORM_API CString operator+(const char* a, const CString& b);
// Without this exact match, a + 'x' could equally mean the built-in pointer plus integer, through
// the conversion to const char*.
PLATFORM_API CString operator+(const CString& a, char b);
PLATFORM_API CString operator+(char a, const CString& b);

// Compares the full lengths, so bytes after an embedded NUL count as well.
inline bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
inline bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
inline bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return !(a == b); }
inline bool operator!=(const CString& a, const char* b) { return !(a == b); }
inline bool operator!=(const char* a, const CString& b) { return !(a == b); }
inline bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
inline bool operator<(const CString& a, const char* b) { return a.Compare(b) < 0; }
