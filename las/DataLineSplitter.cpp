// DataLineSplitter: words are the runs of characters other than the space.
#include "las/DataLineSplitter.h"

void DataLineSplitter::Tokenize() {
    m_tokens.clear();
    const char* p = m_text.GetString();
    const char* const end = p + m_text.GetLength();
    while (p < end) {
        while (p < end && *p == ' ') ++p;
        const char* word = p;
        while (p < end && *p != ' ') ++p;
        if (p > word) m_tokens.emplace_back(word, static_cast<std::size_t>(p - word));
    }
}
