// The grammar of a header item line, "MNEM.UNIT VALUE : DESCRIPTION": where
// its four fields begin and end. Shared by the line splitter, the survey of a
// header's kind and the header writer, which must never write a line that
// reads back differently.
#pragma once

#include <cstddef>
#include <string_view>

class CLXSLine;

namespace wellport::detail {

// The fields of one item line, each a trimmed view into the line's text.
struct ItemLineFields {
    std::string_view mnemonic;
    std::string_view unit;
    std::string_view value;
    std::string_view description;
    // The line has a '.': without one it names nothing and is not an item.
    bool hasDot = false;
    // A ':' ends the value: without one the line has no description and its
    // text after the unit is the value.
    bool hasColon = false;
};

// Cuts a line into its fields. The mnemonic runs to the first '.'. The unit
// follows that '.' directly and ends at the first blank, or at a ':' that
// ends the unit's text ("GR.gAPI: ...", "NPHI.: ..."); a ':' inside the unit
// ("hh:mm") is part of it when the rest of the line has a colon of its own.
// The value runs from the unit's blank to the colon that ValueEndColon
// picks, and the description is the rest of the line. A colon that ends the
// unit ends the value too: the value is empty and the description is all
// that follows, colons and all (" .: MGAPI :" has the description "MGAPI :"). A line without a '.'
// is cut the same way from its start, with an empty mnemonic.
ItemLineFields SplitItemLine(std::string_view line);

// Where the value ends in the text that follows the unit's blank: at the last
// ':' that has a blank (or the start of that text) before it, the separator
// as writers set it off (" : "); when no colon has, at the first ':' that is
// not inside a time of day (hh:mm or hh:mm:ss). npos when no colon qualifies.
// So "13/12/1986 11:37:00 : LOG DATE" and "2020-02-18 08:05:59:DATE" keep
// their times, and "Sub-sea TVD: True vertical depth" after " : " stays one
// description.
std::size_t ValueEndColon(std::string_view text);

// Whether `line` reads back with this value and description, each taken
// trimmed as a load trims it: the check of every line a writer writes.
bool ReadsBackAs(std::string_view line, std::string_view value, std::string_view description);

// Puts the fields into a line record, every one of its four fields overwritten.
void TakeItemFields(CLXSLine& line, const ItemLineFields& fields);

}  // namespace wellport::detail
