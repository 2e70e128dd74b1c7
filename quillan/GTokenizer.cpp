// Tokenizers: tokens are views into the tokenizer's own copy of the text.
#include <wellport/quillan/GTokenizer.h>

// Splits a text at one delimiter into views that are read by index. SetString must come before
// Tokenize, and a changed delimiter takes effect only at the next Tokenize.
GTokenizer::GTokenizer() = default;
GTokenizer::~GTokenizer() = default;

void GTokenizer::SetString(const char* text) {
    m_text = text;
    // The old views point into the text just replaced.
    m_tokens.clear();
}

CString GTokenizer::GetTokenAt(int i) const { return CString(GetTokenView(i)); }

std::string_view GTokenizer::GetTokenView(int i) const {
    if (i < 0 || i >= GetNumTokens()) return {};
    return m_tokens[static_cast<std::size_t>(i)];
}

GManyTokenSplitter::GManyTokenSplitter() : m_delimiter(' '), m_many(1) {}
GManyTokenSplitter::~GManyTokenSplitter() = default;

void GManyTokenSplitter::SetDelimeter(char delimiter, int many) {
    m_delimiter = delimiter;
    m_many = many;
}

void GManyTokenSplitter::Tokenize() {
    m_tokens.clear();
    const std::string_view text(m_text.str());
    std::size_t begin = 0;
    // At begin == size one more pass runs, so "a," split at ',' with many 0 gives "a" and an empty
    // token.
    while (begin <= text.size()) {
        std::size_t end = text.find(m_delimiter, begin);
        if (end == std::string_view::npos) end = text.size();
        if (end > begin || !m_many) m_tokens.push_back(text.substr(begin, end - begin));
        if (end == text.size()) break;
        begin = end + 1;
    }
    if (m_many == 0 && text.empty()) m_tokens.clear();
}
