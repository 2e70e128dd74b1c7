// The header writer: composes the version 2.0 header of a well in memory,
// writes it at the start of the file in one write, then lets the subclass
// append the data block.
#include <wellport/readers/TavReaderLXS.h>

#include "external/WellModel.h"
#include "readers/FileBlocks.h"
#include "readers/FixedNumber.h"
#include "readers/HeaderLineGrammar.h"
#include "readers/SaveReplacement.h"
#include "readers/SavedCurves.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using wellport::detail::PutShortestFixed;
using wellport::detail::PutFixedAtLeast4;
using wellport::detail::kShortestMaxChars;
using wellport::detail::ReadsBackAs;

namespace {

constexpr const char* kLineEnd = "\r\n";

// Appends a text of the well; a line break inside it becomes a space, so that
// no text can end a header line early or start a line of its own.
void AppendText(std::string& header, const char* text) {
    for (const char* c = text; *c != '\0'; ++c) header += (*c == '\r' || *c == '\n') ? ' ' : *c;
}

// The well section always writes these lines from the depth range and the
// null value, so items of these names would be written twice.
bool IsRangeItemName(const char* mnemonic) {
    for (const char* name : {"STRT", "STOP", "STEP", "NULL"}) {
        if (std::strcmp(mnemonic, name) == 0) return true;
    }
    return false;
}

// A header number: with exact numbers the shortest text that reads back as
// the value, otherwise four decimals, or more where the value needs them to
// read back. A value that is not a finite number would not read back at all
// and is written as the null value.
template <typename Number>
void AppendNumber(std::string& header, Number value, bool exact) {
    if (!std::isfinite(value)) value = static_cast<Number>(TavPetrix::kNullValue);
    char buffer[kShortestMaxChars];
    header.append(buffer, exact ? PutShortestFixed(buffer, value, 0) : PutFixedAtLeast4(buffer, value, 0));
}

// One line: mnemonic, ".", unit, one space, the value part, ":", description.
// The start gives where the value begins, for the end.
std::size_t AppendItemStart(std::string& header, const char* mnemonic, const char* unit) {
    AppendText(header, mnemonic);
    header += '.';
    AppendText(header, unit);
    header += ' ';
    return header.size();
}

// The line is written in the first of three forms that the load's own
// grammar reads back with its value and description: the plain colon, the
// colon set off by a blank where the value or the description holds colons
// that would otherwise end the value ("1:200", a time before a description
// beginning with two digits), and for an empty value before a description
// that holds " :" of its own, the colon right after the unit ("GR.gAPI: A : B"),
// which ends the value there whatever follows. A line none reads back (a unit
// with a blank in it, from a line break) keeps the plain form.
void AppendItemEnd(std::string& header, std::size_t valueStart, const char* description) {
    const std::size_t newline = header.rfind('\n', valueStart);
    const std::size_t lineStart = newline == std::string::npos ? 0 : newline + 1;
    const std::string head = header.substr(lineStart, valueStart - 1 - lineStart);
    const std::string value = header.substr(valueStart);
    std::string described;
    AppendText(described, description);
    const std::string forms[] = {head + ' ' + value + ':' + described, head + ' ' + value + " :" + described,
                                 head + ": " + described};
    header.resize(lineStart);
    const std::string* chosen = &forms[0];
    for (const std::string& form : forms) {
        if (ReadsBackAs(form, value, described)) {
            chosen = &form;
            break;
        }
    }
    header += *chosen;
    header += kLineEnd;
}

template <typename Number>
void AppendNumberLine(std::string& header, const char* mnemonic, const char* unit, Number value,
                      const char* description, bool exact) {
    const std::size_t valueStart = AppendItemStart(header, mnemonic, unit);
    AppendNumber(header, value, exact);
    AppendItemEnd(header, valueStart, description);
}

// The items that a save writes in one section, in the order the well got
// them; the range and null lines come from the well itself.
std::vector<const TavLXSParam*> SectionItems(const TavPetrix& well, bool wellSection) {
    std::vector<const TavLXSParam*> items;
    for (int i = 0; i < well.GetNumItems(); ++i) {
        const TavLXSParam* item = well.GetItemAt(i);
        if (item->IsWrittenInWellSection() == wellSection && !IsRangeItemName(item->GetMnem())) items.push_back(item);
    }
    return items;
}

bool HasItem(const std::vector<const TavLXSParam*>& items, const char* mnemonic) {
    for (const TavLXSParam* item : items) {
        if (std::strcmp(item->GetMnem(), mnemonic) == 0) return true;
    }
    return false;
}

// descriptionFirst writes a text item's description before the colon and
// its value after it, the well section's order in version 1 files.
void AppendItemLines(std::string& header, const std::vector<const TavLXSParam*>& items, bool exact,
                     bool descriptionFirst = false) {
    CString value;
    for (const TavLXSParam* item : items) {
        const std::size_t valueStart = AppendItemStart(header, item->GetMnem(), item->GetUnit());
        if (item->GetType() == TavLXSParam::NumericParam) {
            AppendNumber(header, item->GetValue(), exact);
            AppendItemEnd(header, valueStart, item->GetDesc());
            continue;
        }
        item->GetValue(value);
        if (descriptionFirst) {
            AppendText(header, item->GetDesc());
            AppendItemEnd(header, valueStart, value);
        } else {
            AppendText(header, value);
            AppendItemEnd(header, valueStart, item->GetDesc());
        }
    }
}

void AppendCurveLine(std::string& header, const TavLXSCurve& curve) {
    const std::size_t valueStart = AppendItemStart(header, curve.GetMnem(), curve.GetUnit());
    AppendText(header, curve.GetValueText());
    AppendItemEnd(header, valueStart, curve.GetDesc());
}

// The ~O section as the well holds it, each of its lines ended by CR LF.
void AppendOtherSection(std::string& header, const char* text) {
    if (*text == '\0') return;
    header += "~O\r\n";
    for (const char* line = text; *line != '\0';) {
        const char* end = std::strchr(line, '\n');
        const std::size_t length = end != nullptr ? static_cast<std::size_t>(end - line) : std::strlen(line);
        AppendText(header, std::string(line, length).c_str());
        header += kLineEnd;
        line += length + (end != nullptr ? 1 : 0);
    }
}

// A well that holds the items of a file's ~V section keeps that file's
// header: its own version items and range descriptions, and no default line
// the file did not have. A well a host builds gets the fixed lines.
bool KeepsItsOwnHeader(const TavPetrix& well) { return well.GetNumVersionItems() > 0; }

void AppendVersionItem(std::string& header, const char* mnemonic, const char* unit, const char* value,
                       const char* description) {
    const std::size_t valueStart = AppendItemStart(header, mnemonic, unit);
    AppendText(header, value);
    AppendItemEnd(header, valueStart, description);
}

// The ~V section. A kept one is written in its order, with VERS and WRAP
// telling what this file is: the version whose field order the save writes
// (1.2 or 2.0) and the layout of its data; either is added only when the
// file had none.
void AppendVersionSection(std::string& header, const TavPetrix& well, int wrapped, bool version1) {
    const char* wrap = wrapped == 1 ? "YES" : "NO";
    const char* fixedVersion = version1 ? "VERS. 1.20: Ver 1.20\r\n" : "VERS. 2.00: Ver 2.00\r\n";
    header += "~V\r\n";
    if (!KeepsItsOwnHeader(well)) {
        header += fixedVersion;
        header += std::string("WRAP. ") + wrap + ":\r\n";
        header += "VEND. TESKA:Calderwick\r\n";
        return;
    }
    bool hasVersion = false;
    bool hasWrap = false;
    for (int i = 0; i < well.GetNumVersionItems(); ++i) {
        const CString mnemonic(well.GetVersionItemAt(i)->GetMnem());
        hasVersion = hasVersion || mnemonic.CompareNoCase("VERS") == 0;
        hasWrap = hasWrap || mnemonic.CompareNoCase("WRAP") == 0;
    }
    if (!hasVersion) header += fixedVersion;
    if (!hasWrap) header += std::string("WRAP. ") + wrap + ":\r\n";
    for (int i = 0; i < well.GetNumVersionItems(); ++i) {
        const TavLXSParam& item = *well.GetVersionItemAt(i);
        const CString mnemonic(item.GetMnem());
        CString unit(item.GetUnit());
        CString value;
        item.GetValue(value);
        CString description(item.GetDesc());
        if (mnemonic.CompareNoCase("VERS") == 0) {
            // A version right after the dot stands in the unit.
            const CString& version = value.IsEmpty() ? unit : value;
            if (version.Left(2) != (version1 ? "1." : "2.")) {
                unit.Empty();
                value = version1 ? "1.20" : "2.00";
            }
            // In the form of the fixed line, "VERS. 2.00: Ver 2.00", so that
            // a saved file saves again to the same bytes.
            if (!description.IsEmpty()) description = " " + description.str();
        }
        if (mnemonic.CompareNoCase("WRAP") == 0 && value.CompareNoCase(wrap) != 0) value = wrap;
        AppendVersionItem(header, mnemonic, unit, value, description);
    }
}

// The description of a range or null line: the file's own for a kept
// header, the fixed one otherwise.
const char* RangeDescription(const TavPetrix& well, const char* mnemonic, const char* fixed) {
    if (!KeepsItsOwnHeader(well)) return fixed;
    const TavLXSParam* item = well.GetParam(mnemonic);
    if (item == nullptr) item = well.GetInfo(mnemonic);
    return item != nullptr ? item->GetDesc() : fixed;
}

}  // namespace

