// CScanMatcher: finds a character or a text in a scan source.
#pragma once

#include <wellport/Export.h>

class CScanSource;

class WELLPORT_API CScanMatcher {
public:
    explicit CScanMatcher(CScanSource* source) : m_source(source) {}

    // 1 when a byte equal to c was read (and consumed); 0 when the source ended first.
    int SkipToChar(char c);
    // 1 when text was found, the source standing just past it; 0 at the end.
    // A mismatching byte is consumed and not tried again as a start.
    int FindString(const char* text);

private:
    CScanSource* m_source;
};
