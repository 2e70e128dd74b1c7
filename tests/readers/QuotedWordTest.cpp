// How messages quote a word: short words whole, long ones cut to 100 bytes and
// "...", never inside a UTF-8 character.
#include "readers/QuotedWord.h"

#include <gtest/gtest.h>

#include <string>

// The limit counts bytes, and the three dots come on top of it. After 99 letters a two-byte
// character would end at byte 101, so the cut moves back to 99; after 98 it ends at exactly 100
// and stays whole. A byte such as 0xDC does not continue a UTF-8 character, so the cut before the
// second one stays at 100 and the first is kept.
TEST(QuotedWord, LongWordsAreCutBetweenCharacters) {
    const std::string hundred(100, 'a');
    const std::string umlaut = "\xC3\x9C";        // two bytes
    const std::string euro = "\xE2\x82\xAC";      // three bytes
    const std::string clef = "\xF0\x9D\x84\x9E";  // four bytes
    const struct {
        const char* what;
        std::string word;
        std::string quoted;
    } cases[] = {
        {"empty", "", ""},
        {"short", "n/a", "n/a"},
        {"exactly the limit", hundred, hundred},
        {"one byte over", hundred + "b", hundred + "..."},
        {"a whole line", std::string(2749, '7'), std::string(100, '7') + "..."},
        {"two-byte character across the cut", std::string(99, 'a') + umlaut + "b", std::string(99, 'a') + "..."},
        {"two-byte character ending at the cut", std::string(98, 'a') + umlaut + "b",
         std::string(98, 'a') + umlaut + "..."},
        {"three-byte character across the cut", std::string(98, 'a') + euro + "b", std::string(98, 'a') + "..."},
        {"four-byte character across the cut", std::string(97, 'a') + clef + "b", std::string(97, 'a') + "..."},
        {"single bytes above 0x7F", std::string(99, 'a') + "\xDC\xDC", std::string(99, 'a') + "\xDC..."},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(QuotedWord(c.word).GetString()), c.quoted) << c.what;
}