int TavReaderLXS::WritesWrappedLayout(const TavPetrix&) const { return 0; }

void TavReaderLXS::Save(TavPetrix& well) {
    SaveReplacement replacement(m_file, CheckMode(kModeWritable) != 0);
    // The layout is known before the header is written, so the WRAP line is
    // right from the start; WriteDataBlock's own report of it is not needed.
    const int wrapped = WritesWrappedLayout(well);
    // The block holds the samples of the well being saved, whatever an
    // earlier load or save through this reader counted.
    m_numSamples = well.GetNumSamples();
    const bool exact = m_exactNumbers != 0;
    const char* depthUnit = well.GetDepthUnit();

    std::string header;
    const bool version1 = m_writesVersion1 != 0;
    AppendVersionSection(header, well, wrapped, version1);

    header += "~W\r\n";
    AppendNumberLine(header, "STRT", depthUnit, well.GetStart(), RangeDescription(well, "STRT", "START DEPTH"), exact);
    AppendNumberLine(header, "STOP", depthUnit, well.GetStop(), RangeDescription(well, "STOP", "STOP DEPTH"), exact);
    // STEP 0 declares an irregular well, whose data lines give every depth.
    AppendNumberLine(header, "STEP", depthUnit, well.IsIrregular() ? 0.0 : well.GetStep(),
                     RangeDescription(well, "STEP", "STEP"), exact);
    AppendNumberLine(header, "NULL", "", well.GetNull(), RangeDescription(well, "NULL", "NULL VALUE"), exact);
    const std::vector<const TavLXSParam*> wellItems = SectionItems(well, true);
    AppendItemLines(header, wellItems, exact, version1);
    if (!KeepsItsOwnHeader(well)) {
        if (!HasItem(wellItems, "LOC")) header += version1 ? "LOC. LOCATION:\r\n" : "LOC. :LOCATION\r\n";
        if (!HasItem(wellItems, "DATE")) header += version1 ? "DATE. LOG DATE:\r\n" : "DATE. :LOG DATE\r\n";
    }

    header += "~C\r\n";
    if (const TavLXSCurve* index = well.GetIndexCurve()) {
        AppendCurveLine(header, *index);
    } else {
        AppendItemEnd(header, AppendItemStart(header, "DEPT", depthUnit), "DEPTH");
    }
    for (const TavLXSCurve* curve : SavedCurves(well)) AppendCurveLine(header, *curve);

    header += "~P\r\n";
    AppendItemLines(header, SectionItems(well, false), exact);
    AppendOtherSection(header, well.GetOtherSection());

    AppendText(header, m_endOfHeader);
    header += kLineEnd;

    // A pipe or a terminal written in place takes the file from where it is.
    if (m_file.IsSeekable()) m_file.SeekToBegin();
    WriteBlock(m_file, header.data(), header.size());
    WriteDataBlock(well);
    replacement.Commit();
}
