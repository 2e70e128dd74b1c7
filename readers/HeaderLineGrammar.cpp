// The grammar of a header item line: the rules that cut it into mnemonic,
// unit, value and description.
#include "readers/HeaderLineGrammar.h"

#include <wellport/platform/CString.h>

namespace {

using wellport::detail::ItemLineFields;
using wellport::detail::ValueEndColon;

constexpr std::size_t npos = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && CString::IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && CString::IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The colon at `at` joins the hours, minutes or seconds of a time of day: one
// or two digits before it, exactly two after it.
bool IsTimeColon(std::string_view text, std::size_t at) {
    std::size_t before = 0;
    while (before < at && IsDigit(text[at - 1 - before])) ++before;
    if (before < 1 || before > 2) return false;
    std::size_t after = 0;
    while (at + 1 + after < text.size() && IsDigit(text[at + 1 + after])) ++after;
    return after == 2;
}

// The value and description of `tail`, the text after the unit's blank.
void SplitValue(std::string_view tail, ItemLineFields& fields) {
    const std::size_t colon = ValueEndColon(tail);
    if (colon == npos) {
        fields.value = Trimmed(tail);
        return;
    }
    fields.hasColon = true;
    fields.value = Trimmed(tail.substr(0, colon));
    fields.description = Trimmed(tail.substr(colon + 1));
}

}  // namespace

namespace wellport::detail {

std::size_t ValueEndColon(std::string_view text) {
    std::size_t separator = npos;
    std::size_t firstOutsideTime = npos;
    for (std::size_t at = text.find(':'); at != npos; at = text.find(':', at + 1)) {
        if (at == 0 || IsBlank(text[at - 1])) separator = at;
        if (firstOutsideTime == npos && !IsTimeColon(text, at)) firstOutsideTime = at;
    }
    return separator != npos ? separator : firstOutsideTime;
}

bool ReadsBackAs(std::string_view line, std::string_view value, std::string_view description) {
    const ItemLineFields fields = SplitItemLine(line);
    return fields.value == Trimmed(value) && fields.description == Trimmed(description);
}

ItemLineFields SplitItemLine(std::string_view line) {
    ItemLineFields fields;
    std::string_view rest = line;
    if (const std::size_t dot = line.find('.'); dot != npos) {
        fields.hasDot = true;
        fields.mnemonic = Trimmed(line.substr(0, dot));
        rest = line.substr(dot + 1);
    }
    std::size_t blank = 0;
    while (blank < rest.size() && !IsBlank(rest[blank])) ++blank;
    const std::string_view unit = rest.substr(0, blank);
    const std::string_view tail = blank < rest.size() ? rest.substr(blank + 1) : std::string_view();
    const std::size_t unitColon = unit.find(':');
    if (unitColon == npos || (unit.back() != ':' && ValueEndColon(tail) != npos)) {
        // A unit without a colon, or one such as hh:mm before a value that
        // ends at a colon of its own.
        fields.unit = Trimmed(unit);
        SplitValue(tail, fields);
        return fields;
    }
    // The colon ends the unit and the value is empty: "GR.gAPI: GAMMA RAY",
    // "NPHI.: ...", "TIME.hh:mm: ..." (the last colon of "hh:mm:").
    const std::size_t end = unit.back() == ':' ? unit.size() - 1 : unitColon;
    fields.hasColon = true;
    fields.unit = Trimmed(unit.substr(0, end));
    fields.description = Trimmed(rest.substr(end + 1));
    return fields;
}

}  // namespace wellport::detail
