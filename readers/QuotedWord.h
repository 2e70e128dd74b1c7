// A word as a message quotes it: whole when it is short, otherwise its first
// characters and "...". Data lines and header lines have no length limit, so a
// huge word, or a whole line read as one word, would otherwise swamp a message
// box or the error log.
#pragma once

#include <wellport/platform/CString.h>

#include <string_view>

// Words up to this many bytes are quoted whole.
constexpr std::size_t kLongestQuotedWord = 100;

inline CString QuotedWord(std::string_view word) {
    if (word.size() <= kLongestQuotedWord) return CString(word);
    // The cut does not split a UTF-8 character (at most three continuation
    // bytes are given back, so that other bytes above 0x7F cost little).
    std::size_t cut = kLongestQuotedWord;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(word[cut]) & 0xC0) == 0x80; ++back) --cut;
    return CString(word.substr(0, cut)) + "...";
}
