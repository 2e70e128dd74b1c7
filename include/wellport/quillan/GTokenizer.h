// GTokenizer and GManyTokenSplitter: split a line into words on a delimiter.
#pragma once

#include <wellport/Export.h>
#include <wellport/platform/CString.h>

#include <string_view>
#include <vector>

class QUILLAN_API GTokenizer {
public:
    GTokenizer();
    // The tokens point into this object's own text, so a copy would point
    // into the original's.
    GTokenizer(const GTokenizer&) = delete;
    GTokenizer& operator=(const GTokenizer&) = delete;
    virtual ~GTokenizer();

    // The text to split; copied, so the caller's buffer may go away.
    void SetString(const char* text);
    virtual void Tokenize() = 0;
    int GetNumTokens() const { return static_cast<int>(m_tokens.size()); }
    // Token i, counting from 0; an empty text outside the range.
    CString GetTokenAt(int i) const;
    // The same token without a copy; valid until the next SetString.
    std::string_view GetTokenView(int i) const;

protected:
    CString m_text;
    std::vector<std::string_view> m_tokens;
};

class QUILLAN_API GManyTokenSplitter : public GTokenizer {
public:
    GManyTokenSplitter();
    ~GManyTokenSplitter() override;

    // many nonzero: a run of delimiters separates like one and yields no
    // empty token; zero: every delimiter separates, empty tokens included.
    void SetDelimeter(char delimiter, int many);
    void Tokenize() override;

private:
    char m_delimiter;
    int m_many;
};
