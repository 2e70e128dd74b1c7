// Fuzz entry point for header lines: ReadLine, ParseLine and ParseNumber on
// arbitrary text, each checked against a plain restatement of its rules.
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"

#include <wellport/las/TavReaderLAS.h>
#include <wellport/petrix/TavPetrix.h>

#include "readers/MemoryStream.h"
#include "readers/ParseNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using wellport::detail::ParseNumber;
using wellport::detail::ParseNumberWithExponent;

namespace wpfuzz {
namespace {

// Reaches the protected line reader and splitter of the header reader.
class HeaderLineProbe : public TavReaderLAS {
public:
    using TavReaderLXS::ParseLine;
    using TavReaderLXS::ReadLine;
};

bool IsWhite(char c) { return CString::IsWhiteSpace(c); }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// The lines ReadLine delivers: every line ended by a line feed, of any
// length, cut at its first NUL and trimmed, blank ones skipped; the last line
// without a line feed ends the reading.
std::vector<std::string> ExpectedLines(std::string_view text) {
    std::vector<std::string> lines;
    for (;;) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) break;
        std::string_view line = text.substr(0, end);
        line = line.substr(0, line.find('\0'));
        if (!Trimmed(line).empty()) lines.emplace_back(Trimmed(line));
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsDigitAt(std::string_view text, std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; }

// A colon of a time of day: one or two digits before it (and no third), two
// after it (and no third).
bool JoinsTime(std::string_view text, std::size_t at) {
    const bool oneOrTwoBefore = at >= 1 && IsDigitAt(text, at - 1) && !(at >= 3 && IsDigitAt(text, at - 2) &&
                                                                         IsDigitAt(text, at - 3));
    return oneOrTwoBefore && IsDigitAt(text, at + 1) && IsDigitAt(text, at + 2) && !IsDigitAt(text, at + 3);
}

// The colon that ends the value in the text after the unit's blank: the last
// one with a blank or nothing before it, else the first outside a time.
std::size_t DelimiterColon(std::string_view tail) {
    std::size_t chosen = std::string_view::npos;
    for (std::size_t at = 0; at < tail.size(); ++at) {
        if (tail[at] == ':' && (at == 0 || tail[at - 1] == ' ' || tail[at - 1] == '\t')) chosen = at;
    }
    if (chosen != std::string_view::npos) return chosen;
    for (std::size_t at = 0; at < tail.size(); ++at) {
        if (tail[at] == ':' && !JoinsTime(tail, at)) return at;
    }
    return std::string_view::npos;
}

void CheckParsedLine(const std::string& text, const CLXSLine& line) {
    std::string_view rest = text;
    std::string_view mnemonic;
    if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
        mnemonic = rest.substr(0, dot);
        rest.remove_prefix(dot + 1);
    }
    const std::size_t blank = std::min(rest.find_first_of(" \t"), rest.size());
    std::string_view unit = rest.substr(0, blank);
    const std::string_view tail = rest.substr(std::min(blank + 1, rest.size()));
    std::string_view value;
    std::string_view description;
    const std::size_t delimiter = DelimiterColon(tail);
    if (!unit.empty() && unit.back() == ':') {
        description = rest.substr(unit.size());
        unit.remove_suffix(1);
    } else if (unit.find(':') != std::string_view::npos && delimiter == std::string_view::npos) {
        description = rest.substr(unit.find(':') + 1);
        unit = unit.substr(0, unit.find(':'));
    } else if (delimiter == std::string_view::npos) {
        value = tail;
    } else {
        value = tail.substr(0, delimiter);
        description = tail.substr(delimiter + 1);
    }
    Require(line.m_mnemonic.str() == Trimmed(mnemonic), "ParseLine: wrong mnemonic");
    Require(line.m_unit.str() == Trimmed(unit), "ParseLine: wrong unit");
    Require(line.m_value.str() == Trimmed(value), "ParseLine: wrong value");
    Require(line.m_description.str() == Trimmed(description), "ParseLine: wrong description");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Both number parsers accept, after leading blanks, an optional sign and
// digits with at most one point, at least one digit among them; the exponent
// variant also an exponent mark, an optional sign and digits after them.
// Nothing else, and no value beyond the range of a double. The value is the
// decimal value of the text to at least nine significant digits.
void CheckParsedNumber(const char* text, bool exponentAllowed) {
    double value = 0;
    const int result = exponentAllowed ? ParseNumberWithExponent(&value, text) : ParseNumber(&value, text);
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    const char* number = p;
    if (*p == '+' || *p == '-') ++p;
    bool digits = false;
    bool point = false;
    for (; IsDigit(*p) || (*p == '.' && !point); ++p) {
        digits = digits || *p != '.';
        point = point || *p == '.';
    }
    bool exponent = false;
    if (exponentAllowed && digits && (*p == 'e' || *p == 'E')) {
        const char* mark = p++;
        if (*p == '+' || *p == '-') ++p;
        exponent = IsDigit(*p);
        while (IsDigit(*p)) ++p;
        if (!exponent) p = mark;
    }
    const double exact = std::strtod(number, nullptr);
    const bool wellFormed = digits && *p == '\0';
    // An exponent form whose value lies at the edge of the double range may
    // go either way.
    if (exponent && std::isfinite(exact) && std::fabs(exact) < 1e-300) return;
    const bool expected = wellFormed && std::isfinite(exact);
    Require(result == (expected ? 1 : 0), "ParseNumber: wrong verdict");
    if (!expected) {
        Require(value == TavPetrix::kNullValue, "ParseNumber: a failure that does not store the null value");
        return;
    }
    Require(std::isfinite(value), "ParseNumber: a finite number read as infinite or NaN");
    Require(std::fabs(value - exact) <= 1e-8 * std::fabs(exact) + 1e-300, "ParseNumber: wrong value");
}

}  // namespace

int FuzzHeaderLines(const std::uint8_t* data, std::size_t size) {
    // The header reader works on NUL-terminated text.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text(bytes.c_str());
    const std::vector<std::string> expected = ExpectedLines(text);

    HeaderLineProbe probe;
    MemoryInStream stream(text.data(), text.data() + text.size());
    CString line;
    CLXSLine record;
    std::size_t delivered = 0;
    while (probe.ReadLine(&stream, line)) {
        Require(delivered < expected.size(), "ReadLine: more lines than the text holds");
        Require(line.str() == expected[delivered], "ReadLine: wrong line");
        ++delivered;
        probe.ParseLine(&record, line);
        CheckParsedLine(line.str(), record);
        for (const bool exponentAllowed : {false, true}) {
            CheckParsedNumber(record.m_value, exponentAllowed);
            CheckParsedNumber(record.m_description, exponentAllowed);
        }
    }
    Require(delivered == expected.size(), "ReadLine: lines lost");
    // Once ReadLine has said there is no further line, it stays so.
    Require(probe.ReadLine(&stream, line) == 0, "ReadLine: a line after the end");
    return 0;
}

}  // namespace wpfuzz
