// Header lines: the line reader and the splitter that cuts an item line into
// mnemonic, unit, value and description.
#include <wellport/readers/TavReaderLXS.h>
#include "readers/SplitField.h"

#include <algorithm>

CLXSLine::CLXSLine() = default;
CLXSLine::~CLXSLine() = default;

namespace {

// The text still to be split; set by the first split of each parse.
CString* s_remainder = nullptr;

}  // namespace

void SplitField(CString& field, CString* source, char delimiter) {
    if (source) s_remainder = source;
    CString& rest = *s_remainder;
    int at = -1;
    if (delimiter == ' ') {
        const int space = rest.Find(' ');
        const int tab = rest.Find('\t');
        at = space < 0 ? tab : (tab < 0 ? space : std::min(space, tab));
    } else {
        at = rest.Find(delimiter);
    }
    if (at < 0) {
        field.Empty();
        return;
    }
    field = rest.Left(at);
    rest = rest.Mid(at + 1);
}

int TavReaderLXS::ReadLine(std::istream* stream, CString& line) {
    constexpr int kLineBuffer = 2048;
    line.Empty();
    while (line.IsEmpty() && !stream->eof() && !stream->fail()) {
        char buffer[kLineBuffer];
        stream->getline(buffer, kLineBuffer);
        line = buffer;
        line.Trim();
    }
    return !stream->eof() && !stream->fail() ? 1 : 0;
}

void TavReaderLXS::ParseLine(CLXSLine* line, const char* text) {
    CString remainder(text);
    SplitField(line->m_mnemonic, &remainder, '.');
    line->m_mnemonic.Trim();
    SplitField(line->m_unit, nullptr, ' ');
    line->m_unit.Trim();
    SplitField(line->m_value, nullptr, ':');
    line->m_value.Trim();
    line->m_description = remainder;
    line->m_description.Trim();
    s_remainder = nullptr;
}
