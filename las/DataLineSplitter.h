// DataLineSplitter: the splitter of LAS data lines. It yields the words that
// GManyTokenSplitter yields for a run of spaces as delimiter, the one way the
// LAS reader splits, but finds them from a bit mask of the line instead of
// with one search per space; a data line has several spaces before most
// values.
#pragma once


#include "external/ProjectServices.h"

#include <string_view>
#include <vector>

class DataLineSplitter : public GManyTokenSplitter {
public:
    // Splits text as GManyTokenSplitter splits a string set with the space
    // and runs as delimiter, without copying it: the words point into text,
    // which must outlive them. The LAS sample parser splits every data line
    // this way.
    void TokenizeText(std::string_view text);

    // The words of the latest split, as GetTokenView gives them one by one.
    const std::vector<std::string_view>& Words() const { return m_tokens; }
};
