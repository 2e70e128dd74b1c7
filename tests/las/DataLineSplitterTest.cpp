// The splitter of data lines gives the words of the project library's
// splitter for runs of spaces, on lines of every length around its
// eight-character steps.
#include "las/DataLineSplitter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(GManyTokenSplitter& splitter, const std::string& line) {
    splitter.SetString(line.c_str());
    splitter.SetDelimeter(' ', 1);
    splitter.Tokenize();
    std::vector<std::string> words;
    for (int i = 0; i < splitter.GetNumTokens(); ++i) words.emplace_back(splitter.GetTokenView(i));
    return words;
}

// The words of the line split where it lies, without setting it first.
std::vector<std::string> InPlaceWords(DataLineSplitter& splitter, const std::string& line) {
    splitter.TokenizeText(line);
    return {splitter.Words().begin(), splitter.Words().end()};
}

}  // namespace

TEST(DataLineSplitter, SameWordsAsTheProjectSplitter) {
    const std::vector<std::string> lines = {
        "", " ", "        ", "         ", "a", "1000.5 12 13", "   45.6000      2.3500 ",
        "1\t2 3", "\t4.5\r", "12345678", "12345678 ", " 12345678", "1234567 89abcdefg  h",
        std::string(17, 'x') + std::string(9, ' ') + std::string(8, 'y'),
    };
    GManyTokenSplitter reference;
    DataLineSplitter splitter;
    for (const std::string& line : lines) {
        EXPECT_EQ(Words(splitter, line), Words(reference, line)) << '"' << line << '"';
        EXPECT_EQ(splitter.Words().size(), static_cast<std::size_t>(splitter.GetNumTokens()));
    }
    // Every pattern of spaces in eight characters, alone and after a word.
    for (int pattern = 0; pattern < 256; ++pattern) {
        std::string line(8, ' ');
        for (int i = 0; i < 8; ++i) {
            if (pattern & (1 << i)) line[static_cast<std::size_t>(i)] = 'x';
        }
        for (const std::string& text : {line, "12345" + line, line + line + line}) {
            ASSERT_EQ(Words(splitter, text), Words(reference, text)) << '"' << text << '"';
        }
    }
    std::mt19937 random(7);
    const char alphabet[] = "   .0123456789\t-x";
    for (int i = 0; i < 20000; ++i) {
        std::string line(random() % 200, ' ');
        for (char& c : line) c = alphabet[random() % (sizeof alphabet - 1)];
        const std::vector<std::string> expected = Words(reference, line);
        ASSERT_EQ(Words(splitter, line), expected) << '"' << line << '"';
        ASSERT_EQ(InPlaceWords(splitter, line), expected) << '"' << line << '"';
    }
}
