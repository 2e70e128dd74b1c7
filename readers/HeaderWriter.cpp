// The header writer: composes the version 2.0 header of a well in memory,
// writes it at the start of the file in one write, then lets the subclass
// append the data block.
#include <wellport/readers/TavReaderLXS.h>
#include "external/WellModel.h"

#include "readers/FileBlocks.h"
#include "readers/FixedNumber.h"
#include "readers/SaveReplacement.h"
#include "readers/SavedCurves.h"

#include <cstring>
#include <string>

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

bool HasInfoItem(const TavPetrix& well, const char* mnemonic) {
    for (int i = 0; i < well.GetNumInfo(); ++i) {
        if (std::strcmp(well.GetInfoAt(i)->GetMnem(), mnemonic) == 0) return true;
    }
    return false;
}

// One line: mnemonic, ".", unit, one space, the value part, ":", description.
void AppendItemStart(std::string& header, const char* mnemonic, const char* unit) {
    AppendText(header, mnemonic);
    header += '.';
    AppendText(header, unit);
    header += ' ';
}

void AppendItemEnd(std::string& header, const char* description) {
    header += ':';
    AppendText(header, description);
    header += kLineEnd;
}

void AppendRangeLine(std::string& header, const char* mnemonic, const char* depthUnit, double value,
                     const char* description) {
    AppendItemStart(header, mnemonic, depthUnit);
    AppendFixed(header, value, 0);
    AppendItemEnd(header, description);
}

}  // namespace

int TavReaderLXS::WritesWrappedLayout(const TavPetrix&) const { return 0; }

void TavReaderLXS::Save(TavPetrix& well) {
    SaveReplacement replacement(m_file, CheckMode(1) != 0);
    // The layout is known before the header is written, so the WRAP line is
    // right from the start; WriteDataBlock's own report of it is not needed.
    const int wrapped = WritesWrappedLayout(well);
    if (m_numSamples == 0) m_numSamples = well.GetNumSamples();
    const char* depthUnit = well.GetDepthUnit();

    std::string header;
    header += "~V\r\n";
    header += "VERS. 2.00: Ver 2.00\r\n";
    header += wrapped == 1 ? "WRAP. YES:\r\n" : "WRAP. NO:\r\n";
    header += "VEND. TESKA:Calderwick\r\n";

    header += "~W\r\n";
    AppendRangeLine(header, "STRT", depthUnit, well.GetStart(), "START DEPTH");
    AppendRangeLine(header, "STOP", depthUnit, well.GetStop(), "STOP DEPTH");
    AppendRangeLine(header, "STEP", depthUnit, well.GetStep(), "STEP");
    AppendRangeLine(header, "NULL", "", well.GetNull(), "NULL VALUE");
    CString value;
    for (int i = 0; i < well.GetNumInfo(); ++i) {
        const TavLXSParam* item = well.GetInfoAt(i);
        if (IsRangeItemName(item->GetMnem())) continue;
        AppendItemStart(header, item->GetMnem(), item->GetUnit());
        item->GetValue(value);
        AppendText(header, value);
        AppendItemEnd(header, item->GetDesc());
    }
    if (!HasInfoItem(well, "LOC")) header += "LOC. :LOCATION\r\n";
    if (!HasInfoItem(well, "DATE")) header += "DATE. :LOG DATE\r\n";

    header += "~C\r\n";
    AppendItemStart(header, "DEPT", depthUnit);
    AppendItemEnd(header, "DEPTH");
    for (const TavLXSCurve* curve : SavedCurves(well)) {
        AppendItemStart(header, curve->GetMnem(), curve->GetUnit());
        AppendItemEnd(header, curve->GetDesc());
    }

    header += "~P\r\n";
    for (int i = 0; i < well.GetNumParams(); ++i) {
        const TavLXSParam* item = well.GetParamAt(i);
        if (IsRangeItemName(item->GetMnem())) continue;
        AppendItemStart(header, item->GetMnem(), item->GetUnit());
        AppendFixed(header, item->GetValue(), 0);
        AppendItemEnd(header, item->GetDesc());
    }

    AppendText(header, m_endOfHeader);
    header += kLineEnd;

    m_file.SeekToBegin();
    WriteBlock(m_file, header.data(), header.size());
    WriteDataBlock(well);
    replacement.Commit();
}
