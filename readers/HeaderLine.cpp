// Header lines: the line reader and the splitter that cuts an item line into
// mnemonic, unit, value and description.
#include <wellport/readers/TavReaderLXS.h>
#include "readers/HeaderLineGrammar.h"
#include "readers/MemoryLine.h"

#include <cstring>
#include <string>

CLXSLine::CLXSLine() = default;
CLXSLine::~CLXSLine() = default;

namespace {

// The text as a line buffer holding it would give it: up to its first NUL,
// then trimmed. A text known to hold no NUL is not searched for one.
template <bool kMayHoldNul>
std::string_view Trimmed(const char* text, std::size_t length) {
    if constexpr (kMayHoldNul) {
        if (const void* nul = std::memchr(text, '\0', length)) {
            length = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
        }
    }
    std::size_t first = 0;
    while (first < length && CString::IsWhiteSpace(text[first])) ++first;
    std::size_t last = length;
    while (last > first && CString::IsWhiteSpace(text[last - 1])) --last;
    return {text + first, last - first};
}

// The next line of text in place: the characters up to the next line feed,
// which is consumed and not stored, trimmed; ended tells whether a line feed
// ended it (the standard extraction of a line of any length sets the
// end-of-file state when none does).
struct FoundLine {
    std::string_view line;
    std::size_t consumed;
    bool ended;
};

template <bool kMayHoldNul>
FoundLine FindLine(const char* text, std::size_t available) {
    if (const void* feed = std::memchr(text, '\n', available)) {
        const std::size_t stored = static_cast<std::size_t>(static_cast<const char*>(feed) - text);
        return {Trimmed<kMayHoldNul>(text, stored), stored + 1, true};
    }
    return {Trimmed<kMayHoldNul>(text, available), available, false};
}

// Extracts one line of a stream over memory in place, giving its trimmed
// text as a view of the bytes, with the result and the stream states of the
// standard extraction of a line of any length: characters up to the next line
// feed, which is consumed and not stored; the end of the bytes setting the
// end-of-file state, and the failed state too when no character was left.
template <bool kMayHoldNul>
std::string_view ExtractLine(std::istream& stream, MemoryStreamBuf& bytes) {
    const std::size_t available = bytes.UnreadCount();
    if (available == 0) {
        stream.setstate(std::ios_base::eofbit | std::ios_base::failbit);
        return {};
    }
    const FoundLine found = FindLine<kMayHoldNul>(bytes.Unread(), available);
    bytes.Skip(found.consumed);
    if (!found.ended) stream.setstate(std::ios_base::eofbit);
    return found.line;
}

}  // namespace

namespace wellport::detail {

int ReadLineInPlace(std::istream& stream, MemoryStreamBuf& bytes, std::string_view& line) {
    line = {};
    while (line.empty() && !stream.eof() && !stream.fail()) line = ExtractLine<true>(stream, bytes);
    return !stream.eof() && !stream.fail() ? 1 : 0;
}

int ReadNulFreeLineInPlace(std::istream& stream, MemoryStreamBuf& bytes, std::string_view& line) {
    line = {};
    while (line.empty() && !stream.eof() && !stream.fail()) line = ExtractLine<false>(stream, bytes);
    return !stream.eof() && !stream.fail() ? 1 : 0;
}

bool NextLineInPlace(std::string_view& text, std::string_view& line) {
    line = {};
    while (line.empty()) {
        if (text.empty()) return false;
        const FoundLine found = FindLine<false>(text.data(), text.size());
        text.remove_prefix(found.consumed);
        if (!found.ended) return false;
        line = found.line;
    }
    return true;
}

void TakeItemFields(CLXSLine& line, const ItemLineFields& fields) {
    line.m_mnemonic.str().assign(fields.mnemonic);
    line.m_unit.str().assign(fields.unit);
    line.m_value.str().assign(fields.value);
    line.m_description.str().assign(fields.description);
}

}  // namespace wellport::detail

using wellport::detail::ItemLineFields;
using wellport::detail::ReadLineInPlace;
using wellport::detail::SplitItemLine;
using wellport::detail::TakeItemFields;

int TavReaderLXS::ReadLine(std::istream* stream, CString& line) {
    // The reader's own header and data streams are read in place
    // (ReadLineInPlace); a stream given here goes through a line buffer.
    line.Empty();
    while (line.IsEmpty() && !stream->eof() && !stream->fail()) {
        std::getline(*stream, line.str());
        // The text of a line ends at its first NUL, as it would in a C string.
        line.str().resize(std::strlen(line.str().c_str()));
        line.Trim();
    }
    return !stream->eof() && !stream->fail() ? 1 : 0;
}


void TavReaderLXS::ParseLine(CLXSLine* line, const char* text) { TakeItemFields(*line, SplitItemLine(text)); }
