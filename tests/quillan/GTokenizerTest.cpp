/*
 * The tests split lines of text into tokens. A splitter is given its text and its delimiter, and
 * Tokenize must then run before there is anything to count or read. Tokens are views into the
 * splitter's own copy of the text, which decides how long they last and why it cannot be copied.
 */
#include <wellport/quillan/GTokenizer.h>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

// Runs the whole sequence once and checks on the way that both ways of reading a token agree. The
// tokens are returned as strings because the splitter, and the text its views point into, end with
// this function.
std::vector<std::string> Split(const char* text, char delimiter = ' ', int many = 1) {
    GManyTokenSplitter splitter;
    splitter.SetString(text);
    splitter.SetDelimeter(delimiter, many);
    splitter.Tokenize();
    std::vector<std::string> tokens;
    for (int i = 0; i < splitter.GetNumTokens(); ++i) {
        const CString token = splitter.GetTokenAt(i);
        EXPECT_EQ(splitter.GetTokenView(i), token.str()) << i;
        tokens.push_back(token.str());
    }
    return tokens;
}

using Tokens = std::vector<std::string>;

}  // namespace

TEST(GManyTokenSplitter, BlankRunsSeparateLikeOneBlankAndYieldNoEmptyToken) {
    const struct {
        const char* text;
        Tokens tokens;
    } cases[] = {
        {"1000.5 10 20 30", {"1000.5", "10", "20", "30"}},
        {"1000.5    10  20", {"1000.5", "10", "20"}},
        {"  1000.5 10  ", {"1000.5", "10"}},
        {"1000.5", {"1000.5"}},
        {"", {}},
        {"     ", {}},
        // The tab is no separator: two values with a tab between are one word.
        {"10\t20 30", {"10\t20", "30"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.tokens) << '"' << c.text << '"';
}

TEST(GManyTokenSplitter, WithoutManyEveryDelimiterSeparates) {
    // Two delimiters enclose an empty token and the one at the end leaves another after it, which
    // makes four. An empty text still gives none.
    EXPECT_EQ(Split("a,,b,", ',', 0), (Tokens{"a", "", "b", ""}));
    EXPECT_EQ(Split("", ',', 0), Tokens{});
    EXPECT_EQ(Split("a,,b,", ',', 1), (Tokens{"a", "b"}));
}

// An index outside 0 to 1 gives an empty token, which looks the same as a real empty one, so
// callers go by GetNumTokens.
TEST(GManyTokenSplitter, TokensOutsideTheRangeAreEmpty) {
    GManyTokenSplitter splitter;
    splitter.SetString("a b");
    splitter.SetDelimeter(' ', 1);
    splitter.Tokenize();
    ASSERT_EQ(splitter.GetNumTokens(), 2);
    EXPECT_STREQ(splitter.GetTokenAt(-1), "");
    EXPECT_STREQ(splitter.GetTokenAt(2), "");
    EXPECT_TRUE(splitter.GetTokenView(2).empty());
}

TEST(GManyTokenSplitter, KeepsItsOwnCopyOfTheTextAndStartsAfreshOnEachString) {
    GManyTokenSplitter splitter;
    splitter.SetDelimeter(' ', 1);
    {
        std::string text = "10 20 30";
        splitter.SetString(text.c_str());
        // Overwrites the caller's text before the split, so a splitter that kept only the pointer
        // would find no numbers.
        text.assign(text.size(), 'x');
    }
    splitter.Tokenize();
    ASSERT_EQ(splitter.GetNumTokens(), 3);
    EXPECT_EQ(splitter.GetTokenView(2), "30");

    // The delimiter set earlier still holds; only the tokens of the old text are dropped, since
    // their views would point into replaced text.
    splitter.SetString("7");
    EXPECT_EQ(splitter.GetNumTokens(), 0);  // nothing until the new text is split
    splitter.Tokenize();
    ASSERT_EQ(splitter.GetNumTokens(), 1);
    EXPECT_EQ(splitter.GetTokenView(0), "7");
}

TEST(GManyTokenSplitter, CannotBeCopiedSinceItsTokensPointIntoItsOwnText) {
    EXPECT_FALSE(std::is_copy_constructible_v<GManyTokenSplitter>);
    EXPECT_FALSE(std::is_copy_assignable_v<GManyTokenSplitter>);
}
