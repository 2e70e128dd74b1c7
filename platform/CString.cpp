// CString: search, slicing, trimming, case and printf-style formatting.
#include <wellport/platform/CString.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// strcmp promises only the sign of its result, so this narrows it to -1, 0 or 1.
int Sign(int value) { return (value > 0) - (value < 0); }

// Clamps a caller's index into [0, size], as the platform does for slicing.
std::size_t Clamp(int index, std::size_t size) {
    // Tested before the cast, since -1 as a size_t would be huge and would clamp to size instead
    // of 0.
    if (index < 0) return 0;
    return std::min(static_cast<std::size_t>(index), size);
}

// Case is mapped for the ASCII letters only, as the C locale maps it, so that
// comparisons and conversions do not depend on the locale a host has set.
unsigned char AsciiLower(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c; }
// Bytes from 0x80 up pass through both functions unchanged, so the multi-byte characters of UTF-8
// stay intact.
unsigned char AsciiUpper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - ('a' - 'A')) : c; }

}  // namespace

// A null text compares as an empty one.
int CString::Compare(const char* text) const {
    return Sign(std::strcmp(m_text.c_str(), text ? text : ""));
}

// Compares byte by byte after lowering both sides. The terminating zero takes part, so a text that
// ends first sorts first: "ab" against "ABC" gives -1 at the third byte. Reading bytes as unsigned
// puts those from 0x80 up after ASCII.
int CString::CompareNoCase(const char* text) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(text ? text : "");
    for (;; ++a, ++b) {
        const int ca = AsciiLower(*a);
        const int cb = AsciiLower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

int CString::Find(char c, int start) const {
    // A start equal to the length is allowed and simply finds nothing; beyond that, std::string
    // would also find nothing.
    if (start < 0 || static_cast<std::size_t>(start) > m_text.size()) return -1;
    const std::size_t at = m_text.find(c, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// An empty or null text is found at start itself, even when start equals the length.
int CString::Find(const char* text, int start) const {
    if (start < 0 || static_cast<std::size_t>(start) > m_text.size()) return -1;
    const std::size_t at = m_text.find(text ? text : "", static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char c) const {
    const std::size_t at = m_text.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Left(-1) gives an empty string, and a count past the end gives the whole string.
CString CString::Left(int count) const { return CString(m_text.substr(0, Clamp(count, m_text.size()))); }

CString CString::Mid(int first) const {
    return CString(m_text.substr(Clamp(first, m_text.size())));
}

// The count is clamped to what remains after first: Mid(4, 5) of "abcdef" starts at 4, has 2
// characters left and gives "ef".
CString CString::Mid(int first, int count) const {
    const std::size_t from = Clamp(first, m_text.size());
    return CString(m_text.substr(from, Clamp(count, m_text.size() - from)));
}

CString CString::Right(int count) const {
    const std::size_t n = Clamp(count, m_text.size());
    // n is at most the size, so the subtraction cannot wrap around.
    return CString(m_text.substr(m_text.size() - n));
}

CString& CString::TrimRight() {
    std::size_t end = m_text.size();
    while (end > 0 && IsWhiteSpace(m_text[end - 1])) --end;
    // For a string of white space alone, end has reached 0 and everything is erased.
    m_text.erase(end);
    return *this;
}

CString& CString::TrimLeft() {
    std::size_t begin = 0;
    while (begin < m_text.size() && IsWhiteSpace(m_text[begin])) ++begin;
    m_text.erase(0, begin);
    return *this;
}

// Trimming the right end first leaves fewer characters to move when the left end is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimRight(char c) {
    std::size_t end = m_text.size();
    while (end > 0 && m_text[end - 1] == c) --end;
    m_text.erase(end);
    return *this;
}

// Strips c from both ends only: Trim('"') on a quoted text keeps quotes that stand inside it.
CString& CString::Trim(char c) {
    TrimRight(c);
    std::size_t begin = 0;
    while (begin < m_text.size() && m_text[begin] == c) ++begin;
    m_text.erase(0, begin);
    return *this;
}

CString& CString::MakeUpper() {
    for (char& c : m_text) c = static_cast<char>(AsciiUpper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (char& c : m_text) c = static_cast<char>(AsciiLower(static_cast<unsigned char>(c)));
    return *this;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// Formats into the stack buffer first, and a second time on the heap only if the result did not
// fit. m_text is assigned after formatting is done, so an argument may point into this string's
// own text.
void CString::FormatV(const char* format, va_list args) {
    char small[256];
    va_list copy;
    // vsnprintf uses up the list it is given, so the first pass gets a copy and args stays usable
    // for the second.
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    // A negative result is a formatting error, which leaves the string empty.
    if (needed < 0) {
        m_text.clear();
        return;
    }
    // needed does not count the terminating zero: 255 characters still fit in small, while 256
    // need a heap buffer of 257.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        m_text.assign(small, static_cast<std::size_t>(needed));
        return;
    }
    std::vector<char> large(static_cast<std::size_t>(needed) + 1);
    std::vsnprintf(large.data(), large.size(), format, args);
    m_text.assign(large.data(), static_cast<std::size_t>(needed));
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
// A null pointer adds nothing, here and in the overload with the pointer on the left.
CString operator+(const CString& a, const char* b) { return CString(a.str() + (b ? b : "")); }
CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.str()); }
CString operator+(const CString& a, char b) { return CString(a.str() + b); }
CString operator+(char a, const CString& b) { return CString(a + b.str()); }

// Out of line: inlined into callers, GCC 12 at -O3 warns falsely (-Wrestrict)
// on assigning a literal through std::string.
CString& CString::operator=(const char* text) {
    // Assigning null empties the string.
    m_text.assign(text ? text : "");
    return *this;
}
