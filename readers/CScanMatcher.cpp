// CScanMatcher: a forward-only search that never re-examines a mismatched byte.
#include <wellport/readers/CScanMatcher.h>
#include <wellport/readers/ScanSource.h>

// Reads the source forward until the text has gone by in full, leaving it just past the match. A
// mismatched byte is consumed: "ab" in "aab" fails at the second 'a' and goes unmatched.
int CScanMatcher::SkipToChar(char c) {
    if (m_source->AtEnd()) return 0;
    char got = 0;
    while (m_source->ReadChar(&got)) {
        if (got == c) return 1;
    }
    return 0;
}

int CScanMatcher::FindString(const char* text) {
    for (;;) {
        if (!SkipToChar(text[0])) return 0;
        const char* rest = text + 1;
        char got = 0;
        while (*rest != '\0' && m_source->ReadChar(&got) && got == *rest) ++rest;
        if (*rest == '\0') return 1;
    }
}
